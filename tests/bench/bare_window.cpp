// The least that a Qt program with a window can be: the yardstick for our start.

#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QWidget window;
  const QPushButton button("Exit", &window);
  window.resize(947, 798);
  window.show();
  return QApplication::exec();
}
