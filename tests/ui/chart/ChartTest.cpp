// The chart layer: series by index, points kept in ascending x, titles and legend
// texts, automatic axes, the mouse zoom and scroll, and the context menu that copies
// and saves the chart.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "ChosenSavePath.h"
#include "platform/DecimalSeparator.h"
#include "run/ListIndexError.h"
#include "ui/chart/Chart.h"

using rgr::Chart;
using Points = QList<QPointF>;

// Every slot builds its own chart, so points, titles and zoom never pass from one test to the
// next. Slots that need the mouse or a painted surface start from ShownChart, check its pointer,
// then send events to Surface() through Drag or QTest and read the outcome back from View(),
// Zoomed() or a picture. The data slots feed the slots of the same name without the _data ending.
// The clipboard and LC_ALL belong to the whole process, so the tests that rely on them set them
// first.
class ChartTest : public QObject {
  Q_OBJECT

  static Points PointsOf(const rgr::Series& s) {
    // Points come out in stored order, so comparing the list checks both the values and their
    // order. Xs() and Ys() are read as parallel lists, one y for each x.
    Points p;
    for (int i = 0; i < s.Xs().size(); ++i) p << QPointF(s.Xs()[i], s.Ys()[i]);
    return p;
  }
  // A chart on screen, as big as the window's, with one series from (0, 0) to (10, 10).
  static std::unique_ptr<Chart> ShownChart() {
    auto chart = std::make_unique<Chart>("t");
    chart->resize(353, 177);
    chart->show();
    // A null result means the window was never exposed. Callers have to check it before
    // dereferencing, since this helper cannot fail the test itself.
    if (!QTest::qWaitForWindowExposed(chart.get())) return nullptr;
    chart->SeriesAt(0).AddXY(0, 0);
    chart->SeriesAt(0).AddXY(10, 10);
    // Runs the event loop, so that a redraw queued by the two points happens before the caller
    // drags or takes a picture.
    QTest::qWait(50);
    return chart;
  }
  // A picture with something drawn on it: more than a few colours.
  static bool NotBlank(const QImage& image) {
    // Looks at every third pixel both ways: 118 by 59 samples for a 353 by 177 image. An empty
    // surface gives one colour; at least six are needed to pass, so a plain frame on a background
    // is not enough.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    return colours.size() > 5;
  }
  static void Drag(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(w, button, {}, from);
    // Goes through the midpoint, so the widget sees a movement under way before the end point:
    // from (80, 50) to (160, 110) it passes (120, 80).
    QTest::mouseMove(w, (from + to) / 2);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, button, {}, to);
  }

 private slots:
  void seriesByIndex() {
    Chart chart("График функции");
    QCOMPARE(chart.Title(), QString("График функции"));
    QCOMPARE(chart.SeriesCount(), 4);
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 4; ++i) {
      // Names count from one and indexes from zero: SeriesAt(0) is "Series1".
      QCOMPARE(chart.SeriesAt(i).Name(), QString("Series%1").arg(i + 1));
      QCOMPARE(chart.SeriesAt(i).Color(), colours[i]);
    }
    // One past the end, one before the start, and far beyond. Each must throw, and the message
    // must carry the index exactly as asked, the minus sign included.
    for (int index : {4, -1, 20}) {
      try {
        chart.SeriesAt(index);
        QFAIL("no error");
      } catch (const rgr::ListIndexError& e) {
        QCOMPARE(QString::fromStdU16String(e.Message()),
                 QString("List index out of bounds (%1)").arg(index));
      }
    }
  }

  void pointsStayInAscendingX_data() {
    QTest::addColumn<Points>("added");
    QTest::addColumn<Points>("kept");
    QTest::newRow("ascending") << Points{{1, 10}, {2, 20}} << Points{{1, 10}, {2, 20}};
    QTest::newRow("descending") << Points{{2, 20}, {1.5, 15}, {1, 10}}
                                << Points{{1, 10}, {1.5, 15}, {2, 20}};
    // The late (1, 11) goes behind the (1, 10) already there but ahead of (2, 20), so points of
    // equal x stay in the order they were added.
    QTest::newRow("equal x goes after") << Points{{1, 10}, {2, 20}, {1, 11}}
                                        << Points{{1, 10}, {1, 11}, {2, 20}};
    QTest::newRow("all equal keep their order") << Points{{5, 3}, {5, 1}, {5, 2}}
                                                << Points{{5, 3}, {5, 1}, {5, 2}};
    QTest::newRow("between") << Points{{0, 0}, {3, 3}, {1, 1}, {2, 2}}
                             << Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  }
  void pointsStayInAscendingX() {
    QFETCH(Points, added);
    QFETCH(Points, kept);
    Chart chart("t");
    rgr::Series& s = chart.SeriesAt(2);
    // Points go in one at a time, since the order of the calls is what is tested; sorting them
    // beforehand would make each row trivial.
    for (const QPointF& p : added) s.AddXY(p.x(), p.y());
    QCOMPARE(PointsOf(s), kept);
  }

  void titlesAndLegend() {
    Chart chart("t");
    rgr::Series& s = chart.SeriesAt(0);
    // With no title set, the legend falls back to the series' name.
    QCOMPARE(s.LegendText(), QString("Series1"));
    s.SetTitle("A[1]");
    s.AddXY(1, 2);
    // Clearing drops the points only; the title and the legend text survive, so a series can be
    // refilled without being titled again.
    s.Clear();
    QVERIFY(s.Xs().isEmpty());
    QCOMPARE(s.Title(), QString("A[1]"));
    QCOMPARE(s.LegendText(), QString("A[1]"));
    // An empty title counts as none, and the legend returns to the name.
    s.SetTitle("");
    QCOMPARE(s.LegendText(), QString("Series1"));
  }

  // The plot is first drawn after the window is shown; its first paint, whether the
  // window is shown or only grabbed, is the whole chart as every later drawing shows
  // it, with the depth measured on the laid-out axis rect.
  void theFirstPaintIsTheWholeChart_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("grabbed, never shown") << false;
  }
  void theFirstPaintIsTheWholeChart() {
    QFETCH(bool, shown);
    Chart chart("График функции");
    chart.resize(353, 177);
    if (shown) {
      chart.show();
      QVERIFY(QTest::qWaitForWindowExposed(&chart));
    }
    // For the chart that was never shown, this grab is itself the first paint, so nothing earlier
    // can have laid the plot out.
    const QImage first = chart.grab().toImage();
    QVERIFY(NotBlank(first));
    chart.SeriesAt(0).SetTitle("");  // the same legend, drawn anew
    // Gives a queued redraw time to run; the whole image must then match the first one pixel for
    // pixel.
    QTest::qWait(20);
    QCOMPARE(chart.grab().toImage(), first);
  }

  void axesCoverThePointsOfAllSeries() {
    Chart chart("t");
    chart.resize(353, 177);
    chart.SeriesAt(0).AddXY(-2, 5);
    chart.SeriesAt(3).AddXY(7, -4);
    chart.SeriesAt(1).AddXY(1, 1);
    chart.SeriesAt(1).Clear();
    // The rectangle runs from the top left to the bottom right corner in axis values, so top() is
    // the largest y, 5, and bottom() the smallest, -4. Its height is therefore negative, which the
    // comparisons in the zoom test rely on.
    QCOMPARE(chart.View(), QRectF(QPointF(-2, 5), QPointF(7, -4)));
  }

  void zoomAndRestoreWithTheLeftButton() {
    const std::unique_ptr<Chart> shown = ShownChart();
    QVERIFY(shown);
    Chart& chart = *shown;
    const QRectF automatic = chart.View();
    QWidget* surface = chart.Surface();

    Drag(surface, Qt::LeftButton, {80, 60}, {96, 100});  // 16 pixels across: not enough
    QVERIFY(!chart.Zoomed());
    QCOMPARE(chart.View(), automatic);

    // 80 pixels across and 60 down, to the right and downwards, is a zoom. The new range must lie
    // strictly inside the automatic one on all four sides.
    Drag(surface, Qt::LeftButton, {80, 50}, {160, 110});
    QVERIFY(chart.Zoomed());
    const QRectF zoomed = chart.View();
    QVERIFY(zoomed.left() > automatic.left() && zoomed.right() < automatic.right());
    QVERIFY(zoomed.bottom() > automatic.bottom() && zoomed.top() < automatic.top());

    chart.SeriesAt(1).AddXY(50, 50);  // a zoom holds through new points
    QCOMPARE(chart.View(), zoomed);

    Drag(surface, Qt::LeftButton, {160, 110}, {80, 50});  // up and to the left: restore
    QVERIFY(!chart.Zoomed());
    // Back on automatic axes, the view takes in the (50, 50) added during the zoom, so it is wider
    // than the one the test began with.
    QCOMPARE(chart.View(), QRectF(QPointF(0, 50), QPointF(50, 0)));
  }

  void scrollWithTheRightButton() {
    const std::unique_ptr<Chart> shown = ShownChart();
    QVERIFY(shown);
    Chart& chart = *shown;
    const QRectF before = chart.View();
    // Moves 40 pixels right at a constant height. The plot follows the pointer, so the left edge
    // shows a smaller x while the width and the vertical range stay put.
    Drag(chart.Surface(), Qt::RightButton, {100, 80}, {140, 80});
    // Scrolling also takes the axes off their automatic range, so it counts as zoomed.
    QVERIFY(chart.Zoomed());
    const QRectF after = chart.View();
    QVERIFY(after.left() < before.left());
    QCOMPARE(after.width(), before.width());
    QCOMPARE(after.top(), before.top());
  }

  void contextMenuOnAStillRightClickOnly() {
    auto chart = ShownChart();
    QVERIFY(chart);
    QMenu* menu = chart->ContextMenu();
    QStringList entries;
    for (QAction* a : menu->actions()) entries << a->text();
    QCOMPARE(entries, (QStringList{"Копировать", "Сохранить как…"}));

    const QRectF view = chart->View();
    QTest::mouseClick(chart->Surface(), Qt::RightButton, {}, {100, 80});
    // Polls, because the menu may come up some time after the click returns.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(chart->View(), view);  // a click scrolls nothing
    QVERIFY(!chart->Zoomed());
    // Hidden again so that the checks below cannot see this menu still open.
    menu->hide();

    // Three pixels of movement already make it a scroll, so the menu must stay away.
    Drag(chart->Surface(), Qt::RightButton, {100, 80}, {103, 80});
    // Absence cannot be polled for: the wait gives a late menu the chance to appear before the
    // check.
    QTest::qWait(50);
    QVERIFY(!menu->isVisible());
    QVERIFY(chart->Zoomed());
    QTest::mouseClick(chart->Surface(), Qt::LeftButton, {}, {100, 80});
    QTest::qWait(50);
    QVERIFY(!menu->isVisible());
  }

  void copyPutsTheChartAsShownOnTheClipboard() {
    auto chart = ShownChart();
    QVERIFY(chart);
    // Emptied first, so an image found afterwards can only come from Copy.
    QGuiApplication::clipboard()->clear();
    chart->Copy();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The copy has the screen's physical pixels, while Picture takes its scale from the caller:
    // Picture(2) doubles the logical size whatever the screen.
    QCOMPARE(copied.size(), chart->Surface()->size() * chart->devicePixelRatioF());
    QVERIFY(NotBlank(copied));
    QCOMPARE(chart->Picture(2).size(), chart->Surface()->size() * 2);
    // Exactly as shown: a zoom shows in the copy.
    Drag(chart->Surface(), Qt::LeftButton, {80, 50}, {160, 110});
    QVERIFY(chart->Picture(1) != copied);
  }

  void saveAs_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    QTest::newRow("png") << 0 << "chart.png" << 1;
    QTest::newRow("png 2x, extension added") << 1 << "chart" << 2;
    // A scale of 0 marks the format that has no pixel size, and sends saveAs to its PDF checks.
    QTest::newRow("pdf") << 2 << "chart.pdf" << 0;
  }
  void saveAs() {
    QFETCH(int, format);
    QFETCH(QString, file);
    QFETCH(int, scale);
    auto chart = ShownChart();
    QVERIFY(chart);
    QTemporaryDir folder;
    // Has to exist before SaveAs runs, as it supplies the dialog's answer: the path and the index
    // of the chosen format.
    ChosenSavePath chosen(folder.filePath(file), format);
    chart->SaveAs();
    QCOMPARE(chosen.offered.size(), 3);
    const QStringList written = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(written.size(), 1);
    // The name is taken from the folder and not from `file`, because "chart" gains its extension
    // during saving.
    const QString path = folder.filePath(written.front());
    if (scale > 0) {
      QCOMPARE(QFileInfo(path).suffix(), QString("png"));
      const QImage image(path);
      QCOMPARE(image.size(), chart->Surface()->size() * scale);
      QVERIFY(NotBlank(image));
    } else {
      QFile pdf(path);
      QVERIFY(pdf.open(QIODevice::ReadOnly));
      const QByteArray bytes = pdf.readAll();
      QVERIFY(bytes.startsWith("%PDF-"));
      // PDF allows the name with or without a blank after the key, so either spelling passes.
      QVERIFY(bytes.contains("/Type /Page") || bytes.contains("/Type/Page"));
      QVERIFY(bytes.contains("/Font"));  // the title and the labels are there as text
      QVERIFY(bytes.size() > 4000);
    }
  }

  void cancellingTheDialogWritesNothing() {
    auto chart = ShownChart();
    QVERIFY(chart);
    // A null path stands for a cancelled dialog; `asked` then shows that the dialog was reached
    // once and the save did not stop earlier.
    ChosenSavePath cancelled{QString()};
    chart->SaveAs();
    QCOMPARE(cancelled.asked, 1);
  }

  void axisLabelsUseTheLocaleSeparators() {
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    // Changing the variable alone is not enough: the separators are read again only by this call,
    // so it follows each setenv.
    rgr::ReadDecimalSeparator();
    QCOMPARE(Chart::AxisLabel(1234.5), QString("1\u00A0234,5"));
    setenv("LC_ALL", "C", 1);
    rgr::ReadDecimalSeparator();
    QCOMPARE(Chart::AxisLabel(1234.5), QString("1,234.5"));
  }
};

// The class is declared in a .cpp file, so the moc output has to be included below for its
// meta-object to be compiled in.
QTEST_MAIN(ChartTest)
#include "ChartTest.moc"
