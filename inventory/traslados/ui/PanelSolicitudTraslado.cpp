/*
 * Takes a pending transfer request from choice to approval. The destination list and the id set
 * through EstablecerSolicitud are the two inputs: LlenarPuntos must have filled the list before
 * SeleccionarPunto can match a row, and AprobarSolicitud hands the point's code and the id to
 * AprobacionSolicitudTraslado, which does the writing. The panel never clears or closes its
 * window; it emits signals and leaves that to whoever is connected. The number of the last
 * approved order stays in numeroPedido_ until the next attempt.
 */
#include "traslados/ui/PanelSolicitudTraslado.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/ui/ControlesOpciones.h"
#include "seguridad/Seguridad.h"
#include "traslados/PuntosDestinoTraslado.h"
#include "traslados/ui/DialogoSolicitudesTraslado.h"

PanelSolicitudTraslado::PanelSolicitudTraslado(clsDB& db, QWidget* parent) : QWidget(parent), db_(db) {
  setObjectName(QStringLiteral("PanelSolicitudTraslado"));
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(0, 0, 0, 0);
  lbDestino_ = new QLabel(QStringLiteral("Destino:"), this);
  lbDestino_->setObjectName(QStringLiteral("lbDestino"));
  cmbPuntoDestino_ = new QComboBox(this);
  cmbPuntoDestino_->setObjectName(QStringLiteral("cmbPuntoDestino"));
  cmbPuntoDestino_->setMinimumContentsLength(28);
  cmbPuntoDestino_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lbDestino_->setBuddy(cmbPuntoDestino_);
  criterio_.EsServidorVWeb = Servicio<ServiciosNube>()->EsServidorVWeb();
  fila->addWidget(lbDestino_);
  fila->addWidget(cmbPuntoDestino_, 1);
  cmbPuntoDestino_->addItem(QStringLiteral("(Seleccionar)"), QString());
  ControlesOpciones::EnterComoTab(cmbPuntoDestino_);
  connect(cmbPuntoDestino_, &QComboBox::currentIndexChanged, this,
          [this] { emit puntoDestinoCambiado(PuntoDestino()); });
}

QString PanelSolicitudTraslado::TituloVentana() { return QStringLiteral("Traslado de artículos a otro inventario"); }

QString PanelSolicitudTraslado::tituloPrograma() const { return Seguridad::NombreProducto(); }

bool PanelSolicitudTraslado::LlenarPuntos() {
  // Clearing and refilling would emit currentIndexChanged, and so puntoDestinoCambiado, for rows
  // the user never chose. With the signals blocked, listeners hear nothing of the reset to
  // "(Seleccionar)" and must read PuntoDestino themselves.
  const QSignalBlocker bloqueo(cmbPuntoDestino_);
  cmbPuntoDestino_->clear();
  cmbPuntoDestino_->addItem(QStringLiteral("(Seleccionar)"), QString());
  QList<PuntosDestinoTraslado::Punto> puntos;
  const bool ok = PuntosDestinoTraslado::Llenar(db_, puntos);
  for (const PuntosDestinoTraslado::Punto& p : puntos) cmbPuntoDestino_->addItem(p.Texto(), p.idPunto);
  cmbPuntoDestino_->setCurrentIndex(0);
  return ok;
}

QString PanelSolicitudTraslado::PuntoDestino() const {
  if (cmbPuntoDestino_->currentIndex() < 0) return {};
  return cmbPuntoDestino_->currentData().toString();
}

bool PanelSolicitudTraslado::SeleccionarPunto(const QString& idPunto) {
  // Row 0 is "(Seleccionar)", whose data is empty. Starting at 1 keeps an empty idPunto from
  // matching it and being reported as found.
  for (int i = 1; i < cmbPuntoDestino_->count(); ++i)
    if (cmbPuntoDestino_->itemData(i).toString().compare(idPunto, Qt::CaseInsensitive) == 0) {
      cmbPuntoDestino_->setCurrentIndex(i);
      return true;
    }
  return false;
}

AprobacionSolicitudTraslado::Resultado PanelSolicitudTraslado::AprobarSolicitud() {
  using R = AprobacionSolicitudTraslado::Resultado;
  // Cleared before the first check, so a refused or cancelled attempt does not leave the number of
  // an earlier approval behind.
  numeroPedido_.clear();
  const QString punto = PuntoDestino();
  if (punto.isEmpty()) {
    cmbPuntoDestino_->setFocus();
    ServicioMensajes::MsgBox(AprobacionSolicitudTraslado::TextoSinPunto(), vb::OKOnly | vb::Exclamation,
                             tituloPrograma());
    return R::Rechazada;
  }
  // No request on screen: refused without a message, unlike the missing point above.
  if (idTraslado_ <= 0) return R::Rechazada;
  if (ServicioMensajes::MsgBox(AprobacionSolicitudTraslado::PreguntaAprobar(punto),
                               vb::YesNo | vb::Question | vb::DefaultButton2,
                               AprobacionSolicitudTraslado::TituloPregunta()) != vb::Yes)
    return R::Cancelada;
  AprobacionSolicitudTraslado::Opciones o = opciones_;
  // The owner is filled in on the copy only; opciones_ keeps it unset, so it is looked up again at
  // the next approval.
  if (!o.dueno) o.dueno = window();
  AprobacionSolicitudTraslado aprobacion(db_, o);
  const R r = aprobacion.AprobarSolicitud(idTraslado_, punto);
  switch (r) {
    case R::Cancelada:
      return r;
    case R::Rechazada:
    case R::YaAprobada:
      ServicioMensajes::MsgBox(aprobacion.Motivo(), vb::OKOnly | vb::Exclamation, tituloPrograma());
      return r;
    case R::Aprobada:
      break;
  }
  numeroPedido_ = aprobacion.NumeroPedido();
  const qint32 id = idTraslado_;
  // Emitted before the closing question, so listeners learn of the approval while the window still
  // shows the request.
  emit solicitudAprobada(id, numeroPedido_);
  if (ServicioMensajes::MsgBox(AprobacionSolicitudTraslado::TextoAprobada(punto, numeroPedido_),
                               vb::YesNo | vb::Question | vb::DefaultButton2,
                               AprobacionSolicitudTraslado::TituloAprobada()) == vb::Yes)
    emit revisarOtras();
  else
    emit cerrarVentana();
  return r;
}

qint32 PanelSolicitudTraslado::AbrirListaSolicitudes() {
  QString error;
  const qint32 id = DialogoSolicitudesTraslado::Elegir(db_, criterio_, window(), &error);
  // An error and an empty choice both return 0; only the error is told, and neither emits
  // solicitudElegida.
  if (!error.isEmpty()) {
    ServicioMensajes::MsgBox(error, vb::OKOnly | vb::Exclamation, tituloPrograma());
    return 0;
  }
  if (id > 0) emit solicitudElegida(id);
  return id;
}
