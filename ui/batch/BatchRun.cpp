#include "BatchRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <exception>

#include <QCoreApplication>
#include <QDir>

#include "Application.h"
#include "Pictures.h"
#include "Unit1.h"
#include "chart/Chart.h"
#include "passes/PassLog.h"
#include "report/Report.h"
#include "run/EntryLabels.h"
#include "batchlines/BatchLines.h"
#include "command/Command.h"
#include "grid/CellTexts.h"
#include "grid/CsvTable.h"
#include "locale/DecimalSeparator.h"
#include "run/RunCommand.h"

namespace rgr {

namespace {

constexpr int kGridSize = 20;

struct GridTexts {
  CellTexts cells{kGridSize, kGridSize, nullptr};
  void SetCell(int col, int row, const QString& text) { cells.Set(col, row, text); }
};

// What a freshly started window would show after the run: its grid, its chart (never
// shown) and the passes, and what the run's report tells. The chart and the log of the
// passes serve every variant of a batch, each brought back to how a fresh window has
// them: building a chart for each would cost more than running the variant.
struct BatchView {
  BatchView(const std::vector<std::u16string>& texts, Chart& shown, PassLog& passLog)
      : entries(texts), chart(shown), log(passLog) {
    for (int i = 0; i < chart.SeriesCount(); ++i) {
      chart.SeriesAt(i).SetTitle(QString());
      chart.SeriesAt(i).Clear();
    }
    record.when = QDateTime::currentDateTime();
    record.labels = EntryLabels();
    for (const std::u16string& e : entries) record.entries << QString::fromStdU16String(e);
  }

  const std::vector<std::u16string>& entries;
  GridTexts grid;
  Chart& chart;
  PassLog& log;
  RunRecord record;
  QList<PassReport> passes;

  QString Entry(int i) const { return record.entries[i]; }
  void Compute(double C, double D, const Computation& work) {
    log.Start(C, D);
    const PassReporter toLog = log.Reporter();
    try {
      work({}, [this, &toLog](const PassReport& pass) {
        passes << pass;
        toLog(pass);
      });
    } catch (const std::exception& e) {
      log.Failed(ErrorMessage(e));
      throw;
    }
  }
  void IntegralDone(int foundPass) { log.Finished(foundPass); }
  void SetIntegral(const QString& text) { record.integral = text; }
  GridTexts& Grid() { return grid; }
  Series& SeriesAt(int index) { return chart.SeriesAt(index); }
  void Show(const QString& message) { record.message = message; }

  void Run() {
    try {
      RunCommand(*this);
    } catch (const std::exception& e) {
      record.failed = true;
      record.message = Application::ErrorBoxText(ErrorMessage(e));
    }
    record.grid = grid.cells.Texts();
    QCoreApplication::sendPostedEvents(&log);  // the passes' reports and the run's end
  }
};

// The report of a variant into the folder; false, with the reason on `err`, if it failed.
bool WriteReport(const BatchReports& reports, int line, BatchView& v, std::FILE* err) {
  const QString path = QDir(reports.folder).filePath(QStringLiteral("variant-%1.%2").arg(line).arg(reports.odt ? "odt" : "pdf"));
  try {
    SaveReport(path, {TForm1::Caption(), PrintedFormulas(), v.record, v.log, v.chart}, reports.odt);
  } catch (const Error& e) {
    std::fprintf(err, "%s\n", QString::fromStdU16String(e.Message()).toUtf8().constData());
    return false;
  }
  return true;
}

QByteArray Json(int line, const BatchView& v) {
  QJsonArray entries, grid, passes;
  for (const std::u16string& e : v.entries) entries << QString::fromStdU16String(e);
  for (int r = 0; r < kGridSize; ++r) {
    QJsonArray row;
    for (int c = 0; c < kGridSize; ++c) row << v.grid.cells.Get(c, r);
    grid << row;
  }
  for (const PassReport& p : v.passes)
    passes << QJsonObject{{"pass", p.pass}, {"subintervals", p.subintervals}, {"estimate", p.I}, {"difference", p.d}};
  const QJsonObject box{
      {"kind", v.record.failed ? "error" : "message"}, {"caption", Application::Title()}, {"text", v.record.message}};
  const QJsonObject result{{"line", line},          {"entries", entries}, {"box", box},
                           {"integral", v.record.integral}, {"grid", grid}, {"passes", passes}};
  return QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Csv(int line, const BatchView& v) {
  const QChar separator = CsvFieldSeparator(DecimalSeparator());
  return (CsvTable({{QString::number(line), v.record.message, v.record.integral}}, separator) +
          CsvTable(v.grid.cells.Texts(), separator) + "\r\n")
      .toUtf8();
}

}  // namespace

int RunBatch(QIODevice& in, std::FILE* out, std::FILE* err, BatchFormat format, const BatchReports& reports) {
  int bad = 0;
  Chart chart(QStringLiteral("График функции"));
  PassLog log;
  for (int number = 1; !in.atEnd(); ++number) {
    QByteArray bytes = in.readLine();
    if (bytes.endsWith('\n')) bytes.chop(1);
    const BatchLine line = ReadBatchLine(QString::fromUtf8(bytes).toStdU16String(), number);
    if (line.kind == BatchLine::Bad) {
      ++bad;
      std::fprintf(err, "%s\n", QString::fromStdU16String(line.problem).toUtf8().constData());
      std::fflush(err);
      continue;
    }
    if (line.kind == BatchLine::Skip) continue;
    BatchView view(line.fields, chart, log);
    view.Run();
    const QByteArray text = format == BatchFormat::Jsonl ? Json(number, view) : Csv(number, view);
    std::fwrite(text.constData(), 1, std::size_t(text.size()), out);
    std::fflush(out);
    if (!reports.folder.isEmpty() && !WriteReport(reports, number, view, err)) ++bad;
  }
  return bad > 0 ? 1 : 0;
}

}  // namespace rgr
