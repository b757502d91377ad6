/*
 * Builds the main window at fixed coordinates inside a scroll area and carries a run from its
 * entry fields to its results. Button2Click reads the ten entries, has RunCommand compute them
 * through RunInBackground, then puts the record on the window with ShowRun and passes it on with
 * HandOver. Snapshots of a run in progress take the same HandOver through the event queue, where
 * runs_ and running_ decide whether they still count. ShowEntries and Button2Click both rely on
 * the order EntryFields gives, and clearing goes through Form1, which has to be set by then.
 */
#include "Unit1.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include "Announcement.h"
#include "Application.h"
#include "BackgroundRun.h"
#include "FrameFit.h"
#include "FramePlacement.h"
#include "MessageBox.h"
#include "PictureBox.h"
#include "platform/ApplicationTitle.h"
#include "platform/DecimalSeparator.h"
#include "platform/QtText.h"
#include "run/Caption.h"
#include "run/RunCommand.h"
#include "run/WindowShape.h"
#include "ui/chart/Chart.h"
#include "ui/handlers/Handler.h"
#include "ui/grid/StringGrid.h"

TForm1* Form1 = nullptr;

namespace {

using rgr::Chart;
using rgr::StringGrid;

// Character heights in pixels of the design's fonts. The design's face is not on Linux;
// DejaVu Sans Condensed, a quarter of a pixel tighter, comes closest to its widths, so
// every label fits before the field beside it.
constexpr int kLarge = 19;  // 14 pt
constexpr int kMedium = 16;  // 12 pt
constexpr int kFormFont = 11;  // 8 pt
const QSize kClient(689, 673);
// Counted from the screen's corner and only a wish: on a 1366 by 768 screen without panels
// FramePlacement clamps x from 957 to 1366 - 744 = 622 and y from 269 to 768 - 722 = 46.
const QPoint kFramePosition(957, 269);
const QSize kOuterSize(744, 722);

// Sizes are in pixels, not points, so that the text keeps its proportion to the fixed coordinates
// whatever the screen's logical DPI.
QFont Font(int pixels, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans Condensed"));
  f.setStyleHint(QFont::SansSerif);
  f.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// The parent takes ownership, so nothing made through here is deleted by hand. The object name
// matters beyond debugging: Picture and event() pass it to ShowPicture as the picture's name.
template <class W>
W* Place(W* w, QWidget* parent, const char* name, int left, int top) {
  w->setParent(parent);
  w->setObjectName(QString::fromLatin1(name));
  w->move(left, top);
  return w;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, int left, int top,
              int pixels, bool bold = false) {
  auto* label = Place(new QLabel(text), parent, name, left, top);
  label->setFont(Font(pixels, bold));
  // No layout sizes these labels, so each takes its own size, after the font is set because the
  // size depends on it.
  label->adjustSize();
  return label;
}

QString EntryLabel(rgr::EntryIndex i) { return rgr::Text(rgr::Entries[i].label); }

// The label must exist already and have its final text: the accessible name is a copy made here
// and does not follow later changes.
QLineEdit* Edit(QWidget* parent, const char* name, int left, int top, int width,
                QLabel* label) {
  auto* edit = Place(new QLineEdit, parent, name, left, top);
  edit->setFont(Font(kMedium));
  edit->resize(width, 28);
  edit->setAccessibleName(label->text());
  label->setBuddy(edit);
  return edit;
}

// The buttons share one row at top 632; with a height of 41 they end at 673, exactly the client's
// height, so a taller button would be cut off.
QPushButton* Button(QWidget* parent, const char* name, const QString& text, int left) {
  auto* button = Place(new QPushButton(text), parent, name, left, 632);
  button->setFont(Font(kLarge));
  button->resize(113, 41);
  // Enter presses a button while it has the focus, as Space does; there is no default
  // button for Enter elsewhere.
  button->setAutoDefault(true);
  return button;
}

QLabel* Picture(QWidget* parent, const char* name, int left, int top, QSize size, const QString& words) {
  auto* picture = Place(new QLabel, parent, name, left, top);
  picture->setAccessibleName(words);
  picture->resize(size);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  rgr::ShowPicture(*picture, picture->objectName());
  return picture;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QScrollArea(parent) {
  setWindowTitle(Caption());
  setFont(Font(kFormFont));
  setFrameShape(QFrame::NoFrame);
  // A scroll area accepts the focus by default and would be an extra Tab stop before the first
  // field.
  setFocusPolicy(Qt::NoFocus);
  setBackgroundRole(QPalette::Button);
  auto* client = new QWidget;
  client->setFixedSize(kClient);
  client->setBackgroundRole(QPalette::Button);
  client->setAutoFillBackground(true);

  Label1 = Label(client, "Label1", "Интеграл:", 128, 8, kLarge);
  Label2 = Label(client, "Label2", "Функция:", 456, 8, kLarge);
  Label5 = Label(client, "Label5", "ВХОДНЫЕ ДАННЫЕ:", 80, 136, kLarge);
  Label6 = Label(client, "Label6", "РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ:", 384, 152, kLarge);
  Label7 = Label(client, "Label7", "Для нахождения интеграла:", 32, 168, kLarge, true);
  Label8 = Label(client, "Label8", "Пределы интегрирования:", 24, 224, kMedium);
  Label9 = Label(client, "Label9", EntryLabel(rgr::kC), 232, 208, kMedium);
  Label10 = Label(client, "Label10", EntryLabel(rgr::kD), 232, 232, kMedium);
  Label11 = Label(client, "Label11", EntryLabel(rgr::kEps), 24, 264, kMedium);
  Label12 = Label(client, "Label12", EntryLabel(rgr::kKm), 24, 304, kMedium);
  Label13 = Label(client, "Label13", "Для табулирования:", 64, 336, kLarge, true);
  Label14 = Label(client, "Label14", EntryLabel(rgr::kXn), 32, 400, kMedium);
  Label15 = Label(client, "Label15", "Значения аргумента:", 32, 368, kMedium);
  Label16 = Label(client, "Label16", EntryLabel(rgr::kDx), 32, 432, kMedium);
  Label17 = Label(client, "Label17", EntryLabel(rgr::kN), 32, 464, kMedium);
  Label18 = Label(client, "Label18", EntryLabel(rgr::kAn), 32, 536, kMedium);
  Label19 = Label(client, "Label19", "Значения параметра A:", 32, 504, kMedium);
  Label20 = Label(client, "Label20", EntryLabel(rgr::kDa), 32, 600, kMedium);
  Label21 = Label(client, "Label21", EntryLabel(rgr::kAk), 32, 568, kMedium);
  Label22 = Label(client, "Label22", "Таблица значений функции:", 376, 232, kLarge);
  Label23 = Label(client, "Label23", "Интеграл:", 392, 192, kMedium);
  Image1 = Picture(client, "Image1", 80, 40, QSize(176, 80),
                   QStringLiteral("I равно интегралу от C до D от x в квадрате, умноженного на e в степени x "
                                  "и на косинус в квадрате от 6x, по dx"));
  Image2 = Picture(client, "Image2", 336, 40, QSize(353, 100),
                   QStringLiteral("y от x, a, b равно 4b минус e в степени a·x при x меньше 1, "
                                  "и x в кубе, делённому на корень квадратный из a·x плюс b в квадрате, "
                                  "при x не меньше 1"));
  // Two labels say "Интеграл:", over the formula and beside the result; a screen reader
  // tells them apart.
  Label1->setAccessibleName(QStringLiteral("Вычисляемый интеграл:"));

  Edit1 = Edit(client, "Edit1", 256, 200, 57, Label9);
  Edit2 = Edit(client, "Edit2", 256, 232, 57, Label10);
  Edit3 = Edit(client, "Edit3", 176, 264, 137, Label11);
  Edit4 = Edit(client, "Edit4", 176, 296, 137, Label12);
  Edit5 = Edit(client, "Edit5", 168, 392, 105, Label14);
  Edit6 = Edit(client, "Edit6", 168, 424, 105, Label16);
  Edit7 = Edit(client, "Edit7", 168, 456, 105, Label17);
  Edit8 = Edit(client, "Edit8", 168, 528, 105, Label18);
  // The last two label numbers cross: Edit9 at top 560 belongs to Label21 at 568, Edit10 at 592 to
  // Label20 at 600. The fields themselves still run from top to bottom.
  Edit9 = Edit(client, "Edit9", 168, 560, 105, Label21);
  Edit10 = Edit(client, "Edit10", 168, 592, 105, Label20);

  Button1 = Button(client, "Button1", "Очистить", 168);
  Button2 = Button(client, "Button2", "Выполнить", 300);
  Button3 = Button(client, "Button3", "Закрыть", 432);

  StringGrid1 = Place(new StringGrid(rgr::GridSize, rgr::GridSize), client, "StringGrid1", 336, 272);
  StringGrid1->resize(353, 153);
  StringGrid1->setFont(Font(kMedium));
  StringGrid1->Body()->setAccessibleName(Label22->text());
  Label22->setBuddy(StringGrid1->Body());  // the label names the table, as a screen reader is told

  Chart1 = Place(new Chart(QStringLiteral("График функции")), client, "Chart1", 336, 440);
  Chart1->resize(353, 177);
  Chart1->setAccessibleName(Chart1->Title());
  // The chart takes no focus; its actions and what it shows are reached from the
  // grid's menu (the Menu key or Shift+F10).
  auto* apart = new QAction(StringGrid1->Body());
  // Actions keep the order they are added in: this separator, the chart's own, the description,
  // and later the report action from OfferRunActions.
  apart->setSeparator(true);
  StringGrid1->Body()->addAction(apart);
  StringGrid1->Body()->addActions(Chart1->ActionsForOthers());
  auto* describe = new QAction(QStringLiteral("Что на графике"), StringGrid1->Body());
  // The description is asked for when the action is triggered, so it tells of the chart as it is
  // then, not as it was built.
  connect(describe, &QAction::triggered, this, [this] { rgr::MessageBox::Show(Chart1->Description()); });
  StringGrid1->Body()->addAction(describe);
  Series1 = &Chart1->SeriesAt(0);
  Series2 = &Chart1->SeriesAt(1);
  Series3 = &Chart1->SeriesAt(2);
  Series4 = &Chart1->SeriesAt(3);

  Edit11 = Edit(client, "Edit11", 480, 192, 169, Label23);
  Edit11->setToolTip(QStringLiteral("Проходы интеграла: Ctrl+I или первый пункт контекстного меню"));
  // With this policy Qt emits the signal instead of opening its own menu, so the handler below has
  // to build the standard one too.
  Edit11->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Edit11, &QLineEdit::customContextMenuRequested, this, [this](const QPoint& at) {
    // The caller owns this menu; it is deleted once exec returns. The list of standard actions is
    // taken before anything is inserted, so its first entry stays the anchor, and an empty list
    // gives null, which appends.
    std::unique_ptr<QMenu> menu(Edit11->createStandardContextMenu());
    const QList<QAction*> standard = menu->actions();
    // OfferRunActions sets both actions together, so one test covers both. Each insertion goes
    // before the same anchor, giving passes, report, separator, then the standard actions.
    if (showPasses_) {
      menu->insertActions(standard.value(0), {showPasses_, saveReport_});
      menu->insertSeparator(standard.value(0));
    }
    menu->exec(Edit11->mapToGlobal(at));
  });

  QWidget* order[] = {Edit1,   Edit2,   Edit3,   Edit4,   Edit5,       Edit6,  Edit7, Edit8,
                      Edit9,   Edit10,  Button1, Button2, Button3, StringGrid1, Edit11};
  // Each call links one neighbouring pair, 14 for the 15 widgets, and they must run in sequence to
  // form one chain. Edit11 comes last although it stands above the grid.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(Button1, &QPushButton::clicked, this, rgr::Handler([this] { Button1Click(Button1); }));
  connect(Button2, &QPushButton::clicked, this, rgr::Handler([this] { Button2Click(Button2); }));
  connect(Button3, &QPushButton::clicked, this, rgr::Handler([this] { Button3Click(Button3); }));

  setWidget(client);
  Edit1->setFocus();
}

// The frame's borders are not known yet, so the window is first given the whole outer size and
// corrected by FitFrame later. The rectangle is captured by value because that call can come after
// this function has returned.
void TForm1::ShowAtDesignedPlace() {
  const QScreen& s = *screen();
  const QRect frame = rgr::FramePlacement(s.geometry(), s.availableGeometry(), kFramePosition, kOuterSize);
  move(frame.topLeft());
  resize(frame.size());
  show();
  rgr::FitWhenFramed(*this, [this, frame] { FitFrame(frame); });
}

void TForm1::FitFrame(const QRect& frame) {
  // resize() counts without the borders, move() with them. With borders adding 4 by 32 pixels, an
  // outer 744 by 722 leaves 740 by 690 for the window; without a frame the difference is zero.
  resize(frame.size() - (frameGeometry().size() - geometry().size()));
  move(frame.topLeft());
}

// The constructor's title and font changes already arrive here, before the pictures exist, so only
// the two types tested may touch them.
bool TForm1::event(QEvent* e) {
  // A screen of another density (or the first one) gets the pictures typeset for it.
  if (e->type() == QEvent::ScreenChangeInternal || e->type() == QEvent::Show) {
    rgr::ShowPicture(*Image1, Image1->objectName());
    rgr::ShowPicture(*Image2, Image2->objectName());
  }
  return QScrollArea::event(e);
}

TForm1::~TForm1() = default;

QString TForm1::Caption() { return QString::fromStdU16String(std::u16string(rgr::WindowCaption)); }

// Adding an action to a widget does not transfer ownership: both stay the caller's and must live
// as long as the menus can be opened.
void TForm1::OfferRunActions(QAction* showPasses, QAction* saveReport) {
  showPasses_ = showPasses;
  saveReport_ = saveReport;
  StringGrid1->Body()->addAction(saveReport);
  Chart1->ContextMenu()->addAction(saveReport);
}

// Receives snapshots of a running computation as well as the finished record; without a taker they
// are simply dropped.
void TForm1::HandOver(std::shared_ptr<const rgr::RunRecord> run) {
  if (runTaker_) runTaker_(run);
}

// Position i must hold the field of entry i, since texts are read and written by index alone; a
// swap here would silently exchange two inputs.
std::array<QLineEdit*, rgr::EntryCount> TForm1::EntryFields() const {
  return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
}

void TForm1::ShowEntries(const rgr::EntryTexts& texts) {
  // Clears the old results too, so that they do not stand beside entries they were not computed
  // from.
  Button1Click(nullptr);
  const auto fields = EntryFields();
  for (std::size_t i = 0; i < texts.size(); ++i) fields[i]->setText(rgr::Text(texts[i]));
}

void TForm1::Button3Click(QObject*) { close(); }

// The sender is not used, which is why ShowEntries may pass null.
void TForm1::Button1Click(QObject*) {
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11})
    edit->setText(QString());
  // The grid and the chart through Form1, as Clear has always reached them: with one
  // window it is this one.
  for (int col = 0; col < rgr::GridSize; ++col)
    for (int row = 0; row < rgr::GridSize; ++row) Form1->StringGrid1->SetCell(col, row, QString());
  for (int i = 0; i < rgr::SeriesCount; ++i) Form1->Chart1->SeriesAt(i).Clear();
}

