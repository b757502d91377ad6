#include "HelpWindow.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace rgr {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new QTextBrowser) {
  setWindowTitle(QStringLiteral("Справка"));
  setAccessibleName(windowTitle());
  browser_->setAccessibleName(QStringLiteral("Текст справки"));
  browser_->setSearchPaths({QStringLiteral(":/help")});
  browser_->setOpenExternalLinks(false);
  // A caret that the arrows move line by line, which a screen reader follows and reads;
  // without it the page is one label to it.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 600);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    setWindowTitle(QStringLiteral("Справка — ") + browser_->documentTitle());
    setAccessibleName(windowTitle());
  });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowPage(const QString& page) {
  // "index" becomes qrc:/help/index.html.
  browser_->setSource(QUrl(QStringLiteral("qrc:/help/") + page + QStringLiteral(".html")));
  show();
  raise();
  activateWindow();
}

}  // namespace rgr
