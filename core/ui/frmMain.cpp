#include "ui/frmMain.h"

#include <QLabel>
#include <QStatusBar>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Velmora"));
  auto* bienvenida = new QLabel(QStringLiteral("Velmora"), this);
  bienvenida->setAlignment(Qt::AlignCenter);
  setCentralWidget(bienvenida);
  statusBar()->showMessage(QStringLiteral("Listo"));
  resize(1024, 700);
}
