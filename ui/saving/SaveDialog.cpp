#include "SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace rgr {

namespace {

SaveChoice QtDialog(QWidget* parent, const QString& suggestedName, const QStringList& filters) {
  static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString filter = filters.value(0);
  const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить как"),
                                                    QDir(folder).filePath(suggestedName),
                                                    filters.join(QStringLiteral(";;")), &filter,
                                                    QFileDialog::DontUseNativeDialog);
  if (!path.isEmpty()) folder = QFileInfo(path).absolutePath();
  return {path, int(std::max<qsizetype>(0, filters.indexOf(filter)))};
}

// "PNG (*.png)" -> ".png"
QString ExtensionOf(const QString& filter) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(\*(\.\w+))")).match(filter);
  return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

SaveChooser& SaveChooserInUse() {
  static SaveChooser chooser = QtDialog;
  return chooser;
}

SaveChoice AskWhereToSave(QWidget* parent, const QString& suggestedName, const QStringList& filters) {
  SaveChoice choice = SaveChooserInUse()(parent, suggestedName, filters);
  const QString extension = ExtensionOf(filters.value(choice.format));
  if (!choice.path.isEmpty() && !choice.path.endsWith(extension, Qt::CaseInsensitive))
    choice.path += extension;
  return choice;
}

}  // namespace rgr
