// What the teacher's window checks a class with, chosen there: the tolerance ("Проверка"
// → "Допуск…"), read as a number is typed, kept in the settings and applied at once to
// the class shown; and the sheet of a workbook that has several, offered in "Лист:"
// and read again when another is chosen.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "TeacherDriver.h"
#include "ToolOutput.h"
#include "platform/DecimalSeparator.h"
#include "ui/settings/ProgramSettings.h"
#include "ui/teacher/ClassTable.h"
#include "ui/teacher/TeacherWindow.h"
#include "ui/teacher/ToleranceDialog.h"

using rgr::ClassTable;
using rgr::ProgramSettings;
using rgr::TeacherWindow;

using namespace teacher_driver;

namespace {

const QString kKey = QStringLiteral("teacher/tolerance");

// kClass with Иванова's answer 1E-7 of itself away from the integral.
QByteArray NearClass() {
  QByteArray near(kClass);
  near.replace(";10.41256667\n", ";10.41256771\n");
  return near;
}

// The lines of kClass from `first` to `last` (from 1), under its header.
QByteArray ClassLines(int first, int last) {
  const QList<QByteArray> lines = QByteArray(kClass).split('\n');
  QByteArray part = lines[0] + '\n';
  for (int i = first; i <= last; ++i) part += lines[i] + '\n';
  return part;
}

// A workbook written by openpyxl: each argument after the path is "SHEET=LINES", the
// lines split at ";", numbers as numbers.
constexpr char kWriteBook[] = R"py(
import sys, openpyxl
book = openpyxl.Workbook()
book.remove(book.active)
def value(text):
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            pass
    return text or None
for sheet_text in sys.argv[2:]:
    name, _, lines = sheet_text.partition("=")
    sheet = book.create_sheet(name)
    for line in lines.splitlines():
        sheet.append([value(t) for t in line.split(";")])
book.save(sys.argv[1])
print("saved")
)py";

QString Book(const QTemporaryDir& dir, const QString& name, const QStringList& sheets) {
  const QString path = dir.filePath(name);
  const QString said = Output("/usr/bin/python3", QStringList{"-c", kWriteBook, path} + sheets);
  if (said != "saved\n") qWarning("%s", qPrintable(said));
  return path;
}

QString Sheet(const QString& name, const QByteArray& lines) { return name + '=' + QString::fromUtf8(lines); }

// Opens the class as a teacher does, failing on an error box rather than waiting for it.
bool Opens(TeacherWindow& w, const QString& path) {
  bool opened = false;
  const QString told = ErrorBoxDuring([&] { opened = w.OpenAnswers(path); });
  if (!told.isEmpty()) qWarning("%s", qPrintable(told));
  return opened;
}

// Sets the tolerance through the menu as a teacher does, typing `typed`.
void SetTolerance(TeacherWindow& w, const QString& typed) {
  Answering<rgr::ToleranceDialog> asked([&typed](rgr::ToleranceDialog& dialog) {
    dialog.Field()->setText(typed);
    dialog.OkButton()->click();
  });
  Step(w, "Допуск…")->trigger();
  if (asked.shown != 1) qFatal("no tolerance asked");
}

}  // namespace

class CheckChoicesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    rgr::ReadDecimalSeparator();
    ProgramSettings()->remove(kKey);
    QVERIFY(dir_.isValid());
  }

  void toleranceIsReadAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("scientific") << "1E-6" << true << 1e-6;
    QTest::newRow("small e") << "1e-6" << true << 1e-6;
    QTest::newRow("comma") << "0,000001" << true << 1e-6;
    QTest::newRow("point") << "0.000001" << true << 1e-6;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("minus zero") << "-0" << true << 0.0;
    QTest::newRow("the most") << "0,1" << true << 0.1;
    QTest::newRow("beyond the most") << "0,1000001" << false << 0.0;
    QTest::newRow("negative") << "-1E-6" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("words") << "немного" << false << 0.0;
  }
  void toleranceIsReadAsTyped() {
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(double, tolerance);
    rgr::ToleranceDialog dialog(nullptr, 0);
    QCOMPARE(dialog.Field()->text(), QStringLiteral("0"));
    dialog.Field()->setText(typed);
    QCOMPARE(dialog.OkButton()->isEnabled(), taken);
    QCOMPARE(dialog.Chosen().has_value(), taken);
    if (!taken) return;
    QCOMPARE(*dialog.Chosen(), tolerance);
    QVERIFY(!std::signbit(*dialog.Chosen()));
  }

  void storedToleranceThatDoesNotFitIsNone_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("read");
    QTest::newRow("kept") << QVariant(1e-6) << 1e-6;
    QTest::newRow("beyond the most") << QVariant(0.5) << 0.0;
    QTest::newRow("negative") << QVariant(-1e-6) << 0.0;
    QTest::newRow("words") << QVariant("немного") << 0.0;
  }
  void storedToleranceThatDoesNotFitIsNone() {
    QFETCH(QVariant, stored);
    QFETCH(double, read);
    ProgramSettings()->setValue(kKey, stored);
    QCOMPARE(rgr::StoredTolerance(), read);
  }

  void toleranceIsKeptAndChecksTheClassAgain() {
    const QString path = Write(dir_, "near.csv", NearClass());
    TeacherWindow w([](const rgr::EntryTexts&) {});
    QAction* tolerance = Step(w, "Допуск…");
    // The menu the reasons name.
    bool named = false;
    for (QAction* menu : w.menuBar()->actions())
      named |= menu->menu()->actions().contains(tolerance) && menu->menu()->title().remove(u'&') == "Проверка";
    QVERIFY(named);
    QVERIFY(w.OpenAnswers(path));
    QCOMPARE(Cell(w, 0, ClassTable::kVerdict), QStringLiteral("неверно"));
    QVERIFY2(Cell(w, 0, ClassTable::kReason).contains("(меню «Проверка» → «Допуск…»)"),
             qPrintable(Cell(w, 0, ClassTable::kReason)));
    SetTolerance(w, "1E-6");
    // The same file checked again at once, the tolerance told with the tally.
    QCOMPARE(Cell(w, 0, ClassTable::kVerdict), QStringLiteral("верно"));
    QVERIFY2(Cell(w, 0, ClassTable::kReason).startsWith("относительная разница 9"),
             qPrintable(Cell(w, 0, ClassTable::kReason)));
    QCOMPARE(w.Tally()->text(), QStringLiteral("верно 4 из 6 (допуск 1E-6)"));
    QCOMPARE(ProgramSettings()->value(kKey).toDouble(), 1e-6);
    // Kept for the next window, whose dialog offers it.
    TeacherWindow next([](const rgr::EntryTexts&) {});
    QVERIFY(next.OpenAnswers(path));
    QCOMPARE(Cell(next, 0, ClassTable::kVerdict), QStringLiteral("верно"));
    {
      QString shown;
      Answering<rgr::ToleranceDialog> offered([&shown](rgr::ToleranceDialog& dialog) {
        shown = dialog.Field()->text();
        dialog.reject();
      });
      Step(next, "Допуск…")->trigger();
      QCOMPARE(offered.shown, 1);
      QCOMPARE(shown, QStringLiteral("1E-6"));
    }
    QCOMPARE(ProgramSettings()->value(kKey).toDouble(), 1e-6);  // a cancel keeps it
    // Back to the shown digits.
    SetTolerance(next, "0");
    QCOMPARE(Cell(next, 0, ClassTable::kVerdict), QStringLiteral("неверно"));
    QCOMPARE(next.Tally()->text(), QStringLiteral("верно 3 из 6"));
  }

  void toleranceSetBeforeAClassIsOpened() {
    TeacherWindow w([](const rgr::EntryTexts&) {});
    SetTolerance(w, "1e-6");
    QVERIFY(!w.Checked());
    QVERIFY(w.OpenAnswers(Write(dir_, "near.csv", NearClass())));
    QCOMPARE(Cell(w, 0, ClassTable::kVerdict), QStringLiteral("верно"));
  }

  void sheetsOfAWorkbookAreOffered() {
    const QString path = Book(dir_, "two groups.xlsx",
                              {Sheet("Группа 1", ClassLines(1, 3)), Sheet("Группа 2", ClassLines(4, 6))});
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    QVERIFY(Opens(w, path));
    QCOMPARE(Column(w, ClassTable::kStudent), QStringList({"Иванова А.", "Петров Б.", "Сидоров В."}));
    QComboBox* sheet = w.Sheet();
    QVERIFY(sheet->isVisibleTo(&w));
    QCOMPARE(sheet->count(), 2);
    QCOMPARE(sheet->currentText(), QStringLiteral("Группа 1"));
    QVERIFY(!sheet->accessibleName().isEmpty());
    // Chosen from the keyboard, as a teacher would.
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_Down);
    QCOMPARE(Column(w, ClassTable::kStudent), QStringList({"Кузнецова Г.", "Смирнов Д.", "Попова Е."}));
    QCOMPARE(sheet->currentText(), QStringLiteral("Группа 2"));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Открыт «two groups.xlsx», лист «Группа 2», вариантов: 3"));
    // A new tolerance checks the sheet shown.
    SetTolerance(w, "1E-6");
    QCOMPARE(Column(w, ClassTable::kStudent), QStringList({"Кузнецова Г.", "Смирнов Д.", "Попова Е."}));
    QCOMPARE(sheet->currentText(), QStringLiteral("Группа 2"));
  }

  void classOnTheSecondSheetIsFound() {
    const QString path =
        Book(dir_, "titled.xlsx", {Sheet("Титул", "Группа 101, весенний семестр\n"), Sheet("Класс", kClass)});
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    QVERIFY(Opens(w, path));
    QCOMPARE(w.Tally()->text(), QStringLiteral("верно 4 из 6"));
    QVERIFY(w.Sheet()->isVisibleTo(&w));
    QCOMPARE(w.Sheet()->currentText(), QStringLiteral("Класс"));
  }

  void oneSheetOrATextOffersNoChoice_data() {
    QTest::addColumn<bool>("book");
    QTest::newRow("one sheet") << true;
    QTest::newRow("text") << false;
  }
  void oneSheetOrATextOffersNoChoice() {
    QFETCH(bool, book);
    const QString path = book ? Book(dir_, "one.xlsx", {Sheet("Класс", kClass)}) : Write(dir_, "class.csv", kClass);
    TeacherWindow w([](const rgr::EntryTexts&) {});
    w.show();
    // After a book of several, which showed the choice.
    QVERIFY(Opens(w, Book(dir_, "two.xlsx", {Sheet("А", kClass), Sheet("Б", kClass)})));
    QVERIFY(Opens(w, path));
    QCOMPARE(w.Tally()->text(), QStringLiteral("верно 4 из 6"));
    QVERIFY(!w.Sheet()->isVisibleTo(&w));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Открыт «%1», вариантов: 6").arg(QFileInfo(path).fileName()));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(CheckChoicesTest)
#include "CheckChoicesTest.moc"
