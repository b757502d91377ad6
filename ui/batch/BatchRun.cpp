#include "BatchRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <exception>

#include "Application.h"
#include "batchlines/BatchLines.h"
#include "chart/ListIndexError.h"
#include "command/Command.h"
#include "grid/CellTexts.h"
#include "grid/CsvTable.h"
#include "locale/DecimalSeparator.h"
#include "run/RunCommand.h"

namespace rgr {

namespace {

constexpr int kGridSize = 20;
constexpr int kSeries = 4;

// A curve of a window that is never drawn: only the number of curves matters here.
struct UnseenSeries {
  void SetTitle(const QString&) {}
  void Clear() {}
  void AddXY(double, double) {}
};

struct GridTexts {
  CellTexts cells{kGridSize, kGridSize, nullptr};
  void SetCell(int col, int row, const QString& text) { cells.Set(col, row, text); }
};

// What a freshly started window would show after the run.
struct BatchView {
  explicit BatchView(const std::vector<std::u16string>& texts) : entries(texts) {}

  const std::vector<std::u16string>& entries;
  GridTexts grid;
  std::array<UnseenSeries, kSeries> series;
  QString integral;
  bool error = false;
  QString boxText;
  QList<PassReport> passes;

  QString Entry(int i) const { return QString::fromStdU16String(entries[i]); }
  void Compute(double, double, const Computation& work) {
    work({}, [this](const PassReport& pass) { passes << pass; });
  }
  void IntegralDone(int) {}
  void SetIntegral(const QString& text) { integral = text; }
  GridTexts& Grid() { return grid; }
  UnseenSeries& SeriesAt(int index) {
    if (index < 0 || index >= kSeries) throw ListIndexError(index);
    return series[index];
  }
  void Show(const QString& message) { boxText = message; }

  void Run() {
    try {
      RunCommand(*this);
    } catch (const std::exception& e) {
      error = true;
      boxText = Application::ErrorBoxText(ErrorMessage(e));
    }
  }
};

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
  const QJsonObject box{{"kind", v.error ? "error" : "message"}, {"caption", Application::Title()}, {"text", v.boxText}};
  const QJsonObject result{{"line", line},          {"entries", entries}, {"box", box},
                           {"integral", v.integral}, {"grid", grid},       {"passes", passes}};
  return QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Csv(int line, const BatchView& v) {
  const QChar separator = CsvFieldSeparator(DecimalSeparator());
  return (CsvTable({{QString::number(line), v.boxText, v.integral}}, separator) +
          CsvTable(v.grid.cells.Texts(), separator) + "\r\n")
      .toUtf8();
}

}  // namespace

int RunBatch(QIODevice& in, std::FILE* out, std::FILE* err, BatchFormat format) {
  int bad = 0;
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
    BatchView view(line.fields);
    view.Run();
    const QByteArray text = format == BatchFormat::Jsonl ? Json(number, view) : Csv(number, view);
    std::fwrite(text.constData(), 1, std::size_t(text.size()), out);
    std::fflush(out);
  }
  return bad > 0 ? 1 : 0;
}

}  // namespace rgr
