// The window as a user meets it: layout, keyboard, Clear, Close and the error box.
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTemporaryFile>
#include <QTimer>
#include <memory>

#include "ShownForm.h"
#include "computation/Errors.h"
#include "platform/ApplicationTitle.h"
#include "platform/Pictures.h"
#include "run/RunCommand.h"
#include "ui/Application.h"
#include "ui/chart/Chart.h"
#include "ui/handlers/Handler.h"
#include "ui/grid/StringGrid.h"
#include "ui/Unit1.h"

using rgr::Application;

// Drives the main window with keys, clicks and direct calls, then reads the widgets back to see
// what changed. Qt Test calls init() and cleanup() around every test, and around every row of a
// test with a _data() function, so the window is opened and closed again for each. Tests of Clear
// load the window with Fill() and check it with ExpectCleared(). Slots run in the order they are
// declared, which matters for the last one, as it ends the application's event loop.
class FormTest : public QObject {
  Q_OBJECT

 private:
  // The holder lasts for the whole run; the window is reached through it with -> and only between
  // init() and cleanup().
  ShownForm form_;

  // Searches the whole widget tree by object name and gives null when nothing has that name.
  QWidget* Control(const QString& name) const { return form_->findChild<QWidget*>(name); }
  QList<QLineEdit*> Fields() const {
    return {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4,  form_->Edit5, form_->Edit6,
            form_->Edit7, form_->Edit8, form_->Edit9, form_->Edit10, form_->Edit11};
  }
  // The name of the control that has the focus (the grid's scrolling part counts as the grid).
  static QString Focused() {
    // The focus can sit on an inner part with no object name, so the walk goes up to the nearest
    // named parent. With no focus at all the result is an empty string.
    QWidget* w = QApplication::focusWidget();
    while (w && w->objectName().isEmpty()) w = w->parentWidget();
    return w ? w->objectName() : QString();
  }
  // Leaves something for Clear to remove in every field, cell and series. The cell loops run to 20
  // inclusive, one index further than ExpectCleared() reads.
  void Fill() {
    for (QLineEdit* edit : Fields()) edit->setText("12,5");
    for (int c = 0; c <= 20; ++c)
      for (int r = 0; r <= 20; ++r) form_->StringGrid1->SetCell(c, r, "x");
    for (int i = 0; i < 4; ++i) {
      form_->Chart1->SeriesAt(i).SetTitle(QString("A[%1]").arg(i + 1));
      form_->Chart1->SeriesAt(i).AddXY(i, i);
    }
  }
  // Needs Fill() first, since it expects the titles A[1] to A[4] to have outlived the points. A
  // failed check returns from this helper only: the test counts as failed, but its caller goes on.
  void ExpectCleared() {
    for (QLineEdit* edit : Fields()) QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    for (int c = 0; c < 20; ++c)
      for (int r = 0; r < 20; ++r) QVERIFY(form_->StringGrid1->Cell(c, r).isEmpty());
    for (int i = 0; i < 4; ++i) {
      QVERIFY(form_->Chart1->SeriesAt(i).Xs().isEmpty());
      QCOMPARE(form_->Chart1->SeriesAt(i).Title(), QString("A[%1]").arg(i + 1));
    }
  }

 private slots:
  void init() {
    // A failure here keeps the test itself from running, so the tests can use the window without
    // checking it again.
    QVERIFY(form_.Open());
  }
  void cleanup() { form_.Close(); }

