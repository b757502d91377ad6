// The floor for the program's start-up: a Qt program that shows one empty window of the
// main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(744, 722);
  window.show();
  return QApplication::exec();
}
