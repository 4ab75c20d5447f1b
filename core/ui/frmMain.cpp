#include "ui/frmMain.h"

#include <QStatusBar>
#include <QVBoxLayout>

#include "ui/cinta/BarraCinta.h"
#include "ui/cinta/ReglasCinta.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Velmora"));
  auto* centro = new QWidget(this);
  auto* l = new QVBoxLayout(centro);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  cinta_ = new BarraCinta(centro);
  // Rights come from security: until a user logs in, the buttons that check
  // one stay unavailable.
  cinta_->construir(ReglasCinta::construir(EntornoCinta{}));
  l->addWidget(cinta_);
  contenido_ = new QWidget(centro);
  contenido_->setObjectName(QStringLiteral("lContenido"));
  l->addWidget(contenido_, 1);
  // The backstage takes the content area while it is open.
  connect(cinta_, &BarraCinta::backstageVisible, contenido_, &QWidget::setHidden);
  setCentralWidget(centro);
  statusBar()->showMessage(QStringLiteral("Listo"));
  resize(1024, 700);
}
