// What a strict teacher checks in a report beyond its numbers: the contents,
// introduction and conclusion set as structural headings (capitals, centred, without a
// number) in the word processors' documents; a table's rows as high where a cell is
// empty as where it is full; and, in all three formats, every English text of the
// program's followed by what it means in Russian, the prose's mathematics typeset, a
// «где» after each formula, one word for a pass and Eps written one way.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "ToolOutput.h"
#include "report/content/TextRuns.h"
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

// A word processor's document's text, a paragraph a line; a field's code is not text.
const char kReadText[] = R"py(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
x = z.read("word/document.xml" if sys.argv[1].endswith(".docx") else "content.xml").decode()
x = re.sub(r'<w:instrText[^>]*>.*?</w:instrText>', '', x)
for p in re.findall(r'<(?:w|text):(?:p|h)[ >].*?</(?:w|text):(?:p|h)>', x):
    print(re.sub(r'<[^>]*>', '', p).replace("&apos;", "'").replace("&quot;", '"').replace("&amp;", "&"))
)py";

// The prose's mathematics as each format sets it, a run a line: "raised k", "lowered k−1",
// "italic Eps". The word processors' runs from their XML; the PDF's from pdftotext's
// boxes: a word set smaller than the word it touches before it, its top above that one's
// (raised) or its foot below (lowered), and whether an italic face is embedded.
const char kReadRuns[] = R"py(
import sys, zipfile, re, subprocess, html
path = sys.argv[1]
# Neighbouring runs raised or lowered alike, italic or not, as one: "k" and "−1".
held = []
def script(match, position, text):
    if held and (match is None or held[0] != position or held[1] != match.start()):
        print(held[0], held[2])
        held.clear()
    if match is not None:
        held[:] = [position, match.end(), (held[2] if held else "") + text]
if path.endswith(".pdf"):
    boxes = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True).stdout
    words = [(float(a), float(b), float(c), float(d), html.unescape(t)) for a, b, c, d, t in
             re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', boxes)]
    for before, w in zip(words, words[1:]):
        if w[3] - w[1] < 0.8 * (before[3] - before[1]) and abs(w[0] - before[2]) < 1:
            if w[1] < before[1] - 0.5:
                print("raised", w[4])
            elif w[3] > before[3] + 0.3:
                print("lowered", w[4])
    fonts = subprocess.run(["pdffonts", path], capture_output=True, text=True).stdout
    print("italic face:", "Serif-Italic" in fonts)
elif path.endswith(".docx"):
    d = zipfile.ZipFile(path).read("word/document.xml").decode()
    for m in re.finditer(r'<w:r><w:rPr>((?:(?!</w:rPr>).)*)</w:rPr><w:t[^>]*>([^<]*)</w:t></w:r>', d):
        props, text = m.group(1), html.unescape(m.group(2))
        if "<w:i/>" in props: print("italic", text)
        if 'w:vertAlign w:val="superscript"' in props: script(m, "raised", text)
        if 'w:vertAlign w:val="subscript"' in props: script(m, "lowered", text)
    script(None, None, None)
else:
    c = zipfile.ZipFile(path).read("content.xml").decode()
    looks = dict(re.findall(r'<style:style style:name="(\w+)" style:family="text"><style:text-properties ([^>]*)/>', c))
    for m in re.finditer(r'<text:span text:style-name="(\w+)">([^<]*)</text:span>', c):
        look, text = looks[m.group(1)], html.unescape(m.group(2))
        if 'fo:font-style="italic"' in look: print("italic", text)
        position = re.search(r'style:text-position="(sub|super|-?[\d.]+%) [\d.]+%"', look)
        if position:
            lowered = position.group(1) == "sub" or position.group(1).startswith("-")
            script(m, "lowered" if lowered else "raised", text)
    script(None, None, None)
)py";

// What follows each numbered formula: "(1) где b — значение интеграла… at the margin",
// or the other paragraph there and its indent. An empty paragraph, a blank line, is
// passed over.
const char kReadAfterFormulas[] = R"py(
import sys, zipfile, re, subprocess, html
path = sys.argv[1]
def tell(number, text, margin):
    print(number, text.split(";")[0], "at the margin" if margin else "indented")
