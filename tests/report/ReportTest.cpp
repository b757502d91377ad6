// The report of the last run, saved from the window as a user saves it, and read back
// with the tools a reader of it has: pdftotext, pdfinfo, pdffonts and pdfimages for the
// PDF, the odfpy library for the OpenDocument text, and LibreOffice, where it is
// installed, to open the ODT and print it. The title page's block lives in settings of
// the test's own, in a folder that goes with it.
#include <cmath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "WordProcessor.h"
#include "AsUnprivilegedUser.h"
#include "ChosenSavePath.h"
#include "qcustomplot.h"
#include "RunDriver.h"
#include "ShownForm.h"
#include "TitleBlockAnswer.h"
#include "WindowState.h"
#include "report/record/RecordTexts.h"
#include "report/Report.h"
#include "run/RunRecord.h"
#include "run/WindowShape.h"
#include "ui/Application.h"
#include "ui/chart/Chart.h"
#include "ui/grid/StringGrid.h"
#include "ui/MessageBox.h"
#include "ui/passes/PassesWindow.h"
#include "ui/settings/TitleBlockSettings.h"
#include "ui/views/TitleBlockDialog.h"

namespace {

QString Output(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(120000) || p.exitCode() != 0) return "(" + program + " failed: " + p.readAllStandardError() + ")";
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString PageText(const QString& pdf, int page) {
  const QString n = QString::number(page);
  return Output("pdftotext", {"-layout", "-f", n, "-l", n, pdf, "-"});
}

int Pages(const QString& pdf) {
  const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(Output("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Every paragraph and table cell of an ODT, a line each, as odfpy reads them; then its
// headings with their levels, whether each table marks its header rows, the pictures,
// the page number in a footer and the metadata.
const char kReadOdt[] = R"(
import sys, zipfile
from odf.opendocument import load
from odf import text, table, teletype, dc, style
doc = load(sys.argv[1])
for p in doc.getElementsByType(text.P):
    print(teletype.extractText(p))
for h in doc.getElementsByType(text.H):
    print("heading %s: %s" % (h.getAttribute("outlinelevel"), teletype.extractText(h)))
tables = doc.getElementsByType(table.Table)
print("tables with header rows: %d of %d" % (len([t for t in tables if t.getElementsByType(table.TableHeaderRows)]), len(tables)))
print("pictures:", len([n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith("Pictures/")]))
print("footer page numbers:", sum(len(f.getElementsByType(text.PageNumber)) for f in doc.masterstyles.getElementsByType(style.Footer)))
print("title:", teletype.extractText(doc.meta.getElementsByType(dc.Title)[0]))
print("author:", "".join(teletype.extractText(c) for c in doc.meta.getElementsByType(dc.Creator)))
)";


// The texts a table must show whole, each on one line of the text a reader takes from
// the page: every pass's step and estimate, every header (each word of one that may
// wrap between words) and every cell of the grid.
QStringList WholeTexts(const rgr::RunRecord& run) {
  QStringList texts;
  for (const QString& header : rgr::PassHeaders()) texts << header.split(' ');
  for (const QStringList& row : rgr::PassRows(run)) texts << row.value(2) << row.value(3);
  for (const QStringList& row : rgr::GridRows(run, rgr::GridSize, true))
    for (const QString& cell : row)
      if (!cell.isEmpty()) texts << cell;
  return texts;
}

void ExpectWholeOnALine(const QString& text, const QStringList& whole) {
  const QStringList lines = text.split('\n');
  for (const QString& t : whole) {
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
      // A text stands whole where it is not part of a longer number.
      const QRegularExpression alone("(^|\\s)" + QRegularExpression::escape(t) + "(\\s|$)");
      return alone.match(line).hasMatch();
    });
    QVERIFY2(found, qPrintable("not whole on one line: " + t));
  }
}

// What the user sees of the window's chart: its picture, its place, the plot's axis
// ranges and the texts of its legend.
struct ChartLook {
  QImage picture;
  QRect geometry;
  QRectF view;
  QStringList legend;

