// The report of the last run, saved from the window as a user saves it, and read back
// with the tools a reader of it has: pdftotext, pdffonts and pdfimages for the PDF,
// the odfpy library for the OpenDocument text.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include "Application.h"
#include "AsUnprivilegedUser.h"
#include "ChosenSavePath.h"
#include "RunDriver.h"
#include "ShownForm.h"
#include "ToolOutput.h"
#include "WindowState.h"
#include "grid/StringGrid.h"
#include "chart/Chart.h"
#include "passes/PassesWindow.h"
#include "qcustomplot.h"

namespace {

// Every paragraph and table cell of an ODT, a line each, as odfpy reads them; then the
// number of tables and of embedded pictures.
const char kReadOdt[] = R"(
import sys, zipfile
from odf.opendocument import load
from odf import text, table, teletype
doc = load(sys.argv[1])
for p in doc.getElementsByType(text.P):
    print(teletype.extractText(p))
print("tables:", len(doc.getElementsByType(table.Table)))
print("pictures:", len([n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith("Pictures/")]))
)";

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
    ChosenSavePath chosen(folder_.filePath(name), format);
    form_->SaveReportAction()->trigger();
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

 private slots:
  void init() { QVERIFY(form_.OpenInRussian()); }
  void cleanup() { form_.Close(); }

  void nothingToReportBeforeARun() {
    QVERIFY(!form_->SaveReportAction()->isEnabled());
    ChosenSavePath chosen(folder_.filePath("none.pdf"), 0);
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(chosen.asked, 0);
  }

  void theMenusOfferIt() {
    QVERIFY(form_->StringGrid1->Body()->actions().contains(form_->SaveReportAction()));
    QVERIFY(form_->Chart1->ContextMenu()->actions().contains(form_->SaveReportAction()));
    QCOMPARE(form_->SaveReportAction()->text(), QString("Сохранить отчёт…"));
  }

  void pdfOfTheExample() {
    TypeEntries(*form_.get(), Example());
    QCOMPARE(Press(form_->Button2).text, QString("Интеграл найден за 6 итераций"));
    const QString pdf = Save("example.pdf", 0);
    const QString text = PdfText(pdf);
    ExpectAll(text, Expected(Example(), "Интеграл найден за 6 итераций"));
    ExpectAll(text, {"Проходы интеграла", "Точное значение интеграла: 0,324589489674556", "Погрешность Eps=",
                     "Кол-во зн. арг. N=", "РГР: Вычисление таблицы значений функции"});
    // Every font embedded.
    const QStringList fonts = Output("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& f : fonts) QVERIFY2(f.contains(" yes "), qPrintable(f));
    // The plots are vector paths: the only pictures are the two formulas.
    const QStringList images = Output("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QCOMPARE(images.size(), 2);
  }

  void pdfOfARunThatFaultsInTheTable() {
    const QStringList texts = With(With(With(With(With(Example(), 8, "1000"), 9, "1000"), 5, "0,5"), 6, "0,2"), 7, "3");
    TypeEntries(*form_.get(), texts);
    QCOMPARE(Press(form_->Button2).text, QString("Floating point overflow."));
    const QString text = PdfText(Save("fault.pdf", 0));
    ExpectAll(text, Expected(texts, "Floating point overflow."));
    QVERIFY(text.simplified().contains("Интеграл найден на проходе 6; таблица прервана ошибкой: Floating point overflow"));
  }

  void odtHasTheSameTextsRealTablesAndPictures() {
    TypeEntries(*form_.get(), Example());
    Press(form_->Button2);
    const QString odt = Save("example.odt", 1);
    const QString text = Output("/usr/bin/python3", {"-c", kReadOdt, odt});
    ExpectAll(text, Expected(Example(), "Интеграл найден за 6 итераций"));
    QVERIFY2(text.contains("tables: 3"), qPrintable(text.right(40)));
    QVERIFY2(text.contains("pictures: 4"), qPrintable(text.right(40)));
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
  rgr::Application application(argc, argv);
  ReportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ReportTest.moc"
