#include "ui/frmProgresoCreacion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "EstadoDBCnxManager.h"
#include "IVentanaProgresoCreacion.h"
#include "RegistroServicios.h"

namespace {
class VentanaProgreso : public IVentanaProgresoCreacion {
 public:
  std::unique_ptr<IPresentacionAcciones> Crear(const QString& texto) override {
    // A console or batch program has no screen to show it on.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    return std::make_unique<frmProgresoCreacion>(texto, QApplication::activeWindow());
  }
};
}  // namespace

frmProgresoCreacion::frmProgresoCreacion(const QString& texto, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmProgresoCreacion"));
  setWindowTitle(EstadoDBCnxManager::actual().NombreProducto);
  setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
  setModal(true);
  setFont(QFont(QStringLiteral("Calibri")));
  lblTexto_ = new QLabel(texto, this);
  lblTexto_->setObjectName(QStringLiteral("lblTexto"));
  QFont negrita = lblTexto_->font();
  negrita.setBold(true);
  lblTexto_->setFont(negrita);
  lblTexto_->setWordWrap(true);
  lblPaso_ = new QLabel(this);
  lblPaso_->setObjectName(QStringLiteral("lblPaso"));
  lblPaso_->setTextFormat(Qt::PlainText);
  lblPaso_->setWordWrap(true);
  pBar_ = new QProgressBar(this);
  // Until the run says how far it goes, the bar only shows that it works.
  pBar_->setRange(0, 0);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(lblTexto_);
  capa->addWidget(lblPaso_);
  capa->addWidget(pBar_);
  setMinimumWidth(440);
}

frmProgresoCreacion::~frmProgresoCreacion() = default;

void frmProgresoCreacion::Instalar() {
  RegistroServicios::Instalar<IVentanaProgresoCreacion>(std::make_shared<VentanaProgreso>());
}

void frmProgresoCreacion::reject() {
  // The run cannot be stopped half way: Esc does nothing.
}

void frmProgresoCreacion::aparecer() {
  if (isVisible()) return;
  show();
  raise();
  // A window manager maps the window a moment after it is shown, and only
  // then can it be painted: the run's next statement (a long one on a big
  // table) would otherwise leave an empty frame on the screen meanwhile.
  QElapsedTimer espera;
  espera.start();
  while (windowHandle() && !windowHandle()->isExposed() && espera.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
  repaint();
}

void frmProgresoCreacion::refrescar() {
  // Paints the window between two statements; no input reaches the
  // program meanwhile, so nothing else starts while the database is made.
  if (refrescando_) return;
  refrescando_ = true;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  refrescando_ = false;
}

void frmProgresoCreacion::MostrarLog(const QString& log) {
  aparecer();
  // The last line the run wrote is the step under way.
  const QString ultima = log.trimmed().section(u'\n', -1).trimmed();
  if (!ultima.isEmpty()) lblPaso_->setText(ultima);
  refrescar();
}

void frmProgresoCreacion::MostrarComando(const QString&) {
  // The statement counter would hide the step's name: the bar counts.
  aparecer();
  refrescar();
}

void frmProgresoCreacion::PrepararProgreso(int minimo, int maximo, bool ocultar) {
  aparecer();
  if (ocultar || maximo <= minimo) {
    pBar_->setRange(0, 0);
  } else {
    pBar_->setRange(minimo, maximo);
    pBar_->setValue(minimo);
  }
  refrescar();
}

void frmProgresoCreacion::AvanzarProgreso(int valor) {
  aparecer();
  if (pBar_->maximum() > pBar_->minimum()) pBar_->setValue(std::clamp(valor, pBar_->minimum(), pBar_->maximum()));
  refrescar();
}
