// The teacher's window driven as a teacher drives it: a class file opened (from the
// menu, dropped, in the other decimal mark) and shown as a sortable table with its
// tally, a variant opened in the main window, variants handed out, the class's reports
// and its summary written, errors told with what to do, and a long check called off.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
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
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "ChosenSavePath.h"
#include "TeacherDriver.h"
#include "ShownForm.h"
#include "classwork/handout/MakeVariants.h"
#include "platform/DecimalSeparator.h"
#include "ui/grid/StringGrid.h"
#include "ui/help/HelpWindow.h"
#include "ui/teacher/ClassReportsDialog.h"
#include "ui/teacher/ClassTable.h"
#include "ui/teacher/HandOutDialog.h"
#include "ui/teacher/TeacherWindow.h"

using rgr::ClassTable;
using rgr::TeacherWindow;

using namespace teacher_driver;

// Builds a TeacherWindow or HandOutDialog inside the test, drives it through its methods, menu
// steps or events sent to it, and reads back the table, the tally or the files written. init()
// runs before every test and makes the comma the program's decimal mark while the class file keeps
// its points, so a mix-up of the two shows. A modal box or dialog blocks the call that opens it,
// so its Answering object has to exist before that call and answers from a timer. ChosenSavePath
// likewise has to be alive while a save runs. The folder is shared by the whole run, the windows
// are not.
class TeacherWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The variable is set before ReadDecimalSeparator() is called, and both come before any window
    // is made, so the windows start with the comma.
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
    // Nothing has been sorted yet, so the rows stand in the order of the file.
    QCOMPARE(Column(w, ClassTable::kStudent),
             QStringList({"Иванова А.", "Петров Б.", "Сидоров В.", "Кузнецова Г.", "Смирнов Д.", "Попова Е."}));
    QCOMPARE(Column(w, ClassTable::kVerdict), QStringList({"верно", "верно", "неверно", "верно", "неверно", "верно"}));
    // Row 2 is Сидоров, who gave 0.5. The expected value is shown with a point, the mark of the
    // file, not with the window's comma.
    QCOMPARE(Cell(w, 2, ClassTable::kExpected), QStringLiteral("5.061721713"));
    // Row 4 gave 3.156, about 0.0009 below the expected value. That is less than the row's Eps of
    // 0.01, yet the answer counts as wrong.
    QVERIFY(Cell(w, 4, ClassTable::kReason).startsWith(QStringLiteral("ожидалось 3.15692438, дано 3.156")));
    const QModelIndex right = w.Table()->model()->index(0, ClassTable::kVerdict);
    const QModelIndex wrong = w.Table()->model()->index(2, ClassTable::kVerdict);
    QVERIFY(right.data(Qt::BackgroundRole) != wrong.data(Qt::BackgroundRole));
    // isVisibleTo() asks whether the notes would be seen with the window shown, so the result does
    // not hang on the window being on screen already.
    QVERIFY(!w.Notes()->isVisibleTo(&w));
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("Группа 101.csv")));
    QVERIFY(Step(w, "Отчёты…")->isEnabled());
    QVERIFY(Step(w, "Сохранить сводку…")->isEnabled());
  }

  void f1OpensTheTeachersHelp() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    QApplication::setActiveWindow(&w);
    // Qt gives a window's shortcuts only to the active window, so the key is not sent before the
    // window has become active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(w.Help() && w.Help()->isVisible());
    QCOMPARE(w.Help()->windowTitle(), QStringLiteral("Справка — Проверка работ"));
    QVERIFY(w.Help()->Browser()->toPlainText().contains("Moodle XML"));
  }

  // Two steps work on an opened class and stay disabled without one; opening answers and handing
  // out variants need none.
  void stepsWaitForAClass() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(!Step(w, "Отчёты…")->isEnabled());
    QVERIFY(!Step(w, "Сохранить сводку…")->isEnabled());
    QVERIFY(Step(w, "Открыть ответы…")->isEnabled());
    QVERIFY(Step(w, "Раздать варианты…")->isEnabled());
  }

  // The values are picked so that sorting them as text would fail: "10" would come between "1" and
  // "2", and "10.41256667" before "3.156".
  void sortsNumbersAsNumbers_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("variants up") << int(ClassTable::kVariant) << Qt::AscendingOrder
                                 << QStringList({"1", "2", "3", "4", "5", "10"});
    QTest::newRow("variants down") << int(ClassTable::kVariant) << Qt::DescendingOrder
                                   << QStringList({"10", "5", "4", "3", "2", "1"});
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

  void sortsByVerdict() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(classFile_));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A click on the header, as a teacher sorts.
    QHeaderView* header = w.Table()->horizontalHeader();
    // Mouse events of a header go to its viewport. The point lies 5 pixels inside the verdict
    // column and halfway down the header, wherever the column stands.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(ClassTable::kVerdict) + 5, header->height() / 2));
    const QStringList verdicts = Column(w, ClassTable::kVerdict);
    // Sorting may only move rows: four right answers before, four after.
    QCOMPARE(verdicts.count("верно"), 4);
    QVERIFY(verdicts.first() == verdicts.at(3) || verdicts.last() == verdicts.at(2));
    QCOMPARE(Column(w, ClassTable::kStudent).size(), 6);
  }

  void doubleClickOpensTheVariantInTheMainWindow() {
    ShownForm form;
    QVERIFY(form.Open());
    // This field and the grid cell below are filled only so that the checks at the end can see
    // them emptied.
    form->Edit11->setText("1,5");
    form->StringGrid1->SetCell(1, 1, "7");
    int opened = 0;
    // Stands in for the main window's side: counts the calls and passes the entries on to the
    // form.
    TeacherWindow w([&](const rgr::EntryTexts& entries) {
      ++opened;
      form->ShowEntries(entries);
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.OpenAnswers(classFile_));
    w.Table()->sortByColumn(ClassTable::kVariant, Qt::DescendingOrder);  // the row under the click is the 10th variant
    // Taken after the sort, as the rectangle belongs to the row's place on screen. Row 0 now holds
    // variant 10, while the file's first line is variant 1, so a window that ignored the sorting
    // would open the wrong entries.
    const QRect cell = w.Table()->visualRect(w.Table()->model()->index(0, ClassTable::kStudent));
    QTest::mouseClick(w.Table()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w.Table()->viewport(), Qt::LeftButton, {}, cell.center());
    // One call for the click and the double click together.
    QCOMPARE(opened, 1);
    // Its entries in the window's own decimal mark, the rest cleared, nothing run.
    const QStringList entries{"1,4", "2,9", "0,01", "16", "-1", "0,25", "12", "0,1", "1,1", "0,5"};
    const QLineEdit* fields[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5,
                                 form->Edit6, form->Edit7, form->Edit8, form->Edit9, form->Edit10};
    // entries[i] belongs to Edit(i+1), in the order of the file's columns from C to Da. The file's
    // 1.4 must arrive as "1,4" in Edit1, and its 0.5 as "0,5" in Edit10.
    for (int i = 0; i < 10; ++i) QCOMPARE(fields[i]->text(), entries[i]);
    QCOMPARE(form->Edit11->text(), QString());
    QCOMPARE(form->StringGrid1->Cell(1, 1), QString());
    QVERIFY(!form.Views().LastRun());
  }

  void handOutShowsTheVariantsOfTheSeed() {
    rgr::HandOutDialog dialog(nullptr);
    QVERIFY(!dialog.Seed()->text().isEmpty());  // a seed is always shown
    dialog.Count()->setValue(5);
    dialog.Seed()->setText("7");
    // The same count, seed and decimal mark must give the same variants outside the dialog; the
    // comparisons below rest on this.
    const std::vector<rgr::EntryTexts> variants = rgr::MakeVariants(5, 7, u',');
    QVERIFY(dialog.Variants() == variants);
    QCOMPARE(dialog.Preview()->rowCount(), 5);
    // Rows count from 0 and variants from 1, so row 4 shows "5".
    QCOMPARE(dialog.Preview()->item(4, 0)->text(), QStringLiteral("5"));
    // Column 0 holds the variant's number, which moves every entry one column to the right.
    QCOMPARE(dialog.Preview()->item(0, 1 + rgr::kEps)->text(), QString::fromStdU16String(variants[0][rgr::kEps]));
    // Fewer are the first of them; more, made anew.
    dialog.Count()->setValue(3);
    QVERIFY(dialog.Variants() == rgr::MakeVariants(3, 7, u','));
    QCOMPARE(dialog.Preview()->rowCount(), 3);
    // Six is more than the five made at first, so cutting down an earlier list cannot give the
    // result.
    dialog.Count()->setValue(6);
    QVERIFY(dialog.Variants() == rgr::MakeVariants(6, 7, u','));
    dialog.Seed()->setText("8");
    QVERIFY(dialog.Variants() != variants);
    // Without a seed there is nothing to make: the preview empties and saving is barred.
    dialog.Seed()->setText("");
    QCOMPARE(dialog.Preview()->rowCount(), 0);
    QVERIFY(!dialog.SaveButton()->isEnabled());
  }

  void handOutSavesInTheChosenForm_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    // The first bytes tell the forms apart: a workbook is a zip archive and starts with PK, the
    // CSV has a UTF-8 byte order mark before its header, and the Moodle file opens with an XML
    // declaration.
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
    // One offered form for each data row; format is the index of the chosen one, from 0.
    QCOMPARE(chosen.offered.size(), 3);
    QVERIFY(chosen.suggestedName.contains(dialog.Seed()->text()));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QFile saved(dir_.filePath(name));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(start));
  }

  void summarySavedAsTheCommandLineWritesIt() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QVERIFY(w.OpenAnswers(classFile_));
    const ChosenSavePath chosen(dir_.filePath("Сводка.csv"), 1);
    w.SaveSummary();
    // The suggestion takes the class file's name without its .csv and offers a workbook, although
    // the path and form chosen here are those of a CSV.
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
    // Neither of the two levels exists yet, so writing the reports has to create both.
    const QString folder = dir_.filePath("Отчёты/101");
    // Lives to the end of the test, so it also fills in the dialog that the second WriteReports()
    // brings up.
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
    // The number is padded to two digits, and the point that ends the name is not doubled before
    // the extension: "Сидоров В." gives "В.pdf", not "В..pdf".
    QVERIFY(written.contains(QStringLiteral("03-Сидоров В.pdf")));
    // Each title page has the student's own name and the class's fields.
    QProcess text;
    // Needs pdftotext on the machine; without it waitForFinished() returns false and the test
    // fails. "-l 1" stops after the first page, and "-" sends the text to standard output.
    text.start("pdftotext", {"-l", "1", QDir(folder).filePath("03-Сидоров В.pdf"), "-"});
    QVERIFY(text.waitForFinished());
    const QString title = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* says : {"Сидоров В.", "Петрова И. И.", "Томск"}) QVERIFY2(title.contains(QString::fromUtf8(says)), says);
    // Again into the same folder: asked before anything is replaced.
    Answering<QMessageBox> replace([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    const QDateTime before = QFileInfo(QDir(folder).filePath(written.first())).lastModified();
    w.WriteReports();
    // One question for the whole class, not one for each of the six files.
    QCOMPARE(replace.shown, 1);
    // The answer was No, so the first report must keep the time it was last written.
    QCOMPARE(QFileInfo(QDir(folder).filePath(written.first())).lastModified(), before);
  }

  void errorsAreToldWithWhatToDo_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    // The rows break the file in different ways: no answer column, a header with no lines under
    // it, and the opening bytes of a zip archive under a .csv name. told is only a part of the
    // message.
    QTest::newRow("no answers") << QByteArray("Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n1;0;1;0.1;5;0;1;2;1;2;1\n")
                                << "Добавьте столбец «Ответ»";
    QTest::newRow("no variants") << QByteArray("Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\n") << "нет ни одного варианта";
    QTest::newRow("not a table") << QByteArray("PK\x03\x04 broken") << "Откройте таблицу класса";
  }
  void errorsAreToldWithWhatToDo() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    TeacherWindow w([](const rgr::EntryTexts&) {});
    const QString path = Write(dir_, "bad.csv", bytes);
    // Starts as true, so the false checked below can only have come from OpenAnswers().
    bool opened = true;
    const QString text = ErrorBoxDuring([&] { opened = w.OpenAnswers(path); });
    QVERIFY(!opened);
    QVERIFY2(text.contains(told), qPrintable(text));
    QVERIFY(!w.Checked());
  }

  void missingFileIsToldByName() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    const QString text = ErrorBoxDuring([&] { w.OpenAnswers(dir_.filePath("нет такого.csv")); });
    // The message names the file alone, without the folder it was looked for in.
    QVERIFY2(text.startsWith(QStringLiteral("Не удалось прочитать файл «нет такого.csv»: нет такого файла")), qPrintable(text));
  }

  void droppedFileIsOpened() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The drag and drop events keep only a pointer to the data, so it has to outlive both.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(classFile_)});
    const QPoint at = w.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    // Polls for the result, so the file may also be opened after the drop event has returned.
    QTRY_VERIFY(w.Checked() != nullptr);
    QCOMPARE(w.Tally()->text(), QStringLiteral("верно 4 из 6"));
  }

  void calledOffCheckKeepsTheClassShown() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    QVERIFY(w.OpenAnswers(classFile_));
    // Variants whose Eps is never met: every one runs its 26 passes.
    QByteArray slow("C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\n");
    // Eps is 0 and Km is 26 in these lines; 40 of them make 1040 passes, which gives the progress
    // dialog time to come up.
    for (int i = 0; i < 40; ++i) slow += "0;5;0;26;0;1;2;1;2;1;1\n";
    const QString path = Write(dir_, "slow.csv", slow);
    bool stepsHeld = false;
    Answering<QProgressDialog> cancel([&](QProgressDialog& progress) {
      // Noted here and checked after the call, since a failed QVERIFY inside the lambda would only
      // leave the lambda. The steps have to be looked at before the click, while the check is
      // still running.
      stepsHeld = !Step(w, "Открыть ответы…")->isEnabled() && !Step(w, "Раздать варианты…")->isEnabled();
      progress.findChild<QPushButton*>()->click();
    });
    QVERIFY(!w.OpenAnswers(path));
    QCOMPARE(cancel.shown, 1);
    QVERIFY(stepsHeld);
    QCOMPARE(w.Tally()->text(), QStringLiteral("верно 4 из 6"));
    // Six rows are those of the first class; the file called off had 40.
    QCOMPARE(w.Table()->model()->rowCount(), 6);
    // The steps held during the check are free again once it is called off.
    QVERIFY(Step(w, "Открыть ответы…")->isEnabled());
  }

 private:
  // One folder for all the tests, removed with the test object. Files stay from one test to the
  // next, so tests that must not meet each other's files use names of their own.
  QTemporaryDir dir_;
  QString classFile_;
};

QTEST_MAIN(TeacherWindowTest)
#include "TeacherWindowTest.moc"