if path.endswith(".pdf"):
    boxes = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True).stdout
    for page in boxes.split("<page ")[1:]:
        words = [(float(a), float(b), float(c), float(d), html.unescape(t)) for a, b, c, d, t in
                 re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', page)]
        for f in words:
            if not re.fullmatch(r'\(\d+\)', f[4]) or abs(f[2] - 195 * 72 / 25.4) > 0.5:
                continue
            below = [w for w in words if w[1] > f[3]]
            top = min(w[1] for w in below)
            line = sorted((w for w in below if abs(w[1] - top) < 1), key=lambda w: w[0])
            tell(f[4], " ".join(w[4] for w in line), abs(line[0][0] - 30 * 72 / 25.4) < 0.5)
elif path.endswith(".docx"):
    d = zipfile.ZipFile(path).read("word/document.xml").decode()
    paragraphs = re.findall(r'<w:p>.*?</w:p>', d)
    for i, p in enumerate(paragraphs):
        if '<w:pStyle w:val="Formula"/>' not in p:
            continue
        number = re.findall(r'<w:t[^>]*>([^<]*)</w:t>', p)[-1]
        after = next(q for q in paragraphs[i + 1:] if re.search(r'<w:t[ >]', q))
        text = html.unescape("".join(re.findall(r'<w:t[^>]*>([^<]*)</w:t>', after)))
        tell(number, text, '<w:ind w:firstLine="0"/>' in after)
else:
    z = zipfile.ZipFile(path)
    c, s = z.read("content.xml").decode(), z.read("styles.xml").decode()
    def indent(name):
        m = re.search(r'<style:style style:name="%s"[^>]*?(?:/>|>(.*?)</style:style>)' % name, c + s)
        own = re.search(r'fo:text-indent="([\d.]+)pt"', m.group(1) or "")
        parent = re.search(r'style:parent-style-name="(\w+)"', m.group(0))
        return float(own.group(1)) if own else indent(parent.group(1)) if parent else 0
    paragraphs = re.findall(r'<text:p text:style-name="(\w+)"(?:/>|>(.*?)</text:p>)', c)
    for i, (style, p) in enumerate(paragraphs):
        if style != "Formula":
            continue
        number = re.findall(r'<text:tab/>([^<]*)', p)[-1]
        style, after = next(q for q in paragraphs[i + 1:] if re.sub(r'<[^>]*>', '', q[1]))
        tell(number, html.unescape(re.sub(r'<[^>]*>', '', after)), indent(style) == 0)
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

  // The marks the prose's mathematics is written with, read into runs: a run a look,
  // "i" italic, "^" raised, "_" lowered.
  void markedRuns_data() {
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("a sign left open") << "Проход 2, $ нет" << QStringList{"Проход 2,  нет"};
    QTest::newRow("a letter and a name") << "меньше $Eps$ и $x$." << QStringList{"меньше ", "i:Eps", " и ", "i:x", "."};
    QTest::newRow("an index") << "$I_k$" << QStringList{"i:I", "i_:k"};
    QTest::newRow("a bracketed index, its brackets dropped")
        << "$d_(k−1) / d_k$" << QStringList{"i:d", "i_:k", "_:−1", " / ", "i:d", "i_:k"};
    QTest::newRow("a number's power") << "$2^26$ и $2^k$" << QStringList{"2", "^:26", " и 2", "i^:k"};
    QTest::newRow("a function's name upright, its square raised")
        << "$cos²6x$" << QStringList{"cos", "^:2", "6", "i:x"};
    QTest::newRow("a sign left at the end") << "$a^$" << QStringList{"i:a", "^"};
    QTest::newRow("a bracket left open") << "$2^(k$ и" << QStringList{"2", "i^:k", " и"};
  }
  void markedRuns() {
    QFETCH(QString, marked);
    QFETCH(QStringList, runs);
    QStringList read;
    for (const rgr::TextRun& run : rgr::MarkedRuns(marked)) {
      const QString look = QString(run.italic ? "i" : "") +
                           (run.position == rgr::TextRun::Position::Raised    ? "^"
                            : run.position == rgr::TextRun::Position::Lowered ? "_"
                                                                              : "");
      read << (look.isEmpty() ? run.text : look + ':' + run.text);
    }
    QCOMPARE(read, runs);
    QCOMPARE(rgr::TextOf(rgr::PlainRuns(marked)), marked);
  }

  // The passes' columns told of with their indices lowered and powers raised, the
  // quantities italic, as the formulas set them; nowhere a programmer's `I_k` or `2^k`.
  void mathematicsTypeset_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("runs");
    const QStringList scripts{"raised k", "lowered k", "lowered k−1", "raised 2"};
    QTest::newRow("PDF") << int(rgr::ReportFormat::Pdf) << scripts + QStringList{"italic face: True"};
    const QStringList italic{"italic Eps", "italic Km", "italic I", "italic d"};
    QTest::newRow("ODT") << int(rgr::ReportFormat::Odt) << scripts + italic;
    QTest::newRow("DOCX") << int(rgr::ReportFormat::Docx) << scripts + italic;
  }
  void mathematicsTypeset() {
    QFETCH(int, format);
    QFETCH(QStringList, runs);
    const QString path = Written("mathematics", rgr::ReportFormat(format), Run(Entries(Example())));
    const QStringList read = Output("/usr/bin/python3", {"-c", kReadRuns, path}).split('\n');
    for (const QString& run : runs) QVERIFY2(read.contains(run), qPrintable(run + "\n---\n" + read.join('\n')));
    const QString text = format == int(rgr::ReportFormat::Pdf) ? PdfText(path)
                                                               : Output("/usr/bin/python3", {"-c", kReadText, path});
    QVERIFY(text.contains("Столбцы таблицы 2:"));
    for (const QChar notation : {u'^', u'_'}) {
      const qsizetype at = text.indexOf(notation);
      QVERIFY2(at < 0, qPrintable(text.mid(at - 40, 80)));
    }
  }

  // The passes plot's powers of ten written as its table writes numbers: "1E-6", never
  // the plotting library's "1E-06".
  void plotNumbersAsTheTables() {
    const QString text = PdfText(Written("axis", rgr::ReportFormat::Pdf, Run(Entries(Example()))));
    QVERIFY2(QRegularExpression("(^|\\s)1E-6(\\s|$)").match(text).hasMatch(), qPrintable(text));
    const QRegularExpressionMatch padded = QRegularExpression("\\d[Ee][-+]0\\d").match(text);
    QVERIFY2(!padded.hasMatch(), qPrintable(padded.captured()));
  }

  // The captions' mathematics set as the prose's: the function and its parameter italic.
  void captionsTypeset_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("ODT") << int(rgr::ReportFormat::Odt);
    QTest::newRow("DOCX") << int(rgr::ReportFormat::Docx);
  }
  void captionsTypeset() {
    QFETCH(int, format);
    const QString path = Written("captions", rgr::ReportFormat(format), Run(Entries(Example())));
    const char* script = R"py(
import sys, zipfile, re, html
path = sys.argv[1]
docx = path.endswith(".docx")
x = zipfile.ZipFile(path).read("word/document.xml" if docx else "content.xml").decode()
italic = set(re.findall(r'style:name="(\w+)" style:family="text"><style:text-properties [^>]*fo:font-style="italic"', x))
for p in re.findall(r'<w:p>.*?</w:p>' if docx else r'<text:p [^>]*>.*?</text:p>', x):
    text = html.unescape(re.sub(r'<[^>]*>', '', p))
    if not re.match(r'(Таблица|Рисунок) \d+ — ', text): continue
    if docx:
        runs = [t for props, t in re.findall(r'<w:r><w:rPr>((?:(?!</w:rPr>).)*)</w:rPr><w:t[^>]*>([^<]*)</w:t></w:r>', p) if '<w:i/>' in props]
    else:
        runs = [t for style, t in re.findall(r'<text:span text:style-name="(\w+)">([^<]*)</text:span>', p) if style in italic]
    print(text.split(' — ')[0] + ': ' + ' '.join(html.unescape(r) for r in runs))
)py";
    const QStringList read = Output("/usr/bin/python3", {"-c", script, path}).split('\n', Qt::SkipEmptyParts);
    for (const char* caption : {"Таблица 1: ", "Таблица 3: y x a b", "Рисунок 2: y x a b A"})
      QVERIFY2(read.contains(caption), qPrintable(QString(caption) + "\n---\n" + read.join('\n')));
  }

  // Each numbered formula followed by the paragraph that names its symbols, «где» at
  // the margin, as technical writing has it.
  void whereAfterEachFormula_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("PDF") << int(rgr::ReportFormat::Pdf);
    QTest::newRow("ODT") << int(rgr::ReportFormat::Odt);
    QTest::newRow("DOCX") << int(rgr::ReportFormat::Docx);
  }
  void whereAfterEachFormula() {
    QFETCH(int, format);
    const QString path = Written("where", rgr::ReportFormat(format), Run(Entries(Example())));
    QCOMPARE(Output("/usr/bin/python3", {"-c", kReadAfterFormulas, path}),
             QString("(1) где b — значение интеграла at the margin\n"
                     "(2) где y — значение функции at the margin\n"));
  }

  // «проход» for a pass throughout the prose, which says once that the window's «Число
  // циклов Km» and the message's «итераций» count passes; those two, quoted, keep their
  // own words, and so does the entries' table, which names the field as the window does.
  void onePassWord_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("found") << Example();
    QTest::newRow("not found over 26 passes") << Example({{3, "0"}, {4, "26"}});
    QTest::newRow("failed") << Example({{1, "700"}});
  }
  void onePassWord() {
    QFETCH(QStringList, entries);
    const rgr::RunRecord run = Run(Entries(entries));
    const QString message = QString::fromStdU16String(run.box.text);
    QVERIFY(!message.isEmpty());
    for (const rgr::ReportFormat format : {rgr::ReportFormat::Pdf, rgr::ReportFormat::Odt, rgr::ReportFormat::Docx}) {
      const QString path = Written("pass", format, run);
      QString prose = (format == rgr::ReportFormat::Pdf ? PdfText(path)
                                                       : Output("/usr/bin/python3", {"-c", kReadText, path}))
                          .simplified();
      QVERIFY2(prose.contains("Поле «Число циклов Km» окна задаёт наибольшее число проходов, и «итераций» в "
                              "сообщении программы — тоже проходы."),
               qPrintable(prose.left(1500)));
      prose.remove(rgr::WithMeanings(message)).remove("Число циклов Km").remove(QRegularExpression("«[^«»]*»"));
      const QRegularExpressionMatch other =
          QRegularExpression("\\w*(итерац|цикл)\\w*", QRegularExpression::CaseInsensitiveOption).match(prose);
      QVERIFY2(!other.hasMatch(), qPrintable(rgr::ExtensionOf(format) + ": " + prose.mid(other.capturedStart() - 80, 160)));
    }
  }

  // Eps as typed wherever it stands: in the entries' table of each format and in the
  // passes plot's legend, which the word processors' pictures draw from the PDF's drawing.
  void oneEpsForm_data() {
    QTest::addColumn<QString>("eps");
    QTest::newRow("0,001") << "0,001";
    QTest::newRow("nine places") << "0,000000001";
    QTest::newRow("exponent") << "1E-3";
    QTest::newRow("a trailing zero") << "0,00100";
  }
  void oneEpsForm() {
    QFETCH(QString, eps);
    const rgr::RunRecord run = Run(Entries(Example({{3, eps}})));
    QVERIFY(!run.passes.empty());
    const QString pdf = PdfText(Written("eps", rgr::ReportFormat::Pdf, run));
    QStringList forms;
    for (const char* pattern : {"Погрешность Eps\\s+(\\S+)", "Eps = (\\S+)"}) {
      QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(pdf);
      QVERIFY2(it.hasNext(), pattern);
      while (it.hasNext()) forms << it.next().captured(1);
    }
    for (const rgr::ReportFormat format : {rgr::ReportFormat::Odt, rgr::ReportFormat::Docx}) {
      const QString text = Output("/usr/bin/python3", {"-c", kReadText, Written("eps", format, run)});
      const QRegularExpressionMatch cell = QRegularExpression("\\nПогрешность Eps\\n(.*)\\n").match(text);
      QVERIFY2(cell.hasMatch(), qPrintable(rgr::ExtensionOf(format)));
      forms << cell.captured(1);
    }
    forms.removeDuplicates();
    QCOMPARE(forms, QStringList{eps});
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