void TForm1::Button2Click(QObject*) {
  // The run computes in the background with progress; its passes reach the window of
  // the passes as they come in; then its record is shown here and kept for the report.
  rgr::EntryTexts texts;
  const auto fields = EntryFields();
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = fields[i]->text().toStdU16String();
  // Each queued snapshot carries its run's number: one from run 3 delivered during run 4 finds
  // runs_ at 4 and is dropped.
  const int id = ++runs_;
  running_ = true;
  // Resets the flag on an exception from RunCommand as well, which would skip the plain assignment
  // further down.
  struct Ended {
    bool& running;
    ~Ended() { running = false; }
  } ended{running_};
  rgr::RunSetup setup;
  setup.caption = rgr::ApplicationTitle().toStdU16String();
  setup.separator = rgr::DecimalSeparator();
  setup.compute = [this](const rgr::Work& work) { rgr::RunInBackground(this, work); };
  setup.progressed = [this, id](const rgr::RunRecord& sofar) {
    // Copied because the queued call runs after this one has returned, when the reference may no
    // longer be good. With this window as context, Qt drops the call if the window is gone.
    auto snapshot = std::make_shared<const rgr::RunRecord>(sofar);
    QMetaObject::invokeMethod(
        this, [this, id, snapshot] { if (running_ && id == runs_) HandOver(snapshot); }, Qt::QueuedConnection);
  };
  // Blocks this handler while RunInBackground's own event loop keeps the window painting and
  // delivers the snapshots. A cancelled run comes back as a record too, with its ending set.
  auto run = std::make_shared<const rgr::RunRecord>(rgr::RunCommand(texts, setup));
  // Has to precede the boxes below: their modal event loops deliver queued calls, and an older
  // snapshot would then replace the finished record.
  running_ = false;  // what is still queued of its passes is older than this
  ShowRun(*run);
  HandOver(run);
  switch (run->box.kind) {
    case rgr::RunRecord::Box::Kind::Message: rgr::MessageBox::Show(QString::fromStdU16String(run->box.text)); break;
    case rgr::RunRecord::Box::Kind::Error: rgr::Application::ShowErrorBox(rgr::Text(run->box.text)); break;
    case rgr::RunRecord::Box::Kind::None: break;
  }
  // A cancelled run shows no box; a screen reader is told how it ended.
  if (run->ending == rgr::RunRecord::Ending::Cancelled) rgr::Announce(*this, rgr::Text(rgr::EndingText(*run)));
}

// Writes only what the record holds: an empty integral, cells not listed and series beyond its
// curves keep what they showed before.
void TForm1::ShowRun(const rgr::RunRecord& run) {
  if (!run.integral.empty()) Edit11->setText(QString::fromStdU16String(run.integral));
  for (const rgr::RunRecord::Cell& cell : run.cells)
    StringGrid1->SetCell(cell.col, cell.row, rgr::Text(cell.text));
  // Curve i goes to series i, so a record may hold no more curves than the chart has series, and
  // each curve needs at least as many ys as xs.
  for (std::size_t i = 0; i < run.curves.size(); ++i) {
    const rgr::RunRecord::Curve& curve = run.curves[i];
    rgr::Series& series = Chart1->SeriesAt(int(i));
    series.SetTitle(rgr::Text(curve.title));
    // AddXY appends, so without this the new points would join those of the previous run.
    series.Clear();
    for (std::size_t p = 0; p < curve.xs.size(); ++p) series.AddXY(curve.xs[p], curve.ys[p]);
  }
}
