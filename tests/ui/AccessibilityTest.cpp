// What a screen reader reads of the main window through Qt's accessibility interface
// (its events are heard only with a screen reader on a real display: orca-speech.py):
// no caret move of an entry before its focus, the grid as one table with the headers it
// shows and its current cell reported as Tab reaches it, the chart described and reached
// from the grid's menu by keyboard, a cancelled run's notification, the pictures and
// labels named.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "ShownForm.h"
#include "ui/Announcement.h"
#include "ui/Application.h"
#include "ui/chart/Chart.h"
#include "ui/grid/StringGrid.h"
#include "ui/help/HelpWindow.h"
#include "ui/settings/TitleBlockSettings.h"
#include "ui/views/TitleBlockDialog.h"
#include "ui/Unit1.h"

namespace {

// Every accessible object under `root`, depth first.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(root);
  if (root->role() == QAccessible::Table) return;  // its cells are read through the table
  for (int i = 0; i < root->childCount(); ++i)
    if (QAccessibleInterface* child = root->child(i)) Walk(child, visit);
}

// The focus events Qt gives a screen reader while alive: what each names, the table's
// child index (-1 for the object itself) and that child's text.
class FocusReports {
 public:
  struct Report {
    QObject* object;
    int child;
    QString name;
  };

  // Qt passes on no event while no screen reader is there, unless its platform is
  // told one is, as Qt's own tests do.
  FocusReports() : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
    reports_ = &reports;
    wasActive_ = platform_->isActive();
    platform_->setActive(true);
    previous_ = QAccessible::installUpdateHandler(&Record);
  }
  ~FocusReports() {
    QAccessible::installUpdateHandler(previous_);
    platform_->setActive(wasActive_);
    reports_ = nullptr;
  }

  QList<Report> reports;

 private:
  static void Record(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Focus) return;
    QAccessibleInterface* reported = event->accessibleInterface();
    reports_->append({event->object(), event->child(), reported ? reported->text(QAccessible::Name) : QString()});
  }

  static inline QList<Report>* reports_ = nullptr;
  QPlatformAccessibility* platform_;
  bool wasActive_;
  QAccessible::UpdateHandler previous_;
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  ShownForm form_;

 private slots:
  void init() {
    QVERIFY(form_.Open());
  }
  void cleanup() { form_.Close(); }

  // Orca takes a caret move before the focus as the focus itself and says nothing of
  // the field. Qt's line control reports its caret with the signal: an empty entry
  // reached by Tab for the first time must report none.
  void anEmptyEntryReportsNoCaretMoveAsTabReachesIt() {
    QVERIFY(form_->Edit1->hasFocus());
    for (QLineEdit* next : {form_->Edit2, form_->Edit3}) {
      QSignalSpy moved(next, &QLineEdit::cursorPositionChanged);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY(next->hasFocus());
      QVERIFY2(moved.isEmpty(), qPrintable(next->objectName()));
    }
  }

  void theGridIsOneTableWithTheHeadersItShows() {
    rgr::StringGrid& grid = *form_->StringGrid1;
    grid.SetCell(2, 0, "A[2]=1,5");
    grid.SetCell(0, 3, "X[3]=1,5");
    grid.SetCell(2, 3, "0,689152");
    int tables = 0;
    Walk(QAccessible::queryAccessibleInterface(&grid), [&](QAccessibleInterface* i) {
      tables += i->role() == QAccessible::Table;
    });
    QCOMPARE(tables, 1);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid.Body());
    QCOMPARE(table->text(QAccessible::Name), QString("Таблица значений функции:"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 19);
    QCOMPARE(cells->columnCount(), 19);
    QAccessibleTableCellInterface* cell = cells->cellAt(2, 1)->tableCellInterface();
    QCOMPARE(cells->cellAt(2, 1)->text(QAccessible::Name), QString("0,689152"));
    // Qt makes a header cell anew for each question and leaves it to the asker, who gives
    // it to Qt's cache (as the AT-SPI bridge does) to be deleted with the grid.
    const auto header = [](const QList<QAccessibleInterface*>& cells) {
      QAccessible::registerAccessibleInterface(cells.value(0));
      return cells.value(0)->text(QAccessible::Name);
    };
    QCOMPARE(header(cell->columnHeaderCells()), QString("A[2]=1,5"));
    QCOMPARE(header(cell->rowHeaderCells()), QString("X[3]=1,5"));

    // The index the arrows' focus reports names the cell moved to: Qt's own numbering
    // of a table's children, with its header row and column.
    QCOMPARE(table->child((2 + 1) * (19 + 1) + 1 + 1)->text(QAccessible::Name), QString("0,689152"));
  }

  // Qt reports a cell focused only when the current cell moves; Tab onto the grid must
  // report the one it is on after the table itself, or Orca names the table alone.
  void tabOntoTheGridReportsItsCurrentCell_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("the first cell, as the window opens") << 0 << 0;
    QTest::newRow("a cell the arrows moved to") << 2 << 1;
  }
  void tabOntoTheGridReportsItsCurrentCell() {
    QFETCH(int, row);
    QFETCH(int, column);
    rgr::StringGrid& grid = *form_->StringGrid1;
    grid.SetCell(1, 1, "-0,349038");
    grid.SetCell(2, 3, "0,689152");
    QTableView* body = grid.Body();
    body->setCurrentIndex(body->model()->index(row, column));
    form_->Button3->setFocus();
    const QString value = grid.Cell(column + 1, row + 1);

    FocusReports focus;
    QTest::keyClick(form_->Button3, Qt::Key_Tab);
    QVERIFY(body->hasFocus());
    QTRY_VERIFY(!focus.reports.isEmpty() && focus.reports.back().child >= 0);
    const FocusReports::Report table = focus.reports.front(), cell = focus.reports.back();
    QCOMPARE(table.object, body);
    QCOMPARE(table.child, -1);
    QCOMPARE(cell.object, body);
    QCOMPARE(cell.name, value);
    // The index names the cell in Qt's numbering, as the arrows' reports do.
    QCOMPARE(cell.child, (row + 1) * (19 + 1) + column + 1);
    QCOMPARE(body->currentIndex(), body->model()->index(row, column));
  }

  // The report waits for the focus change to end: a focus gone by then reports nothing.
  void aFocusThatPassesOnReportsNoCell() {
    QTableView* body = form_->StringGrid1->Body();
    form_->Button3->setFocus();
    FocusReports focus;
    body->setFocus(Qt::TabFocusReason);
    form_->Button3->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(focus.reports.size(), 2);
    for (const FocusReports::Report& report : focus.reports) QCOMPARE(report.child, -1);
  }

  void theChartIsDescribedAndReachedFromTheGridsMenu() {
    rgr::Chart& chart = *form_->Chart1;
    QCOMPARE(chart.accessibleDescription(), QString("График функции: кривых нет"));
    chart.SeriesAt(0).SetTitle("A[1]=1");
    for (const auto& [x, y] : {std::pair{0.5, 3.0}, {1.0, -2.5}, {1.5, 0.0}}) chart.SeriesAt(0).AddXY(x, y);
    chart.SeriesAt(1).SetTitle("A[2]=1,5");
    chart.SeriesAt(1).AddXY(-1, 7);  // one point: the same low and high
    const QString described = chart.accessibleDescription();
    QVERIFY2(described.startsWith("График функции: A[1]=1: x от 0") && described.contains("; A[2]=1,5: x от "), qPrintable(described));
    QCOMPARE(described.count(" от "), 4);
    QCOMPARE(QAccessible::queryAccessibleInterface(&chart)->role(), QAccessible::Chart);

    // Shift+F10 on the grid opens its menu, which holds the chart's copy and save.
    QTableView* body = form_->StringGrid1->Body();
    body->setFocus();
    QStringList offered;
    QTimer::singleShot(0, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions()) offered << a->text();
        menu->close();
      }
    });
    QTest::keyClick(body, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY2(offered.contains("Копировать график") && offered.contains("Сохранить график как…") &&
                 offered.contains("Что на графике") && offered.contains("Копировать"),
             qPrintable(offered.join(", ")));
    QVERIFY(!chart.focusPolicy());
  }

  // Shown to a screen reader alone, as the window's notification; one at a time.
  void anAnnouncementIsTheWindowsNotification() {
    rgr::Announce(*form_.get(), "Вычисление отменено до конца первого прохода.");
    rgr::Announce(*form_.get(), "Вычисление отменено после прохода 3.");
    const QList<QObject*> notices = form_->findChildren<QObject*>("Announcement", Qt::FindDirectChildrenOnly);
    QCOMPARE(notices.size(), 1);
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(notices.front());
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QString("Вычисление отменено после прохода 3."));
    QCOMPARE(notice->parent()->object(), form_.get());
  }

  // Every named object of the window once: the two "Интеграл:" labels told apart, the
  // formula pictures named by their formulas.
  void noTwoObjectsOfTheWindowShareAName() {
    QStringList names;
    QSet<QObject*> seen;  // the scroll area reaches its content by two ways
    Walk(QAccessible::queryAccessibleInterface(form_.get()), [&](QAccessibleInterface* i) {
      const QString name = i->text(QAccessible::Name);
      if (!name.isEmpty() && i->object() != form_.get() && !seen.contains(i->object())) names << name;
      seen.insert(i->object());
    });
    // An entry and its label share its name: the label names the entry.
    QStringList labels;
    for (QLabel* label : form_->findChildren<QLabel*>())
      if (label->buddy()) labels << label->text();
    for (const QString& name : labels) names.removeOne(name);
    QStringList repeated;
    for (const QString& name : names)
      if (names.count(name) > 1 && !repeated.contains(name)) repeated << name;
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(" | ")));
    QVERIFY(form_->Image1->accessibleName().startsWith("I равно интегралу от C до D"));
    QVERIFY(form_->Image2->accessibleName().startsWith("y от x, a, b равно 4b минус e в степени a·x"));
  }

  // What Tab reaches in the title page's dialog is each a named control, no panel.
  void theTitlePagesTabOrderHasNoUnnamedPanel() {
    rgr::TitleBlockDialog dialog(form_.get(), rgr::TitleBlock{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList reached;
    QWidget* w = &dialog;
    do {
      w = w->nextInFocusChain();
      if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&dialog) || w->focusProxy()) continue;
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
      reached << i->text(QAccessible::Name);
      QVERIFY2(!i->text(QAccessible::Name).isEmpty() && i->role() != QAccessible::Grouping && i->role() != QAccessible::Pane,
               qPrintable(QString("%1 %2").arg(w->metaObject()->className()).arg(int(i->role()))));
    } while (w != &dialog);
    QVERIFY2(reached.contains("Далее…") && reached.contains("Отмена"), qPrintable(reached.join(", ")));
  }

  // The help's text as a screen reader reads it: no frame markers of Qt's text
  // document, and its powers and the integral's limits in words.
  void theHelpReadsAsText() {
    rgr::HelpWindow help(form_.get());
    for (const char* page : {"index", "entries", "stopping", "passes", "report", "teacher"}) {
      help.ShowPage(page);
      QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(help.Browser())->textInterface();
      QVERIFY(text);
      const QString read = text->text(0, text->characterCount());
      QVERIFY2(read.size() > 300, page);
      QVERIFY2(!read.contains(QChar(0xFDD0)) && !read.contains(QChar(0xFDD1)), page);
      QVERIFY2(!read.contains("2k") && !read.contains("230") && !read.contains("∫CD"), page);
    }
    help.ShowPage("index");
    QVERIFY(help.Browser()->toPlainText().contains("интеграл от C до D от x²"));
    QVERIFY(help.Browser()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  }
};

int main(int argc, char* argv[]) {
  rgr::Application application(argc, argv);
  AccessibilityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
