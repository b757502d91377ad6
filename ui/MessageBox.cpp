/*
 * Lays out a wrapped label above a centred OK button in an application-modal dialog, sized to its
 * content and centred on the primary screen's available area.
 */
#include "MessageBox.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Application.h"
#include "platform/ApplicationTitle.h"

namespace rgr {

MessageBox::MessageBox(const QString& text) : text_(new QLabel(text)) {
  setWindowTitle(rgr::ApplicationTitle());
  setWindowModality(Qt::ApplicationModal);
  setObjectName(QStringLiteral("MessageBox"));

  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const int widest = screen.width() / 2;
  // Markup in the text is shown literally.
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  // On a 1920-pixel-wide area, text 300 pixels long gets 301 and stays on one line; text of 2000
  // wraps at 960.
  text_->setFixedWidth(std::min(text_->fontMetrics().horizontalAdvance(text) + 1, widest));

  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);  // Esc and the close box reject

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Must precede the move, which centres by the final size.
  adjustSize();
  move(screen.center() - rect().center());
  ok->setFocus();
}

QString MessageBox::Text() const { return text_->text(); }

void MessageBox::Show(const QString& text) {
  MessageBox box(text);
  box.exec();
}

}  // namespace rgr
