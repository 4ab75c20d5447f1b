/*
 * Reads the count section of a transport package behind a modal progress window. The first show
 * queues Leer, which unpacks the file, opens and verifies its data, passes the lines to the
 * listener and, when asked, registers the file. Success closes the window by itself; any other
 * ending leaves it open with its log, and the user closes it. While leyendo_ is set, both ways of
 * closing are refused. The package path, the listener and the register option must be in place
 * before the first show.
 */
#include "sincronizacion/ui/frmTransporteConteo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "clsPaqueteTransporte.h"
#include "dialogos/ui/clsControlesFormProgreso.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "sincronizacion/IOyenteConteo.h"
#include "sincronizacion/LectorConteoArticulos.h"
#include "sincronizacion/clsDatosTransporteXML.h"

frmTransporteConteo::frmTransporteConteo(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmTransporteConteo"));
  setWindowTitle(kCaption);
  setModal(true);
  resize(520, 360);
  auto* raiz = new QVBoxLayout(this);

  lblProceso = new QLabel(this);
  lblProceso->setObjectName(QStringLiteral("lblProceso"));
  raiz->addWidget(lblProceso);

  txtProceso = new QPlainTextEdit(this);
  txtProceso->setObjectName(QStringLiteral("txtProceso"));
  txtProceso->setReadOnly(true);
  raiz->addWidget(txtProceso, 1);

  pbBarraProgreso = new QWidget(this);
  pbBarraProgreso->setObjectName(QStringLiteral("pbBarraProgreso"));
  {
    auto* v = new QVBoxLayout(pbBarraProgreso);
    v->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Progreso de la Operación Actual:"), pbBarraProgreso);
    Label1->setObjectName(QStringLiteral("Label1"));
    v->addWidget(Label1);
    auto* fila = new QHBoxLayout;
    pbEtapa = new QWidget(pbBarraProgreso);
    pbEtapa->setObjectName(QStringLiteral("pbEtapa"));
    fila->addWidget(pbEtapa);
    pBar01 = new QProgressBar(pbBarraProgreso);
    pBar01->setObjectName(QStringLiteral("pBar01"));
    fila->addWidget(pBar01, 1);
    v->addLayout(fila);
  }
  raiz->addWidget(pbBarraProgreso);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  bCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar->setObjectName(QStringLiteral("bCerrar"));
  botones->addWidget(bCerrar);
  raiz->addLayout(botones);
  connect(bCerrar, &QPushButton::clicked, this, &QDialog::reject);

  progreso_ = std::make_unique<clsControlesFormProgreso>();
  progreso_->SetForm(this);
  progreso_->Titulo(QString());
  // The close button waits for the reading to end.
  progreso_->HabilitarSalida(false);
}

frmTransporteConteo::~frmTransporteConteo() = default;

void frmTransporteConteo::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Showing the window again does not repeat the reading.
  if (iniciado_) return;
  iniciado_ = true;
  // The reading runs once the window is on screen.
  QTimer::singleShot(0, this, [this] { Leer(); });
}

void frmTransporteConteo::closeEvent(QCloseEvent* evento) {
  // The window must outlive the reading, because Leer is still using its members and controls
  // further up the stack.
  if (leyendo_) {
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}

// Both the close button and the Escape key arrive here, so Escape needs the same guard as
// closeEvent.
void frmTransporteConteo::reject() {
  if (!leyendo_) QDialog::reject();
}

void frmTransporteConteo::Leer() {
  // Whatever way the reading ends, the user may close the window.
  struct AlSalir {
    clsControlesFormProgreso& p;
    bool& leyendo;
    // Runs on every return from Leer, so the early exits below need no cleanup of their own.
    ~AlSalir() {
      leyendo = false;
      p.HabilitarSalida(true);
    }
  } alSalir{*progreso_, leyendo_};
  leyendo_ = true;

  clsPaqueteTransporte paquete;
  paquete.RutaZip(rutaPaquete_);
  progreso_->AgregarLog(QStringLiteral("Abriendo Archivo"));
  if (!paquete.Desempaquetar()) {
    progreso_->LogOK(false);
    return;
  }
  progreso_->LogOK(true);
  // Created before verification, so archivo_ is also set when the check below fails; holding a
  // file does not mean the reading succeeded.
  archivo_ = std::make_unique<clsDatosTransporteXML>(db_);
  progreso_->AgregarLog(QStringLiteral("Examinar contenido del archivo"));
  if (!archivo_->AbrirDatosYVerificar(paquete.RutaTemporal(), LectorConteoArticulos::kClase, true)) {
    progreso_->LogOK(false);
    return;
  }
  progreso_->LogOK(true);
  // A pugi node is only a handle and does not own its document, so archivo_ has to stay in place
  // while the lines are read.
  const pugi::xml_node conteos = LectorConteoArticulos::Seccion(*archivo_);
  // Without the section the reading ends here: lecturaOK_ is not set and the window stays open.
  if (!conteos) return;

  LectorConteoArticulos::Avisos avisos;
  avisos.log = [this](const QString& t) { progreso_->AgregarLog(t); };
  avisos.logOK = [this](bool ok) { progreso_->LogOK(ok); };
  avisos.barra = [this](qint32 minimo, qint32 maximo) {
    qint32 a = maximo;
    progreso_->PrenderProgreso(minimo, a);
  };
  avisos.avanzar = [this](qint32 valor) { progreso_->EstadoProgreso(valor, false); };
  // Without a listener the lines have nowhere to go: none is accepted.
  struct Nadie : IOyenteConteo {
    void Progreso(qint32&, qint32&, QString&, QString&, QString&, QString&, Monto&, bool& TodoOK) override {
      TodoOK = false;
    }
  } nadie;
  LectorConteoArticulos lector(std::move(avisos));
  // Registration comes only after the lines were read successfully, so a failed reading leaves the
  // file unregistered by this window.
  if (!lector.LeerRenglones(conteos, oyente_ ? *oyente_ : nadie)) return;
  if (registrar_ && !archivo_->RegistrarEnDB()) {
    // Registered by another station while this one read it, or the
    // register could not be written.
    if (archivo_->DuplicadoOK(true))
      ServicioMensajes::MsgBox(archivo_->Error(), vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  lecturaOK_ = true;
  // Cleared before accept, so the closing guards already see the reading as ended. The guard
  // object sets the same value again on return.
  leyendo_ = false;
  accept();
}

// Ownership passes to the caller. A second call returns null, as does a call when the package
// could not be unpacked.
std::unique_ptr<clsDatosTransporteXML> frmTransporteConteo::TomarArchivo() { return std::move(archivo_); }
