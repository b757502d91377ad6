#include "Application.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <exception>

#include "command/Command.h"
#include "run/RunCommand.h"

namespace rgr {

namespace {
constexpr int kTitleLength = 255;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(Title());
  if (qtTexts_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&qtTexts_);
  SetErrorReporter(ShowError);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowError(ErrorMessage(e));
  }
  return true;
}

QString Application::Title() { return TitleOf(QFileInfo(applicationFilePath()).fileName()); }

QString Application::TitleOf(const QString& fileName) {
  const QString stem = fileName.section(u'.', 0, 0);
  return (stem.left(1) + stem.mid(1).toLower()).left(kTitleLength);
}

QString Application::ErrorBoxText(const QString& message) {
  return QString::fromStdU16String(rgr::ErrorBoxText(message.toStdU16String()));
}

void Application::ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, Title(), ErrorBoxText(message), QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));  // as written, in any language
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace rgr
