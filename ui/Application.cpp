/*
 * Starts the Qt application and gives errors one way to the user: exceptions leaving event
 * handlers and messages to the registered reporter both reach ShowError, which shows them in a
 * modal box.
 */
#include "Application.h"

#include <QAbstractButton>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <exception>

#include "FirstCaret.h"
#include "MenuKey.h"
#include "platform/ApplicationTitle.h"
#ifdef _WIN32
#include "platform/windows/BundledFonts.h"
#endif
#include "run/RunCommand.h"
#include "ui/handlers/Handler.h"

namespace rgr {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
#ifdef _WIN32
  AddBundledFonts();
#endif
  setApplicationName(ApplicationTitle());
  // If no catalog loads for the locale, Qt keeps its built-in texts.
  if (qtTexts_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&qtTexts_);
  SetErrorReporter(ShowError);
  ReportFirstCaretEarly(*this);
  OpenContextMenusOnShiftF10(*this);
}

// Exceptions must not unwind through Qt's event loop; true then counts the failed event as
// handled.
bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowError(ErrorMessage(e));
  }
  return true;
}

void Application::ShowError(const QString& message) {
  ShowErrorBox(QString::fromStdU16String(ErrorBoxText(message.toStdU16String())));
}

void Application::ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));  // as written, in any language
  box.setWindowModality(Qt::ApplicationModal);
  // Blocks in a nested event loop until the box closes.
  box.exec();
}

}  // namespace rgr
