#include "CommandLine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <filesystem>
#ifndef _WIN32
#include <pwd.h>
#endif
#include <random>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "BatchRun.h"
#include "classwork/handout/MakeVariants.h"
#include "tables/MoodleQuiz.h"
#include "cli/options/Options.h"
#include "cli/options/Usage.h"
#include "platform/DecimalSeparator.h"
#include "platform/posix/InputBytes.h"
#include "platform/posix/OutputBytes.h"
#include "platform/posix/SystemReason.h"
#ifdef _WIN32
#include "platform/windows/BundledFonts.h"
#endif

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

// Qt takes file names as UTF-8 text: other bytes would name another file.
bool NamedInUtf8(const std::string& name) { return QFile::encodeName(QFile::decodeName(name.c_str())).toStdString() == name; }

#ifdef _WIN32
// libstdc++ on Windows reads a narrow path in the C library's "C" locale: the name's
// UTF-8 said outright.
std::filesystem::path PathOf(const std::string& name) { return std::u8string(name.begin(), name.end()); }
#else
std::filesystem::path PathOf(const std::string& name) { return name; }
#endif

// Why the reports cannot go into `folder`, made if it is missing, or nothing.
std::string ReportFolderProblem(const std::string& folder) {
  if (!NamedInUtf8(folder))
    return "имя папки для отчётов " + Quoted(folder) + " — не UTF-8, а отчёты пишутся только в папки с именами в UTF-8";
  std::error_code error;
  std::filesystem::create_directories(PathOf(folder), error);
  struct stat found {};
  if (stat(folder.c_str(), &found) != 0)
    return "папку для отчётов " + Quoted(folder) + " не удалось создать: " + SystemReason(error ? error.value() : errno);
  if (!S_ISDIR(found.st_mode)) return Quoted(folder) + " — не папка, а отчёты пишутся в папку";
  return {};
}

#ifndef _WIN32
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
#endif

char16_t Separator(const Options& options) {
  return options.separator != 0 ? char16_t(options.separator) : DecimalSeparator();
}

int Batch(const Options& options, char* program) {
  // A check that cannot be made ends as cmp ends in trouble.
  const int trouble = options.action == Options::Action::Check ? 2 : 1;
  if (!options.summary.empty() && !NamedInUtf8(options.summary))
    return Tell("имя файла сводки " + Quoted(options.summary) + " — не UTF-8, а сводка пишется только в файлы с именами в UTF-8", trouble);
  if (!options.reportDir.empty())
    if (const std::string problem = ReportFolderProblem(options.reportDir); !problem.empty()) return Tell(problem, trouble);
  const InputBytes in = ReadInput(options.input);
  if (in.error != 0) {
    const std::string source = options.input == "-" ? "стандартный ввод" : "файл " + Quoted(options.input);
    return Tell("не удалось прочитать " + source + ": " + SystemReason(in.error), trouble);
  }

#ifndef _WIN32
  SetUpRuntimeFolder();
#endif
  // The caption of the boxes is the program's file name, as in the window. The chart
  // of the reports is drawn without a display. Qt is given no arguments: a file named
  // like one of its options (-reverse) stays ours.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char* qtArgv[] = {program, nullptr};
  QApplication application(qtArgc, qtArgv);
#ifdef _WIN32
  AddBundledFonts();
#endif
  BatchSettings settings;
  settings.format = options.csv ? BatchFormat::Csv : BatchFormat::Jsonl;
  TitleBlock classwide;
  for (const TitleField& field : kTitleFields)
    if (const auto given = options.title.find(field.key); given != options.title.end())
      classwide.*field.member = QString::fromStdString(given->second);
  settings.reports = {QFile::decodeName(options.reportDir.c_str()),
                      ReportFormatOf(QString::fromStdString(options.reportFormat)).value_or(ReportFormat::Pdf), classwide};
  settings.maxSeconds = options.maxSeconds;
  settings.separator = char16_t(options.separator);
  settings.summary = QFile::decodeName(options.summary.c_str());
  settings.check = options.action == Options::Action::Check;
  settings.tolerance = options.tolerance;
  settings.sheet = QString::fromUtf8(options.sheet);
  settings.progress = isatty(STDERR_FILENO) == 1;
  return RunBatch(in.bytes, stdout, stderr, settings);
}

// Without a seed of the teacher's, one from the system, told so that the file can be
// made again.
int WriteVariants(const Options& options) {
  std::uint64_t seed = 0;
  if (options.seed) {
    seed = *options.seed;
  } else {
    std::random_device device;
    seed = (std::uint64_t(device()) << 32) ^ device();
    if (WriteOut(stderr, "rgr: зерно " + std::to_string(seed) + "; те же варианты даст --seed=" + std::to_string(seed) + "\n") != 0)
      return 1;
  }
  std::string text;
  try {
    const std::vector<EntryTexts> variants = MakeVariants(options.variants, seed, Separator(options));
    text = options.moodle ? MoodleQuiz(variants, seed, Separator(options), options.tolerance) : VariantsFileText(variants);
  } catch (const std::invalid_argument&) {
    return UsageError("вариантов можно сделать не больше " + std::to_string(kMostVariants) + ", а просили " +
                      std::to_string(options.variants));
  } catch (const std::runtime_error& e) {
    return Tell(e.what(), 1);
  }
  return Print(text);
}

}  // namespace

int RunCommandLine(int argc, char* argv[], WindowStart& start) {
  if (argc <= 1) return -1;
  const ParsedOptions parsed = ParseOptions({argv + 1, argv + argc});
  if (!parsed.error.empty()) return UsageError(parsed.error);
  switch (parsed.options.action) {
    case Options::Action::Window:
      return -1;
    case Options::Action::Teacher:
      start = {true, parsed.options.input};
      return -1;
    case Options::Action::Help:
      return Print(HelpText());
    case Options::Action::Version:
      return Print("rgr " RGR_VERSION "\n");
    case Options::Action::MakeVariants:
      return WriteVariants(parsed.options);
    case Options::Action::Batch:
    case Options::Action::Check:
      break;
  }
  return Batch(parsed.options, argv[0]);
}

}  // namespace rgr
