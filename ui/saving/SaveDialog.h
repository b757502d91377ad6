// Asks the user where to save, with Qt's own file dialog, and whether to replace a file
// that is there. Tests put a chooser of their own in its place, which answers without a
// dialog.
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

// A name typed with the extension of one of the offered formats is saved in that format
// under that name; any other gets the chosen format's extension added.
SaveChoice WithExtension(SaveChoice typed, const QStringList& filters);

// Where and in which format to save, as WithExtension makes it. Before it returns a path
// that exists, the user has agreed to replace that very file.
SaveChoice AskWhereToSave(QWidget* parent, const QString& suggestedName, const QStringList& filters);

// The chooser in use; replacing it changes what AskWhereToSave asks. Its path goes
// through WithExtension.
SaveChooser& SaveChooserInUse();

}  // namespace rgr
