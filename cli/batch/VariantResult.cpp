/*
 * Turns one finished run into bytes for output, either as a JSON object on a line of its own or as
 * a small CSV block. Both forms read the same record and take the grid from GridRows, with a
 * different last flag. Neither keeps any state, so results can be written in any order.
 */
#include "VariantResult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/QtText.h"
#include "tables/CsvTable.h"
#include "report/record/RecordTexts.h"
#include "run/WindowShape.h"

namespace rgr {

namespace {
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

const char* BoxKind(RunBox::Kind kind) {
  switch (kind) {
    case RunBox::Kind::Message: return "message";
    case RunBox::Kind::Error: return "error";
    case RunBox::Kind::None: break;
  }
  return "none";
}

}  // namespace

QByteArray JsonResult(const Variant& variant, const VariantsFile& file, const RunRecord& run) {
  QJsonArray entries, grid, passes;
  for (const std::u16string& e : run.texts) entries << Text(e);
  for (const QStringList& row : GridRows(run, GridSize, false)) grid << QJsonArray::fromStringList(row);
  for (const RunRecord::Pass& p : run.passes)
    passes << QJsonObject{{"pass", p.report.pass},
                          {"subintervals", p.report.subintervals},
                          {"estimate", p.report.I},
                          {"difference", p.report.d}};
  const QJsonObject box{{"kind", BoxKind(run.box.kind)}, {"caption", Text(run.box.caption)}, {"text", Text(run.box.text)}};
  QJsonObject result{{"line", variant.line},         {"entries", entries},
                     {"ending", EndingName(run.ending)},
                     {"box", box},                   {"integral", Text(run.integral)},
                     {"grid", grid},                 {"passes", passes}};
  // The file decides whether the key is there, not the variant: a blank id in a file that has ids
  // still gives "id": "".
  if (file.hasId) result["id"] = Text(variant.id);
  if (file.hasName) result["name"] = Text(variant.name);
  // Compact form escapes line ends inside strings, so the one added here is the only one and a
  // reader can split the output by lines. QJsonObject sorts its keys, so they don't come out in
  // the order written above.
  return QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray CsvResult(const Variant& variant, const RunRecord& run) {
  // The run's own decimal separator picks the field separator for both tables.
  const QChar separator = CsvFieldSeparator(run.separator);
  return (CsvTable({{QString::number(variant.line), Outcome(run), Text(run.integral)}}, separator) +
          CsvTable(GridRows(run, GridSize, true), separator) + "\r\n")
      .toUtf8();
}

}  // namespace rgr
