// The program's help in Russian (F1 in the main window and in the window of the
// passes): pages on the task, the entries, the stopping rule, the window of the passes
// and the report, shipped with the program as Qt resources and shown in a text browser
// whose links lead from page to page. One window, raised at the page asked for; Esc
// closes it.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace rgr {

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* owner);

  // "index", "entries", "stopping", "passes" or "report".
  void ShowPage(const QString& page);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

}  // namespace rgr
