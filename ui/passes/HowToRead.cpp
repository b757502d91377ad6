/*
 * Shows an explanatory text that folds away under a button and remembers whether it was open. The
 * button's checked state is the one record of this while the widget lives: SetOpen and a click
 * both end in its toggled signal, whose handler updates the label, the arrow, the spoken
 * description and the stored setting together.
 */
#include "HowToRead.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/settings/ProgramSettings.h"

namespace rgr {

namespace {
const QString kOpenKey = QStringLiteral("passesWindow/howToReadOpen");
}  // namespace

HowToRead::HowToRead(QWidget* parent)
    : QWidget(parent), button_(new QToolButton), text_(new QLabel) {
  button_->setText(QStringLiteral("Как читать"));
  button_->setCheckable(true);
  button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button_->setAutoRaise(true);
  text_->setText(QStringLiteral(
      "• Правило Рунге: погрешность формулы трапеций ≈ c·h², поэтому погрешность I_k ≈ d/3 — "
      "если отношение разностей держится около 4.\n"
      "• Почему 4: каждый проход вдвое уменьшает шаг h, а h² — вчетверо.\n"
      "• Ричардсон: R = (4·I_k − I_(k−1))/3 убирает член c·h²; погрешность R падает в 16 раз за проход.\n"
      "• Округление: каждое из 2^k сложений округляется; когда эта погрешность сравнится с погрешностью "
      "формулы, отношение уходит от 4 и погрешность перестаёт падать."));
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Has to follow the interaction flags, which set a focus policy of their own; this one lets Tab
  // reach the text.
  text_->setFocusPolicy(Qt::StrongFocus);
  text_->setAccessibleDescription(QStringLiteral("Как читать таблицу проходов"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(button_);
  layout->addWidget(text_);
  connect(button_, &QToolButton::toggled, this, [this](bool open) {
    text_->setVisible(open);
    button_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    button_->setAccessibleDescription(open ? QStringLiteral("развёрнуто") : QStringLiteral("свёрнуто"));
    ProgramSettings()->setValue(kOpenKey, open);
  });
  // Open when nothing is stored yet. The value must be read before the button is touched: if it is
  // false, the first setChecked below already stores true through the handler, and the second puts
  // false back.
  const bool open = ProgramSettings()->value(kOpenKey, true).toBool();
  button_->setChecked(!open);  // so that the next line always emits toggled
  button_->setChecked(open);
}

// Asking for the state it already has emits no signal, so nothing is stored again.
void HowToRead::SetOpen(bool open) { button_->setChecked(open); }

bool HowToRead::IsOpen() const { return button_->isChecked(); }

}  // namespace rgr
