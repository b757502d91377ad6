#include "CommandLine.h"

#include <QCommandLineParser>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "BatchRun.h"

namespace rgr {

namespace {

const char kUsage[] =
    "Использование:\n"
    "  rgr                          открыть окно программы\n"
    "  rgr --batch [ФАЙЛ]           посчитать варианты из ФАЙЛА (или из стандартного\n"
    "                               ввода, если ФАЙЛ не указан или равен «-»)\n"
    "  rgr --help                   показать эту справку\n"
    "  rgr --version                показать версию\n"
    "\n"
    "Параметры пакетного режима:\n"
    "  --format jsonl|csv           вид вывода: JSON по строке на вариант (по умолчанию)\n"
    "                               или CSV, как при сохранении таблицы\n"
    "  --report-dir ПАПКА           ещё и отчёт по каждому варианту: ПАПКА/variant-N.pdf,\n"
    "                               где N - номер строки варианта\n"
    "  --report-format pdf|odt      вид отчётов: PDF (по умолчанию) или OpenDocument\n"
    "\n"
    "Вариант - это строка из десяти полей в порядке полей окна: C, D, Eps, Km, Xn, Dx,\n"
    "N, An, Ak, Da, разделённых «;» или табуляцией (запятая может быть десятичным\n"
    "разделителем). Пустые строки, строки с «#» в начале и первая строка, первое поле\n"
    "которой «C» (заголовок), пропускаются. Каждый вариант считается так, как его\n"
    "посчитало бы только что открытое окно после нажатия «Выполнить».\n"
    "\n"
    "Код выхода: 0 - все строки прочитаны, 1 - была неверная строка или файл не\n"
    "читается, 2 - неверные параметры.\n";

int Usage(std::FILE* to, const QString& problem) {
  std::fprintf(to, "rgr: %s\nПодробнее: rgr --help\n", problem.toUtf8().constData());
  return 2;
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
  if (argc <= 1) return -1;
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"}), version(QStringList{"v", "version"}),
      batch("batch"), format("format", {}, "jsonl|csv", "jsonl"), reportDir("report-dir", {}, "DIR"),
      reportFormat("report-format", {}, "pdf|odt", "pdf");
  parser.addOptions({help, version, batch, format, reportDir, reportFormat});
  if (!parser.parse(arguments)) {
    if (!parser.unknownOptionNames().isEmpty()) {
      const QString name = parser.unknownOptionNames().front();
      return Usage(stderr, QStringLiteral("неизвестный параметр «%1%2»").arg(name.size() > 1 ? "--" : "-", name));
    }
    return Usage(stderr, QStringLiteral("у параметра «%1» нет значения").arg(arguments.back()));
  }
  if (parser.isSet(help)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("rgr %s\n", RGR_VERSION);
    return 0;
  }
  const QStringList files = parser.positionalArguments();
  if (!parser.isSet(batch)) {
    for (const QCommandLineOption* o : {&format, &reportDir, &reportFormat})
      if (parser.isSet(*o))
        return Usage(stderr, QStringLiteral("параметр «--%1» нужен только с «--batch»").arg(o->names().front()));
    return Usage(stderr, QStringLiteral("лишний аргумент «%1»").arg(files.value(0)));
  }
  if (files.size() > 1) return Usage(stderr, QStringLiteral("в пакетном режиме читается один файл"));
  const QString kind = parser.value(format);
  if (kind != "jsonl" && kind != "csv")
    return Usage(stderr, QStringLiteral("неизвестный вид вывода «%1»: нужен jsonl или csv").arg(kind));

  const QString odt = parser.value(reportFormat);
  if (odt != "pdf" && odt != "odt")
    return Usage(stderr, QStringLiteral("неизвестный вид отчёта «%1»: нужен pdf или odt").arg(odt));
  const BatchReports reports{parser.value(reportDir), odt == "odt"};
  if (!reports.folder.isEmpty() && !QFileInfo(reports.folder).isDir()) {
    std::fprintf(stderr, "rgr: папки для отчётов «%s» нет\n", reports.folder.toUtf8().constData());
    return 1;
  }

  // The caption of the boxes is the program's file name, as in the window. The chart
  // of the reports is drawn without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QFile in;
  const QString path = files.value(0, "-");
  const bool opened = path == "-" ? in.open(stdin, QIODevice::ReadOnly) : (in.setFileName(path), in.open(QIODevice::ReadOnly));
  if (!opened || QFileInfo(path).isDir()) {
    std::fprintf(stderr, "rgr: не удалось прочитать файл «%s»: %s\n", path.toUtf8().constData(),
                 QFileInfo(path).isDir() ? "это папка" : in.errorString().toUtf8().constData());
    return 1;
  }
  return RunBatch(in, stdout, stderr, kind == "csv" ? BatchFormat::Csv : BatchFormat::Jsonl, reports);
}

}  // namespace rgr
