// The reports the batch writes into a folder, one a variant, read back with pdftotext:
// each tells its own run alone, beside the variants before it, as its JSON line does.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "BatchOutput.h"
#include "ToolOutput.h"
#include "computation/Errors.h"
#include "platform/DecimalSeparator.h"
#include "platform/LocaleNumberTexts.h"
#include "ui/Application.h"

namespace {

// The estimates of a JSON line's passes as the report writes them.
QStringList Estimates(const QJsonObject& line) {
  QStringList texts;
  for (const QJsonValue& pass : line["passes"].toArray())
    texts << rgr::qt::RealText(pass.toObject()["estimate"].toDouble(), 15);
  return texts;
}

// The numbers on the x axis of the chart, the last page of a report: the one row of
// numbers side by side, where every y-axis label stands alone on its height.
QList<double> XAxisLabels(const QString& pdf) {
  const QString pages = Output("pdfinfo", {pdf});
  const QString last = QRegularExpression("Pages:\\s+(\\d+)").match(pages).captured(1);
  const QString words = Output("pdftotext", {"-bbox", "-f", last, "-l", last, pdf, "-"});
  static const QRegularExpression word(R"re(<word xMin="[^"]*" yMin="([^"]*)"[^>]*>([^<]*)</word>)re");
  QMap<int, QList<double>> rows;
  for (const QRegularExpressionMatch& m : word.globalMatch(words)) {
    try {
      rows[qRound(m.captured(1).toDouble())] << rgr::qt::ParseReal(m.captured(2));
    } catch (const rgr::Error&) {
    }
  }
  QList<double> axis;
  for (const QList<double>& row : rows)
    if (row.size() > axis.size()) axis = row;
  return axis;
}

}  // namespace

class BatchReportsTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  // The JSON lines of a batch that writes its reports into `name` under the folder.
  QList<QJsonObject> RunWithReports(const QByteArray& lines, const QString& name) {
    QList<QJsonObject> results;
    const BatchOutput batch = Batch(lines, rgr::BatchFormat::Jsonl, {folder_.filePath(name), rgr::ReportFormat::Pdf, {}});
    if (batch.code != 0) qWarning("%s", batch.err.constData());
    for (const QByteArray& line : batch.out.split('\n'))
      if (!line.isEmpty()) results << QJsonDocument::fromJson(line).object();
    return results;
  }
  QString Report(const QString& name, int line) const {
    // Without ids or names, a report is named after its line.
    return folder_.filePath(QStringLiteral("%1/%2.pdf").arg(name).arg(line));
  }

 private slots:
  void initTestCase() {
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    rgr::ReadDecimalSeparator();
    QVERIFY(folder_.isValid());
  }

  // The title page for the class from the options, a variant's own column winning over
  // each: the second student's group and city are their own, the first's the class's.
  void theTitlePageTakesAColumnOverTheClasssOption() {
    QVERIFY(QDir(folder_.path()).mkdir("title"));
    rgr::BatchReports reports{folder_.filePath("title"), rgr::ReportFormat::Pdf, {}};
    reports.title.organisation = "Московский университет";
    reports.title.group = "ПМ-21";
    reports.title.city = "Москва";
    const BatchOutput batch = Batch("Вариант;ФИО;Группа;Город;Кафедра;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n"
                                    "1;Иванова;;;Кафедра ВМ;0;1;0,001;20;0,5;0,5;4;1;2;0,5\n"
                                    "2;Петров;ПМ-22;Тверь;;0;1;0,001;20;0,5;0,5;4;1;2;0,5\n",
                                    rgr::BatchFormat::Jsonl, reports);
    QVERIFY2(batch.code == 0 && !batch.err.contains("пропущены"), batch.err.constData());
    const QDir out(folder_.filePath("title"));
    const QStringList files = out.entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    const auto title = [&](int k) {
      return Output("pdftotext", {"-layout", "-f", "1", "-l", "1", out.filePath(files[k]), "-"});
    };
    const QString first = title(0), second = title(1);
    QVERIFY2(first.contains("Московский университет") && first.contains("Кафедра ВМ"), qPrintable(first));
    QVERIFY2(first.contains(QRegularExpression("Группа:\\s+ПМ-21")) && first.contains("Москва 2"), qPrintable(first));
    QVERIFY2(second.contains(QRegularExpression("Группа:\\s+ПМ-22")) && second.contains("Тверь 2"), qPrintable(second));
    QVERIFY2(second.contains("Московский университет") && !second.contains("Кафедра ВМ"), qPrintable(second));
  }

  // A variant whose Eps does not read has no passes, and takes none from the one before.
  void eachReportHoldsItsOwnPassesAlone() {
    QVERIFY(QDir(folder_.path()).mkdir("passes"));
    const QList<QJsonObject> lines = RunWithReports("0;1;0,001;20;0,5;0,5;4;1;2;0,5\n"
                                                    "0;1;abc;20;0,5;0,5;4;1;2;0,5\n"
                                                    "0;2;0,0001;20;0,5;0,5;4;1;2;0,5\n",
                                                    "passes");
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1]["passes"].toArray().size(), 0);
    for (int k = 0; k < lines.size(); ++k) {
      const QString text = PdfText(Report("passes", k + 1)).simplified();
      const QStringList own = Estimates(lines[k]);
      QCOMPARE(text.contains("Проходов не было."), own.isEmpty());
      QCOMPARE(text.contains("✓"), lines[k]["ending"].toString() == "found");
      for (const QString& estimate : own) QVERIFY2(HasToken(text, estimate), qPrintable("missing: " + estimate));
      for (int other = 0; other < lines.size(); ++other)
        for (const QString& estimate : Estimates(lines[other]))
          if (!own.contains(estimate))
            QVERIFY2(!HasToken(text, estimate), qPrintable(QString("variant %1 has %2").arg(k + 1).arg(estimate)));
    }
  }

  // Each chart spans the x of its own curves, whatever the variant before it drew; a
  // variant that drew none has no chart.
  void eachChartFitsItsOwnCurves() {
    QVERIFY(QDir(folder_.path()).mkdir("axes"));
    const struct {
      QByteArray line;
      bool drawn;
      double first, last;  // x
    } variants[] = {{"0;1;0,001;20;0,5;0,5;2;1;2;0,5", true, 0.5, 1},
                    {"0;1;0,001;20;0;1;6;1;2;0,5", true, 0, 5},
                    {"0;1;0,001;20;0,5;0,5;2;1;2;0,5", true, 0.5, 1},
                    {"0;1;abc;20;0;1;6;1;2;0,5", false, 0, 0}};
    QByteArray lines;
    for (const auto& v : variants) lines += v.line + '\n';
    QCOMPARE(RunWithReports(lines, "axes").size(), int(std::size(variants)));
    for (int k = 0; k < int(std::size(variants)); ++k) {
      const QList<double> x = XAxisLabels(Report("axes", k + 1));
      const QString where = QStringLiteral("variant %1: %2 labels").arg(k + 1).arg(x.size());
      QVERIFY2(variants[k].drawn == (x.size() >= 2), qPrintable(where));
      if (!variants[k].drawn) {
        QVERIFY(PdfText(Report("axes", k + 1)).simplified().contains("Запуск не построил ни одной кривой."));
        continue;
      }
      QCOMPARE(*std::min_element(x.begin(), x.end()), variants[k].first);
      QCOMPARE(*std::max_element(x.begin(), x.end()), variants[k].last);
    }
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  BatchReportsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "BatchReportsTest.moc"
