/*
 * Runs variants read one per line and writes each result as a JSON line or a CSV block before
 * reading the next. RunBatch parses a line, passes its fields to RunCommand, formats the returned
 * record and, if a folder is given, saves a report. A bad line is reported and passed over but
 * makes the final result 1; a failed write or report stops the batch at once.
 */
#include "BatchRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>

#include "Application.h"
#include "Pictures.h"
#include "batchlines/BatchLines.h"
#include "grid/CsvTable.h"
#include "locale/DecimalSeparator.h"
#include "passtable/PassTable.h"
#include "posix/OutputBytes.h"
#include "posix/SystemReason.h"
#include "report/Report.h"
#include "run/RunCommand.h"
#include "saving/SaveFile.h"

namespace rgr {

namespace {

constexpr int kGridSize = 20;

QString Text(const std::u16string& s) { return QString::fromStdU16String(s); }

// How the run ended, as the JSON names it.
const char* EndingName(RunRecord::Ending ending) {
  switch (ending) {
    case RunRecord::Ending::Found: return "found";
    case RunRecord::Ending::NotFound: return "not-found";
    case RunRecord::Ending::Refused: return "refused";
    case RunRecord::Ending::Failed: return "failed";
    case RunRecord::Ending::Cancelled: return "cancelled";
    case RunRecord::Ending::Running: break;
  }
  return "running";
}

const char* BoxKind(RunRecord::Box::Kind kind) {
  switch (kind) {
    case RunRecord::Box::Kind::Message: return "message";
    case RunRecord::Box::Kind::Error: return "error";
    case RunRecord::Box::Kind::None: break;
  }
  return "none";
}

// The report of a variant into the folder; false, with the reason on `err`, if it failed.
bool WriteReport(const BatchReports& reports, int line, const RunRecord& run, std::FILE* err) {
  const QString path = QDir(reports.folder).filePath(QStringLiteral("variant-%1.%2").arg(line).arg(reports.odt ? "odt" : "pdf"));
  try {
    // PrintedFormulas is called inside the try, so an unreadable picture is reported like a failed
    // save.
    SaveReport(path, {TitleBlock{}, PrintedFormulas(), run}, reports.odt);
  } catch (const Error& e) {
    WriteOut(err, "rgr: " + Text(e.Message()).toStdString() + "\n");
    return false;
  }
  return true;
}

// Runs a variant's integral on this thread, cancelled through its progress once it has
// run `seconds`: the progress comes after every chunk of nodes, milliseconds apart.
std::function<void(const Work&)> GivingUpAfter(double seconds) {
  return [seconds](const Work& work) {
    // Started per call, so each variant has the full limit to itself. The lambda returns true to
    // go on; a run can overshoot by the work between two progress calls.
    const auto start = std::chrono::steady_clock::now();
    work([&start, seconds](int, int, double) {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds;
    });
  };
}

// What the box said, or for a run that ended without one (given up), how it ended.
QString Outcome(const RunRecord& run) {
  return Text(run.box.kind == RunRecord::Box::Kind::None ? EndingText(run) : run.box.text);
}

QByteArray Json(int line, const RunRecord& run) {
  QJsonArray entries, grid, passes;
  for (const std::u16string& e : run.texts) entries << Text(e);
  for (const QStringList& row : GridRows(run, kGridSize, false)) grid << QJsonArray::fromStringList(row);
  for (const RunRecord::Pass& p : run.passes)
    passes << QJsonObject{{"pass", p.report.pass},
                          {"subintervals", p.report.subintervals},
                          {"estimate", p.report.I},
                          {"difference", p.report.d}};
  const QJsonObject box{{"kind", BoxKind(run.box.kind)}, {"caption", Text(run.box.caption)}, {"text", Text(run.box.text)}};
  const QJsonObject result{{"line", line},          {"entries", entries},
                           {"ending", EndingName(run.ending)},
                           {"box", box},            {"integral", Text(run.integral)},
                           {"grid", grid},          {"passes", passes}};
  // Line breaks inside texts are escaped and the compact form adds none, so the one appended here
  // keeps each variant on a single line.
  return QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Csv(int line, const RunRecord& run) {
  const QChar separator = CsvFieldSeparator(run.separator);
  // First a row of line number, outcome and integral, then the grid's rows, then a closing line
  // break before the next variant.
  return (CsvTable({{QString::number(line), Outcome(run), Text(run.integral)}}, separator) +
          CsvTable(GridRows(run, kGridSize, true), separator) + "\r\n")
      .toUtf8();
}

}  // namespace

int RunBatch(QIODevice& in, std::FILE* out, std::FILE* err, BatchFormat format, const BatchReports& reports,
             double maxSeconds) {
  int bad = 0;
  RunSetup setup;
  setup.caption = Application::Title().toStdU16String();
  setup.separator = DecimalSeparator();
  // Zero or a negative limit leaves compute unset, so no time limit is applied.
  if (maxSeconds > 0) setup.compute = GivingUpAfter(maxSeconds);
  for (int number = 1; !in.atEnd(); ++number) {
    QByteArray bytes = in.readLine();
    // readLine keeps the line feed, which the last line may lack.
    if (bytes.endsWith('\n')) bytes.chop(1);
    const BatchLine line = ReadBatchLine(QString::fromUtf8(bytes).toStdU16String(), number);
    if (line.kind == BatchLine::Bad) {
      ++bad;
      if (WriteOut(err, Text(line.problem).toStdString() + "\n") != 0) return 1;
      continue;
    }
    if (line.kind == BatchLine::Skip) continue;
    EntryTexts texts;
    // Copies as many fields as there are entries, so a usable line must carry at least that many.
    std::copy_n(line.fields.begin(), texts.size(), texts.begin());
    const RunRecord run = RunCommand(texts, setup);
    const QByteArray text = format == BatchFormat::Jsonl ? Json(number, run) : Csv(number, run);
    if (const int error = WriteOut(out, text.toStdString())) {
      WriteOut(err, "rgr: не удалось записать в стандартный вывод: " + SystemReason(error) + "\n");
      return 1;
    }
    // The result is already written when a report fails, so the output may hold one variant more
    // than the folder.
    if (!reports.folder.isEmpty() && !WriteReport(reports, number, run, err)) return 1;
  }
  return bad > 0 ? 1 : 0;
}

}  // namespace rgr
