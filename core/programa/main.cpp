#include <QApplication>

#include "ui/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Velmora Systems"));
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  frmMain ventana;
  ventana.show();
  return QApplication::exec();
}
