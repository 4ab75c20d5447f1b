#include "huellas/ui/frmRevisar.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "huellas/ILectorHuellas.h"
#include "huellas/ui/clsZelBioID.h"
#include "mensajes/ServicioMensajes.h"

const QString frmRevisar::kCaption = QStringLiteral("Identificación de Huellas Dactilares");

namespace {
// How long a failed read of the stored fingers waits before the next try.
constexpr int kEsperaReintentoMs = 3000;
}  // namespace

frmRevisar::frmRevisar(std::unique_ptr<ILectorHuellas> lector, clsDB& db, QWidget* parent)
    : QDialog(parent), lector_(std::move(lector)), almacen_(db) {
  setObjectName(QStringLiteral("frmRevisar"));
  setWindowTitle(kCaption);
  auto* pbHuella = new QLabel(this);
  pbHuella->setObjectName(QStringLiteral("pbHuella"));
  auto* bAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar->setObjectName(QStringLiteral("bAceptar"));
  auto* bCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  auto* v = new QVBoxLayout(this);
  v->addWidget(pbHuella);
  v->addWidget(bAceptar);
  v->addWidget(bCancelar);

  reintento_ = new QTimer(this);
  reintento_->setSingleShot(true);
  reintento_->setInterval(kEsperaReintentoMs);
  connect(reintento_, &QTimer::timeout, this, &frmRevisar::leerSiguiente);

  if (lector_) {
    // Queued: each report is handled once the reader has finished raising
    // it, so the next identification can start from the handler, and the
    // service may let this window go from its own report.
    const auto q = Qt::QueuedConnection;
    connect(
        lector_.get(), &ILectorHuellas::SensorPlugged, this,
        [this](const QString&) {
          avisarConexion(true);
          leerSiguiente();
        },
        q);
    connect(
        lector_.get(), &ILectorHuellas::SensorUnPlugged, this,
        [this](const QString&) { avisarConexion(false); },
        q);
    connect(
        lector_.get(), &ILectorHuellas::FingerDown, this,
        [this](const QString&) {
          if (clase_) clase_->AvisarSensorHuella(true);
        },
        q);
    connect(
        lector_.get(), &ILectorHuellas::FingerUp, this,
        [this](const QString&) {
          if (clase_) clase_->AvisarSensorHuella(false);
        },
        q);
    connect(
        lector_.get(), &ILectorHuellas::MuestraRechazada, this,
        [this](const QString&, int) {
          if (!habilitada_) return;
          if (clase_) clase_->AvisarCalidadLectura(false);
          rechazada_ = true;
          avisar(QStringLiteral("Favor vuelva a escanear la huella dactilar"));
        },
        q);
    connect(
        lector_.get(), &ILectorHuellas::IdentificacionTerminada, this,
        [this](const QString&, int codigo, const QString& clave, int) {
          if (!habilitada_) return;
          // A capture refused and told already ends without a second message.
          const bool rechazada = std::exchange(rechazada_, false);
          if (!(rechazada && codigo == ILectorHuellas::kExtraccionFallida)) IdentificarHuella(codigo, clave);
          leerSiguiente();
        },
        q);
  }
}

frmRevisar::~frmRevisar() { CerrarDrivers(); }

bool frmRevisar::TodoOK() {
  if (!iniciado_) IniciarLector();
  return todoOK_;
}

void frmRevisar::IniciarLector() {
  iniciado_ = true;
  todoOK_ = false;
  if (lector_) {
    const int codigo = lector_->Initialize();
    todoOK_ = lector_->IsInitialized();
    if (!todoOK_) textoError_ = ILectorHuellas::GetErrorMessage(codigo);
  }
  habilitada_ = todoOK_;
}

void frmRevisar::HabilitarLectura() {
  if (!TodoOK()) return;
  habilitada_ = true;
  // A reader open already (reading again in the same window) is told now;
  // one still opening is told when it is ready.
  if (lector_->IsSensorPlugged()) avisarConexion(true);
  leerSiguiente();
}

void frmRevisar::DeshabilitarLectura() {
  habilitada_ = false;
  reintento_->stop();
  if (lector_ && lector_->Ocupado()) lector_->Cancelar();
}

void frmRevisar::CerrarDrivers() {
  DeshabilitarLectura();
  if (lector_ && lector_->IsInitialized()) lector_->Finalize();
}

void frmRevisar::leerSiguiente() {
  if (!habilitada_ || avisando_ || !lector_ || lector_->Ocupado() || !lector_->IsSensorPlugged()) return;
  // The stored fingers are read again for every finger: one enrolled a
  // moment ago is found too.
  QVector<ILectorHuellas::PlantillaGaleria> galeria;
  if (!almacen_.CargarGaleria(modulo_, galeria)) {
    reintento_->start();
    return;
  }
  // Refused (the reader was lost meanwhile): it starts again when plugged.
  (void)lector_->Match(galeria);
}

void frmRevisar::IdentificarHuella(int codigo, const QString& clave) {
  if (codigo == 1 && !clave.isEmpty()) {
    ultimoCodigo_ = clave;
    if (clase_) clase_->AvisarCalidadLectura(true);
    if (tabla_) BuscarEnTabla(clave);
    return;
  }
  if (codigo == 0) {
    avisar(QStringLiteral("Huella dactilar no reconocida"));
    return;
  }
  // The reader lost: reading goes on once it is back.
  if (codigo == ILectorHuellas::kSensorNoCaptura) return;
  avisar(QStringLiteral("Error al intentar reconocer la huella dactilar"));
}

void frmRevisar::BuscarEnTabla(const QString& codigo) {
  QString clave;
  QString descripcion;
  switch (almacen_.BuscarEnTabla(*tabla_, codigo, clave, descripcion)) {
    case AlmacenHuellas::Busqueda::Encontrado:
      if (clase_) clase_->AvisarHuellaEscaneada(clave, descripcion);
      break;
    case AlmacenHuellas::Busqueda::NoEncontrado:
      avisar(QStringLiteral("Huella dactilar no reconocida"));
      break;
    case AlmacenHuellas::Busqueda::Error:
      // The database object has shown it.
      break;
  }
}

void frmRevisar::avisarConexion(bool conectado) {
  // Told once per change: a reader open when reading starts is told then,
  // not again when its own notice arrives.
  if (conectado == conectado_) return;
  conectado_ = conectado;
  if (clase_) clase_->AvisarConexionLector(conectado);
}

void frmRevisar::avisar(const QString& texto) {
  avisando_ = true;
  QPointer<frmRevisar> yo(this);
  ServicioMensajes::MsgBox(texto, vb::Exclamation, kCaption);
  if (!yo) return;
  avisando_ = false;
  // What ended while the box was open is read on from here.
  leerSiguiente();
}

void frmRevisar::closeEvent(QCloseEvent* e) {
  // Closing only hides it.
  e->ignore();
  hide();
}
