// Start-up: the decimal separator from the locale; the command line's answer, if it has
// arguments; else the application object (or a message where no display can be
// reached), the one window with the views of its runs beside it and its icon, then the
// event loop until the window closes.
#include <QIcon>
#include <QTimer>
#include <cstdio>

#include "cli/batch/CommandLine.h"
#include "platform/ApplicationTitle.h"
#include "platform/DecimalSeparator.h"
#include "platform/Pictures.h"
#include "ui/Application.h"
#include "ui/PlatformStart.h"
#include "ui/Unit1.h"
#include "ui/views/PassesAndReport.h"

int main(int argc, char* argv[]) {
  rgr::ReadDecimalSeparator();
  if (const int code = rgr::RunCommandLine(argc, argv); code >= 0) return code;
  // Qt is given no arguments: the command line is the program's own.
  int qtArgc = 1;
  rgr::PlatformStartWatch watch;
  rgr::Application application(qtArgc, argv);
  watch.Started();
  QGuiApplication::setDesktopFileName(QStringLiteral(RGR_APP_ID));
  rgr::DecimalSeparatorWatcher separator(application);
  try {
    TForm1 form;
    Form1 = &form;
    rgr::PassesAndReport views(form);
    form.ShowAtDesignedPlace();
    // The icon reaches the window manager once the window is up: converting its sizes
    // for X would take as long as a good part of the rest of the start.
    QTimer::singleShot(0, &form, [] {
      QIcon icon;
      for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(rgr::LoadPicture(QStringLiteral(":/icon/%1x%1/apps/" RGR_APP_ID ".png").arg(size)));
      QApplication::setWindowIcon(icon);
    });
    const int code = application.exec();
    Form1 = nullptr;
    return code;
  } catch (const rgr::PictureError& e) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(rgr::ApplicationTitle()), e.what());
    return 1;
  }
}
