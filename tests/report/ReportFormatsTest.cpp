// A run's report written as PDF, ODT and DOCX and read back as a teacher checks a
// written work: the page's setup as each file states it, every word inside the margins,
// no text twice, a table's continuation only inside the text and above at least two of
// its rows, and, where LibreOffice is installed, the word processors' documents printed
// by it: the title page's fields where the PDF has them, the formulas' numbers at the
// right margin, as many pages as the PDF and pages of contents, introduction and
// conclusion, within one, the contents' pages those the headings stand on, nothing
// kept with what follows left at a page's foot, every table that goes on to a page
// captioned there, no page left half empty; their equations as LibreOffice's editor
// reads them. A short report, one of 26 passes, one of 78, whose table runs over pages,
// and one of 20 arguments.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <vector>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "WordProcessor.h"
#include "ToolOutput.h"
#include "report/Report.h"
#include "ReportRuns.h"
#include "ui/Application.h"

namespace {

constexpr double kMm = 72 / 25.4;

// A word of a PDF's page and where it stands, in points from the page's top left.
struct Word {
  int page;
  QRectF box;
  QString text;
};

QList<Word> Words(const QString& pdf) {
  QList<Word> words;
  int page = 0;
  const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (const QString& line : Output("pdftotext", {"-bbox", pdf, "-"}).split('\n')) {
    if (line.contains("<page ")) ++page;
    const QRegularExpressionMatch m = word.match(line);
    if (m.hasMatch())
      words << Word{page, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                    m.captured(5)};
  }
  return words;
}

int Pages(const QString& pdf) {
  const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(Output("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QStringList PageLines(const QString& pdf, int page) {
  const QString n = QString::number(page);
  QStringList lines = Output("pdftotext", {"-layout", "-f", n, "-l", n, pdf, "-"}).split('\n');
  lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
  return lines;
}

// The word processor's documents' structure as their XML has it, a fact a line.
const char kReadPackage[] = R"py(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
if sys.argv[1].endswith(".docx"):
    d = z.read("word/document.xml").decode()
    s = z.read("word/styles.xml").decode()
    print("margins:", re.search(r'<w:pgMar ([^>]*)/>', d).group(1))
    print("size:", re.search(r'<w:pgSz ([^>]*)/>', d).group(1))
    print("title page:", "<w:titlePg/>" in d)
    print("footer:", "PAGE" in z.read("word/footer1.xml").decode())
    h = re.search(r'<w:style w:type="paragraph" w:styleId="Heading1">.*?</w:style>', s).group(0)
    print("heading:", re.search(r'<w:name w:val="([^"]*)"', h).group(1), "outline", re.search(r'outlineLvl w:val="(\d)"', h).group(1))
    tables = re.findall(r'<w:tbl>.*?</w:tbl>', d)
    print("tables with a header row:", sum('<w:tblHeader/>' in t for t in tables), "of", len(tables))
    for m in re.finditer(r'<w:p>((?:(?!</w:p>).)*?Продолжение таблицы(?:(?!</w:p>).)*)</w:p>(<w:tbl>.*?</w:tbl>)', d):
        print("continued:", "page break" if "pageBreakBefore" in m.group(1) else "no break", m.group(2).count("<w:tr>") - 1, "rows")
    print("headings:", len(re.findall(r'<w:pStyle w:val="Heading1"/>', d)))
    marks = re.findall(r'<w:pStyle w:val="Heading1"/>(?:(?!</w:p>).)*?<w:bookmarkStart w:id="\d+" w:name="([^"]+)"/>', d)
    refs = re.findall(r'<w:pStyle w:val="TOC1"/>(?:(?!</w:p>).)*?PAGEREF (\S+) ', d)
    print("contents: pages of", len(refs), "headings", refs == marks, '<w:updateFields w:val="true"/>' in z.read("word/settings.xml").decode())
    print("first and last:", re.findall(r'<w:pStyle w:val="Heading1"/>(?:(?!</w:p>).)*?<w:t[^>]*>([^<]*)<', d)[0::7])
else:
    s = z.read("styles.xml").decode()
    c = z.read("content.xml").decode()
    p = re.search(r'<style:page-layout-properties ([^>]*)/>', s).group(1)
    toc = re.search(r'<text:index-body>(.*?)</text:index-body>', c).group(1)
    print("contents:", re.findall(r'>([^<]+)<text:tab/><text:bookmark-ref text:reference-format="page" text:ref-name="[^"]+">\d+</text:bookmark-ref></text:p>', toc)[0::7])
    marks = re.findall(r'<text:h [^>]*><text:bookmark text:name="([^"]+)"/>', c)
    print("pages of headings:", re.findall(r'text:ref-name="([^"]+)"', toc) == marks, len(marks))
    print("margins:", " ".join(re.findall(r'fo:margin-\w+="[^"]*"', p)))
    for m in re.finditer(r'<text:p text:style-name="(\w+)">Продолжение таблицы \d+</text:p>(<table:table .*?</table:table>)', c):
        print("continued:", "page break" if m.group(1) == "PContinued" else "no break", m.group(2).count("<table:table-row>") - 1, "rows")
)py";

// A word processor's document's text, a paragraph a line.
const char kReadText[] = R"py(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
x = z.read("word/document.xml" if sys.argv[1].endswith(".docx") else "content.xml").decode()
for p in re.findall(r'<(?:w|text):(?:p|h)[ >].*?</(?:w|text):(?:p|h)>', x):
    print(re.sub(r'<[^>]*>', '', p))
)py";

// The numbered formulas of a word processor's document as its equation editor will find
// them, the same facts from ODT's MathML objects and DOCX's Office Math: their number
// after a tab at the paragraph's end, the integral's limits, the function's shape, and
// the formula style's tab stops in points.
const char kReadFormulas[] = R"py(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
def leaf(xml):
    return re.search(r'<(?:m:t|mi|mn)(?: [^>]*)?>([^<]*)<', xml).group(1)
if sys.argv[1].endswith(".docx"):
    d = z.read("word/document.xml").decode()
    for m in re.finditer(r'<w:p><w:pPr><w:pStyle w:val="Formula"/></w:pPr><w:r><w:tab/></w:r>(<m:oMath>.*?</m:oMath>)<w:r><w:tab/></w:r><w:r><w:t[^>]*>([^<]*)</w:t></w:r></w:p>', d):
        f, n = m.groups()
        if "<m:nary>" in f:
            print("formula %s: integral from %s to %s" % (n, leaf(f[f.index("<m:sub>"):]), leaf(f[f.index("<m:sup>"):])))
        else:
            print("formula %s: cases %d, fraction %s, root %s" % (n, f.count("<m:mr>"), "<m:f>" in f, "<m:rad>" in f))
    st = re.search(r'<w:style [^>]*w:styleId="Formula">.*?</w:style>', z.read("word/styles.xml").decode()).group(0)
    print("tabs:", ", ".join("%s %.0f" % (t, int(p) / 20) for t, p in re.findall(r'<w:tab w:val="(\w+)" w:pos="(\d+)"/>', st)))
else:
    manifest = z.read("META-INF/manifest.xml").decode()
    c = z.read("content.xml").decode()
    for m in re.finditer(r'<text:p text:style-name="Formula"><text:tab/><draw:frame [^>]*><draw:object xlink:href="\./([^"]+)"[^>]*/>.*?</draw:frame><text:tab/>([^<]*)</text:p>', c):
        obj, n = m.groups()
        if not re.search(r'full-path="%s/" [^>]*media-type="application/vnd.oasis.opendocument.formula"' % obj, manifest):
            print("formula %s: not an equation object" % n)
            continue
        f = z.read(obj + "/content.xml").decode()
        assert re.search(r'<math [^>]*xmlns="[^"]*/Math/MathML"', f), f
        if "<msubsup>" in f:
            limits = re.search(r'<msubsup><mo>∫</mo>(<mi>[^<]*</mi>)(<mi>[^<]*</mi>)', f)
            print("formula %s: integral from %s to %s" % (n, leaf(limits.group(1)), leaf(limits.group(2))))
        else:
            print("formula %s: cases %d, fraction %s, root %s" % (n, f.count("<mtr>"), "<mfrac>" in f, "<msqrt>" in f))
    st = re.search(r'<style:style style:name="Formula".*?</style:style>', z.read("styles.xml").decode()).group(0)
    print("tabs:", ", ".join("%s %.0f" % (t, float(p)) for p, t in re.findall(r'<style:tab-stop style:position="([\d.]+)pt" style:type="(\w+)"/>', st)))
)py";

}  // namespace

class ReportFormatsTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_, printedFolder_;
  int passes_ = 0;
  bool printed_ = false;

  QString Path(const QString& report, rgr::ReportFormat format) const {
    return folder_.filePath(report + '.' + rgr::ExtensionOf(format));
  }
  // The report's text lines on the pages after the title, from a PDF.
  static void ExpectInsideTheMargins(const QString& pdf) {
    const QList<Word> words = Words(pdf);
    QVERIFY(!words.isEmpty());
    for (const Word& w : words) {
      const QString where = QString("page %1: %2 at %3, %4 – %5, %6")
                                .arg(w.page).arg(w.text).arg(w.box.left()).arg(w.box.top()).arg(w.box.right()).arg(w.box.bottom());
      QVERIFY2(w.box.left() >= 30 * kMm - 0.5 && w.box.right() <= 195 * kMm + 0.5, qPrintable(where));
      QVERIFY2(w.box.top() >= 20 * kMm - 0.5, qPrintable(where));
      // Below the text, in the bottom margin, only the page's number. A word's box runs
      // as deep as its face's deepest glyph: its middle tells which line it is on.
      if (w.box.center().y() > 277 * kMm) QVERIFY2(w.text == QString::number(w.page) && w.page > 1, qPrintable(where));
    }
  }
  // Each "Продолжение таблицы N" stands above its header row and at least two rows.
  static int ExpectContinuationsAboveTwoRows(const QString& pdf) {
    int continuations = 0;
    for (int page = 2; page <= Pages(pdf); ++page) {
      const QStringList lines = PageLines(pdf, page);
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("Продолжение таблицы")) continue;
        ++continuations;
        int rows = 0;
        for (qsizetype j = i + 2; j < lines.size() && lines[j].contains(QRegularExpression("^\\s*(\\d+|X\\[)")); ++j) ++rows;
        if (rows < 2) {
          QTest::qFail(qPrintable(QString("page %1: %2 rows under \"%3\"").arg(page).arg(rows).arg(lines[i].trimmed())),
                       __FILE__, __LINE__);
          return -1;
        }
      }
    }
    return continuations;
  }

 private slots:
  void initTestCase() {
    const rgr::RunRecord example = Run({u"0", u"1", u"0,001", u"20", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"});
    // Twenty arguments: a row more than the window's grid shows, and a table over pages.
    const rgr::RunRecord twenty =
        Run({u"0", u"1", u"0,000000001", u"20", u"0,5", u"0,5", u"20", u"1", u"2,5", u"0,5"});
    // Eps of zero is never met: all 26 passes are made.
    const rgr::RunRecord long26 = Run({u"0", u"1", u"0", u"26", u"0,5", u"0,5", u"4", u"1", u"2", u"0,5"});
    QCOMPARE(long26.passes.size(), std::size_t(26));
    // Its passes three times over, numbered on: more than a page, and than a run makes in
    // a test's time.
    rgr::RunRecord longer = long26;
    for (int round = 1; round <= 2; ++round)
      for (rgr::RunRecord::Pass pass : long26.passes) {
        pass.report.pass += 26 * round;
        longer.passes.push_back(pass);
      }
    for (const auto& [name, run] : {std::pair{"short", &example}, {"long", &long26}, {"longer", &longer}, {"twenty", &twenty}})
      for (const rgr::ReportFormat format : {rgr::ReportFormat::Pdf, rgr::ReportFormat::Odt, rgr::ReportFormat::Docx}) {
        QFile file(Path(name, format));
        QVERIFY(file.open(QIODevice::WriteOnly));
        rgr::TitleBlock student;
        student.author = "Иванова А. Б.";
        student.variant = "7";
        const rgr::ReportParts parts{student, *run};
        file.write(rgr::ReportIn(format, parts));
      }
  }

  void pdf_data() {
    QTest::addColumn<QString>("report");
    QTest::newRow("short") << "short";
    QTest::newRow("26 passes") << "long";
    QTest::newRow("78 passes") << "longer";
    QTest::newRow("twenty arguments") << "twenty";
  }
  void pdf() {
    QFETCH(QString, report);
    const QString pdf = Path(report, rgr::ReportFormat::Pdf);
    ExpectInsideTheMargins(pdf);
    // No text twice: a line drawn on two pages, one of them outside the text, is found
    // by a reader's search twice. Only a table's header row repeats.
    QStringList seen;
    for (QString line : Output("pdftotext", {"-layout", pdf, "-"}).split('\n')) {
      line = line.simplified();
      if (line.size() < 20 || line.startsWith("Проход ") || line.contains("X/A") || line.contains("Продолжение таблицы"))
        continue;
      QVERIFY2(!seen.contains(line), qPrintable("twice: " + line));
      seen << line;
    }
    // A table cut by its page fills that page: none but the last is left half empty.
    const QList<Word> words = Words(pdf);
    for (int page = 2; page < Pages(pdf); ++page) {
      double lowest = 0;
      for (const Word& w : words)
        if (w.page == page && w.box.bottom() < 277 * kMm) lowest = std::max(lowest, w.box.bottom());
      QVERIFY2(lowest > 297 * kMm / 2, qPrintable(QString("page %1 ends at %2 pt").arg(page).arg(lowest)));
    }
    const int continuations = ExpectContinuationsAboveTwoRows(pdf);
    QVERIFY(continuations >= (report == "longer" ? 2 : 0));
  }

  // Every table closed by its rules on both sides: where a vertical rule stands at the
  // text's left edge under a table's caption, one stands at its right edge too.
  void tablesAreRuledOnTheRight_data() {
    QTest::addColumn<QString>("report");
    QTest::newRow("short") << "short";
    QTest::newRow("twenty arguments") << "twenty";
  }
  void tablesAreRuledOnTheRight() {
    QFETCH(QString, report);
    const QString pdf = Path(report, rgr::ReportFormat::Pdf);
    constexpr int dpi = 144;
    const auto px = [](double points) { return int(std::lround(points * dpi / 72)); };
    // Longer than a letter's stem: a table's rule runs over a row or more.
    const int leastRun = px(20);
    const QList<Word> words = Words(pdf);
    int tables = 0;
    for (int p = 2; p <= Pages(pdf); ++p) {
      const auto underACaption = [&](int top) {
        return std::any_of(words.begin(), words.end(), [&](const Word& w) {
          return w.page == p && (w.text == "Таблица" || w.text == "Продолжение") && top >= px(w.box.bottom()) &&
                 top <= px(w.box.bottom() + 12);
        });
      };
      QTemporaryDir out;
      const QString n = QString::number(p);
      Output("pdftoppm", {"-gray", "-r", QString::number(dpi), "-f", n, "-l", n, "-singlefile", pdf, out.filePath("page")});
      const QImage page(out.filePath("page.pgm"));
      QVERIFY(!page.isNull());
      const auto dark = [&](int from, int to, int y) {
        for (int x = from; x <= to; ++x)
          if (qGray(page.pixel(x, y)) < 128) return true;
        return false;
      };
      const int left = px(30 * kMm), right = px(195 * kMm);
      for (int y = 0, run = 0; y <= page.height(); ++y) {
        if (y < page.height() && dark(left - 2, left + 1, y)) {
          ++run;
          continue;
        }
        if (run >= leastRun && underACaption(y - run)) {
          ++tables;
          int ruled = 0;
          for (int r = y - run; r < y; ++r) ruled += dark(right - 3, right, r);
          QVERIFY2(ruled >= run * 9 / 10, qPrintable(QString("page %1: a rule of %2 px at the left, %3 px of it at the right")
                                                         .arg(p).arg(run).arg(ruled)));
        }
        run = 0;
      }
    }
    QVERIFY(tables >= 3);
  }

  // The function's table as the run computed it, every row in each format, though the
  // window's grid shows 19 of them, which the text says; cut by a page, it goes on
  // under its continuation's caption.
  void everyRowTheRunComputed_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("PDF") << int(rgr::ReportFormat::Pdf);
    QTest::newRow("ODT") << int(rgr::ReportFormat::Odt);
    QTest::newRow("DOCX") << int(rgr::ReportFormat::Docx);
  }
  void everyRowTheRunComputed() {
    QFETCH(int, format);
    const QString file = Path("twenty", rgr::ReportFormat(format));
    const QString text =
        (format == int(rgr::ReportFormat::Pdf)
             ? Output("pdftotext", {file, "-"})
             : Output("/usr/bin/python3", {"-c", kReadText, file}))
            .simplified();
    for (const char* row : {"X[1]=0,5", "X[19]=9,5", "X[20]=10"}) QVERIFY2(text.contains(row), row);
    QVERIFY2(text.contains("Значений аргумента в ней 20, а сетка окна показывает из них 19: до X[19]."), qPrintable(text));
    // The word processors keep the table, which fits on a page, whole, to place it on the
    // page where it fits in their own layout; the PDF cuts it where its page ends.
    QCOMPARE(text.contains("Продолжение таблицы 3"), format == int(rgr::ReportFormat::Pdf));
    if (format == int(rgr::ReportFormat::Pdf)) {
      // On the page the table goes on to, above its rows.
      for (int page = 2; page <= Pages(file); ++page) {
        const QStringList lines = PageLines(file, page);
        const qsizetype caption = lines.indexOf(QRegularExpression("^\\s*Таблица 3 — .*"));
        if (caption < 0) continue;
        const qsizetype last = lines.lastIndexOf(QRegularExpression("^\\s*X\\[\\d+\\].*"));
        QVERIFY(last > caption);
        if (lines[last].contains("X[20]")) QSKIP("the function's table fits on one page here");
        QCOMPARE(PageLines(file, page + 1).value(0).trimmed(), QString("Продолжение таблицы 3"));
      }
    }
  }

  // Wherever the passes before it leave the function's table to start on its page, each
  // page its rows go on to starts with "Продолжение таблицы 3": a page with room for
  // too few of its rows to cut there takes none, and the caption goes with the table.
  void theFunctionsTableGoesOnUnderItsContinuation_data() {
    QTest::addColumn<QString>("arguments");
    QTest::newRow("16 arguments") << "16";
    QTest::newRow("20 arguments") << "20";
  }
  void theFunctionsTableGoesOnUnderItsContinuation() {
    QFETCH(QString, arguments);
    rgr::RunRecord run =
        Run({u"0", u"1", u"0,000000001", u"20", u"0,5", u"0,5", arguments.toStdU16String(), u"1", u"2,5", u"0,5"});
    const std::vector<rgr::RunRecord::Pass> passes = run.passes;
    for (std::size_t made = 1; made <= passes.size(); ++made) {
      run.passes.assign(passes.begin(), passes.begin() + qsizetype(made));
      QFile file(folder_.filePath("passes.pdf"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(rgr::ReportPdf({{}, run}));
      file.close();
      int pages = 0;
      for (int page = 2; page <= Pages(file.fileName()); ++page) {
        const QStringList lines = PageLines(file.fileName(), page);
        const qsizetype row = lines.indexOf(QRegularExpression("^\\s*X\\[\\d+\\]=.*"));
        if (row < 0) continue;
        const QString caption = lines.value(row - 2).trimmed();
        QVERIFY2(caption == (pages > 0 ? "Продолжение таблицы 3" : "Таблица 3 — Значения функции y(x, a, b)"),
                 qPrintable(QString("%1 passes, page %2: \"%3\" above the header row").arg(made).arg(page).arg(caption)));
        ++pages;
      }
      QVERIFY(pages > 0);
      // The word processor's document keeps the table, which fits on a page, whole
      // wherever the PDF cuts it.
      QFile docx(folder_.filePath("passes.docx"));
      QVERIFY(docx.open(QIODevice::WriteOnly));
      docx.write(rgr::ReportDocx({{}, run}));
      docx.close();
      const QString text = Output("/usr/bin/python3", {"-c", kReadText, docx.fileName()});
      QCOMPARE(text.count("Продолжение таблицы 3"), 0);
    }
  }

  // What a reader's program shows of the PDF beside its pages: the language of its text,
  // its headings as bookmarks to their pages, and its title, author and subject as XMP.
  void pdfLanguageOutlineAndMetadata() {
    const QString pdf = Path("twenty", rgr::ReportFormat::Pdf);
    QPDF document;
    document.processFile(pdf.toLocal8Bit().constData());
    QCOMPARE(QString::fromStdString(document.getRoot().getKey("/Lang").getUTF8Value()), QString("ru-RU"));
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
    QPDFOutlineDocumentHelper outline(document);
    QStringList bookmarks;
    for (QPDFOutlineObjectHelper& item : outline.getTopLevelOutlines()) {
      const QString title = QString::fromStdString(item.getTitle());
      const QPDFObjectHandle target = item.getDestPage();
      const auto on = std::find_if(pages.begin(), pages.end(), [&](const QPDFPageObjectHelper& page) {
        return page.getObjectHandle().getObjGen() == target.getObjGen();
      });
      QVERIFY2(on != pages.end(), qPrintable(title));
      const QStringList there = PageLines(pdf, int(on - pages.begin()) + 1);
      QVERIFY2(std::any_of(there.begin(), there.end(), [&](const QString& l) { return l.trimmed() == title; }),
               qPrintable(title + " is not on its bookmark's page"));
      bookmarks << title;
    }
    QCOMPARE(bookmarks, QStringList({"1 Постановка задачи", "2 Исходные данные", "3 Результаты", "4 Проходы интеграла",
                                     "5 Таблица значений функции", "6 График функции"}));
    const QString xmp = Output("pdfinfo", {"-meta", pdf});
    for (const char* fact : {"<dc:title>", "Вычисление таблицы значений функции", "<dc:creator>", "Иванова А. Б.",
                             "<dc:description>", "Отчёт о расчётно-графической работе"})
      QVERIFY2(xmp.contains(fact), qPrintable(QString(fact) + "\n---\n" + xmp));
    QVERIFY(Output("pdfinfo", {pdf}).contains(QRegularExpression("Subject:\\s+Отчёт о расчётно-графической работе")));
  }

  // What an archive's validator asks of a PDF/A-1b file, as far as the file's own
  // objects show it: version 1.4 with an identifier, an sRGB output intent for PDF/A-1,
  // every font embedded, nothing transparent, and XMP that claims part 1 level B and
  // says what the document information says, in the same words.
  void pdfArchivable() {
    const QString pdf = Path("twenty", rgr::ReportFormat::Pdf);
    QPDF document;
    document.processFile(pdf.toLocal8Bit().constData());
    QCOMPARE(QString::fromStdString(document.getPDFVersion()), QString("1.4"));
    QVERIFY(document.getTrailer().getKey("/ID").isArray());
    QPDFObjectHandle intents = document.getRoot().getKey("/OutputIntents");
    QVERIFY(intents.isArray() && intents.getArrayNItems() == 1);
    QPDFObjectHandle intent = intents.getArrayItem(0);
    QCOMPARE(QString::fromStdString(intent.getKey("/S").getName()), QString("/GTS_PDFA1"));
    QCOMPARE(intent.getKey("/DestOutputProfile").getDict().getKey("/N").getIntValue(), 3);
    for (QPDFObjectHandle& object : document.getAllObjects()) {
      QPDFObjectHandle dict = object.isStream() ? object.getDict() : object;
      if (!dict.isDictionary()) continue;
      if (dict.getKey("/Type").isNameAndEquals("/FontDescriptor"))
        QVERIFY2(dict.hasKey("/FontFile2") || dict.hasKey("/FontFile") || dict.hasKey("/FontFile3"),
                 dict.getKey("/FontName").unparse().c_str());
      if (dict.getKey("/Type").isNameAndEquals("/ExtGState")) {
        for (const char* alpha : {"/CA", "/ca"})
          if (dict.hasKey(alpha)) QCOMPARE(dict.getKey(alpha).getNumericValue(), 1.0);
        if (dict.hasKey("/SMask")) QVERIFY(dict.getKey("/SMask").isNameAndEquals("/None"));
      }
      QVERIFY2(!dict.hasKey("/SMask") || dict.getKey("/SMask").isName(), dict.unparse().substr(0, 200).c_str());
    }
    const QString xmp = Output("pdfinfo", {"-meta", pdf});
    QPDFObjectHandle info = document.getTrailer().getKey("/Info");
    const auto said = [&](const char* key) { return QString::fromStdString(info.getKey(key).getUTF8Value()); };
    const QString date = said("/CreationDate");  // D:YYYYMMDDHHmmSSZ
    const QString xmpDate = QString("%1-%2-%3T%4:%5:%6Z")
                                .arg(date.mid(2, 4), date.mid(6, 2), date.mid(8, 2), date.mid(10, 2), date.mid(12, 2),
                                     date.mid(14, 2));
    const QStringList facts{"<pdfaid:part>1</pdfaid:part>", "<pdfaid:conformance>B</pdfaid:conformance>",
                            "<rdf:li xml:lang=\"x-default\">" + said("/Title") + "</rdf:li></rdf:Alt></dc:title>",
                            "<rdf:li xml:lang=\"x-default\">" + said("/Subject") + "</rdf:li></rdf:Alt></dc:description>",
                            "<dc:creator><rdf:Seq><rdf:li>" + said("/Author") + "</rdf:li>",
                            "<xmp:CreatorTool>" + said("/Creator") + "</xmp:CreatorTool>",
                            "<pdf:Producer>" + said("/Producer") + "</pdf:Producer>",
                            "<xmp:CreateDate>" + xmpDate + "</xmp:CreateDate>"};
    for (const QString& fact : facts) QVERIFY2(xmp.contains(fact), qPrintable(fact + "\n---\n" + xmp));
    QVERIFY(!xmp.contains("ModifyDate") || info.hasKey("/ModDate"));
  }

  // The page's setup as a word processor reads it: 30, 15, 20 and 20 mm; in the DOCX
  // the footer inside the bottom margin, the title page without a number, "heading 1"
  // with its outline level, every table's header row repeated; the tables cut where the
  // PDF's pages cut them, each continuation a page cut starts on a page of its own,
  // above two rows or more.
  void wordProcessorsSetup_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("facts");
    const QStringList docx{"margins: w:top=\"1134\" w:right=\"850\" w:bottom=\"1134\" w:left=\"1701\" w:header=\"567\" "
                           "w:footer=\"567\" w:gutter=\"0\"",
                           "size: w:w=\"11906\" w:h=\"16838\"", "title page: True", "footer: True",
                           "heading: heading 1 outline 0", "headings: 8", "contents: pages of 8 headings True True",
                           "first and last: ['ВВЕДЕНИЕ', 'ЗАКЛЮЧЕНИЕ']"};
    const QStringList odt{"margins: fo:margin-top=\"56.69pt\" fo:margin-bottom=\"56.69pt\" fo:margin-left=\"85.04pt\" "
                          "fo:margin-right=\"42.52pt\"",
                          "contents: ['ВВЕДЕНИЕ', 'ЗАКЛЮЧЕНИЕ']", "pages of headings: True 8"};
    QTest::newRow("DOCX, short") << "short" << int(rgr::ReportFormat::Docx) << docx;
    QTest::newRow("DOCX, 26 passes") << "long" << int(rgr::ReportFormat::Docx) << docx;
    QTest::newRow("ODT, short") << "short" << int(rgr::ReportFormat::Odt) << odt;
    QTest::newRow("ODT, 26 passes") << "long" << int(rgr::ReportFormat::Odt) << odt;
    QTest::newRow("DOCX, 78 passes") << "longer" << int(rgr::ReportFormat::Docx) << docx;
    QTest::newRow("ODT, 78 passes") << "longer" << int(rgr::ReportFormat::Odt) << odt;
  }
  void wordProcessorsSetup() {
    QFETCH(QString, report);
    QFETCH(int, format);
    QFETCH(QStringList, facts);
    const QString read = Output("/usr/bin/python3", {"-c", kReadPackage, Path(report, rgr::ReportFormat(format))});
    for (const QString& fact : facts) QVERIFY2(read.contains(fact + '\n'), qPrintable(fact + "\n---\n" + read));
    const QRegularExpressionMatch headers = QRegularExpression(R"(tables with a header row: (\d+) of (\d+))").match(read);
    if (format == int(rgr::ReportFormat::Docx)) {
      QVERIFY2(headers.hasMatch(), qPrintable(read));
      QCOMPARE(headers.captured(1).toInt(), headers.captured(2).toInt() - 1);  // but the title page's block
    }
    // A table that fits on a page is the word processor's to place whole; a longer one is
    // cut where the PDF cuts it, each piece above two rows or more.
    const int pdfContinuations = ExpectContinuationsAboveTwoRows(Path(report, rgr::ReportFormat::Pdf));
    const QStringList continued = read.split('\n').filter("continued:");
    QVERIFY(continued.size() <= pdfContinuations);
    for (const QString& c : continued.filter("page break"))
      QVERIFY2(c.contains(QRegularExpression("^continued: page break ([2-9]|\\d\\d+) rows$")), qPrintable(c));
    if (report == "longer") QVERIFY(!continued.filter("page break").isEmpty());
  }

  // The formulas as equations a word processor edits, numbered at the right edge; in the
  // PDF drawn, with no picture in the file, their numbers text at the right margin that
  // the text refers to.
  void formulas_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("ODT") << int(rgr::ReportFormat::Odt);
    QTest::newRow("DOCX") << int(rgr::ReportFormat::Docx);
  }
  void formulas() {
    QFETCH(int, format);
    const QString read = Output("/usr/bin/python3", {"-c", kReadFormulas, Path("short", rgr::ReportFormat(format))});
    QCOMPARE(read, QString("formula (1): integral from C to D\n"
                           "formula (2): cases 2, fraction True, root True\n"
                           "tabs: center 234, right 468\n"));
  }
  void pdfFormulas() {
    const QString pdf = Path("short", rgr::ReportFormat::Pdf);
    QCOMPARE(Output("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size(), 2);  // its header alone
    const QList<Word> words = Words(pdf);
    const QString text = Output("pdftotext", {pdf, "-"}).simplified();
    QVERIFY(text.contains("Интеграл (1) вычисляется") && text.contains("табулируется функция (2)"));
    for (const QString number : {"(1)", "(2)"}) {
      const auto it = std::find_if(words.begin(), words.end(), [&](const Word& w) {
        return w.text == number && std::abs(w.box.right() - 195 * kMm) < 0.5;
      });
      QVERIFY2(it != words.end(), qPrintable(number + " is not at the right margin"));
      // The formula drawn on its number's line, about the text's centre.
      QTemporaryDir out;
      const QString n = QString::number(it->page);
      Output("pdftoppm", {"-gray", "-r", "72", "-f", n, "-l", n, "-singlefile", pdf, out.filePath("page")});
      const QImage page(out.filePath("page.pgm"));
      QVERIFY(!page.isNull());
      int ink = 0;
      const int y = int(it->box.center().y());
      for (int x = int(75 * kMm); x < int(150 * kMm); ++x) ink += qGray(page.pixel(x, y)) < 128;
      QVERIFY2(ink >= 5, qPrintable(QString("%1: %2 dark points across the formula's line").arg(number).arg(ink)));
    }
  }

  // Every word processor's document of every report printed by LibreOffice at once, each
  // with a profile of its own; "" where it is not installed.
  QString Printed(const QString& report, rgr::ReportFormat format) {
    const QString office = LibreOfficeWriter();
    if (office.isEmpty()) return {};
    if (!printed_) {
      printed_ = true;
      std::vector<std::unique_ptr<QProcess>> runs;
      for (const char* name : {"short", "long", "longer", "twenty"})
        for (const rgr::ReportFormat f : {rgr::ReportFormat::Odt, rgr::ReportFormat::Docx}) {
          const QString out = printedFolder_.filePath(rgr::ExtensionOf(f));
          auto& run = runs.emplace_back(std::make_unique<QProcess>());
          QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
          environment.insert("LC_ALL", "ru_RU.UTF-8");
          run->setProcessEnvironment(environment);
          run->start(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(out + "-profile-" + name).toString(),
                              "--headless", "--convert-to", "pdf", "--outdir", out, Path(name, f)});
        }
      for (const auto& run : runs) run->waitForFinished(180000);
    }
    return printedFolder_.filePath(rgr::ExtensionOf(format) + '/' + report + ".pdf");
  }

  void printedByLibreOffice_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("format");
    for (const auto& [name, report] : {std::pair{"short", "short"}, {"26 passes", "long"}, {"78 passes", "longer"},
                                       {"twenty arguments", "twenty"}})
      for (const rgr::ReportFormat format : {rgr::ReportFormat::Odt, rgr::ReportFormat::Docx})
        QTest::addRow("%s, %s", format == rgr::ReportFormat::Odt ? "ODT" : "DOCX", name) << report << int(format);
  }
  void printedByLibreOffice() {
    QFETCH(QString, report);
    QFETCH(int, format);
    const QString printed = Printed(report, rgr::ReportFormat(format));
    if (printed.isEmpty()) QSKIP("LibreOffice Writer is not installed: the word processors' documents are not printed here");
    QVERIFY2(QFile::exists(printed), qPrintable(printed));
    ExpectInsideTheMargins(printed);
    ExpectContinuationsAboveTwoRows(printed);
    const QString pdf = Path(report, rgr::ReportFormat::Pdf);
    const int pages = Pages(printed);
    // Each heading on the page its line in the contents gives: the word processor's own.
    const QRegularExpression entry(R"(^\s*(\S.*?)\s*\.{3,}\s*(\d+)\s*$)");
    int entries = 0, firstBody = 0, conclusion = 0;
    for (const QString& line : PageLines(printed, 2)) {
      const QRegularExpressionMatch m = entry.match(line);
      if (!m.hasMatch()) continue;
      ++entries;
      const int given = m.captured(2).toInt();
      const QStringList there = PageLines(printed, given);
      QVERIFY2(std::any_of(there.begin(), there.end(), [&](const QString& l) { return l.trimmed() == m.captured(1); }),
               qPrintable(QString("\"%1\" is not on page %2").arg(m.captured(1)).arg(given)));
      if (m.captured(1).startsWith("1 ")) firstBody = given;
      conclusion = given;
    }
    QCOMPARE(entries, 8);
    QVERIFY(firstBody > 2 && conclusion == pages);
    // No heading, table caption or table's key at a page's foot, apart from what follows
    // it; no table going on to a page without its continuation's caption; and no page
    // of the body but its last left half empty.
    const QRegularExpression kept(R"(^(\d+ \p{Lu}|Таблица \d+ —|Продолжение таблицы|Столбцы таблицы))");
    const QRegularExpression headerRow(R"(^(Проход|X/A|Величина)\s)");
    const QList<Word> words = Words(printed);
    for (int page = firstBody; page < conclusion; ++page) {
      QStringList lines = PageLines(printed, page);
      if (!lines.isEmpty() && lines.last().trimmed() == QString::number(page)) lines.removeLast();
      QVERIFY(!lines.isEmpty());
      QVERIFY2(!kept.match(lines.last().trimmed()).hasMatch(),
               qPrintable(QString("page %1 ends with \"%2\"").arg(page).arg(lines.last().trimmed())));
      QVERIFY2(!headerRow.match(lines.first().trimmed()).hasMatch(),
               qPrintable(QString("page %1 goes on with a table uncaptioned: %2").arg(page).arg(lines.first().trimmed())));
      if (page + 1 == conclusion) continue;
      double lowest = 0;
      for (const Word& w : words)
        if (w.page == page && w.box.bottom() < 277 * kMm) lowest = std::max(lowest, w.box.bottom());
      QVERIFY2(lowest > 297 * kMm / 2, qPrintable(QString("page %1 ends at %2 pt").arg(page).arg(lowest)));
    }
    // The PDF has no pages of contents, introduction and conclusion.
    QVERIFY2(std::abs(Pages(printed) - (Pages(pdf) + 3)) <= 1,
             qPrintable(QString("%1 pages printed, %2 in the PDF").arg(Pages(printed)).arg(Pages(pdf))));
    // The title page's fields where the PDF has them, within a line.
    const auto at = [](const QString& file, const QString& text) {
      for (const Word& w : Words(file))
        if (w.page == 1 && w.text == text) return w.box.top();
      return -1.0;
    };
    for (const char* field : {"ОТЧЁТ", "Выполнил(а):", "Группа:", "Вариант:", "Проверил(а):", "Иванова"}) {
      const double there = at(printed, field), here = at(pdf, field);
      QVERIFY2(there > 0 && std::abs(there - here) < 14,
               qPrintable(QString("%1 at %2 pt, in the PDF at %3 pt").arg(field).arg(there).arg(here)));
    }
    // The formulas' numbers at the right margin.
    for (const char* number : {"(1)", "(2)"})
      QVERIFY2(std::any_of(words.begin(), words.end(),
                           [&](const Word& w) { return w.text == number && std::abs(w.box.right() - 195 * kMm) < 1; }),
               number);
  }

  // The formulas as LibreOffice's equation editor reads them: each with the text of its
  // own language, the integral's limits and the brace over a fraction with a root.
  void equationsInLibreOffice_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("ODT") << int(rgr::ReportFormat::Odt);
    QTest::newRow("DOCX") << int(rgr::ReportFormat::Docx);
  }
  void equationsInLibreOffice() {
    const QString office = LibreOfficeWriter();
    if (office.isEmpty()) QSKIP("LibreOffice Writer is not installed: the equations are not read here");
    // Without its equation editor, LibreOffice drops a DOCX's equations unread.
    if (!QFile::exists("/usr/lib/libreoffice/program/libsmlo.so"))
      QSKIP("LibreOffice's equation editor (libreoffice-math) is not installed: the equations are not read here");
    QFETCH(int, format);
    QTemporaryDir out, profile;
    const QString told = Output(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                                         "--headless", "--convert-to", "fodt", "--outdir", out.path(),
                                         Path("short", rgr::ReportFormat(format))});
    QFile flat(out.filePath("short.fodt"));
    QVERIFY2(flat.open(QIODevice::ReadOnly), qPrintable(told));
    QStringList equations;
    QRegularExpressionMatchIterator found =
        QRegularExpression(R"(<annotation encoding="StarMath 5.0">([^<]*)</annotation>)").globalMatch(flat.readAll());
    while (found.hasNext()) equations << found.next().captured(1).simplified();
    QCOMPARE(equations.size(), 2);
    for (const char* part : {"\\bint\\b", "\\bC\\b", "\\bD\\b"})
      QVERIFY2(equations[0].contains(QRegularExpression(part)), qPrintable(equations[0]));
    for (const char* part : {"lbrace", "sqrt", "при", "иначе"}) QVERIFY2(equations[1].contains(part), qPrintable(equations[1]));
    QVERIFY2(equations[1].contains("frac") || equations[1].contains("over"), qPrintable(equations[1]));
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  ReportFormatsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ReportFormatsTest.moc"
