// The floor for any window with text: the bare window plus one label. Its first text
// pays for the font set-up and for the accessibility bridge's bus connection, neither of
// which the bare window makes before it is mapped.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(744, 722);
  new QLabel(QStringLiteral("Интеграл:"), &window);
  window.show();
  return QApplication::exec();
}
