// How the word processors' packages hold their parts, read back as a reader's unzip
// does: the PNG pictures, deflated already, stored; every XML part deflated; the ODT's
// "mimetype" first and stored; each entry's bytes matching its checksum. And the
// pictures themselves: lossless and at the printer's resolution.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <zlib.h>

#include "packaging/FigurePng.h"
#include "report/Report.h"
#include "ReportRuns.h"

namespace {

struct Entry {
  QString name;
  quint16 method = 0;
  QByteArray data;
};

// Every entry in the zip's order, read through QuaZip, which checks each one's CRC.
QList<Entry> Entries(const QByteArray& zipBytes) {
  QBuffer buffer;
  buffer.setData(zipBytes);
  QuaZip zip(&buffer);
  if (!zip.open(QuaZip::mdUnzip)) return {};
  QList<Entry> entries;
  for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
    QuaZipFileInfo64 info;
    zip.getCurrentFileInfo(&info);
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) return {};
    Entry e{info.name, info.method, file.readAll()};
    file.close();
    if (file.getZipError() != UNZ_OK) return {};  // a CRC that does not match
    entries << e;
  }
  return entries;
}

// Antialiased ink of several colours, as a plot's, so that a lossy or palette-bound
// writer would change some dots.
void Ink(QPaintDevice& device, QSize size) {
  QPainter p(&device);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::blue, 1.3));
  p.drawLine(QPointF(0, 0), QPointF(size.width(), size.height()));
  p.setPen(QPen(QColor(200, 30, 60), 0.7));
  p.drawEllipse(QRectF(QPointF(3.3, 2.1), QSizeF(size) / 2));
  p.drawText(QPointF(5, size.height() - 5), QStringLiteral("∫ f(x) dx ≈ 0,5"));
}

}  // namespace

class PackageEntriesTest : public QObject {
  Q_OBJECT

  rgr::RunRecord run_ = Run(Entries(Example()));

  QByteArray Report(rgr::ReportFormat format) const {
    rgr::TitleBlock student;
    student.author = "Иванова А. Б.";
    student.variant = "7";
    return rgr::ReportIn(format, {student, run_});
  }

 private slots:
  void entriesStoredOrDeflated_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("pictures");  // PNG entries the example's report has at least
    QTest::addRow("docx") << int(rgr::ReportFormat::Docx) << 2;
    // Its two figures and its two formulas' pictures, for readers that cannot show them.
    QTest::addRow("odt") << int(rgr::ReportFormat::Odt) << 4;
  }
  void entriesStoredOrDeflated() {
    QFETCH(int, format);
    QFETCH(int, pictures);
    const QList<Entry> entries = Entries(Report(rgr::ReportFormat(format)));
    QVERIFY2(!entries.isEmpty(), "the package does not unzip, or an entry's CRC is wrong");
    if (format == int(rgr::ReportFormat::Odt)) {
      QCOMPARE(entries.first().name, QStringLiteral("mimetype"));
      QCOMPARE(entries.first().method, quint16(0));
      QCOMPARE(entries.first().data, QByteArray("application/vnd.oasis.opendocument.text"));
    }
    int pngs = 0;
    for (const Entry& e : entries) {
      if (e.name == "mimetype") continue;
      // A formula's picture is named without an extension: its bytes tell.
      const bool png = e.data.startsWith("\x89PNG\r\n\x1a\n");
      pngs += png;
      QVERIFY2(e.method == (png ? 0 : Z_DEFLATED), qPrintable(e.name + " has method " + QString::number(e.method)));
      if (png) QVERIFY2(!QImage::fromData(e.data, "PNG").isNull(), qPrintable(e.name + " does not decode"));
    }
    QVERIFY2(pngs >= pictures, qPrintable(QString::number(pngs) + " pictures"));
  }

  // The figures at 300 dots an inch across the text's width (210 mm less margins of 30
  // and 15), as a printed page needs; a figure is a whole number of points wide.
  void docxFiguresAtPrintResolution() {
    const double textWidthDots = (210 - 30 - 15) / 25.4 * 300;
    int figures = 0;
    for (const Entry& e : Entries(Report(rgr::ReportFormat::Docx))) {
      if (!e.name.startsWith("word/media/")) continue;
      ++figures;
      const QSize size = QImage::fromData(e.data, "PNG").size();
      QVERIFY2(qAbs(size.width() - textWidthDots) <= 300 / 72.0 / 2,
               qPrintable(e.name + QStringLiteral(": %1 × %2").arg(size.width()).arg(size.height())));
    }
    QCOMPARE(figures, 2);
  }

  void pngIsLossless_data() {
    QTest::addColumn<QImage>("image");
    QTest::addRow("figure") << rgr::Raster(Ink, QSizeF(120, 70));
    QTest::addRow("formula") << rgr::ScaledRaster(Ink, QSizeF(40.3, 12.7), 1.5);
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QTest::addRow("one dot") << blank;
  }
  void pngIsLossless() {
    QFETCH(QImage, image);
    const QImage decoded = QImage::fromData(rgr::Png(image), "PNG");
    QImage expected = image.convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1);  // a PNG keeps dots per metre, not Qt's ratio
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), expected);
  }
};

QTEST_MAIN(PackageEntriesTest)
#include "PackageEntriesTest.moc"
