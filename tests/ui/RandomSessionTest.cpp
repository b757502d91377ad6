// Random user sessions on the real window: typing (numbers with either separator,
// garbage, very long and non-ASCII texts), the three buttons, Tab, Enter, Space and Esc,
// every box closed in every way, long runs cancelled at random moments, zoom and scroll
// in the chart, selecting and copying cells, resizing, the window of the passes (Ctrl+I),
// reports saved (Ctrl+S) or their file dialog cancelled, and closing the window mid-run,
// which ends a session. After every action the window must keep its promises.
//
// Seeded and repeatable in its choices: the seed is printed, and RGR_SEED replays it.
// RGR_SESSION_SECONDS bounds the time (60 by default) and RGR_SESSION_ACTIONS the
// number of actions (no bound by default).
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <random>

#include "ChosenSavePath.h"
#include "ShownForm.h"
#include "WindowState.h"
#include "computation/Errors.h"
#include "platform/DecimalSeparator.h"
#include "platform/LocaleNumberTexts.h"
#include "ui/Application.h"
#include "ui/chart/Chart.h"
#include "ui/grid/StringGrid.h"
#include "ui/MessageBox.h"
#include "ui/passes/PassesWindow.h"
#include "ui/views/TitleBlockDialog.h"

namespace {

constexpr qint64 kPatienceMs = 15000;

long long EnvNumber(const char* name, long long otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoll(value) : otherwise;
}

}  // namespace

class RandomSessionTest : public QObject {
  Q_OBJECT

  ShownForm form_;
  std::mt19937_64 random_;
  unsigned long long seed_ = 0;
  long long actions_ = 0;
  QString failure_;
  QTemporaryDir reports_;
  int saved_ = 0;  // reports written

  // What the box watcher saw since it was last reset.
  int mostModal_ = 0;
  QStringList boxes_;        // texts of the message and error boxes, in order
  bool cancelSent_ = false;  // the progress dialog was cancelled, or the window closed mid-run
  qint64 cancelAt_ = -1;     // when a long run is to be cancelled (ms since it began), or -1
  bool closeInstead_ = false;
  QElapsedTimer runClock_;

