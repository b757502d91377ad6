#include "CommandLine.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "BatchRun.h"
#include "options/Options.h"
#include "options/Usage.h"
#include "posix/InputBytes.h"
#include "posix/OutputBytes.h"
#include "posix/SystemReason.h"

namespace rgr {

namespace {

std::string Quoted(const std::string& text) { return "«" + text + "»"; }

// A message on standard error; returns `code`.
int Tell(const std::string& message, int code) {
  WriteOut(stderr, "rgr: " + message + "\n");
  return code;
}

int UsageError(const std::string& problem) {
  WriteOut(stderr, "rgr: " + problem + "\n" + kSynopsis + "Подробнее: rgr --help\n");
  return 2;
}

// --help and --version: a write that fails is told, as GNU tools tell it.
int Print(const std::string& text) {
  if (const int error = WriteOut(stdout, text))
    return Tell("не удалось записать в стандартный вывод: " + SystemReason(error), 1);
  return 0;
}

// Why the reports cannot go into `folder`, or nothing.
std::string ReportFolderProblem(const std::string& folder) {
  struct stat found {};
  if (stat(folder.c_str(), &found) != 0)
    return errno == ENOENT ? "папки для отчётов " + Quoted(folder) + " нет"
                           : "папка для отчётов " + Quoted(folder) + " недоступна: " + SystemReason(errno);
  if (!S_ISDIR(found.st_mode)) return Quoted(folder) + " — не папка, а отчёты пишутся в папку";
  // Qt takes file names as UTF-8 text: other bytes would name another folder.
  if (QFile::encodeName(QFile::decodeName(folder.c_str())).toStdString() != folder)
    return "имя папки для отчётов " + Quoted(folder) + " — не UTF-8, а отчёты пишутся только в папки с именами в UTF-8";
  return {};
}

// Qt looks for a Wayland socket in the runtime folder even on the offscreen platform,
// and without XDG_RUNTIME_DIR it says on standard error that it falls back on
// TMP/runtime-USER. The batch sets up that very folder as Qt would, so that a clean
// batch leaves standard error empty; one that is not the user's own still gets Qt's
// warning, which then tells something.
void SetUpRuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const passwd* user = getpwuid(geteuid());
  const QByteArray folder =
      QFile::encodeName(QDir::tempPath()) + "/runtime-" + (user ? QByteArray(user->pw_name) : QByteArray::number(geteuid()));
  mkdir(folder.constData(), 0700);
  qputenv("XDG_RUNTIME_DIR", folder);
}

int Batch(const Options& options, char* program) {
  if (!options.reportDir.empty())
    if (const std::string problem = ReportFolderProblem(options.reportDir); !problem.empty()) return Tell(problem, 1);
  const InputBytes in = ReadInput(options.input);
  if (in.error != 0) {
    const std::string source = options.input == "-" ? "стандартный ввод" : "файл " + Quoted(options.input);
    return Tell("не удалось прочитать " + source + ": " + SystemReason(in.error), 1);
  }

  SetUpRuntimeFolder();
  // The caption of the boxes is the program's file name, as in the window. The chart
  // of the reports is drawn without a display. Qt is given no arguments: a file named
  // like one of its options (-reverse) stays ours.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char* qtArgv[] = {program, nullptr};
  QApplication application(qtArgc, qtArgv);
  QByteArray bytes = QByteArray::fromStdString(in.bytes);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return RunBatch(buffer, stdout, stderr, options.csv ? BatchFormat::Csv : BatchFormat::Jsonl,
                  {QFile::decodeName(options.reportDir.c_str()), options.odt}, options.maxSeconds);
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
  if (argc <= 1) return -1;
  const ParsedOptions parsed = ParseOptions({argv + 1, argv + argc});
  if (!parsed.error.empty()) return UsageError(parsed.error);
  switch (parsed.options.action) {
    case Options::Action::Window:
      return -1;
    case Options::Action::Help:
      return Print(HelpText());
    case Options::Action::Version:
      return Print("rgr " RGR_VERSION "\n");
    case Options::Action::Batch:
      break;
  }
  return Batch(parsed.options, argv[0]);
}

}  // namespace rgr