  // Taken after a left drag up and to the left, which restores the automatic view: the
  // chart is laid out and drawn anew, as after anything the user does to it.
  static ChartLook Of(rgr::Chart& chart) {
    QWidget* surface = chart.Surface();
    const QPoint middle = surface->rect().center(), corner(30, 30);
    QTest::mousePress(surface, Qt::LeftButton, {}, middle + corner);
    QTest::mouseMove(surface, middle);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, middle - corner);
    QTest::qWait(50);  // the replot it queued
    ChartLook look{chart.grab().toImage(), chart.geometry(), chart.View(), {}};
    auto* plot = qobject_cast<QCustomPlot*>(chart.Surface());
    for (QCPLayoutElement* element : plot->plotLayout()->elements(true))
      if (auto* legend = qobject_cast<QCPLegend*>(element); legend && legend->visible())
        for (int i = 0; i < legend->itemCount(); ++i)
          if (auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i))) look.legend << item->plottable()->name();
    return look;
  }
};

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT

  ShownForm form_;
  QTemporaryDir folder_;

  QString Save(const QString& name, int format) {
    TitleBlockAnswer answer;
    ChosenSavePath chosen(folder_.filePath(name), format);
    form_.Views().SaveReportAction()->trigger();
    return folder_.filePath(name);
  }
  // The texts a reader must find: the entries, the message, the integral and every cell
  // of the grid as the window shows it.
  QStringList Expected(const QStringList& entries, const QString& message) const {
    QStringList texts = entries;
    texts << message << form_->Edit11->text();
    for (const QString& cell : WindowState::Of(*form_.get()).cells)
      if (!cell.isEmpty()) texts << cell;
    return texts;
  }
  static void ExpectAll(const QString& text, const QStringList& expected) {
    for (const QString& t : expected) QVERIFY2(text.contains(t), qPrintable("missing: " + t));
  }
  // A number at the foot of every page but the first, its own.
  static void ExpectPageNumbers(const QString& pdf) {
    const int pages = Pages(pdf);
    QVERIFY(pages >= 3);
    for (int page = 1; page <= pages; ++page) {
      QStringList lines = PageText(pdf, page).split('\n');
      lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
      const QString last = lines.isEmpty() ? QString() : lines.last().trimmed();
      if (page == 1) QCOMPARE_NE(last, QString("1"));  // the year stands there
      else QCOMPARE(last, QString::number(page));
    }
  }
  static QStringList Example20() { return With(With(With(Example(), 3, "0,000000001"), 7, "20"), 9, "2,5"); }

 private slots:
  void init() { QVERIFY(form_.OpenInRussian()); }
  void cleanup() { form_.Close(); }

  void ctrlSBeforeARunSaysThereIsNoReportYet() {
    QVERIFY(!form_.Views().SaveReportAction()->isEnabled());
    ChosenSavePath chosen(folder_.filePath("none.pdf"), 0);
    QString told;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = dynamic_cast<rgr::MessageBox*>(QApplication::activeModalWidget())) {
        told = box->Text();
        box->accept();
      }
    });
    poll.start(10);
    QTest::keyClick(form_->Edit1, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!told.isEmpty());
    QVERIFY2(told.contains("после первого запуска"), qPrintable(told));
    QCOMPARE(chosen.asked, 0);
    QVERIFY(!QFile::exists(folder_.filePath("none.pdf")));
  }

  void theMenusOfferIt() {
    QVERIFY(form_->StringGrid1->Body()->actions().contains(form_.Views().SaveReportAction()));
    QVERIFY(form_->Chart1->ContextMenu()->actions().contains(form_.Views().SaveReportAction()));
    QCOMPARE(form_.Views().SaveReportAction()->text(), QString("Сохранить отчёт…"));
  }

  void pdf_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    QTest::newRow("the window's example") << Example() << "Интеграл найден за 6 итераций";
    QTest::newRow("sixteen passes, twenty arguments, four curves") << Example20() << "Интеграл найден за 16 итераций";
  }
  void pdf() {
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    TypeEntries(*form_.get(), entries);
    QCOMPARE(Press(form_->Button2).text, message);
    const QString pdf = Save("report.pdf", 0);
    const QString text = Output("pdftotext", {"-layout", pdf, "-"});
    ExpectAll(text, Expected(entries, message));
    ExpectAll(text, {"1 Постановка задачи", "4 Проходы интеграла", "Таблица 1 — Исходные данные",
                     "Таблица 2 — Проходы интеграла", "Таблица 3 — Значения функции y(x, a, b)",
                     "Рисунок 1 — Разности оценок и погрешности по проходам", "Рисунок 2 — График функции",
                     "Точное значение интеграла: 0,324589489674556", "Погрешность Eps", "Кол-во зн. арг. N"});
    ExpectWholeOnALine(text, WholeTexts(*form_.Views().LastRun()));
    ExpectPageNumbers(pdf);

    // The title page: the work, the four fields and the year; the run's date and the
    // program in the text.
    const QString title = PageText(pdf, 1);
    ExpectAll(title, {"Вычисление таблицы значений функции", "Выполнил(а):", "Группа:", "Вариант:", "Проверил(а):",
                      QDateTime::currentDateTime().toString("yyyy")});
    QVERIFY(!title.contains("программой"));
    ExpectAll(text.simplified(), {"Расчёт выполнен " + QDateTime::currentDateTime().toString("dd.MM.yyyy") +
                                  " в ", "программой rgr 1."});
    QVERIFY(!text.contains("Дормикан"));

    // A4, and no word outside the text's margins: 30 mm left, 15 mm right.
    const QString info = Output("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595\\.\\d* x 841\\.\\d*|Page size:\\s+595 x 842")), qPrintable(info));
    const QString boxes = Output("pdftotext", {"-bbox", "-f", "2", pdf, "-"});
    QRegularExpressionMatchIterator words = QRegularExpression(R"re(xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)")re").globalMatch(boxes);
    QVERIFY(words.hasNext());
    while (words.hasNext()) {
      const QRegularExpressionMatch w = words.next();
      QVERIFY2(w.captured(1).toDouble() >= 30 * 72 / 25.4 - 0.5, qPrintable(w.captured(0)));
      QVERIFY2(w.captured(2).toDouble() <= (210 - 15) * 72 / 25.4 + 0.5, qPrintable(w.captured(0)));
    }

    // A header row, on its page or repeated on the next, stands above a row of its table.
    for (int page = 2; page <= Pages(pdf); ++page) {
      QStringList lines = PageText(pdf, page).split('\n');
      lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
      for (qsizetype i = 0; i < lines.size(); ++i)
        // A header row, not the columns' key under the table that quotes it.
        if (lines[i].contains(QRegularExpression("^\\s*Проход\\s+Отрезков")) || lines[i].contains("X/A"))
          QVERIFY2(lines.value(i + 1).contains(QRegularExpression("^\\s*(\\d|X\\[)")),
                   qPrintable(QString("page %1: %2").arg(page).arg(lines.value(i + 1))));
    }

    // No page but the last is left half empty: its text (tick labels of a plot count)
    // reaches below its middle.
    const QStringList pages = Output("pdftotext", {"-bbox", pdf, "-"}).split("<page ").mid(2);
    for (qsizetype p = 0; p + 1 < pages.size(); ++p) {
      double lowest = 0;
      QRegularExpressionMatchIterator bottoms = QRegularExpression(R"re(yMax="([\d.]+)")re").globalMatch(pages[p]);
      while (bottoms.hasNext()) {
        const double y = bottoms.next().captured(1).toDouble();
        if (y < (297 - 20) * 72 / 25.4) lowest = std::max(lowest, y);  // the page number stands below
      }
      QVERIFY2(lowest > 297 * 72 / 25.4 / 2, qPrintable(QString("page %1 ends at %2 pt").arg(p + 2).arg(lowest)));
    }

    // Every font embedded; the plots and the formulas are vector paths: no pictures.
    const QStringList fonts = Output("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& f : fonts) QVERIFY2(f.contains(" yes "), qPrintable(f));
    const QStringList images = Output("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QCOMPARE(images, QStringList());
  }

  // A record of more passes than a page holds, made up: no run makes them in a test's time.
  void aTableLongerThanAPageRepeatsItsHeaderOnEachPage() {
    rgr::RunRecord run;
    run.separator = u',';
    run.ending = rgr::RunRecord::Ending::NotFound;
    for (int pass = 1; pass <= 90; ++pass)
      run.passes.push_back(
          {{pass, 1000 * pass, 1.0 / pass, 0.3245894896745 + 1.0 / pass, 0.5 / pass}, 4.0, 1e-3 / pass, NAN, NAN, NAN});
    QFile file(folder_.filePath("long.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rgr::ReportPdf({{}, run}));
    file.close();
    int rows = 0, pagesOfRows = 0;
    for (int page = 2; page <= Pages(file.fileName()); ++page) {
      QStringList lines = PageText(file.fileName(), page).split('\n');
      lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
      const qsizetype header = lines.indexOf(QRegularExpression("^\\s*Проход\\s+Отрезков.*"));
      int here = 0;
      for (const QString& line : lines)
        if (line.contains(QRegularExpression("^\\s*\\d+\\s+\\d+000\\s"))) ++here;
      if (here == 0) continue;
      QVERIFY2(header >= 0, qPrintable(QString("page %1 has rows without the header").arg(page)));
      if (pagesOfRows++ > 0) QCOMPARE(lines.value(header - 1).trimmed(), QString("Продолжение таблицы 2"));
      rows += here;
    }
    QCOMPARE(rows, 90);
    QVERIFY(pagesOfRows >= 2);
  }

  void pdfOfARunThatFaultsInTheTable() {
    const QStringList texts = With(With(With(With(With(Example(), 8, "1000"), 9, "1000"), 5, "0,5"), 6, "0,2"), 7, "3");
    TypeEntries(*form_.get(), texts);
    QCOMPARE(Press(form_->Button2).text, QString("Floating point overflow."));
    const QString text = Output("pdftotext", {"-layout", Save("fault.pdf", 0), "-"});
    // The window's English, quoted in the report and followed by its meaning.
    const QString overflow = "«Floating point overflow» (переполнение: число вышло за пределы двойной точности)";
    ExpectAll(text, Expected(texts, {}));
    QVERIFY(text.simplified().contains("Сообщение программы: " + overflow + "."));
    QVERIFY(text.simplified().contains("Интеграл найден на проходе 6; таблица прервана ошибкой: " + overflow));
    QVERIFY(text.contains("Запуск не построил ни одной кривой."));
  }

  void odtHasHeadingsTablesWithHeaderRowsPicturesAFooterAndMetadata() {
    TypeEntries(*form_.get(), Example());
    Press(form_->Button2);
    const QString odt = Save("example.odt", 1);
    const QString text = Output("/usr/bin/python3", {"-c", kReadOdt, odt});
    ExpectAll(text, Expected(Example(), "Интеграл найден за 6 итераций"));
    ExpectAll(text, {"heading 1: 1 Постановка задачи\n", "heading 1: 2 Исходные данные\n", "heading 1: 3 Результаты\n",
                     "heading 1: 4 Проходы интеграла\n", "heading 1: 5 Таблица значений функции\n",
                     "heading 1: 6 График функции\n", "Таблица 2 — Проходы интеграла\n",
                     "Рисунок 2 — График функции y(x, a, b) при значениях параметра A\n",
                     // the two figures; the formulas are equations
                     "pictures: 2\n", "footer page numbers: 1\n", "title: Вычисление таблицы значений функции\n"});
    // The title page's block, and the three tables (a wide one in parts), every one of
    // which marks its header rows.
    const QRegularExpressionMatch marked = QRegularExpression(R"(tables with header rows: (\d+) of (\d+))").match(text);
    QVERIFY(marked.hasMatch());
    QCOMPARE(marked.captured(1).toInt(), marked.captured(2).toInt() - 1);
    QVERIFY(marked.captured(1).toInt() >= 3);
  }

  // The save dialog's third filter, or a name typed with its extension under another.
  void docxFromTheWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("its filter") << "chosen.docx" << 2;
    QTest::newRow("its extension typed") << "typed.docx" << 0;
  }
  void docxFromTheWindow() {
    QFETCH(QString, name);
    QFETCH(int, format);
    TypeEntries(*form_.get(), Example());
    Press(form_->Button2);
    const QString docx = Save(name, format);
    const QString text = Output("/usr/bin/python3", {"-c", R"py(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
for p in re.findall(r'<w:p>.*?</w:p>', z.read("word/document.xml").decode()):
    print("".join(re.findall(r'<w:t[^>]*>([^<]*)</w:t>', p)))
print("title:", re.search(r'<dc:title>([^<]*)<', z.read("docProps/core.xml").decode()).group(1))
)py", docx});
    ExpectAll(text, Expected(Example(), "Интеграл найден за 6 итераций"));
    ExpectAll(text, {"1 Постановка задачи\n", "Таблица 2 — Проходы интеграла\n",
                     "Рисунок 2 — График функции y(x, a, b) при значениях параметра A\n",
                     "title: Вычисление таблицы значений функции\n"});
  }

  void odtOpensAndPrintsInLibreOffice() {
    const QString office = LibreOfficeWriter();
    if (office.isEmpty()) QSKIP("LibreOffice Writer is not installed: the ODT is not opened in a word processor here");
    TypeEntries(*form_.get(), Example20());
    Press(form_->Button2);
    const QString odt = Save("printed.odt", 1);
    QTemporaryDir profile;
    const QString printed = Output(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                                            "--headless", "--convert-to", "pdf", "--outdir", folder_.path(), odt});
    QVERIFY2(QFile::exists(folder_.filePath("printed.pdf")), qPrintable(printed));
    const QString pdf = folder_.filePath("printed.pdf");
    const QString text = Output("pdftotext", {"-layout", pdf, "-"});
    ExpectAll(text, Expected(Example20(), "Интеграл найден за 16 итераций"));
    ExpectWholeOnALine(text, WholeTexts(*form_.Views().LastRun()));
    ExpectPageNumbers(pdf);
  }

  // Asked at each save, remembered between sessions, changed at any save; an empty
  // field is left to fill in by hand, and the student is the document's author.
  void theTitleBlockIsTheStudents() {
    TypeEntries(*form_.get(), Example());
    Press(form_->Button2);
    const rgr::TitleBlock first{"Иванова А. Б.", "ПМ-21", "7", "", "Московский университет", "Кафедра ВМ", "", "Москва"};
    {
      TitleBlockAnswer answer(first);
      ChosenSavePath chosen(folder_.filePath("first.pdf"), 0);
      form_.Views().SaveReportAction()->trigger();
      QCOMPARE(answer.shown, 1);
      QCOMPARE(chosen.asked, 1);
    }
    QCOMPARE(rgr::StoredTitleBlock(), first);
    QVERIFY(QFileInfo(qEnvironmentVariable("XDG_CONFIG_HOME") + "/trapezoidtab/rgr.conf").size() > 0);  // kept for the next session
    const QString title = PageText(folder_.filePath("first.pdf"), 1);
    QVERIFY2(title.contains(QRegularExpression("Выполнил\\(а\\):\\s+Иванова А. Б.")), qPrintable(title));
    QVERIFY(title.contains(QRegularExpression("Группа:\\s+ПМ-21")));
    QVERIFY(title.contains(QRegularExpression("Вариант:\\s+7\\n")));
    QVERIFY(title.contains(QRegularExpression("Проверил\\(а\\):\\s*\\n")));
    // The organisation and department at the top, the city above the year; an empty
    // discipline left out.
    QVERIFY2(title.contains(QRegularExpression("Московский университет\\s+Кафедра ВМ\\s+ОТЧЁТ")), qPrintable(title));
    QVERIFY2(title.contains(QRegularExpression("Москва \\d{4}\\s*$")), qPrintable(title));
    QVERIFY(Output("pdfinfo", {folder_.filePath("first.pdf")}).contains(QRegularExpression("Author:\\s+Иванова А. Б.")));

    // The next save offers it again, and takes a change.
    rgr::TitleBlock second = first;
    second.group = "ПМ-22";
    {
      TitleBlockAnswer answer(second);
      ChosenSavePath chosen(folder_.filePath("second.odt"), 1);
      form_.Views().SaveReportAction()->trigger();
      QCOMPARE(answer.offered, first);
    }
    QCOMPARE(rgr::StoredTitleBlock(), second);
    QVERIFY(Output("/usr/bin/python3", {"-c", kReadOdt, folder_.filePath("second.odt")}).contains("author: Иванова А. Б.\n"));

    // Cancelled, nothing is asked after it nor saved.
    {
      TitleBlockAnswer answer(std::nullopt, false);
      ChosenSavePath chosen(folder_.filePath("third.pdf"), 0);
      form_.Views().SaveReportAction()->trigger();
      QCOMPARE(answer.shown, 1);
      QCOMPARE(chosen.asked, 0);
    }
    QVERIFY(!QFile::exists(folder_.filePath("third.pdf")));
  }

  // The report lays out the passes from the same log the window of the passes shows.
  void thePassesWindowFollowsTheRunsAfterAReport() {
    form_.Views().ShowPasses();
    TypeEntries(*form_.get(), Example());
    Press(form_->Button2);
    Save("first.pdf", 0);
    TypeEntries(*form_.get(), With(With(Example(), 3, "0"), 4, "3"));
    QCOMPARE(Press(form_->Button2).text, QString("Интеграл не найден за 3 итераций"));
    QTRY_COMPARE(form_.Views().Passes()->Table()->Cell(0, 3), QString("3"));
    QVERIFY(form_.Views().Passes()->Table()->Cell(0, 4).isEmpty());
  }

  // The report draws a chart of its own: the window's stays as it was, to the pixel.
  void theWindowsChartIsLeftAsItWas_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("format");
    const QStringList four = With(Example(), 9, "2,5");
    QTest::newRow("PDF, three curves") << Example() << 0;
    QTest::newRow("ODT, three curves") << Example() << 1;
    QTest::newRow("PDF, four curves") << four << 0;
    QTest::newRow("ODT, four curves") << four << 1;
  }
  void theWindowsChartIsLeftAsItWas() {
    QFETCH(QStringList, texts);
    QFETCH(int, format);
    TypeEntries(*form_.get(), texts);
    Press(form_->Button2);
    const ChartLook before = ChartLook::Of(*form_->Chart1);
    QVERIFY(!before.legend.isEmpty());
    Save(format == 0 ? "chart.pdf" : "chart.odt", format);
    const ChartLook after = ChartLook::Of(*form_->Chart1);
    QCOMPARE(after.geometry, before.geometry);
    QCOMPARE(after.view, before.view);
    QCOMPARE(after.legend, before.legend);
    QVERIFY(after.picture == before.picture);
  }

  void aFailedSaveSaysWhyAndKeepsTheEarlierFile() {
    TypeEntries(*form_.get(), Example());
    Press(form_->Button2);
    QTemporaryDir scratch;
    QVERIFY(QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QDir(scratch.path()).mkdir("locked"));
    const QString path = scratch.filePath("locked/report.pdf");
    {
      QFile earlier(path);
      QVERIFY(earlier.open(QIODevice::WriteOnly));
      earlier.write("earlier report");
    }
    QVERIFY(QFile::setPermissions(scratch.filePath("locked"),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    ChosenSavePath chosen(path, 0);
    TitleBlockAnswer answer;
    QString box;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box = m->text();
        m->button(QMessageBox::Ok)->click();
      }
    });
    poll.start(20);
    // The offscreen platform leaves no window active once the run's box has closed.
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    {
      AsUnprivilegedUser nobody;
      QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
      QTRY_VERIFY(!box.isEmpty());
    }
    QCOMPARE(chosen.asked, 1);
    QVERIFY2(box.startsWith("Не удалось сохранить файл «" + path + "»: нет права записи"), qPrintable(box));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier report"));
  }
};

int main(int argc, char* argv[]) {
  // The title page's block is kept in settings of this test's own.
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  rgr::Application application(argc, argv);
  ReportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ReportTest.moc"
