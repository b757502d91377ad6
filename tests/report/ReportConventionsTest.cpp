// What a strict teacher checks in a report beyond its numbers: the contents,
// introduction and conclusion set as structural headings (capitals, centred, without a
// number) in the word processors' documents; a table's rows as high where a cell is
// empty as where it is full; and every English text of the program's followed by what it
// means in Russian, in all three formats.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "ToolOutput.h"
#include "report/record/RecordTexts.h"
#include "report/Report.h"
#include "ReportRuns.h"
#include "ui/Application.h"

namespace {


// Each unnumbered heading of a word processor's document, a line: its text, whether it
// is a heading the navigator lists, and whether it is centred without an indent.
const char kReadHeadings[] = R"py(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
titles = ("СОДЕРЖАНИЕ", "ВВЕДЕНИЕ", "ЗАКЛЮЧЕНИЕ")
if sys.argv[1].endswith(".docx"):
    d = z.read("word/document.xml").decode()
    s = z.read("word/styles.xml").decode()
    def style(name):
        return re.search(r'<w:style [^>]*w:styleId="%s">.*?</w:style>' % name, s).group(0)
    for p in re.findall(r'<w:p>.*?</w:p>', d):
        text = "".join(re.findall(r'<w:t[^>]*>([^<]*)</w:t>', p))
        if text.upper() not in titles:
            continue
        name = re.search(r'<w:pStyle w:val="(\w+)"/>', p).group(1)
        props = re.search(r'<w:pPr>.*?</w:pPr>', p).group(0) + style(name)
        centred = re.search(r'<w:jc w:val="(\w+)"/>', props).group(1) == "center"
        indent = re.search(r'<w:ind w:firstLine="(\d+)"/>', props)
        print(text, "heading" if name == "Heading1" else "paragraph",
              "centred" if centred and (not indent or indent.group(1) == "0") else "not centred")
else:
    c = z.read("content.xml").decode()
    s = z.read("styles.xml").decode()
    def props(name):
        m = re.search(r'(<style:style style:name="%s"[^>]*?)(?:/>|>(.*?)</style:style>)' % name, c + s)
        parent = re.search(r'style:parent-style-name="(\w+)"', m.group(1))
        return (m.group(2) or "") + (props(parent.group(1)) if parent else "")
    for tag, name, text in re.findall(r'<text:(p|h) text:style-name="(\w+)"[^>]*>(?:<text:bookmark [^>]*/>)?([^<]*)</text:\1>', c):
        if text.upper() not in titles:
            continue
        p = props(name)
        align = re.search(r'fo:text-align="(\w+)"', p)
        indent = re.search(r'fo:text-indent="([\d.]+)pt"', p)
        print(text, "heading" if tag == "h" else "paragraph",
              "centred" if align and align.group(1) == "center" and (not indent or float(indent.group(1)) == 0)
              else "not centred")
)py";

// The passes' table of a word processor's document: for each empty cell, a line saying
// how it differs from a full one in its column (its paragraph's style, its size, any
// text at all), nothing where it does not; then how many empty cells there are.
const char kReadEmptyCells[] = R"py(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
empty = 0
if sys.argv[1].endswith(".docx"):
    d = z.read("word/document.xml").decode()
    table = [t for t in re.findall(r'<w:tbl>.*?</w:tbl>', d) if "Рунге" in t][0]
    for row in re.findall(r'<w:tr>.*?</w:tr>', table)[1:]:
        cells = re.findall(r'<w:tc>.*?</w:tc>', row)
        full = [c for c in cells if re.search(r'<w:t[ >]', c)]
        size = re.search(r'<w:r><w:rPr><w:sz w:val="(\d+)"/>', full[-1]).group(1)
        for c in cells:
            if re.search(r'<w:t[ >]', c):
                continue
            empty += 1
            mark = re.search(r'<w:pPr>.*?<w:rPr><w:sz w:val="(\d+)"/>.*?</w:pPr>', c)
            if not mark or mark.group(1) != size:
                print("empty cell, mark", mark.group(1) if mark else "unsized", "in a row of", size)
            if re.sub(r'<[^>]*>', '', c):
                print("empty cell holds", repr(re.sub(r'<[^>]*>', '', c)))
