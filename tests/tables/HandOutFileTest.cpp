// The variants a teacher hands out, saved as the class's tools take them: a workbook (its
// sheet named for them, as a spreadsheet shows it) and a CSV file that read back as the
// very variants in either decimal mark, a Moodle bank with a question a variant, and a
// save that fails leaving nothing behind. Beside them,
// a student's title block among the class's.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ToolOutput.h"
#include "classwork/handout/MakeVariants.h"
#include "platform/SaveFile.h"
#include "platform/VariantsSource.h"
#include "tables/HandOutFile.h"
#include "report/StudentReport.h"
#include "texts/NumberTexts.h"

using rgr::HandOutFormat;

Q_DECLARE_METATYPE(HandOutFormat)

namespace {

QByteArray Saved(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class HandOutFileTest : public QObject {
  Q_OBJECT

 private slots:
  void readsBackAsTheVariants_data() {
    QTest::addColumn<HandOutFormat>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QChar>("mark");
    QTest::newRow("workbook with commas") << HandOutFormat::Workbook << "v.xlsx" << QChar(u',');
    QTest::newRow("workbook with points") << HandOutFormat::Workbook << "v.xlsx" << QChar(u'.');
    QTest::newRow("csv with commas") << HandOutFormat::Csv << "v.csv" << QChar(u',');
    QTest::newRow("csv with points") << HandOutFormat::Csv << "v.csv" << QChar(u'.');
  }
  void readsBackAsTheVariants() {
    QFETCH(HandOutFormat, format);
    QFETCH(QString, name);
    QFETCH(QChar, mark);
    const char16_t separator = mark.unicode();
    const std::vector<rgr::EntryTexts> variants = rgr::MakeVariants(12, 7, separator);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    rgr::SaveHandOut(path, format, variants, 7, separator);
    const QByteArray bytes = Saved(path);
    const rgr::VariantsFile file = rgr::ReadVariantsSource(bytes.toStdString(), QString(), separator);
    QVERIFY2(file.refusal.empty(), QString::fromStdU16String(file.refusal).toUtf8());
    QVERIFY(file.warnings.empty());
    QVERIFY(file.hasId);
    QCOMPARE(file.lines.size(), variants.size());
    for (std::size_t i = 0; i < variants.size(); ++i) {
      QCOMPARE(file.lines[i].variant.id, QString::number(i + 1).toStdU16String());
      // A workbook's number cell reads back in its shortest exact form ("1e-04"): the
      // same number the entry typed.
      for (std::size_t e = 0; e < variants[i].size(); ++e)
        QVERIFY2(rgr::ParseReal(file.lines[i].variant.entries[e], separator) == rgr::ParseReal(variants[i][e], separator),
                 qPrintable(QStringLiteral("variant %1, entry %2").arg(i + 1).arg(e)));
    }
    if (format == HandOutFormat::Csv) {
      // Opened by a double click, a spreadsheet splits the fields and reads the Cyrillic.
      QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "Вариант"));
      QCOMPARE(bytes.at(3 + QByteArray("Вариант").size()), separator == u',' ? ';' : ',');
    }
  }

  void workbooksSheetIsNamedForTheVariants() {
    QTemporaryDir dir;
    rgr::SaveHandOut(dir.filePath("v.xlsx"), HandOutFormat::Workbook, rgr::MakeVariants(3, 7, u','), 7, u',');
    QCOMPARE(Output("/usr/bin/python3", {"-c", "import sys, openpyxl; print(openpyxl.load_workbook(sys.argv[1]).sheetnames)",
                                         dir.filePath("v.xlsx")}),
             QStringLiteral("['Варианты']\n"));
  }

  // A drawn zero is the number 0 in the workbook, never -0, which a spreadsheet shows as
  // "-0" and a student copies.
  void workbooksZerosHaveNoSign() {
    QTemporaryDir dir;
    rgr::SaveHandOut(dir.filePath("v.xlsx"), HandOutFormat::Workbook, rgr::MakeVariants(200, 7, u','), 7, u',');
    const char* count = R"(import re, sys, zipfile
sheet = zipfile.ZipFile(sys.argv[1]).read("xl/worksheets/sheet1.xml").decode()
values = re.findall(r"<v>([^<]*)</v>", sheet)
print(sum(float(v) == 0 and v.startswith("-") for v in values), sum(float(v) == 0 for v in values) > 0))";
    QCOMPARE(Output("/usr/bin/python3", {"-c", count, dir.filePath("v.xlsx")}), QStringLiteral("0 True\n"));
  }

  void moodleBankHasAQuestionAVariant() {
    const std::vector<rgr::EntryTexts> variants = rgr::MakeVariants(5, 11, u',');
    QTemporaryDir dir;
    rgr::SaveHandOut(dir.filePath("quiz.xml"), HandOutFormat::Moodle, variants, 11, u',');
    const QByteArray quiz = Saved(dir.filePath("quiz.xml"));
    QVERIFY(quiz.startsWith("<?xml"));
    QCOMPARE(quiz.count("<question type=\"numerical\">"), 5);
    QVERIFY(quiz.contains("11"));  // the seed names the category
  }

  void failedSaveLeavesNothing_data() {
    QTest::addColumn<HandOutFormat>("format");
    QTest::newRow("workbook") << HandOutFormat::Workbook;
    QTest::newRow("csv") << HandOutFormat::Csv;
    QTest::newRow("moodle") << HandOutFormat::Moodle;
  }
  void failedSaveLeavesNothing() {
    QFETCH(HandOutFormat, format);
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/v");
    QVERIFY_THROWS_EXCEPTION(rgr::SaveError, rgr::SaveHandOut(path, format, rgr::MakeVariants(2, 1, u','), 1, u','));
    QVERIFY(QDir(dir.path()).isEmpty());
  }

  void studentBlockTakesTheClassWhereTheVariantHasNone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("checker");
    QTest::addColumn<QString>("classGroup");
    QTest::addColumn<QString>("classChecker");
    QTest::addColumn<QString>("group_");
    QTest::addColumn<QString>("checker_");
    QTest::newRow("the variant's own") << "Иванова" << "ИВТ-21" << "Петров" << "ИВТ-22" << "Сидоров" << "ИВТ-21" << "Петров";
    QTest::newRow("the class's") << "Иванова" << "" << "" << "ИВТ-22" << "Сидоров" << "ИВТ-22" << "Сидоров";
    QTest::newRow("neither: lines to fill in") << "" << "" << "" << "" << "" << "" << "";
  }
  void studentBlockTakesTheClassWhereTheVariantHasNone() {
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(QString, checker);
    QFETCH(QString, classGroup);
    QFETCH(QString, classChecker);
    QFETCH(QString, group_);
    QFETCH(QString, checker_);
    rgr::Variant variant;
    variant.id = u"7";
    variant.name = name.toStdU16String();
    variant.group = group.toStdU16String();
    variant.checker = checker.toStdU16String();
    rgr::TitleBlock forClass;
    forClass.group = classGroup;
    forClass.checker = classChecker;
    const rgr::TitleBlock block = rgr::StudentTitleBlock(variant, forClass);
    QCOMPARE(block.author, name);
    QCOMPARE(block.variant, QStringLiteral("7"));
    QCOMPARE(block.group, group_);
    QCOMPARE(block.checker, checker_);
  }
};

QTEST_GUILESS_MAIN(HandOutFileTest)
#include "HandOutFileTest.moc"
