#include "SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace rgr {

namespace {

// "PNG (*.png)" -> ".png"
QString ExtensionOf(const QString& filter) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(\*(\.\w+))")).match(filter);
  return m.hasMatch() ? m.captured(1) : QString();
}

// Where the dialog first opens: the Documents folder, or the home folder where there
// is none (Qt's dialog would otherwise fall back on the working folder).
QString StartingFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

bool MayReplace(QWidget* parent, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  const QString question =
      QStringLiteral("Файл «%1» уже существует.\nЗаменить его?").arg(QDir::toNativeSeparators(QFileInfo(path).fileName()));
  return QMessageBox::question(parent, QStringLiteral("Сохранить как"), question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

// Qt's own question would name the file as typed, before our extension rule: the
// dialog asks nothing, and the question comes here, about the file to be written. A
// "no" opens the dialog again with the name typed.
SaveChoice QtDialog(QWidget* parent, const QString& suggestedName, const QStringList& filters) {
  static QString folder = StartingFolder();
  QString name = QDir(folder).filePath(suggestedName);
  QString filter = filters.value(0);
  for (;;) {
    const QString typed = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить как"), name,
                                                       filters.join(QStringLiteral(";;")), &filter,
                                                       QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    if (typed.isEmpty()) return {};
    const SaveChoice choice = WithExtension({typed, int(std::max<qsizetype>(0, filters.indexOf(filter)))}, filters);
    folder = QFileInfo(choice.path).absolutePath();
    if (MayReplace(parent, choice.path)) return choice;
    name = typed;
  }
}

}  // namespace

SaveChoice WithExtension(SaveChoice choice, const QStringList& filters) {
  if (choice.path.isEmpty()) return choice;
  const QString chosen = ExtensionOf(filters.value(choice.format));
  if (!chosen.isEmpty() && choice.path.endsWith(chosen, Qt::CaseInsensitive)) return choice;
  for (int i = 0; i < filters.size(); ++i) {
    const QString extension = ExtensionOf(filters[i]);
    if (!extension.isEmpty() && choice.path.endsWith(extension, Qt::CaseInsensitive))
      return {choice.path, i};
  }
  choice.path += chosen;
  return choice;
}

SaveChooser& SaveChooserInUse() {
  static SaveChooser chooser = QtDialog;
  return chooser;
}

SaveChoice AskWhereToSave(QWidget* parent, const QString& suggestedName, const QStringList& filters) {
  return WithExtension(SaveChooserInUse()(parent, suggestedName, filters), filters);
}

}  // namespace rgr
