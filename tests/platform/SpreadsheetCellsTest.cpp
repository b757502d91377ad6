// A class saved as a teacher's programs save it reads as the same variants whatever the
// file and whichever sheet holds it; a formula saved without its value is told, not
// taken for a blank; a workbook cut short, damaged or made of random bytes is refused or
// read, never a crash or a hang; one made to ask for gigabytes is refused within a
// bounded address space. The damage is bounded and seeded: each run feeds the same inputs.
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/SpreadsheetCells.h"
#include "platform/VariantsSource.h"

namespace rgr {
namespace {

QString Summary(const VariantsFile& file) {
  QString text;
  for (const VariantsLine& line : file.lines) {
    if (line.kind == VariantsLine::Bad) {
      text += QString::fromStdU16String(line.problem) + u'\n';
      continue;
    }
    const Variant& v = line.variant;
    for (const std::u16string& entry : v.entries) text += QString::fromStdU16String(entry) + u'|';
    for (const std::u16string* field : {&v.id, &v.name, &v.group, &v.checker, &v.answer, &v.message})
      text += QString::fromStdU16String(*field) + u'|';
    text += u'\n';
  }
  return text;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

VariantsFile Read(const QByteArray& bytes, const QString& sheet = {}) { return ReadVariantsSource(View(bytes), sheet, u','); }

QStringList Texts(const std::vector<std::u16string>& texts) {
  QStringList list;
  for (const std::u16string& text : texts) list << QString::fromStdU16String(text);
  return list;
}

const CellRow* RowNumbered(const std::vector<CellRow>& rows, int number) {
  for (const CellRow& row : rows)
    if (row.number == number) return &row;
  return nullptr;
}

// What reading `bytes` gives in a child process whose address space may grow by
// `headroom` at most: its refusal, or how it failed. Under AddressSanitizer, which
// reserves terabytes of address space for itself, the space is not bounded.
QString RefusalWithinMemory(const QByteArray& bytes, long long headroom) {
  int ends[2];
  if (pipe(ends) != 0) return QStringLiteral("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
#ifndef __SANITIZE_ADDRESS__
    long long pages = 0;
    if (FILE* statm = fopen("/proc/self/statm", "r")) {
      if (fscanf(statm, "%lld", &pages) != 1) pages = 0;
      fclose(statm);
    }
    const rlim_t bound = rlim_t(pages * sysconf(_SC_PAGESIZE) + headroom);
    const rlimit limit{bound, bound};
    if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
#else
    (void)headroom;
#endif
    try {
      const QByteArray said = QString::fromStdU16String(Read(bytes).refusal).toUtf8();
      for (qsizetype done = 0; done < said.size();) {
        const ssize_t wrote = write(ends[1], said.constData() + done, std::size_t(said.size() - done));
        if (wrote <= 0) _exit(4);
        done += wrote;
      }
      _exit(0);
    } catch (const std::bad_alloc&) {
      _exit(2);
    }
  }
  close(ends[1]);
  QByteArray said;
  char chunk[4096];
  for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) > 0;) said.append(chunk, got);
  close(ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return QStringLiteral("no child");
  if (WIFSIGNALED(status)) return QStringLiteral("killed by signal %1").arg(WTERMSIG(status));
  if (WEXITSTATUS(status) == 2) return QStringLiteral("std::bad_alloc");
  if (WEXITSTATUS(status) != 0) return QStringLiteral("exit code %1").arg(WEXITSTATUS(status));
  return QString::fromUtf8(said);
}

}  // namespace

class SpreadsheetCellsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QFile source(folder_.filePath("class"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    // A row without its answer, a row with a comment past the header, a number the
    // .ods displays rounded, one with an exponent, and text with quotes and commas.
    source.write("Вариант;Ф.И.О.;Группа;Проверил(а);C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\n"
                 "1;Иванова А. А.;ИВТ-1;Петров П. П.;0;1;0,001;20;0,5;0,5;4;1;2;0,5;0,3249207039\n"
                 "2;Ёлкин, Б. «Боб» \"Б\";ИВТ-1;Петров П. П.;0;1;1E-5;20;0,5;0,5;4;1;2;0,5\n"
                 "3;Сидоров С. С.;ИВТ-2;Петров П. П.;-3;5;0,125;12;-1;0,25;10;0,5;1,5;0,5;-1234,56789;поздно\n");
    source.close();
    office_ = !QStandardPaths::findExecutable("libreoffice").isEmpty();
    QProcess make;
    make.start(RGR_CLASS_FILES, {source.fileName(), folder_.filePath("files"), "--office"});
    QVERIFY(make.waitForFinished(300000));
    QCOMPARE(make.exitCode(), office_ ? 0 : 3);
    make.start(RGR_HOSTILE_WORKBOOKS, {folder_.filePath("hostile")});
    QVERIFY(make.waitForFinished(300000));
    QCOMPARE(make.exitCode(), 0);
  }

  void sameVariantsFromEveryFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QString>("sheet");
    for (const char* file : {"bom.csv", "cp1251.csv", "utf16.txt", "comma.csv"})
      QTest::newRow(file) << QString::fromLatin1(file) << QStringList() << QString();
    const QStringList first{"Класс", "Пусто"}, second{"Пусто", "Класс"}, only{"Класс"};
    QTest::newRow("class.xlsx") << "class.xlsx" << first << "Класс";
    QTest::newRow("class.ods") << "class.ods" << first << "Класс";
    QTest::newRow("after an empty sheet") << "second-sheet.xlsx" << second << "Класс";
    QTest::newRow("after a sheet of notes") << "notes-first.xlsx" << QStringList{"Титул", "Класс"} << "Класс";
    // Saved by LibreOffice.
    QTest::newRow("formulas' values, .xlsx") << "formula.xlsx" << only << "Класс";
    QTest::newRow("formulas' values, .ods") << "formula.ods" << only << "Класс";
    QTest::newRow("flat .fods") << "class.fods" << first << "Класс";
    QTest::newRow("flat .fods after a byte order mark") << "bom.fods" << first << "Класс";
    QTest::newRow("after an empty sheet, .ods") << "second-sheet.ods" << second << "Класс";
  }

