// A class saved as a teacher's programs save it reads as the same variants whatever the
// file; a workbook cut short, damaged or made of random bytes is refused or read, never
// a crash or a hang. The damage is bounded and seeded: each run feeds the same inputs.
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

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
    QProcess make;
    make.start(RGR_CLASS_FILES, {source.fileName(), folder_.filePath("files")});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);
  }

  void sameVariantsFromEveryFile_data() {
    QTest::addColumn<QString>("file");
    for (const char* file : {"bom.csv", "cp1251.csv", "utf16.txt", "comma.csv", "class.xlsx", "class.ods"})
      QTest::newRow(file) << QString::fromLatin1(file);
  }

  void sameVariantsFromEveryFile() {
    QFETCH(QString, file);
    const QByteArray utf8 = Bytes(folder_.filePath("files/utf8.csv"));
    const VariantsFile expected = ReadVariantsSource(utf8.toStdString(), {}, u',');
    QCOMPARE(expected.lines.size(), std::size_t(3));
    QVERIFY(Summary(expected).contains(u"0|1|1E-5|"));
    const QByteArray bytes = Bytes(folder_.filePath("files/" + file));
    const VariantsFile read = ReadVariantsSource(std::string_view(bytes.constData(), bytes.size()), {}, u',');
    QCOMPARE(QString::fromStdU16String(read.refusal), QString());
    QCOMPARE(Summary(read), Summary(expected));
  }

  // Cut at every length (in steps), a byte changed here and there, and random bytes
  // behind a ZIP signature.
  void damagedWorkbooksAreRefusedOrRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QRandomGenerator random(20261216);
    for (const char* file : {"class.xlsx", "class.ods"}) {
      const QByteArray whole = Bytes(folder_.filePath("files/" + QString::fromLatin1(file)));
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
    const SpreadsheetCells cells = ReadSpreadsheetCells(bytes, {}, u',');
    if (!cells.refusal.empty()) QVERIFY(cells.rows.empty());
    for (std::size_t i = 1; i < cells.rows.size(); ++i) QVERIFY(cells.rows[i - 1].number < cells.rows[i].number);
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace rgr

QTEST_GUILESS_MAIN(rgr::SpreadsheetCellsTest)
#include "SpreadsheetCellsTest.moc"
