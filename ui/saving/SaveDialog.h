// Asks the user where to save, with Qt's own file dialog. Tests put a chooser of their
// own in its place, which answers without a dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace rgr {

struct SaveChoice {
  QString path;    // empty: the user cancelled
  int format = 0;  // the index of the chosen filter
};

using SaveChooser = std::function<SaveChoice(QWidget* parent, const QString& suggestedName,
                                             const QStringList& filters)>;

// The chosen path carries the chosen filter's extension, added if the user left it out.
SaveChoice AskWhereToSave(QWidget* parent, const QString& suggestedName, const QStringList& filters);

// The chooser in use; replacing it changes what AskWhereToSave asks.
SaveChooser& SaveChooserInUse();

}  // namespace rgr