  // Each row is named after the control's object name, and controls() finds the widget by that
  // name. A new or moved control needs its row changed here.
  void controls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");  // labels: position only, they size to their text
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    struct Row {
      const char* name;
      const char* kind;
      // Relative to the control's parent. A width of 0 means that the size is not compared.
      QRect geometry;
      // Compared for labels and buttons only; for entries, the grid and the chart it is left empty
      // and not looked at.
      const char* text;
      int pixels;
      bool bold;
    };
    const Row rows[] = {
        {"Label1", "QLabel", {128, 8, 0, 0}, "Интеграл:", 19, false},
        {"Label2", "QLabel", {456, 8, 0, 0}, "Функция:", 19, false},
        {"Label5", "QLabel", {80, 136, 0, 0}, "ВХОДНЫЕ ДАННЫЕ:", 19, false},
        {"Label6", "QLabel", {384, 152, 0, 0}, "РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ:", 19, false},
        {"Label7", "QLabel", {32, 168, 0, 0}, "Для нахождения интеграла:", 19, true},
        {"Label8", "QLabel", {24, 224, 0, 0}, "Пределы интегрирования:", 16, false},
        {"Label9", "QLabel", {232, 208, 0, 0}, "C=", 16, false},
        {"Label10", "QLabel", {232, 232, 0, 0}, "D=", 16, false},
        {"Label11", "QLabel", {24, 264, 0, 0}, "Погрешность Eps=", 16, false},
        {"Label12", "QLabel", {24, 304, 0, 0}, "Число циклов Km=", 16, false},
        {"Label13", "QLabel", {64, 336, 0, 0}, "Для табулирования:", 19, true},
        {"Label14", "QLabel", {32, 400, 0, 0}, "Начальное Xn=", 16, false},
        {"Label15", "QLabel", {32, 368, 0, 0}, "Значения аргумента:", 16, false},
        {"Label16", "QLabel", {32, 432, 0, 0}, "Шаг Dx=", 16, false},
        {"Label17", "QLabel", {32, 464, 0, 0}, "Кол-во зн. арг. N=", 16, false},
        {"Label18", "QLabel", {32, 536, 0, 0}, "Начальное An=", 16, false},
        {"Label19", "QLabel", {32, 504, 0, 0}, "Значения параметра A:", 16, false},
        {"Label20", "QLabel", {32, 600, 0, 0}, "Шаг Da=", 16, false},
        {"Label21", "QLabel", {32, 568, 0, 0}, "Конечное Ak=", 16, false},
        {"Label22", "QLabel", {376, 232, 0, 0}, "Таблица значений функции:", 19, false},
        {"Label23", "QLabel", {392, 192, 0, 0}, "Интеграл:", 16, false},
        {"Image1", "QLabel", {80, 40, 176, 80}, "", 11, false},
        {"Image2", "QLabel", {336, 40, 353, 100}, "", 11, false},
        {"Edit1", "QLineEdit", {256, 200, 57, 28}, "", 16, false},
        {"Edit2", "QLineEdit", {256, 232, 57, 28}, "", 16, false},
        {"Edit3", "QLineEdit", {176, 264, 137, 28}, "", 16, false},
        {"Edit4", "QLineEdit", {176, 296, 137, 28}, "", 16, false},
        {"Edit5", "QLineEdit", {168, 392, 105, 28}, "", 16, false},
        {"Edit6", "QLineEdit", {168, 424, 105, 28}, "", 16, false},
        {"Edit7", "QLineEdit", {168, 456, 105, 28}, "", 16, false},
        {"Edit8", "QLineEdit", {168, 528, 105, 28}, "", 16, false},
        {"Edit9", "QLineEdit", {168, 560, 105, 28}, "", 16, false},
        {"Edit10", "QLineEdit", {168, 592, 105, 28}, "", 16, false},
        {"Edit11", "QLineEdit", {480, 192, 169, 28}, "", 16, false},
        {"Button1", "QPushButton", {168, 632, 113, 41}, "Очистить", 19, false},
        {"Button2", "QPushButton", {300, 632, 113, 41}, "Выполнить", 19, false},
        {"Button3", "QPushButton", {432, 632, 113, 41}, "Закрыть", 19, false},
        {"StringGrid1", "rgr::StringGrid", {336, 272, 353, 153}, "", 16, false},
        {"Chart1", "rgr::Chart", {336, 440, 353, 177}, "", 11, false},
    };
    for (const Row& r : rows)
      QTest::newRow(r.name) << QString(r.kind) << r.geometry << QString::fromUtf8(r.text) << r.pixels
                            << r.bold;
  }
  void controls() {
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QWidget* w = Control(QTest::currentDataTag());
    QVERIFY(w);
    // metaObject() names the nearest class that has Q_OBJECT, so the grid and the chart answer
    // with their base, QFrame. Giving either one the macro would change the name expected here.
    QCOMPARE(QString(w->metaObject()->className()), kind == "rgr::StringGrid" || kind == "rgr::Chart"
                                                        ? QString("QFrame")
                                                        : kind);
    QCOMPARE(w->pos(), geometry.topLeft());
    if (geometry.width() > 0) QCOMPARE(w->size(), geometry.size());
    if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), text);
    // pixelSize() is -1 for a font sized in points, so this also holds the fonts to pixel sizes.
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().bold(), bold);
  }

  void noTwoControlsOverlap() {
    // Direct children only, so the inner parts of the grid and the chart are not counted. The 39
    // are the rows of controls_data(): 21 labels, 2 pictures, 11 entries, 3 buttons, the grid and
    // the chart.
    const QList<QWidget*> controls = form_->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 39);
    // Touching edges are no overlap: Edit3 starts at y 264 and is 28 high, so its last row is 291,
    // and Edit4 starts at 296. Hidden controls are left out.
    for (QWidget* a : controls)
      for (QWidget* b : controls)
        if (a != b && !a->isHidden() && !b->isHidden())
          QVERIFY2(!a->geometry().intersects(b->geometry()),
                   qPrintable(a->objectName() + " overlaps " + b->objectName()));
  }

  void windowSettings() {
    QCOMPARE(form_->windowTitle(), QString("РГР: Вычисление таблицы значений функции. Дормикан"));
    // The size ends exactly at the outermost controls: the grid and the chart reach 336 + 353 =
    // 689 across, the buttons 632 + 41 = 673 down.
    QCOMPARE(form_->widget()->size(), QSize(689, 673));
    // A pixmap's size is in device pixels, so these numbers are the logical sizes only at a
    // display scale of 1.
    QCOMPARE(form_->Image1->pixmap().size(), QSize(176, 80));
    QCOMPARE(form_->Image2->pixmap().size(), QSize(353, 100));
    for (QPushButton* b : {form_->Button1, form_->Button2, form_->Button3}) QVERIFY(!b->isDefault());
  }

  void aPictureThatCannotBeDecodedStopsStartUp() {
    QTemporaryFile garbage;
    QVERIFY(garbage.open());
    garbage.write("not a picture at all");
    // Closing writes the bytes out so that the loader can read them; the file itself stays until
    // the object is destroyed.
    garbage.close();
    // Two ways to fail: a resource that does not exist, and a file that exists but holds no
    // picture. Both must give the same message, ending in the path.
    for (const QString& resource : {QString(":/pictures/missing.png"), garbage.fileName()}) {
      try {
        rgr::LoadPicture(resource);
        QFAIL("decoded");
      } catch (const rgr::PictureError& e) {
        QCOMPARE(QString::fromStdU16String(e.Message()),
                 "Не удалось прочитать рисунок формулы " + resource);
      }
    }
    // The counterpart: a real resource loads, so the errors above come from the input and not from
    // a loader that refuses everything.
    QVERIFY(!rgr::LoadPicture(":/pictures/Image1.png").isNull());
  }

  // Every display scale has each picture typeset at its logical size times the scale;
  // a screen's ratio picks the nearest scale at or above it.
  void pictureVariants_data() {
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<qreal>("pictureRatio");
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("1.1") << 1.1 << 1.25;
    QTest::newRow("1.25") << 1.25 << 1.25;
    QTest::newRow("1.5") << 1.5 << 1.5;
    // There is no variant at 1.75, so the next one up is taken.
    QTest::newRow("1.75") << 1.75 << 2.0;
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("3") << 3.0 << 3.0;
    // Above the largest variant there is nothing to round up to, and the largest is used.
    QTest::newRow("4") << 4.0 << 3.0;
  }
  void pictureVariants() {
    QFETCH(qreal, screenRatio);
    QFETCH(qreal, pictureRatio);
    QCOMPARE(rgr::PictureRatioFor(screenRatio), pictureRatio);
    const std::pair<const char*, QSize> pictures[] = {{"Image1", {176, 80}}, {"Image2", {353, 100}}};
    for (const auto& [name, logical] : pictures) {
      const QPixmap pixmap = rgr::LoadPicture(rgr::PictureResource(name, pictureRatio));
      // Fractions are rounded to the nearest pixel, halves up: Image2 at 1.5 is 353 * 1.5 = 529.5,
      // so 530 wide, and at 1.25 it is 441.25, so 441.
      QCOMPARE(pixmap.size(), QSize(qRound(logical.width() * pictureRatio), qRound(logical.height() * pictureRatio)));
    }
  }

  void scrollBarsOnlyWhenTheClientIsSmaller() {
    // Larger than the 689 by 673 content in both directions; 600 by 500 below is smaller in both,
    // so both bars are due.
    form_->resize(744, 722);
    // Lets the event loop deliver the resize and settle the bars before they are looked at.
    QTest::qWait(20);
    QVERIFY(!form_->horizontalScrollBar()->isVisible());
    QVERIFY(!form_->verticalScrollBar()->isVisible());
    form_->resize(600, 500);
    QTest::qWait(20);
    QVERIFY(form_->horizontalScrollBar()->isVisible());
    QVERIFY(form_->verticalScrollBar()->isVisible());
    // The position is relative to the content widget, so it shows that the controls were not laid
    // out anew to fit the smaller window.
    QCOMPARE(form_->Edit1->pos(), QPoint(256, 200));
  }

  void accessibleNames_data() {
    QTest::addColumn<QString>("name");
    const std::pair<const char*, const char*> rows[] = {
        {"Edit1", "C="},           {"Edit2", "D="},
        {"Edit3", "Погрешность Eps="}, {"Edit4", "Число циклов Km="},
        {"Edit5", "Начальное Xn="},  {"Edit6", "Шаг Dx="},
        {"Edit7", "Кол-во зн. арг. N="}, {"Edit8", "Начальное An="},
        {"Edit9", "Конечное Ak="},   {"Edit10", "Шаг Da="},
        {"Edit11", "Интеграл:"},     {"StringGrid1", "Таблица значений функции:"},
        {"Chart1", "График функции"},
    };
    for (const auto& [control, name] : rows) QTest::newRow(control) << QString::fromUtf8(name);
  }
  void accessibleNames() {
    QFETCH(QString, name);
    QWidget* control = Control(QTest::currentDataTag());
    // The grid's name is its scrolling part's, the one table a screen reader reads.
    if (control->focusProxy()) control = control->focusProxy();
    QCOMPARE(control->accessibleName(), name);
  }

  void startsEmptyWithTheFocusInC() {
    for (QLineEdit* edit : Fields()) QVERIFY(edit->text().isEmpty());
    for (int c = 0; c < 20; ++c)
      for (int r = 0; r < 20; ++r) QVERIFY(form_->StringGrid1->Cell(c, r).isEmpty());
    for (int i = 0; i < 4; ++i) {
      QVERIFY(form_->Chart1->SeriesAt(i).Xs().isEmpty());
      // A series without a title is listed under a name counted from one: index 0 gives Series1.
      QCOMPARE(form_->Chart1->SeriesAt(i).LegendText(), QString("Series%1").arg(i + 1));
    }
    QCOMPARE(Focused(), QString("Edit1"));
    // The keys go to whatever has the focus, not to Edit1 by name, so the next check shows that
    // typing right after the start lands in C.
    QTest::keyClicks(QApplication::focusWidget(), "0,5");
    QCOMPARE(form_->Edit1->text(), QString("0,5"));
  }

  void tabCycleSkipsTheChart() {
    form_->Edit1->setFocus();
    QStringList seen{Focused()};
    // Fifteen Tabs visit fifteen stops and end where they began. Tab must also leave the grid
    // instead of moving through its cells, and Edit11 comes after the grid, not after Edit10.
    for (int i = 0; i < 15; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << Focused();
    }
    QCOMPARE(seen, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                                "Edit9", "Edit10", "Button1", "Button2", "Button3", "StringGrid1",
                                "Edit11", "Edit1"}));
  }

  void keyboardEntrySelectsTheTextAndAClickDoesNot() {
    form_->Edit2->setText("123");
    // Edit3 needs text of its own, or its empty selection after the click would prove nothing.
    form_->Edit3->setText("456");
    form_->Edit1->setFocus();
    QTest::keyClick(form_->Edit1, Qt::Key_Tab);
    QCOMPARE(form_->Edit2->selectedText(), QString("123"));
    QTest::mouseClick(form_->Edit3, Qt::LeftButton, {}, QPoint(10, 14));
    QCOMPARE(Focused(), QString("Edit3"));
    QVERIFY(form_->Edit3->selectedText().isEmpty());
  }

  void enterInAFieldRunsNothing() {
    Fill();
    // Each key is sent straight to its field, whichever has the focus. If Enter pressed Clear, the
    // field and the cell read below would be empty.
    for (QLineEdit* edit : Fields()) QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(form_->Edit10->text(), QString("12,5"));
    QCOMPARE(form_->StringGrid1->Cell(3, 3), QString("x"));
  }

  void tabFromDaThenEnterClears() {
    Fill();
    form_->Edit10->setFocus();
    QTest::keyClick(form_->Edit10, Qt::Key_Tab);
    QCOMPARE(Focused(), QString("Button1"));
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    ExpectCleared();
  }

  void clearEmptiesEverythingButTheTitles() {
    Fill();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ExpectCleared();
    // Clearing a window that is already empty must change nothing, the titles included.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ExpectCleared();
  }

  void clearKeepsTheZoom() {
    Fill();
    QWidget* surface = form_->Chart1->Surface();
    // A drag to the right and down, from (80, 40) to (150, 100), zooms into that rectangle.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(80, 40));
    QTest::mouseMove(surface, QPoint(150, 100));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(150, 100));
    // Without a zoom to begin with, the comparison at the end would not test that Clear keeps one.
    QVERIFY(form_->Chart1->Zoomed());
    const QRectF view = form_->Chart1->View();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // Fill() puts its points between 0 and 3, so a view that followed the data would have to move
    // for this one.
    form_->Chart1->SeriesAt(0).AddXY(100, 100);
    QCOMPARE(form_->Chart1->View(), view);
  }

  // The rows pin down when a full stop is added: after a letter, a digit or a quote, but not after
  // a closing parenthesis, a full stop or a blank, and not to an empty message.
  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("quote") << "'1.5' is not a valid floating point value"
                           << "'1.5' is not a valid floating point value.";
    QTest::newRow("closing parenthesis") << "List index out of bounds (4)"
                                         << "List index out of bounds (4)";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("blank") << "x " << "x ";
    QTest::newRow("digit") << "20" << "20.";
    QTest::newRow("cyrillic") << "Кол-во зн. арг. N должно быть не больше 20"
                              << "Кол-во зн. арг. N должно быть не больше 20.";
    QTest::newRow("empty") << "" << "";
  }
  void errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdU16String(rgr::ErrorBoxText(message.toStdU16String())), shown);
  }

  void anExceptionInAHandlerEndsInTheErrorBox() {
    QPushButton trigger("boom", form_->widget());
    trigger.show();
    // The exception is thrown inside a slot, and Handler has to turn it into the box before it
    // reaches Qt's event loop.
    connect(&trigger, &QPushButton::clicked, rgr::Handler([] { throw rgr::FloatingPointOverflow(); }));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Must be set before the click: the click does not return while the modal box is open, and the
    // timer fires inside the box's own loop. The answers are copied out because the box is gone
    // once the click returns.
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // With no box the strings stay empty, and the comparisons below fail.
      if (!box) return;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->buttons().size();
      box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(&trigger, Qt::LeftButton);
    QCOMPARE(title, rgr::ApplicationTitle());
    QCOMPARE(text, QString("Floating point overflow."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    // The error ends the handler alone: the window stays open and its fields can still be changed.
    QVERIFY(form_->isVisible());
    form_->Edit1->setText("still here");
    QCOMPARE(form_->Edit1->text(), QString("still here"));
  }

  void applicationTitle_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    // The name is cut at its first dot, not its last; the first letter stays as it is and the rest
    // become lower case.
    QTest::newRow("two dots") << "TABLE.V2.EXE" << "Table";
    QTest::newRow("first letter kept") << "rgr" << "rgr";
    QTest::newRow("mixed case") << "RgR.bin" << "Rgr";
    QTest::newRow("cyrillic") << "РГР.exe" << "Ргр";
    // Nothing stands before the dot, so the title is empty.
    QTest::newRow("leading dot") << ".rgr" << "";
    // The title is cut to 255 characters: the first A and 254 small ones.
    QTest::newRow("long") << QString(300, 'A') << "A" + QString(254, 'a');
  }
  void applicationTitle() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(rgr::TitleOf(file), title);
  }

  // Last: it runs the event loop to its end.
  void closeEndsTheEventLoopWithExitCodeZero() {
    // The click waits in the queue until exec() below starts the loop; made directly, it would
    // come before there was a loop to end.
    QTimer::singleShot(0, form_.get(), [this] { QTest::mouseClick(form_->Button3, Qt::LeftButton); });
    // If Close does not end the loop, this ends it after five seconds with code 99, so the test
    // fails on the exit code instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form_->isVisible());
  }
};

int main(int argc, char* argv[]) {
  // Widgets need the application object, so it is made before the test and, as a local declared
  // first, destroyed after it.
  Application application(argc, argv);
  FormTest test;
  // The exit code is the number of failed tests, 0 when all pass.
  return QTest::qExec(&test, argc, argv);
}

#include "FormTest.moc"
