// The teacher's window driven as a teacher drives it: a class file opened (from the
// menu, dropped, in the other decimal mark) and shown as a table sorted by value in
// either mark, with its tally and what was done told in the status bar, a variant opened
// in the main window, variants handed out in two forms from one dialog, the class's
// reports and its summary written (numbers as numbers, the reasons beside the verdicts),
// errors told with what to do, and a long check called off.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>

#include "ChosenSavePath.h"
#include "TeacherDriver.h"
#include "ShownForm.h"
#include "ToolOutput.h"
#include "classwork/handout/MakeVariants.h"
#include "tables/MoodleQuiz.h"
#include "platform/DecimalSeparator.h"
#include "platform/VariantsSource.h"
#include "texts/NumberTexts.h"
#include "ui/grid/StringGrid.h"
#include "ui/help/HelpWindow.h"
#include "ui/teacher/ClassReportsDialog.h"
#include "ui/teacher/ClassTable.h"
#include "ui/teacher/HandOutDialog.h"
#include "ui/teacher/TeacherWindow.h"

using rgr::ClassTable;
using rgr::TeacherWindow;

using namespace teacher_driver;

namespace {

// The class of kClass as a spreadsheet in a Russian locale saves it, with answers to
// sort: decimal commas, one answer with a point, one that is no number, one missing, and
// an id that is no number.
constexpr char kCommaClass[] =
    "Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;ФИО;Ответ\n"
    "1;2;2,5;0,01;16;0,9;0,1;6;0,5;1,1;0,2;Иванова А.;1,419\n"
    "2;1,8;2,3;0,001;25;-0,4;0,1;14;0,7;0,8;0,1;Петров Б.;11,67\n"
    "3;1;2;0,001;15;-0,1;0,25;11;-0,1;0,4;0,25;Сидоров В.;18,48\n"
    "4;-0,4;0,2;0,0001;21;-0,8;0,2;11;0,7;3,7;1;Кузнецова Г.;2,31\n"
    "5;1,3;1,8;0,01;25;-0,4;0,25;12;-0,8;0,2;1;Смирнов Д.;3.5\n"
    "10;1,4;2,9;0,01;16;-1;0,25;12;0,1;1,1;0,5;Попова Е.;не знаю\n"
    "11б;2;2,5;0,01;16;0,9;0,1;6;0,5;1,1;0,2;Орлов Ж.;\n";

// A saved table as openpyxl or Python's csv module reads it: {"sheets": [...], "rows":
// [[[type, value], ...], ...]}, a cell's type "int", "float", "str" or "NoneType".
constexpr char kReadTable[] = R"py(
import csv, json, sys
path = sys.argv[1]
if path.endswith(".csv"):
    sheets, rows = [], list(csv.reader(open(path, encoding="utf-8-sig", newline=""), delimiter=";"))
else:
    import openpyxl
    book = openpyxl.load_workbook(path)
    sheets, rows = book.sheetnames, list(book.worksheets[0].iter_rows(values_only=True))
print(json.dumps({"sheets": sheets, "rows": [[[type(v).__name__, v] for v in r] for r in rows]}, ensure_ascii=False))
)py";

// Runs kReadTable under Python with `path` as its sys.argv[1]. When Python or openpyxl fails, the
// output is not a JSON object: it is printed as a warning and an empty object comes back, so the
// caller's check of the row count fails with the cause already in the log.
QJsonObject ReadTable(const QString& path) {
  const QString json = Output("/usr/bin/python3", {"-c", kReadTable, path});
  const QJsonDocument read = QJsonDocument::fromJson(json.toUtf8());
  if (!read.isObject()) qWarning("%s", qPrintable(json));
  return read.object();
}

// A cell is the pair [type, value]; a cell past the end of a row gives "" here.
QString TypeOf(const QJsonValue& cell) { return cell.toArray().at(0).toString(); }
// An empty workbook cell is None in Python and null in JSON, and its toString() is "". That lets
// an empty reason compare equal to the window's empty text.
QJsonValue ValueOf(const QJsonValue& cell) { return cell.toArray().at(1); }

// Reads a number as the window shows it for a comma class: "1,419" is 1.419.
double CommaNumber(const QString& text) { return rgr::ParseReal(text.toStdU16String(), u','); }

}  // namespace