  void sameVariantsFromEveryFile() {
    QFETCH(QString, file);
    QFETCH(QStringList, sheets);
    QFETCH(QString, sheet);
    const VariantsFile expected = Read(Bytes(folder_.filePath("files/utf8.csv")));
    QCOMPARE(expected.lines.size(), std::size_t(3));
    QVERIFY(Summary(expected).contains(u"0|1|1E-5|"));
    const QString path = folder_.filePath("files/" + file);
    if (!QFile::exists(path) && !office_) QSKIP("LibreOffice is not installed");
    const VariantsFile read = Read(Bytes(path));
    QCOMPARE(QString::fromStdU16String(read.refusal), QString());
    QCOMPARE(Summary(read), Summary(expected));
    QCOMPARE(Texts(read.sheets), sheets);
    QCOMPARE(QString::fromStdU16String(read.sheet), sheet);
  }

  // The first and the third variants' answers and the first's D are formulas saved
  // without values, as scripts save them: the cells are named, the answer not checked,
  // the variant not read.
  void formulasWithoutValueAreTold_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("first");  // the first variant's row
    QTest::newRow("openpyxl's .xlsx") << "unstored.xlsx" << 2;
    QTest::newRow("a script's .ods") << "unstored.ods" << 4;  // two empty rows under its header
  }

  void formulasWithoutValueAreTold() {
    QFETCH(QString, file);
    QFETCH(int, first);
    const QByteArray bytes = Bytes(folder_.filePath("files/" + file));
    Workbook book(bytes);
    const std::vector<CellRow> rows = book.Rows(0, u',');
    QCOMPARE(QString::fromStdU16String(book.refusal()), QString());
    const CellRow *one = RowNumbered(rows, first), *two = RowNumbered(rows, first + 1), *three = RowNumbered(rows, first + 2);
    QVERIFY(one && two && three);
    QVERIFY(one->formulasWithoutValue == (std::vector<std::size_t>{5, 14}));
    QVERIFY(one->cells.size() == 15 && one->cells[5].empty() && one->cells[14].empty());
    QVERIFY(two->formulasWithoutValue.empty());
    QVERIFY(three->formulasWithoutValue == std::vector<std::size_t>{14});

    const VariantsFile read = Read(bytes);
    QCOMPARE(read.lines.size(), std::size_t(3));
    QCOMPARE(read.lines[0].kind, VariantsLine::Bad);
    const QString problem = QString::fromStdU16String(read.lines[0].problem);
    QVERIFY2(problem.contains(QStringLiteral("в ячейке F%1 формула без сохранённого значения").arg(first)), qPrintable(problem));
    QCOMPARE(QString::fromStdU16String(read.lines[1].variant.unreadable), QString());
    const QString unreadable = QString::fromStdU16String(read.lines[2].variant.unreadable);
    QVERIFY2(unreadable.startsWith(QStringLiteral("в ячейке O%1 формула без сохранённого значения").arg(first + 2)),
             qPrintable(unreadable));
  }

  void sheetIsChosen_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("refusal");  // how it begins; empty, none
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("lines");
    QTest::newRow("no class on any sheet")
        << "no-class.xlsx" << QString()
        << "ни в одном листе книги нет вариантов; в ней листы «Лист1», «Заметки»; лист «Заметки»: заголовок в строке 1: нет столбцов: «C», «D»"
        << QString() << 0;
    QTest::newRow("one sheet, no class: read as it is") << "notes.xlsx" << QString() << QString() << "Заметки" << 2;
    QTest::newRow("an empty sheet asked for") << "second-sheet.xlsx" << "Пусто" << QString() << "Пусто" << 0;
    QTest::newRow("a name in another case, among blanks") << "second-sheet.xlsx" << " класс " << QString() << "Класс" << 3;
    QTest::newRow("a sheet that is not there")
        << "class.ods" << "Ответы" << "в книге нет листа «Ответы»; в ней листы «Класс», «Пусто»" << QString() << 0;
  }

  void sheetIsChosen() {
    QFETCH(QString, file);
    QFETCH(QString, asked);
    QFETCH(QString, refusal);
    QFETCH(QString, sheet);
    QFETCH(int, lines);
    const VariantsFile read = Read(Bytes(folder_.filePath("files/" + file)), asked);
    const QString refused = QString::fromStdU16String(read.refusal);
    QVERIFY2(refusal.isEmpty() ? refused.isEmpty() : refused.startsWith(refusal), qPrintable(refused));
    QCOMPARE(QString::fromStdU16String(read.sheet), sheet);
    QCOMPARE(int(read.lines.size()), lines);
  }

  // Cut at every length (in steps), a byte changed here and there, and random bytes
  // behind a ZIP signature.
  void damagedWorkbooksAreRefusedOrRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QRandomGenerator random(20261216);
    for (const char* file : {"class.xlsx", "class.ods", "class.fods"}) {
      const QByteArray whole = Bytes(folder_.filePath("files/" + QString::fromLatin1(file)));
      if (whole.isEmpty()) continue;  // made by LibreOffice, where it is installed
      for (qsizetype length = 4; length < whole.size(); length += 37)
        QTest::addRow("%s cut at %lld", file, qlonglong(length)) << whole.left(length);
      for (int i = 0; i < 300; ++i) {
        QByteArray changed = whole;
        for (int n = 0; n < 4; ++n) changed[random.bounded(int(changed.size()))] = char(random.bounded(256));
        QTest::addRow("%s changed %d", file, i) << changed;
      }
    }
    for (int i = 0; i < 100; ++i) {
      QByteArray noise("PK\x03\x04", 4);
      for (int n = random.bounded(2000); n > 0; --n) noise += char(random.bounded(256));
      QTest::addRow("noise %d", i) << noise;
    }
  }

  void damagedWorkbooksAreRefusedOrRead() {
    QFETCH(QByteArray, bytes);
    Workbook book(bytes);
    for (std::size_t sheet = 0; sheet < book.sheets().size(); ++sheet) {
      const std::vector<CellRow> rows = book.Rows(sheet, u',');
      if (!book.refusal().empty()) QVERIFY(rows.empty());
      for (std::size_t i = 1; i < rows.size(); ++i) QVERIFY(rows[i - 1].number < rows[i].number);
    }
    const VariantsFile read = Read(bytes);
    if (!read.refusal.empty()) QVERIFY(read.lines.empty());
  }

  // Each a few kilobytes, each asking a careless reader for gigabytes, read where the
  // address space may grow by 1 GiB: each is refused, and why.
  void hostileWorkbooksAreRefusedInBoundedMemory_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("refusal");  // what it says
    const QString text = "в листе больше 256 МиБ текста: это не файл вариантов";
    QTest::newRow("a shared string at each use") << "shared-string.xlsx" << text;
    QTest::newRow("a cell at each repeat") << "repeated-cell.ods" << text;
    QTest::newRow("a row at each repeat") << "repeated-row.ods" << text;
    QTest::newRow("the shared strings") << "shared-strings.xlsx" << "в книге больше 256 МиБ текста: это не файл вариантов";
    QTest::newRow("one long text") << "long-text.xlsx" << "больше 64 МиБ подряд без разметки";
    QTest::newRow("nested elements") << "nested.xlsx" << "элементы вложены глубже 256";
    QTest::newRow("one part for every sheet") << "one-part.xlsx" << "в книге больше 1 ГиБ разметки: это не файл вариантов";
    QTest::newRow("entities of entities") << "laughs.xlsx" << "есть объявление DTD";
    QTest::newRow("entities of entities, flat") << "laughs.fods" << "есть объявление DTD";
    QTest::newRow("an entity naming a file") << "external.xlsx" << "есть объявление DTD";
  }

  void hostileWorkbooksAreRefusedInBoundedMemory() {
    QFETCH(QString, file);
    QFETCH(QString, refusal);
    const QByteArray bytes = Bytes(folder_.filePath("hostile/" + file));
    QVERIFY(!bytes.isEmpty());
    const QString said = RefusalWithinMemory(bytes, 1LL << 30);
    QVERIFY2(said.contains(refusal), qPrintable(said));
  }

 private:
  QTemporaryDir folder_;
  bool office_ = false;
};

}  // namespace rgr

QTEST_GUILESS_MAIN(rgr::SpreadsheetCellsTest)
#include "SpreadsheetCellsTest.moc"
