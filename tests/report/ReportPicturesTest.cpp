// The report's formulas and figures as a teacher checks them in the word processors'
// documents: the words of a formula upright in the DOCX's Office Math and the ODT's
// MathML; each ODT formula's frame as large as its picture, with the integral's lower
// limit inside it; the figures' legends clear of every point of the data; the figures a
// report's own thread draws, the very dots and picture the plots draw on the
// application's; the ODT's index of headings without a title of its own under the
// page's «СОДЕРЖАНИЕ».
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <atomic>
#include <thread>

#include "ToolOutput.h"
#include "packaging/FigurePng.h"
#include "platform/ApplicationThread.h"
#include "qcustomplot.h"
#include "report/record/DrawPlot.h"
#include "report/style/ReportStyle.h"
#include "report/content/ReportPlots.h"
#include "report/Report.h"
#include "ReportRuns.h"
#include "ui/Application.h"

namespace {

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A math run's text, whether it is set upright, and whether as words (normal text, which
// every equation editor sets upright, where some set math's plain style italic still).
struct MathRun {
  QString text;
  bool upright = false, words = false;
};

QList<MathRun> OmmlRuns(const QString& documentXml) {
  QList<MathRun> runs;
  QXmlStreamReader xml(documentXml);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.qualifiedName() == u"m:r") runs << MathRun{};
    else if (runs.isEmpty()) continue;
    else if (xml.qualifiedName() == u"m:nor") runs.back().upright = runs.back().words = true;
    else if (xml.qualifiedName() == u"m:sty") runs.back().upright = xml.attributes().value("m:val") == u"p";
    else if (xml.qualifiedName() == u"m:t") runs.back().text = xml.readElementText();
  }
  return runs;
}

// The MathML elements holding text, each with its text and whether it is set upright.
QList<MathRun> MathMlLeaves(const QString& mathml) {
  QList<MathRun> leaves;
  QXmlStreamReader xml(mathml);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QString name = xml.name().toString();
    if (name != "mi" && name != "mn" && name != "mo" && name != "mtext") continue;
    const bool normal = xml.attributes().value("mathvariant") == u"normal";
    const QString text = xml.readElementText();
    // An mi of one letter is italic unless told otherwise; mtext, mn, mo upright.
    leaves << MathRun{text, name != "mi" || normal || text.size() > 1, name == "mtext"};
  }
  return leaves;
}

MathRun RunOf(const QList<MathRun>& runs, const QString& text) {
  for (const MathRun& r : runs)
    if (QString(r.text).remove(QChar::Nbsp).trimmed() == text) return r;
  return {};
}

// The dots of a row with any ink, a trace of antialiasing as well.
QList<int> InkOf(const QImage& image, int row) {
  QList<int> dots;
  for (int x = 0; x < image.width(); ++x)
    if (qGray(image.pixel(x, row)) < 250) dots << x;
  return dots;
}

// A PDF of a page with `picture` on it, but for the second it was made in.
QString PdfOf(const QPicture& picture) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    QPainter(&writer).drawPicture(0, 0, picture);
  }
  return QString::fromLatin1(pdf.data()).remove(QRegularExpression(QStringLiteral("D:\\d{14}")));
}

// An ODT formula's frame: its number, width and height in points, and its picture.
const char kFormulaFrame[] = "<draw:frame [^>]*draw:name=\"Формула (\\d)\"[^>]*svg:width=\"([\\d.]+)pt\" "
                             "svg:height=\"([\\d.]+)pt\"[^>]*>.*?<draw:image xlink:href=\"\\./([^\"]+)\"";

}  // namespace

class ReportPicturesTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  rgr::RunRecord short_, long_;

  // The report of `run` in `format`, unpacked by the teacher's python.
  QString Unpacked(const rgr::RunRecord& run, rgr::ReportFormat format, const QString& name) {
    const QString file = folder_.filePath(name + '.' + rgr::ExtensionOf(format));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return {};
    out.write(rgr::ReportIn(format, rgr::ReportParts{rgr::TitleBlock{}, run}));
    out.close();
    const QString dir = folder_.filePath(name + '.' + rgr::ExtensionOf(format) + ".d");
    Output("/usr/bin/python3", {"-c", "import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])", file, dir});
    return dir;
  }

 private slots:
  void initTestCase() {
    short_ = Run(Entries(Example()));
    long_ = Run(Entries(Example({{3, "0"}, {4, "26"}})));
    QCOMPARE(long_.passes.size(), std::size_t(26));
  }

  // «при» and «иначе» upright in both editors' formulas, the variable x italic beside them.
  void formulaWords() {
    const QList<MathRun> omml = OmmlRuns(Read(Unpacked(short_, rgr::ReportFormat::Docx, "words") + "/word/document.xml"));
    const QString odt = Unpacked(short_, rgr::ReportFormat::Odt, "words");
    const QList<MathRun> mathml =
        MathMlLeaves(Read(odt + "/Object 1/content.xml")) + MathMlLeaves(Read(odt + "/Object 2/content.xml"));
    for (const auto& [format, runs] : {std::pair{"DOCX", &omml}, {"ODT", &mathml}}) {
      QVERIFY2(!runs->isEmpty(), format);
      for (const QString word : {"при", "иначе"}) QVERIFY2(RunOf(*runs, word).words, qPrintable(format + (": " + word)));
      QVERIFY2(RunOf(*runs, "cos").upright, format);
      QVERIFY2(!RunOf(*runs, "x").upright && RunOf(*runs, "x").text == "x", format);
    }
  }

  // Each formula's replacement picture as large as its frame at 300 dots an inch, its ink
  // inside a blank edge and reaching close to it above and below: nothing cut off, nothing
  // squeezed. The lowest ink of formula (1) is the integral's lower limit, left of its
  // integrand.
  void formulaFrames() {
    const QString dir = Unpacked(short_, rgr::ReportFormat::Odt, "frames");
    const QString content = Read(dir + "/content.xml");
    const QRegularExpression frame(kFormulaFrame);
    int frames = 0;
    for (auto m = frame.globalMatch(content); m.hasNext(); ++frames) {
      const QRegularExpressionMatch f = m.next();
      const QString what = "formula " + f.captured(1);
      const QImage picture = QImage(dir + '/' + f.captured(4)).convertToFormat(QImage::Format_Grayscale8);
      QVERIFY2(!picture.isNull(), qPrintable(what));
      const QSizeF points(f.captured(2).toDouble(), f.captured(3).toDouble());
      QVERIFY2(std::abs(picture.width() - points.width() * 300 / 72) <= 1 &&
                   std::abs(picture.height() - points.height() * 300 / 72) <= 1,
               qPrintable(QString("%1: %2 × %3 pt, %4 × %5 dots").arg(what).arg(points.width()).arg(points.height())
                              .arg(picture.width()).arg(picture.height())));
      QList<int> inked;
      for (int y = 0; y < picture.height(); ++y)
        if (!InkOf(picture, y).isEmpty()) inked << y;
      QVERIFY2(!inked.isEmpty(), qPrintable(what));
      const int last = picture.height() - 1;
      QVERIFY2(inked.first() > 0 && inked.last() < last,
               qPrintable(QString("%1: ink from row %2 to %3 of %4").arg(what).arg(inked.first()).arg(inked.last()).arg(last)));
      QVERIFY2(inked.first() <= 8 && inked.last() >= last - 8,
               qPrintable(QString("%1: ink from row %2 to %3 of %4").arg(what).arg(inked.first()).arg(inked.last()).arg(last)));
      if (f.captured(1) == "1") {
        const QList<int> limit = InkOf(picture, inked.last());
        QVERIFY2(limit.first() > picture.width() / 10 && limit.last() < picture.width() / 3,
                 qPrintable(QString("the lowest ink from %1 to %2 of %3").arg(limit.first()).arg(limit.last()).arg(picture.width())));
      }
    }
    QCOMPARE(frames, 2);
  }

  // Both figures, of a short and a long run, laid out at the report's size: the legend
  // lists curves, stands inside the figure and clear of the frame of the data, so of
  // every point and line in it.
  void legendClearOfData_data() {
    QTest::addColumn<bool>("passes");
    QTest::addColumn<bool>("longRun");
    QTest::newRow("passes, short run") << true << false;
    QTest::newRow("passes, 26 passes") << true << true;
    QTest::newRow("function, short run") << false << false;
    QTest::newRow("function, 26 passes") << false << true;
  }
  void legendClearOfData() {
    QFETCH(bool, passes);
    QFETCH(bool, longRun);
    const rgr::RunRecord& run = longRun ? long_ : short_;
    const QSize size = QSizeF(rgr::page::kBodyWidth, rgr::page::kBodyWidth * rgr::page::kFigureAspect).toSize();
    QCustomPlot plot;
    if (passes) rgr::LayOutPassesPlot(plot, run, size);
    else rgr::LayOutFunctionPlot(plot, run, size);
    const QRect legend = plot.legend->outerRect(), frame = plot.axisRect()->rect();
    QVERIFY2(QRect(QPoint(), size).contains(legend), qPrintable(QString("legend %1, %2 to %3, %4")
                                                                    .arg(legend.left()).arg(legend.top())
                                                                    .arg(legend.right()).arg(legend.bottom())));
    QVERIFY(!legend.intersects(frame));
    int points = 0;
    for (int g = 0; g < plot.graphCount(); ++g)
      for (auto p = plot.graph(g)->data()->constBegin(); p != plot.graph(g)->data()->constEnd(); ++p, ++points) {
        const QPointF at = plot.graph(g)->coordsToPixels(p->key, p->value);
        QVERIFY2(!QRectF(at - QPointF(3, 3), QSizeF(6, 6)).intersects(legend),
                 qPrintable(QString("%1 (%2, %3)").arg(plot.graph(g)->name()).arg(p->key).arg(p->value)));
      }
    QVERIFY(plot.legend->visible() && (plot.legend->itemCount() > 0 || points == 0));
    QVERIFY(points > 0 || longRun);
  }

  // A report written on a thread of its own has the plot recorded on the application's
  // thread and replays it itself: on a figure's image the very dots, texts and all, and
  // from a PDF's picture the very PDF, of the plot drawn straight onto them.
  void figuresOfAnotherThreadAsDrawnStraight_data() {
    QTest::addColumn<bool>("passes");
    QTest::addColumn<bool>("longRun");
    QTest::addColumn<bool>("image");
    for (const bool image : {true, false}) {
      const char* device = image ? "image" : "picture";
      QTest::addRow("passes, short run, %s", device) << true << false << image;
      QTest::addRow("passes, 26 passes, %s", device) << true << true << image;
      QTest::addRow("function, short run, %s", device) << false << false << image;
      QTest::addRow("function, 26 passes, %s", device) << false << true << image;
    }
  }
  void figuresOfAnotherThreadAsDrawnStraight() {
    QFETCH(bool, passes);
    QFETCH(bool, longRun);
    QFETCH(bool, image);
    const rgr::RunRecord& run = longRun ? long_ : short_;
    const auto layOut = passes ? rgr::LayOutPassesPlot : rgr::LayOutFunctionPlot;
    const rgr::Drawing straight = [&](QPaintDevice& device, QSize size) {
      QCustomPlot plot;
      layOut(plot, run, size);
      rgr::DrawPlot(plot, device, size);
    };
    const rgr::Drawing figure = passes ? rgr::PassesPlot(run) : rgr::FunctionPlot(run);
    const QSize size = QSizeF(rgr::page::kBodyWidth, rgr::page::kBodyWidth * rgr::page::kFigureAspect).toSize();
    QImage straightImage, figureImage;
    QPicture straightPicture, figurePicture;
    const auto draw = [&](const rgr::Drawing& drawing, QImage& dots, QPicture& picture) {
      if (image) dots = rgr::Raster(drawing, size);
      else drawing(picture, size);
    };
    draw(straight, straightImage, straightPicture);
    std::atomic<bool> drawn{false};
    std::thread writer([&] {
      draw(figure, figureImage, figurePicture);
      drawn = true;
      rgr::WakeApplicationThread();
    });
    while (!drawn) {
      QCoreApplication::processEvents();
      rgr::WaitOnApplicationThread(std::chrono::milliseconds(100));
    }
    writer.join();
    if (image) {
      QVERIFY(!straightImage.isNull());
      QCOMPARE(figureImage, straightImage);
    } else {
      QVERIFY(straightPicture.size() > 0);
      QCOMPARE(PdfOf(figurePicture), PdfOf(straightPicture));
    }
  }

  // The index's own title is empty, and none stands in its body: brought up to date, it
  // adds no second title under the page's heading, which is there once.
  void contentsTitle() {
    const QString content = Read(Unpacked(short_, rgr::ReportFormat::Odt, "contents") + "/content.xml");
    const QRegularExpression source("<text:table-of-content-source[^>]*>(.*?)</text:table-of-content-source>");
    const QRegularExpressionMatch m = source.match(content);
    QVERIFY(m.hasMatch());
    const QRegularExpressionMatch title =
        QRegularExpression("<text:index-title-template(?: [^>]*)?(?:/>|>([^<]*)</text:index-title-template>)")
            .match(m.captured(1));
    QVERIFY2(title.hasMatch(), "no title template: a word processor puts its own title in");
    QCOMPARE(title.captured(1), QString());
    QVERIFY(!content.contains(QRegularExpression("<text:index-title[ >]")));
    QCOMPARE(content.count(">СОДЕРЖАНИЕ</text:p>"), 1);
    QVERIFY(content.indexOf(">СОДЕРЖАНИЕ</text:p>") < content.indexOf("<text:table-of-content "));
  }
};

int main(int argc, char** argv) {
  rgr::Application app(argc, argv);
  ReportPicturesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ReportPicturesTest.moc"