  int Pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random_)); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }

  QList<QLineEdit*> Fields() const {
    return {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5, form_->Edit6,
            form_->Edit7, form_->Edit8, form_->Edit9, form_->Edit10, form_->Edit11};
  }

  WindowState Snapshot() const { return WindowState::Of(*form_.get()); }

  void Fail(const QString& what) {
    if (failure_.isEmpty())
      failure_ = QStringLiteral("seed %1, action %2: %3").arg(seed_).arg(actions_).arg(what);
  }

  // --- texts a user types -------------------------------------------------------------

  QString Number(double v) {
    QString text = QString::number(v, 'g', 1 + Pick(16));
    if (Chance(0.5)) text.replace(u'.', rgr::DecimalSeparator());
    if (Chance(0.1)) text = " " + text + " ";
    return text;
  }
  QString Garbage() {
    static const QStringList kinds{"abc", "1,2,3", "1..2", "--1", "1e", "1e99999", "0x10", "∞", "NaN", "+",
                                   "１２３", "١٢٣", "пять", "1 000", "\t1", "😀", QString(QChar(0xD800)), "1e-400"};
    return kinds[Pick(int(kinds.size()))];
  }
  QString AnyText() {
    switch (Pick(7)) {
      case 0: return Number(Uniform(-5, 5));
      case 1: return QString::number(Pick(40) - 5);
      case 2: return Garbage();
      case 3: return QString(1000 + Pick(20000), QChar(u"7,äЖ😀"[Pick(5)]));
      case 4: return QString();
      case 5: return Number(std::pow(10.0, Uniform(-320, 310)) * (Chance(0.5) ? 1 : -1));
      default: return QStringLiteral("интеграл ∫ x² dx");
    }
  }

  // Ten entries that make a run: a short one mostly, now and then one long enough for
  // the progress dialog.
  void TypeARun(bool longRun) {
    const int Km = longRun ? 23 + Pick(2) : 1 + Pick(16);
    const double C = Uniform(-3, 3);
    const QStringList texts{Number(C),
                            Number(C + Uniform(-2, 4)),
                            longRun ? "0" : Number(std::pow(10.0, -Pick(12))),
                            QString::number(Km),
                            Number(Uniform(-2, 3)),
                            Number(Uniform(-1, 1)),
                            QString::number(Pick(24)),
                            Number(Uniform(-3, 3)),
                            Number(Uniform(-3, 3)),
                            Number(Uniform(-1, 1))};
    const QList<QLineEdit*> fields = Fields();
    for (int i = 0; i < 10; ++i) fields[i]->setText(texts[i]);
  }

  // --- the box watcher ----------------------------------------------------------------

  // Runs every few milliseconds, in whatever event loop is running: counts the modal
  // boxes, closes each in a random way, and cancels or closes a long run when its time
  // has come.
  void Watch() {
    int modal = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->isModal()) ++modal;
    mostModal_ = std::max(mostModal_, modal);

    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QWidget* active = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(active)) {
      boxes_ << box->text();
      CloseBox(box, box->button(QMessageBox::Ok));
    } else if (auto* box = dynamic_cast<rgr::MessageBox*>(active)) {
      boxes_ << box->Text();
      CloseBox(box, box->findChild<QPushButton*>());
    } else if (auto* title = dynamic_cast<rgr::TitleBlockDialog*>(active)) {
      QTest::keyClick(title, Qt::Key_Return);  // the report's title page, as last filled in
    } else if (auto* dialog = qobject_cast<QFileDialog*>(active)) {
      dialog->reject();
    }

    if (cancelAt_ >= 0 && runClock_.isValid() && runClock_.elapsed() >= cancelAt_) {
      QProgressDialog* progress = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) progress = p;
      if (closeInstead_) {
        cancelAt_ = -1;
        cancelSent_ = true;
        form_->close();
      } else if (progress) {
        cancelAt_ = -1;
        cancelSent_ = true;
        switch (Pick(3)) {
          case 0: progress->findChild<QPushButton*>()->click(); break;
          case 1: QTest::keyClick(progress, Qt::Key_Escape); break;
          default: progress->close();
        }
      }
    }
  }

  void CloseBox(QDialog* box, QAbstractButton* ok) {
    switch (Pick(5)) {
      case 0: ok->click(); break;
      case 1: QTest::keyClick(box, Qt::Key_Return); break;
      case 2: QTest::keyClick(box, Qt::Key_Escape); break;
      case 3: QTest::keyClick(ok, Qt::Key_Space); break;
      default: box->close();
    }
  }

  // --- invariants ---------------------------------------------------------------------

  bool IsNumberText(const QString& text) const {
    try {
      rgr::qt::ParseReal(text);
      return true;
    } catch (const rgr::Error&) {
      return false;
    }
  }

  void CheckGridAndChart() {
    static const QRegularExpression header(QStringLiteral(R"(^[AX]\[(\d+)\]=(.*)$)"));
    for (int c = 0; c < 20; ++c)
      for (int r = 0; r < 20; ++r) {
        const QString cell = form_->StringGrid1->Cell(c, r);
        if (cell.isEmpty() || cell == "Err" || cell == "X/A" || IsNumberText(cell)) continue;
        const QRegularExpressionMatch m = header.match(cell);
        if (!m.hasMatch() || !IsNumberText(m.captured(2))) Fail("grid cell " + cell);
      }
    for (int i = 0; i < 4; ++i)
      if (form_->Chart1->SeriesAt(i).Xs().size() > 20) Fail("a series holds more than 20 points");
  }

  void CheckResponsive() {
    bool ran = false;
    QTimer::singleShot(0, form_.get(), [&] { ran = true; });
    if (!QTest::qWaitFor([&] { return ran; }, 5000)) Fail("no longer responsive");
  }

  // --- actions ------------------------------------------------------------------------

  // Key presses carrying the text, a character (or a surrogate pair, or a lone half)
  // at a time, as a keyboard or an input method delivers it.
  static void Type(QWidget* field, const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
      const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
      QApplication::sendEvent(field, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
      QApplication::sendEvent(field, &release);
      i += n;
    }
  }

  void Run(bool longRun, bool closeMidRun) {
    if (longRun || Chance(0.7)) TypeARun(longRun);
    const WindowState before = Snapshot();
    boxes_.clear();
    cancelSent_ = false;
    closeInstead_ = closeMidRun;
    // Any other run is waited for, up to a user's patience: Km typed up to 34 can make it
    // last minutes under the sanitizers.
    cancelAt_ = longRun ? qint64(Uniform(100, 2500)) : kPatienceMs;
    runClock_.start();
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    runClock_.invalidate();
    cancelAt_ = -1;
    if (!form_->isVisible()) return;
    if (cancelSent_ && boxes_.isEmpty()) {
      if (Snapshot() != before) Fail("a cancelled run changed the window");
      return;
    }
    const QString integral = form_->Edit11->text();
    const bool found = !boxes_.isEmpty() && boxes_.front().startsWith("Интеграл найден за ");
    if ((found || integral != before.integral) && !IsNumberText(integral))
      Fail("after a run the integral field holds " + integral.left(40));
  }

  // Ctrl+I and Ctrl+S show and save the last run; the window stays as it was. The user
  // comes back to the window first, closing a context menu left open (it would take the
  // keys), and to it after a look at the passes.
  void PressShortcut(Qt::Key key) {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::setActiveWindow(form_.get());
    QTest::qWaitForWindowActive(form_.get(), 1000);
    const WindowState before = Snapshot();
    if (key == Qt::Key_I) {
      QTest::keyClick(form_.get(), key, Qt::ControlModifier);
      if (form_->isActiveWindow() && !(form_.Views().Passes() && form_.Views().Passes()->isVisible()))
        Fail("Ctrl+I showed no window of the passes");
      QApplication::setActiveWindow(form_.get());
    } else if (!form_.Views().SaveReportAction()->isEnabled()) {
      // Before a run has ended Ctrl+S only says there is no report yet.
    } else if (Chance(0.3)) {
      QTest::keyClick(form_.get(), key, Qt::ControlModifier);  // the file dialog, which the watcher cancels
    } else {
      const bool odt = Chance(0.5);
      const QString path = reports_.filePath(QStringLiteral("report-%1.%2").arg(actions_).arg(odt ? "odt" : "pdf"));
      ChosenSavePath chosen(path, odt ? 1 : 0);
      QTest::keyClick(form_.get(), key, Qt::ControlModifier);
      if (chosen.asked && QFileInfo(path).size() == 0) Fail("Ctrl+S saved no report");
      saved_ += chosen.asked;
    }
    if (Snapshot() != before) Fail(QStringLiteral("Ctrl+%1 changed the window").arg(QChar(key)));
  }

  void Act() {
    QLineEdit* field = Fields()[Pick(11)];
    const int roll = Pick(100);
    if (roll < 30) {
      field->setFocus();
      field->selectAll();
      const QString text = AnyText();
      if (text.size() < 40) Type(field, text);
      else field->setText(text);  // pasted
    } else if (roll < 50) {
      Run(false, false);
    } else if (roll < 52) {
      Run(true, false);  // long enough for the progress dialog, cancelled at a random moment
    } else if (roll < 60) {
      QTest::mouseClick(form_->Button1, Qt::LeftButton);
      for (QLineEdit* e : Fields())
        if (!e->text().isEmpty()) Fail("Clear left a field with text");
      for (const QString& c : Snapshot().cells)
        if (!c.isEmpty()) Fail("Clear left a cell with text");
      for (int i = 0; i < 4; ++i)
        if (!form_->Chart1->SeriesAt(i).Xs().isEmpty()) Fail("Clear left points in a series");
    } else if (roll < 70) {
      static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
      QWidget* focus = QApplication::focusWidget();
      // Enter or Space on a button presses it: a run, a Clear or the end of the session.
      QTest::keyClick(focus ? focus : form_.get(), keys[Pick(5)]);
    } else if (roll < 80) {
      QWidget* surface = form_->Chart1->Surface();
      const QPoint from(Pick(surface->width()), Pick(surface->height()));
      const QPoint to = Chance(0.2) ? from : QPoint(Pick(surface->width()), Pick(surface->height()));
      const Qt::MouseButton button = Chance(0.5) ? Qt::LeftButton : Qt::RightButton;
      QTest::mousePress(surface, button, {}, from);
      QTest::mouseMove(surface, (from + to) / 2);
      QTest::mouseMove(surface, to);
      QTest::mouseRelease(surface, button, {}, to);
    } else if (roll < 87) {
      QTableView* body = form_->StringGrid1->Body();
      const QAbstractItemModel* model = body->model();
      const int r = Pick(19), c = Pick(19);
      body->selectionModel()->select(
          QItemSelection(model->index(r, c), model->index(std::min(18, r + Pick(5)), std::min(18, c + Pick(5)))),
          QItemSelectionModel::ClearAndSelect);
      body->setFocus();
      QTest::keyClick(body, Qt::Key_C, Qt::ControlModifier);
    } else if (roll < 92) {
      form_->resize(100 + Pick(900), 100 + Pick(900));
    } else if (roll < 93) {
      if (Chance(0.3)) Run(true, true);  // closing the window mid-run ends the session
    } else if (roll < 94) {
      if (Chance(0.3)) QTest::mouseClick(form_->Button3, Qt::LeftButton);  // Close
    } else if (roll < 98) {
      PressShortcut(Chance(0.5) ? Qt::Key_I : Qt::Key_S);
    } else {
      QTest::mouseClick(field, Qt::LeftButton);
    }
  }

 private slots:
  void initTestCase() {
    seed_ = static_cast<unsigned long long>(EnvNumber("RGR_SEED", std::random_device{}()));
    random_.seed(seed_);
    qInfo("random sessions with seed %llu (RGR_SEED=%llu replays them)", seed_, seed_);
  }

  void randomSessions() {
    const qint64 seconds = EnvNumber("RGR_SESSION_SECONDS", 60);
    const long long limit = EnvNumber("RGR_SESSION_ACTIONS", -1);
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, &RandomSessionTest::Watch);
    watcher.start(5);
    QElapsedTimer clock;
    clock.start();
    int sessions = 0;
    while (clock.elapsed() < seconds * 1000 && (limit < 0 || actions_ < limit) && failure_.isEmpty()) {
      QVERIFY(form_.Open());
      ++sessions;
      mostModal_ = 0;
      while (form_->isVisible() && clock.elapsed() < seconds * 1000 && (limit < 0 || actions_ < limit) &&
             failure_.isEmpty()) {
        ++actions_;
        Act();
        if (mostModal_ > 1) Fail(QStringLiteral("%1 modal boxes open at once").arg(mostModal_));
        if (!form_->isVisible()) break;
        CheckGridAndChart();
        CheckResponsive();
      }
      form_.Close();
    }
    qInfo("%lld actions in %d sessions, %d reports saved", actions_, sessions, saved_);
    QVERIFY2(failure_.isEmpty(), qPrintable(failure_));
  }
};

int main(int argc, char* argv[]) {
  // Qt Test stops a test function after five minutes unless told otherwise; a soak
  // runs longer.
  if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((EnvNumber("RGR_SESSION_SECONDS", 60) + 300) * 1000));
  rgr::Application application(argc, argv);
  RandomSessionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "RandomSessionTest.moc"