else:
    c = z.read("content.xml").decode()
    table = [t for t in re.findall(r'<table:table .*?</table:table>', c) if "Рунге" in t][0]
    for row in re.findall(r'<table:table-row>.*?</table:table-row>', table)[1:]:
        cells = re.findall(r'<table:table-cell [^>]*>(.*?)</table:table-cell>', row)
        styles = {re.search(r'text:style-name="(\w+)"', x).group(1) for x in cells if re.sub(r'<[^>]*>', '', x)}
        for x in cells:
            if re.sub(r'<[^>]*>', '', x):
                continue
            empty += 1
            if not re.fullmatch(r'<text:p text:style-name="(\w+)"(/>|></text:p>)', x) or re.search(r'style-name=.(\w+)', x).group(1) not in styles:
                print("empty cell differs:", x)
print("empty cells:", empty)
)py";

// A word processor's document's text, a paragraph a line.
const char kReadText[] = R"py(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
x = z.read("word/document.xml" if sys.argv[1].endswith(".docx") else "content.xml").decode()
for p in re.findall(r'<(?:w|text):(?:p|h)[ >].*?</(?:w|text):(?:p|h)>', x):
    print(re.sub(r'<[^>]*>', '', p).replace("&apos;", "'").replace("&quot;", '"').replace("&amp;", "&"))
)py";

}  // namespace

class ReportConventionsTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  QString Written(const QString& name, rgr::ReportFormat format, const rgr::RunRecord& run) {
    const QString path = folder_.filePath(name + '.' + rgr::ExtensionOf(format));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(rgr::ReportIn(format, {{}, run}));
    return path;
  }

 private slots:
  // The ODT's contents title is its index's title, a paragraph (an index brought up to
  // date adds none of its own); the introduction and conclusion are headings. The PDF
  // has none of the three.
  void structuralHeadings_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("ODT") << int(rgr::ReportFormat::Odt);
    QTest::newRow("DOCX") << int(rgr::ReportFormat::Docx);
  }
  void structuralHeadings() {
    QFETCH(int, format);
    const QString path = Written("headings", rgr::ReportFormat(format), Run(Entries(Example())));
    const QString read = Output("/usr/bin/python3", {"-c", kReadHeadings, path});
    QCOMPARE(read, QString("СОДЕРЖАНИЕ paragraph centred\nВВЕДЕНИЕ heading centred\nЗАКЛЮЧЕНИЕ heading centred\n"));
    // The numbered sections keep their indent, and the PDF has no unnumbered heading.
    const QString pdf = PdfText(Written("headings", rgr::ReportFormat::Pdf, Run(Entries(Example()))));
    QVERIFY(pdf.contains("1 Постановка задачи"));
    for (const char* title : {"СОДЕРЖАНИЕ", "ВВЕДЕНИЕ", "ЗАКЛЮЧЕНИЕ", "Содержание", "Введение", "Заключение"})
      QVERIFY2(!pdf.contains(title), title);
  }

  // The example's passes 1 and 2 have no Runge's estimate or ratio: their rows are as
  // high as the others in the PDF, and their cells differ from full ones only in text.
  void emptyCellsAreAsHighAsFull() {
    const rgr::RunRecord run = Run(Entries(Example()));
    QCOMPARE(run.passes.size(), std::size_t(6));
    QList<double> tops;
    int next = 1;
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">(\d+)</word>)re");
    // The pass numbers stand in the table's first column, at the text's left edge.
    for (const QString& line : Output("pdftotext", {"-bbox", Written("cells", rgr::ReportFormat::Pdf, run), "-"}).split('\n'))
      if (const QRegularExpressionMatch m = word.match(line);
          m.hasMatch() && m.captured(1).toDouble() < 30 * 72 / 25.4 + 20 && m.captured(3) == QString::number(next)) {
        tops << m.captured(2).toDouble();
        ++next;
      }
    QCOMPARE(tops.size(), 6);
    QList<double> pitches;
    for (qsizetype i = 1; i < tops.size(); ++i) pitches << tops[i] - tops[i - 1];
    const auto [low, high] = std::minmax_element(pitches.begin(), pitches.end());
    QVERIFY2(*high - *low < 0.1, qPrintable(QString("row pitches %1 – %2 pt").arg(*low).arg(*high)));

    for (const rgr::ReportFormat format : {rgr::ReportFormat::Odt, rgr::ReportFormat::Docx}) {
      const QString read = Output("/usr/bin/python3", {"-c", kReadEmptyCells, Written("cells", format, run)});
      // Pass 1 without Runge's estimate and the ratio, pass 2 without the ratio.
      QCOMPARE(read, QString("empty cells: 3\n"));
    }
  }

  // The English as the window shows it, quoted, then its meaning; every text the run's
  // message box may carry.
  void meanings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("glossed");
    QTest::newRow("overflow") << "Floating point overflow."
                              << "«Floating point overflow» (переполнение: число вышло за пределы двойной точности).";
    QTest::newRow("invalid operation")
        << "Invalid floating point operation"
        << "«Invalid floating point operation» (недопустимая операция: её результат не является числом)";
    QTest::newRow("division by zero") << "Floating point division by zero"
                                      << "«Floating point division by zero» (деление на нуль)";
    QTest::newRow("not a real") << "Поле «C=» не прочитано: 'abc' is not a valid floating point value"
                                << "Поле «C=» не прочитано: «'abc' is not a valid floating point value» "
                                   "(«abc» не является вещественным числом)";
    QTest::newRow("not an integer, empty") << "'' is not a valid integer value"
                                           << "«'' is not a valid integer value» («» не является целым числом)";
    QTest::newRow("list index") << "List index out of bounds (4)"
                                << "«List index out of bounds (4)» (номер 4 вне границ списка)";
    QTest::newRow("negative list index") << "List index out of bounds (-1)."
                                         << "«List index out of bounds (-1)» (номер -1 вне границ списка).";
    QTest::newRow("Russian only") << "Интеграл найден за 6 итераций" << "Интеграл найден за 6 итераций";
  }
  void meanings() {
    QFETCH(QString, text);
    QFETCH(QString, glossed);
    QCOMPARE(rgr::WithMeanings(text), glossed);
  }

  // In each format's prose, for a run that overflows and one whose entry is not a number;
  // the run's record, which the window and the batch show, keeps the English alone.
  void meaningsInEachFormat_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("english");
    QTest::newRow("overflow") << Example({{1, "700"}})
                              << "«Floating point overflow» (переполнение: число вышло за пределы двойной точности)"
                              << "Floating point overflow";
    QTest::newRow("failed entry") << Example({{1, "abc"}})
                                  << "«'abc' is not a valid floating point value» («abc» не является вещественным числом)"
                                  << "'abc' is not a valid floating point value";
  }
  void meaningsInEachFormat() {
    QFETCH(QStringList, entries);
    QFETCH(QString, meaning);
    QFETCH(QString, english);
    const rgr::RunRecord run = Run(Entries(entries));
    QCOMPARE(run.ending, rgr::RunRecord::Ending::Failed);
    QCOMPARE(QString::fromStdU16String(run.failure), english);
    for (const rgr::ReportFormat format : {rgr::ReportFormat::Pdf, rgr::ReportFormat::Odt, rgr::ReportFormat::Docx}) {
      const QString path = Written("meaning", format, run);
      const QString text = format == rgr::ReportFormat::Pdf ? PdfText(path).simplified()
                                                            : Output("/usr/bin/python3", {"-c", kReadText, path});
      // How the run ended, then its message.
      const QString results = rgr::ExtensionOf(format) + ": " + text.mid(text.indexOf("3 Результаты"), 600);
      QVERIFY2(text.contains(QRegularExpression("(ошибкой[^:]*|не прочитано): " + QRegularExpression::escape(meaning))),
               qPrintable(results));
      QVERIFY2(text.contains("Сообщение программы: " + meaning), qPrintable(results));
      // Nowhere the English without its meaning.
      QCOMPARE(text.count(english), text.count(meaning));
    }
  }
};

int main(int argc, char** argv) {
  rgr::Application app(argc, argv);
  ReportConventionsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ReportConventionsTest.moc"
