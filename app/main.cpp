// Start-up: the decimal separator from the locale; the command line's answer, if it has
// arguments; else the application object (or a message where no display can be
// reached), the main window with the views of its runs beside it, or with --teacher the
// teacher's window, and the icon; then the event loop until the last window closes.
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "cli/batch/CommandLine.h"
#include "platform/ApplicationTitle.h"
#include "platform/DecimalSeparator.h"
#include "platform/Pictures.h"
#include "ui/Application.h"
#include "ui/PlatformStart.h"
#include "ui/Unit1.h"
#include "ui/teacher/TeacherWindow.h"
#include "ui/views/PassesAndReport.h"

namespace {

// The main window with the views of its runs, made the first time it is shown: the
// teacher's window may never need it.
class MainWindow {
 public:
  ~MainWindow() { Form1 = nullptr; }

  TForm1& Shown() {
    if (form_) {
      form_->show();
      form_->raise();
      form_->activateWindow();
      return *form_;
    }
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    new rgr::PassesAndReport(*form_);  // the window's own
    form_->ShowAtDesignedPlace();
    return *form_;
  }

 private:
  std::unique_ptr<TForm1> form_;
};

}  // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
  // Qt keeps the stack of a regular expression compiled to machine code in a
  // thread_local, and a thread that ends runs its thread_local destructors after MinGW's
  // run-time has freed their storage (emulated TLS): a report's thread crashed there,
  // Wine's loader let it end still holding the run-time's lock of thread keys, and the
  // batch then never ended. Interpreted, they keep nothing per thread.
  qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
  rgr::ReadDecimalSeparator();
  rgr::WindowStart start;
  if (const int code = rgr::RunCommandLine(argc, argv, start); code >= 0) return code;
  // Qt is given no arguments: the command line is the program's own.
  int qtArgc = 1;
  rgr::PlatformStartWatch watch;
  rgr::Application application(qtArgc, argv);
  watch.Started();
  QGuiApplication::setDesktopFileName(QStringLiteral(RGR_APP_ID));
  rgr::DecimalSeparatorWatcher separator(application);
  try {
    MainWindow form;
    std::unique_ptr<rgr::TeacherWindow> teacher;
    if (!start.teacher) {
      form.Shown();
    } else {
      teacher = std::make_unique<rgr::TeacherWindow>([&form](const rgr::EntryTexts& entries) { form.Shown().ShowEntries(entries); });
      teacher->show();
      if (!start.classFile.empty())
        QTimer::singleShot(0, teacher.get(), [&teacher, &start] { teacher->OpenAnswers(QFile::decodeName(start.classFile.c_str())); });
    }
    // The icon reaches the window manager once the window is up: converting its sizes
    // for X would take as long as a good part of the rest of the start.
    QTimer::singleShot(0, &application, [] {
      QIcon icon;
      for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(rgr::LoadPicture(QStringLiteral(":/icon/%1x%1/apps/" RGR_APP_ID ".png").arg(size)));
      QApplication::setWindowIcon(icon);
    });
    return application.exec();
  } catch (const rgr::PictureError& e) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(rgr::ApplicationTitle()), e.what());
    return 1;
  }
}