// Each slot makes its own window or dialog, but dir_ lives as long as the test object: files left
// by one test are still there for the next. A test that counts files therefore needs a folder of
// its own.
class TeacherWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and before each row of its data. A failed check here keeps the test
  // itself from running.
  void init() {
    // Set before ReadDecimalSeparator(), so that the comma is the window's mark whatever the
    // locale of the machine. The tests count on it: they pass u',' to MakeVariants and expect
    // "1,4" in the main window.
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    rgr::ReadDecimalSeparator();
    QVERIFY(dir_.isValid());
    classFile_ = Write(dir_, "Группа 101.csv", kClass);
  }

  void opensAClassAndTalliesIt() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    QVERIFY(w.OpenAnswers(classFile_));
    // Read with the file's points, though the window's numbers have commas.
    QCOMPARE(w.Tally()->text(), QStringLiteral("верно 4 из 6"));
    QCOMPARE(Column(w, ClassTable::kStudent),
             QStringList({"Иванова А.", "Петров Б.", "Сидоров В.", "Кузнецова Г.", "Смирнов Д.", "Попова Е."}));
    QCOMPARE(Column(w, ClassTable::kVerdict), QStringList({"верно", "верно", "неверно", "верно", "неверно", "верно"}));
    QCOMPARE(Cell(w, 2, ClassTable::kExpected), QStringLiteral("5.061721713"));
    // The answer is off by 0.00092438, less than this variant's Eps of 0.01, and still counts as
    // wrong: being within Eps does not make an answer right.
    QVERIFY(Cell(w, 4, ClassTable::kReason).startsWith(QStringLiteral("ожидалось 3.15692438, дано 3.156")));
    const QModelIndex right = w.Table()->model()->index(0, ClassTable::kVerdict);
    const QModelIndex wrong = w.Table()->model()->index(2, ClassTable::kVerdict);
    // Compares two cells of the same column, so a difference in background can only come from the
    // verdict.
    QVERIFY(right.data(Qt::BackgroundRole) != wrong.data(Qt::BackgroundRole));
    // isVisibleTo() asks about the label's own state. This file has nothing to note, so the label
    // stays hidden.
    QVERIFY(!w.Notes()->isVisibleTo(&w));
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("Группа 101.csv")));
    QVERIFY(Step(w, "Отчёты…")->isEnabled());
    QVERIFY(Step(w, "Сохранить сводку…")->isEnabled());
  }

  // A name's escape sequence and right-to-left override show as marks, and a note that
  // quotes the file is no markup.
  void namesAndNotesShowWhatTheFileHolds() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    // The header's last column is one the class table does not know, which is what brings up the
    // note. In the name, the hex escape ends at "[", as that is no hex digit.
    QVERIFY(w.OpenAnswers(Write(dir_, "hostile.csv",
                                "ФИО;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ;<b>x</b>\n"
                                "Ив\x1b[31mанова\u202e;0;1;0,001;20;0,5;0,5;4;1;2;0,5;0,3249207039\n")));
    // Only the escape byte itself is replaced; the "[31m" after it is ordinary text and stays.
    QCOMPARE(Column(w, ClassTable::kStudent), QStringList({QStringLiteral("Ив␛[31mанова<U+202E>")}));
    // Checked apart from the text, because text() returns the same string in either format: under
    // Qt::AutoText, a label's default, the tags would be rendered and this would go unseen.
    QCOMPARE(w.Notes()->textFormat(), Qt::PlainText);
    QVERIFY2(w.Notes()->text().contains(QStringLiteral("«<b>x</b>»")), qPrintable(w.Notes()->text()));
  }

  void f1OpensTheTeachersHelp() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    QApplication::setActiveWindow(&w);
    // A window's shortcuts work only while it is active, so the key must wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(w.Help() && w.Help()->isVisible());
    QCOMPARE(w.Help()->windowTitle(), QStringLiteral("Справка — Проверка работ"));
    QVERIFY(w.Help()->Browser()->toPlainText().contains("Moodle XML"));
  }

  // The two steps that write something about a class are off until one is open; opening a class
  // and handing out variants need none.
  void stepsWaitForAClass() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(!Step(w, "Отчёты…")->isEnabled());
    QVERIFY(!Step(w, "Сохранить сводку…")->isEnabled());
    QVERIFY(Step(w, "Открыть ответы…")->isEnabled());
    QVERIFY(Step(w, "Раздать варианты…")->isEnabled());
  }

  void sortsNumbersAsNumbers_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("shown");
    // Sorted as text, "10" would come between "1" and "2".
    QTest::newRow("variants up") << int(ClassTable::kVariant) << Qt::AscendingOrder
                                 << QStringList({"1", "2", "3", "4", "5", "10"});
    QTest::newRow("variants down") << int(ClassTable::kVariant) << Qt::DescendingOrder
                                   << QStringList({"10", "5", "4", "3", "2", "1"});
    // As text, "10.41256667" would come before "3.156".
    QTest::newRow("answers up") << int(ClassTable::kAnswer) << Qt::AscendingOrder
                                << QStringList({"0.00477598553", "0.5", "3.156", "9.361851717", "10.41256667", "37.49685852"});
  }
  void sortsNumbersAsNumbers() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, shown);
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(classFile_));
    w.Table()->sortByColumn(column, order);
    QCOMPARE(Column(w, column), shown);
  }

  void sortsNumbersInEitherMark_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("shown");
    // "3.5" has a point among commas and still takes its place by value, between 2,31 and 11,67.
    // What is no number comes after all the numbers, the missing answer before the words; sorting
    // down gives the exact reverse.
    QTest::newRow("answers up") << int(ClassTable::kAnswer) << Qt::AscendingOrder
                                << QStringList({"1,419", "2,31", "3.5", "11,67", "18,48", "", "не знаю"});
    QTest::newRow("answers down") << int(ClassTable::kAnswer) << Qt::DescendingOrder
                                  << QStringList({"не знаю", "", "18,48", "11,67", "3.5", "2,31", "1,419"});
    // "11б" is no number, so it follows 10 as text does and is not read as 11.
    QTest::newRow("variants up") << int(ClassTable::kVariant) << Qt::AscendingOrder
                                 << QStringList({"1", "2", "3", "4", "5", "10", "11б"});
    QTest::newRow("variants down") << int(ClassTable::kVariant) << Qt::DescendingOrder
                                   << QStringList({"11б", "10", "5", "4", "3", "2", "1"});
  }
  void sortsNumbersInEitherMark() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, shown);
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(Write(dir_, "commas.csv", kCommaClass)));
    w.Table()->sortByColumn(column, order);
    QCOMPARE(Column(w, column), shown);
  }

  void sortsExpectedValuesByValue_data() {
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::newRow("up") << Qt::AscendingOrder;
    QTest::newRow("down") << Qt::DescendingOrder;
  }
  // The expected order is worked out from the column's own texts, so no computed values are
  // written down here. Variants 1 and 11б have the same entries and so tie; their texts are equal
  // too, and either order of the two passes.
  void sortsExpectedValuesByValue() {
    QFETCH(Qt::SortOrder, order);
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(Write(dir_, "commas.csv", kCommaClass)));
    QStringList byValue = Column(w, ClassTable::kExpected);
    // Sorting down swaps the arguments and does not negate the comparison: a negated "less" would
    // be true for equal values, which std::stable_sort does not allow.
    std::stable_sort(byValue.begin(), byValue.end(), [order](const QString& a, const QString& b) {
      return order == Qt::AscendingOrder ? CommaNumber(a) < CommaNumber(b) : CommaNumber(b) < CommaNumber(a);
    });
    w.Table()->sortByColumn(ClassTable::kExpected, order);
    QCOMPARE(Column(w, ClassTable::kExpected), byValue);
    QVERIFY(byValue.front().contains(u','));  // the window's comma, which a point's reading would take for text
  }

  void sortsByVerdict() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(classFile_));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A click on the header, as a teacher sorts.
    QHeaderView* header = w.Table()->horizontalHeader();
    // The header is a scroll area, so mouse events go to its viewport, and
    // sectionViewportPosition() gives the place in that viewport's coordinates.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(ClassTable::kVerdict) + 5, header->height() / 2));
    const QStringList verdicts = Column(w, ClassTable::kVerdict);
    QCOMPARE(verdicts.count("верно"), 4);
    QVERIFY(verdicts.first() == verdicts.at(3) || verdicts.last() == verdicts.at(2));
    QCOMPARE(Column(w, ClassTable::kStudent).size(), 6);
  }

  // Opens the last variant through the window's callback, wired here to a real main form. The form
  // and the counter are declared before the window because the callback holds references to both
  // and must not outlive them.
  void doubleClickOpensTheVariantInTheMainWindow() {
    ShownForm form;
    QVERIFY(form.Open());
    // Something for ShowEntries() to clear: without these two values the checks for emptiness
    // below would pass on a form it had left untouched.
    form->Edit11->setText("1,5");
    form->StringGrid1->SetCell(1, 1, "7");
    int opened = 0;
    TeacherWindow w([&](const rgr::EntryTexts& entries) {
      ++opened;
      form->ShowEntries(entries);
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.OpenAnswers(classFile_));
    w.Table()->sortByColumn(ClassTable::kVariant, Qt::DescendingOrder);  // the row under the click is the 10th variant
    // visualRect() is in the viewport's coordinates, which is why the clicks go to the viewport
    // and not to the table.
    const QRect cell = w.Table()->visualRect(w.Table()->model()->index(0, ClassTable::kStudent));
    QTest::mouseClick(w.Table()->viewport(), Qt::LeftButton, {}, cell.center());
    // A single click comes first, as from a real mouse; the count of 1 shows that it opens nothing
    // by itself or in addition.
    QTest::mouseDClick(w.Table()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(opened, 1);
    // Its entries in the window's own decimal mark, the rest cleared, nothing run.
    const QStringList entries{"1,4", "2,9", "0,01", "16", "-1", "0,25", "12", "0,1", "1,1", "0,5"};
    // The fields in the order of the class file's columns from C to Da: Edit1 takes C, "1.4" shown
    // as "1,4", and Edit5 takes Xn, "-1".
    const QLineEdit* fields[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5,
                                 form->Edit6, form->Edit7, form->Edit8, form->Edit9, form->Edit10};
    for (int i = 0; i < 10; ++i) QCOMPARE(fields[i]->text(), entries[i]);
    QCOMPARE(form->Edit11->text(), QString());
    QCOMPARE(form->StringGrid1->Cell(1, 1), QString());
    QVERIFY(!form.Views().LastRun());
  }

  // Follows one window through a save, an opening, a summary, a failed opening and a dialog closed
  // unused. The order matters, as each message is checked against the one left by the step before.
  void statusBarTellsTheLastStep() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    {
      const ChosenSavePath chosen(dir_.filePath("v.xlsx"));
      // The dialog stays open after a save, so it must be closed here or trigger() would not
      // return. Rejecting it does not undo the message about the save.
      Answering<rgr::HandOutDialog> handOut([](rgr::HandOutDialog& dialog) {
        dialog.Count()->setValue(3);
        dialog.SaveButton()->click();
        dialog.reject();
      });
      Step(w, "Раздать варианты…")->trigger();
      // Checked inside the block, which then ends this answerer: still alive, it would also answer
      // the dialog that `closed` is meant for further down.
      QCOMPARE(handOut.shown, 1);
    }
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Варианты сохранены"));
    QVERIFY(w.OpenAnswers(classFile_));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Открыт «Группа 101.csv», вариантов: 6"));
    const ChosenSavePath chosen(dir_.filePath("s.csv"), 1);
    w.SaveSummary();
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Сводка сохранена: s.csv"));
    // A file that cannot be opened leaves nothing said of the one before.
    ErrorBoxDuring([&] { w.OpenAnswers(dir_.filePath("нет такого.csv")); });
    QCOMPARE(w.statusBar()->currentMessage(), QString());
    // Closed without a save, the dialog says nothing.
    Answering<rgr::HandOutDialog> closed([](rgr::HandOutDialog& dialog) { dialog.reject(); });
    w.HandOut();
    QCOMPARE(closed.shown, 1);
    QCOMPARE(w.statusBar()->currentMessage(), QString());
  }

  void handOutShowsTheVariantsOfTheSeed() {
    rgr::HandOutDialog dialog(nullptr);
    QVERIFY(!dialog.Seed()->text().isEmpty());  // a seed is always shown
    dialog.Count()->setValue(5);
    dialog.Seed()->setText("7");
    // The dialog must show just what MakeVariants gives for the same count, seed and decimal mark,
    // so a set can be made again from its seed.
    const std::vector<rgr::EntryTexts> variants = rgr::MakeVariants(5, 7, u',');
    QVERIFY(dialog.Variants() == variants);
    QCOMPARE(dialog.Preview()->rowCount(), 5);
    QCOMPARE(dialog.Preview()->item(4, 0)->text(), QStringLiteral("5"));
    // Column 0 holds the variant's number, so entry e is in column 1 + e.
    QCOMPARE(dialog.Preview()->item(0, 1 + rgr::kEps)->text(), QString::fromStdU16String(variants[0][rgr::kEps]));
    // Fewer are the first of them; more, made anew.
    dialog.Count()->setValue(3);
    QVERIFY(dialog.Variants() == rgr::MakeVariants(3, 7, u','));
    QCOMPARE(dialog.Preview()->rowCount(), 3);
    dialog.Count()->setValue(6);
    QVERIFY(dialog.Variants() == rgr::MakeVariants(6, 7, u','));
    dialog.Seed()->setText("8");
    QVERIFY(dialog.Variants() != variants);
    // Without a seed there is no set: the preview empties and nothing can be saved.
    dialog.Seed()->setText("");
    QCOMPARE(dialog.Preview()->rowCount(), 0);
    QVERIFY(!dialog.SaveButton()->isEnabled());
  }

  void handOutSavesInTheChosenForm_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    // `format` is the place of the chosen form among the three the save dialog offers. A workbook
    // is a zip archive, hence "PK"; the csv starts with the UTF-8 byte order mark and then its
    // header.
    QTest::newRow("workbook") << 0 << "v.xlsx" << QByteArray("PK");
    QTest::newRow("csv") << 1 << "v.csv" << QByteArray("\xEF\xBB\xBF" "Вариант;C;D");
    QTest::newRow("moodle") << 2 << "v.xml" << QByteArray("<?xml");
  }
  void handOutSavesInTheChosenForm() {
    QFETCH(int, format);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    rgr::HandOutDialog dialog(nullptr);
    dialog.Count()->setValue(3);
    const ChosenSavePath chosen(dir_.filePath(name), format);
    dialog.Save();
    QCOMPARE(chosen.asked, 1);
    QCOMPARE(chosen.offered.size(), 3);
    QVERIFY(chosen.suggestedName.contains(dialog.Seed()->text()));
    QCOMPARE(dialog.SavedTo()->text(), QStringLiteral("Сохранено: ") + dir_.filePath(name));
    // The dialog was never shown, so isVisible() would be false even for a label that is switched
    // on.
    QVERIFY(dialog.SavedTo()->isVisibleTo(&dialog));
    QFile saved(dir_.filePath(name));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(start));
  }

  // Saving must neither close the dialog nor make new variants, so that the workbook for the class
  // and the quiz for Moodle hold the same set.
  void handOutSavesOneSetInTwoForms() {
    rgr::HandOutDialog dialog(nullptr);
    dialog.Seed()->setText("7");
    dialog.Count()->setValue(5);
    dialog.show();
    const std::vector<rgr::EntryTexts> variants = rgr::MakeVariants(5, 7, u',');
    {
      const ChosenSavePath chosen(dir_.filePath("v.xlsx"), 0);
      dialog.SaveButton()->click();
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.SavedTo()->text(), QStringLiteral("Сохранено: ") + dir_.filePath("v.xlsx"));
    {
      const ChosenSavePath chosen(dir_.filePath("v.xml"), 2);
      dialog.SaveButton()->click();
      QVERIFY(chosen.suggestedName.contains("7"));
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.SavedTo()->text(), QStringLiteral("Сохранено: ") + dir_.filePath("v.xml"));
    QCOMPARE(dialog.Seed()->text(), QStringLiteral("7"));
    QVERIFY(dialog.Variants() == variants);
    // Both files hold that very set.
    QFile book(dir_.filePath("v.xlsx")), quiz(dir_.filePath("v.xml"));
    QVERIFY(book.open(QIODevice::ReadOnly) && quiz.open(QIODevice::ReadOnly));
    const rgr::VariantsFile read = rgr::ReadVariantsSource(book.readAll().toStdString(), QString(), u',');
    // Stops the test on a short file before the loop would index past its end.
    QCOMPARE(read.lines.size(), variants.size());
    for (std::size_t i = 0; i < variants.size(); ++i)
      for (std::size_t e = 0; e < variants[i].size(); ++e)
        QCOMPARE(rgr::ParseReal(read.lines[i].variant.entries[e], u','), rgr::ParseReal(variants[i][e], u','));
    // The quiz is compared byte for byte with one made straight from the same variants and seed.
    QCOMPARE(quiz.readAll(), QByteArray::fromStdString(rgr::MoodleQuiz(variants, 7, u',', 0)));
    // Another set: what was said of the saved one goes.
    dialog.Seed()->setText("8");
    QVERIFY(!dialog.SavedTo()->isVisibleTo(&dialog));
  }

  void handOutClosesByItsButtonOrEsc_data() {
    QTest::addColumn<bool>("esc");
    QTest::newRow("«Закрыть»") << false;
    QTest::newRow("Esc") << true;
  }
  void handOutClosesByItsButtonOrEsc() {
    QFETCH(bool, esc);
    rgr::HandOutDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (esc) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      QPushButton* close = nullptr;
      for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Закрыть")) close = button;
      // The button is found by its text, so a renamed one ends the test here and not in a null
      // pointer.
      QVERIFY(close);
      close->click();
    }
    QVERIFY(!dialog.isVisible());
  }

  void summaryCellsAreNumbersWithTheReasons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("workbook") << "Сводка.xlsx" << 0;
    QTest::newRow("csv") << "Сводка.csv" << 1;
  }
  // Saves the comma class in both forms and reads it back with Python, so the check does not rest
  // on the program's own reader.
  void summaryCellsAreNumbersWithTheReasons() {
    QFETCH(QString, name);
    QFETCH(int, format);
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(Write(dir_, "commas.csv", kCommaClass)));
    const ChosenSavePath chosen(dir_.filePath(name), format);
    w.SaveSummary();
    const QJsonObject table = ReadTable(dir_.filePath(name));
    const QJsonArray rows = table["rows"].toArray();
    // The header and the seven students of kCommaClass.
    QCOMPARE(rows.size(), 8);
    QStringList header;
    for (const QJsonValue& cell : rows[0].toArray()) header << ValueOf(cell).toString();
    // Columns are found by their titles, so adding one elsewhere breaks nothing here. indexOf()
    // gives -1 for a missing title, which must be caught before the numbers are used as indexes.
    const int id = int(header.indexOf("Вариант")), answer = int(header.indexOf("Ответ")),
              verdict = int(header.indexOf("Проверка")), expected = int(header.indexOf("Ожидалось"));
    QVERIFY2(id >= 0 && answer >= 0 && verdict >= 0 && expected >= 0, qPrintable(header.join(';')));
    // value() gives "" past the end of the list, so a missing last column fails the comparison and
    // does not assert.
    QCOMPARE(header.value(verdict + 1), QStringLiteral("Причина"));
    // The reasons as the window's table says them, "" where there is none.
    for (int row = 1; row < rows.size(); ++row) {
      // Row 0 of the file is the header, so file row 3 is table row 2. This holds because the
      // table has not been sorted since the class was opened.
      const QJsonValue reason = rows[row].toArray()[verdict + 1];
      QCOMPARE(ValueOf(reason).toString(), Cell(w, row - 1, ClassTable::kReason));
    }
    // At least one reason must be there, or the loop above could pass with both sides empty.
    QVERIFY(Cell(w, 2, ClassTable::kReason).startsWith("ожидалось "));
    const auto cell = [&](int row, int column) { return rows[row].toArray()[column]; };
    // Python's csv reader gives every cell as a string, so the checks of type further down make
    // sense for the workbook only.
    if (format == 1) {
      // Text, as written.
      QCOMPARE(ValueOf(cell(1, answer)).toString(), QStringLiteral("1,419"));
      QCOMPARE(ValueOf(cell(7, id)).toString(), QStringLiteral("11б"));
      return;
    }
    QCOMPARE(table["sheets"].toArray().first().toString(), QStringLiteral("Сводка"));
    QCOMPARE(TypeOf(cell(1, id)), QStringLiteral("int"));
    QCOMPARE(ValueOf(cell(6, id)).toInt(), 10);
    QCOMPARE(TypeOf(cell(7, id)), QStringLiteral("str"));
    QCOMPARE(TypeOf(cell(1, answer)), QStringLiteral("float"));
    QCOMPARE(ValueOf(cell(1, answer)).toDouble(), 1.419);
    QCOMPARE(ValueOf(cell(2, answer)).toDouble(), 11.67);
    // A point beside the class's commas, and words, stay as the student wrote them.
    QCOMPARE(ValueOf(cell(5, answer)).toString(), QStringLiteral("3.5"));
    QCOMPARE(ValueOf(cell(6, answer)).toString(), QStringLiteral("не знаю"));
    for (int row = 1; row < rows.size(); ++row) {
      QCOMPARE(TypeOf(cell(row, expected)), QStringLiteral("float"));
      // The workbook holds the value as the table shows it. QCOMPARE lets doubles differ by about
      // one part in 10^12, while the shown text has some ten digits, so a value kept to more
      // digits would generally fail here.
      QCOMPARE(ValueOf(cell(row, expected)).toDouble(), CommaNumber(Cell(w, row - 1, ClassTable::kExpected)));
    }
  }

  void summarySavedAsTheCommandLineWritesIt() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(classFile_));
    const ChosenSavePath chosen(dir_.filePath("Сводка.csv"), 1);
    w.SaveSummary();
    // The name is made from the class file's, without its ".csv", and with the workbook's ending;
    // the path and form chosen here are used regardless of it.
    QCOMPARE(chosen.suggestedName, QStringLiteral("Сводка Группа 101.xlsx"));
    QFile saved(dir_.filePath("Сводка.csv"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    QCOMPARE(lines.size(), 8);  // the header, six students, the end of the last line
    QVERIFY(lines[0].contains("Проверка"));
    QVERIFY(lines[3].contains("Сидоров В.") && lines[3].contains("неверно"));
  }

  void reportsForTheClassIntoAFolder() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(classFile_));
    // Neither level of this folder exists yet; writing the reports has to make both.
    const QString folder = dir_.filePath("Отчёты/101");
    Answering<rgr::ClassReportsDialog> asked([&folder](rgr::ClassReportsDialog& dialog) {
      dialog.Folder()->setText(folder);
      dialog.Field(QStringLiteral("Проверил(а):"))->setText(QStringLiteral("Петрова И. И."));
      dialog.Field(QStringLiteral("Город:"))->setText(QStringLiteral("Томск"));
      dialog.accept();
    });
    w.WriteReports();
    QCOMPARE(asked.shown, 1);
    QStringList written = QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(written.size(), 6);
    // The variant's number is padded to two digits, and the full stop that ends the name is not
    // doubled before "pdf".
    QVERIFY(written.contains(QStringLiteral("03-Сидоров В.pdf")));
    // Each title page has the student's own name and the class's fields.
    QProcess text;
    // Only the first page, written to standard output.
    text.start("pdftotext", {"-l", "1", QDir(folder).filePath("03-Сидоров В.pdf"), "-"});
    QVERIFY(text.waitForFinished());
    const QString title = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* says : {"Сидоров В.", "Петрова И. И.", "Томск"}) QVERIFY2(title.contains(QString::fromUtf8(says)), says);
    // Again into the same folder: asked before anything is replaced.
    Answering<QMessageBox> replace([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    const QDateTime before = QFileInfo(QDir(folder).filePath(written.first())).lastModified();
    w.WriteReports();
    QCOMPARE(replace.shown, 1);
    // An unchanged time of writing shows that the refusal came before the file was touched.
    QCOMPARE(QFileInfo(QDir(folder).filePath(written.first())).lastModified(), before);
  }

  // A class long enough for the progress to come up; «Отмена» there starts no more
  // reports: those being written finish, whole, and are counted, the first ones in order.
  void cancelledReportsAreTheFirstOnesAndCounted() {
    constexpr int kStudents = 300;
    QByteArray bytes = "Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;ФИО;Ответ\n";
    // The entries are the same for everyone; only the number and the name differ, so the reports
    // get 300 different file names.
    for (int i = 1; i <= kStudents; ++i)
      bytes += QByteArray::number(i) + ";0;1;0.001;20;0.5;0.5;4;1;2;0.5;Студент " + QByteArray::number(i) + ";1\n";
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(Write(dir_, "Большая группа.csv", bytes)));
    const QString folder = dir_.filePath("Отменённые");
    Answering<rgr::ClassReportsDialog> asked([&folder](rgr::ClassReportsDialog& dialog) {
      dialog.Folder()->setText(folder);
      dialog.accept();
    });
    Answering<QProgressDialog> cancel([](QProgressDialog& progress) { progress.cancel(); });
    w.WriteReports();
    QCOMPARE(cancel.shown, 1);
    // Listed without a filter on the name, so a leftover of an unfinished report would show up and
    // fail the check of the ending.
    const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
    QVERIFY(!written.isEmpty() && written.size() < kStudents);
    // The number told must be the number of files really on the disk.
    QCOMPARE(w.statusBar()->currentMessage(),
             QStringLiteral("Отменено: написано отчётов %1 из %2").arg(written.size()).arg(kStudents));
    QList<int> ids;
    for (const QString& name : written) {
      QVERIFY2(name.endsWith(".pdf"), qPrintable(name));
      ids << name.section('-', 0, 0).toInt();
    }
    std::sort(ids.begin(), ids.end());
    // No gaps: if 12 reports were written, they are those of students 1 to 12. The numbers were
    // sorted as numbers, so the padding in the file names does not matter.
    for (int i = 0; i < ids.size(); ++i) QCOMPARE(ids[i], i + 1);
  }

  void errorsAreToldWithWhatToDo_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    QTest::newRow("no answers") << QByteArray("Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n1;0;1;0.1;5;0;1;2;1;2;1\n")
                                << "Добавьте столбец «Ответ»";
    QTest::newRow("no variants") << QByteArray("Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\n") << "нет ни одного варианта";
    // Starts like a zip archive but is none. The space after \x04 is needed: the "b" of "broken"
    // is a hex digit and would become part of the escape.
    QTest::newRow("not a table") << QByteArray("PK\x03\x04 broken") << "Откройте таблицу класса";
  }
  void errorsAreToldWithWhatToDo() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    TeacherWindow w([](const rgr::EntryTexts&) {});
    const QString path = Write(dir_, "bad.csv", bytes);
    // Starts as true, so the false checked below can only come from OpenAnswers().
    bool opened = true;
    const QString text = ErrorBoxDuring([&] { opened = w.OpenAnswers(path); });
    QVERIFY(!opened);
    QVERIFY2(text.contains(told), qPrintable(text));
    QVERIFY(!w.Checked());
  }

  void missingFileIsToldByName() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    const QString text = ErrorBoxDuring([&] { w.OpenAnswers(dir_.filePath("нет такого.csv")); });
    // The box names the file alone, though the whole path was passed in.
    QVERIFY2(text.startsWith(QStringLiteral("Не удалось прочитать файл «нет такого.csv»: нет такого файла")), qPrintable(text));
  }

  void droppedFileIsOpened() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(classFile_)});
    const QPoint at = w.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    // In a real drag, a window that does not accept the entering file is never sent the drop, so
    // this is checked before the drop is sent by hand.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    // Retried while events run, so the class may also be opened after the drop event has returned.
    QTRY_VERIFY(w.Checked() != nullptr);
    QCOMPARE(w.Tally()->text(), QStringLiteral("верно 4 из 6"));
  }

  void calledOffCheckKeepsTheClassShown() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    QVERIFY(w.OpenAnswers(classFile_));
    // Variants whose Eps is never met: every one runs its 26 passes.
    QByteArray slow("C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\n");
    for (int i = 0; i < 40; ++i) slow += "0;5;0;26;0;1;2;1;2;1;1\n";
    const QString path = Write(dir_, "slow.csv", slow);
    bool stepsHeld = false;
    Answering<QProgressDialog> cancel([&](QProgressDialog& progress) {
      // The check lets events through while it runs, or this could not be called. The steps must
      // be off meanwhile, so that a second file or dialog cannot be started in the middle of it.
      stepsHeld = !Step(w, "Открыть ответы…")->isEnabled() && !Step(w, "Раздать варианты…")->isEnabled();
      progress.findChild<QPushButton*>()->click();
    });
    QVERIFY(!w.OpenAnswers(path));
    QCOMPARE(cancel.shown, 1);
    QVERIFY(stepsHeld);
    // The class opened first is still there whole: its tally and its 6 rows, not the 40 of the
    // slow file.
    QCOMPARE(w.Tally()->text(), QStringLiteral("верно 4 из 6"));
    QCOMPARE(w.Table()->model()->rowCount(), 6);
    // Calling off must give the steps back, or the window could open nothing more.
    QVERIFY(Step(w, "Открыть ответы…")->isEnabled());
  }

 private:
  // Removed with all its files when the test object goes.
  QTemporaryDir dir_;
  QString classFile_;
};

QTEST_MAIN(TeacherWindowTest)
#include "TeacherWindowTest.moc"
