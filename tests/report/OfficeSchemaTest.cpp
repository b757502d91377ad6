// The word processors' documents of runs that end every way a run ends, each part
// checked against the formats' schemas by the teacher's own script: Word refuses a
// document whose elements stand out of their order, which LibreOffice forgives.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "report/Report.h"
#include "packaging/ZipFiles.h"
#include "ReportRuns.h"

namespace {

struct Checked {
  int exitCode = -1;
  QString told;
};

// The validator's verdict on `file`; exit code 2 is a tool it lacks.
Checked Validate(const QString& file) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral(RGR_VALIDATE_OFFICE), {file});
  if (!p.waitForFinished(120000)) return {-1, "validate-office did not finish: " + p.errorString()};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// Why `extension`'s documents cannot be checked here, or empty where they can.
QString MissingTool(const QString& extension) {
  if (!QFile::exists(RGR_VALIDATE_OFFICE)) return "validate-office is not at " RGR_VALIDATE_OFFICE;
  if (QStandardPaths::findExecutable("xmllint").isEmpty()) return "xmllint (libxml2-utils) is not installed";
  if (extension == "odt" && QStandardPaths::findExecutable("jing").isEmpty())
    return "jing is not installed: the OpenDocument schema is not checked here";
  return {};
}


}  // namespace

class OfficeSchemaTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

 private slots:
  void reportsAreValid_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("extension");
    // How the run ends and its passes, so that each row stays the run it is named for.
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("passes");
    using E = rgr::RunRecord::Ending;
    const struct {
      const char* name;
      QStringList entries;
      E ending;
      int passes;
    } runs[] = {
        {"short run", Example(), E::Found, 6},
        {"failed in its table", Example({{8, "1000"}, {9, "1000"}, {6, "0,2"}, {7, "3"}}), E::Failed, 6},
        {"N = 0", Example({{7, "0"}}), E::Found, 6},
        {"overflow at a limit", Example({{1, "700"}}), E::Failed, 0},
        {"overflow in a pass", Example({{1, "680"}, {2, "690"}, {3, "0"}, {4, "16"}}), E::Failed, 14},
        {"not converged", Example({{3, "0"}, {4, "3"}}), E::NotFound, 3},
        {"Eps = 0 over 26 passes", Example({{3, "0"}, {4, "26"}}), E::NotFound, 26},
        {"N = 20", Example({{5, "0"}, {6, "0,1"}, {7, "20"}}), E::Found, 6},
    };
    for (const auto& run : runs)
      for (const char* extension : {"docx", "odt"})
        QTest::addRow("%s, %s", run.name, extension) << run.entries << QString(extension) << int(run.ending) << run.passes;
  }
  void reportsAreValid() {
    QFETCH(QStringList, entries);
    QFETCH(QString, extension);
    QFETCH(int, ending);
    QFETCH(int, passes);
    if (const QString missing = MissingTool(extension); !missing.isEmpty()) QSKIP(qPrintable(missing));
    const rgr::RunRecord run = Run(Entries(entries));
    QCOMPARE(int(run.ending), ending);
    QCOMPARE(int(run.passes.size()), passes);
    rgr::TitleBlock student;
    student.author = "Иванова А. Б.";
    student.variant = "7";
    const QString path = folder_.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + '.' + extension);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rgr::ReportIn(*rgr::ReportFormatOf(extension), {student, run}));
    file.close();
    const Checked checked = Validate(path);
    if (checked.exitCode == 2) QSKIP(qPrintable(checked.told));
    // Each error whole, as the failure's message is cut short.
    if (checked.exitCode != 0) qWarning().noquote() << checked.told;
    QVERIFY2(checked.exitCode == 0, "the schemas' errors are above");
  }

  // The check above is worth something only if the script finds a part out of order.
  void aMisorderedPartIsFound() {
    if (const QString missing = MissingTool("docx"); !missing.isEmpty()) QSKIP(qPrintable(missing));
    const QByteArray settings =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
        R"(<w:updateFields w:val="true"/><w:defaultTabStop w:val="709"/></w:settings>)";
    const QString path = folder_.filePath("misordered.docx");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rgr::ZipFiles({{"word/settings.xml", settings}}));
    file.close();
    const Checked checked = Validate(path);
    if (checked.exitCode == 2) QSKIP(qPrintable(checked.told));
    QCOMPARE(checked.exitCode, 1);
    QVERIFY2(checked.told.contains("1 schema errors"), qPrintable(checked.told));
  }
};

QTEST_MAIN(OfficeSchemaTest)

#include "OfficeSchemaTest.moc"
