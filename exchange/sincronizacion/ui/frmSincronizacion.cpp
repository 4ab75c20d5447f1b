/*
 * Hosts one synchronisation process and acts as its progress receiver: the process calls back into
 * this window for log lines, bar steps and questions. The first show queues activar, which runs
 * the process on this thread and then calls FinalizarProceso. Each log line goes both to the text
 * kept for the trace and to the progress helper that drives the controls. Whoever uses the window
 * must prepare the process before showing it and read the result before the window is destroyed.
 */
#include "sincronizacion/ui/frmSincronizacion.h"

#include <algorithm>
#include <limits>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "sincronizacion/TrazaSincronizacion.h"
#include "texto/FuncionesTexto.h"
#include "texto/TablaCadenas.h"
#include "ui/DialogoOpciones.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Yields a reference in every case: the given database, else the application's, else one static
// clsDB shared by all windows that find neither.
clsDB& baseLocal(clsDB* local) {
  if (local) return *local;
  static clsDB ninguna;
  clsDB* app = Core::BaseDatosAplicacion();
  return app ? *app : ninguna;
}

}  // namespace

frmSincronizacion::frmSincronizacion(clsDB* local, QWidget* propietario)
    : QDialog(propietario), proceso_(baseLocal(local)) {
  setObjectName(QStringLiteral("frmSincronizacion"));
  setWindowTitle(QStringLiteral("Progreso de la Sincronización"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  lblProceso_ = new QLabel(this);
  lblProceso_->setObjectName(QStringLiteral("lblProceso"));
  txtProceso_ = new QPlainTextEdit(this);
  txtProceso_->setObjectName(QStringLiteral("txtProceso"));
  txtProceso_->setReadOnly(true);
  txtProceso_->setUndoRedoEnabled(false);
  txtProceso_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  Picture1_ = new QFrame(this);
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  Label1_ = new QLabel(QStringLiteral("Progreso de la Operación Actual:"), Picture1_);
  Label1_->setObjectName(QStringLiteral("Label1"));
  ProgressBar1_ = new QProgressBar(Picture1_);
  ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  auto* panel = new QVBoxLayout(Picture1_);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(Label1_);
  panel->addWidget(ProgressBar1_);

  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("bCerrar"));
  bCerrar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("103"));
  bCerrar_->setAutoDefault(false);
  // Stays disabled until FinalizarProceso, so the button cannot hide the window while the process
  // runs.
  bCerrar_->setEnabled(false);
  connect(bCerrar_, &QPushButton::clicked, this, &QWidget::hide);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bCerrar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lblProceso_);
  v->addWidget(txtProceso_, 1);
  v->addWidget(Picture1_);
  v->addLayout(botones);

  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this);
  resize(520, 360);

  // The bar's panel is hidden until a process starts a bar.
  progreso_.EstablecerControles(Picture1_, ProgressBar1_, Label1_, txtProceso_, nullptr);
}

// The members are still alive in the destructor's body, so the log and the express mode can be
// read here.
frmSincronizacion::~frmSincronizacion() { CerrarDestino(); }

void frmSincronizacion::CerrarDestino() {
  // The flag is set before the write is tried, so an explicit call followed by the destructor
  // makes a single attempt, even when that attempt fails.
  if (!trazaPedida_ || trazaEscrita_) return;
  trazaEscrita_ = true;
  // A trace that cannot be written says nothing.
  if (TrazaSincronizacion::Guardar(texto_) && !proceso_.ModoExpreso())
    ServicioMensajes::MsgBox(TrazaSincronizacion::Aviso(TrazaSincronizacion::Ruta()), vb::OKOnly | vb::Information,
                             Seguridad::NombreProducto());
}

bool frmSincronizacion::Ejecutar(const QString& titulo, bool modoExpreso, QObject* propietario,
                                 const std::function<bool(ProcesoSincronizacion&)>& preparar, clsDB* local) {
  // An owner that is not a widget casts to null, and the window then has no parent.
  frmSincronizacion ventana(local, qobject_cast<QWidget*>(propietario));
  if (!titulo.isEmpty()) ventana.lblProceso()->setText(titulo);
  ventana.ModoExpreso(modoExpreso);
  // This runs before exec because the first show starts the process. On false the process never
  // starts, and the local window is destroyed on return.
  if (preparar && !preparar(ventana.Proceso())) return false;
  ventana.setModal(true);
  // The process runs inside this call's event loop. Hiding the window asks the loop to end, but
  // exec cannot return until activar has, so the result read next is that of a finished run.
  ventana.exec();
  return ventana.ResultadoTransaccion();
}

void frmSincronizacion::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The first activation runs the process, once the window is on screen.
  if (!activacionPedida_) {
    activacionPedida_ = true;
    QTimer::singleShot(0, this, &frmSincronizacion::activar);
  }
}

void frmSincronizacion::activar() {
  // A process already activated is not run a second time.
  if (proceso_.Activado()) return;
  proceso_.Ejecutar(*this);
  FinalizarProceso(proceso_.Quedarse());
}

void frmSincronizacion::FinalizarProceso(bool quedarse) {
  finalizado_ = true;
  // Enabled on a hidden window too: shown again, it closes.
  bCerrar_->setEnabled(true);
  // If the window was hidden during the run, there is nothing left to focus or hide.
  if (!isVisible()) return;
  bCerrar_->setFocus();
  if (!quedarse) hide();
}

void frmSincronizacion::closeEvent(QCloseEvent* e) {
  if (!isVisible()) {
    e->accept();
    return;
  }
  // The close box, the owner's close and an ending session or program
  // only hide the window: a process still running goes on to its end (the
  // modal call returns after it), and the window stays for its caller to
  // read and let go. A hidden window closes.
  e->ignore();
  hide();
}

void frmSincronizacion::AgregarLog(const QString& texto, bool nuevaLinea) {
  // The whole log is kept here: the box may start again when it grows
  // long, the trace never loses a line.
  texto_ += FuncionesTexto::LineaCajaLog(texto_.isEmpty(), texto, nuevaLinea, QString(), QStringLiteral("\n"));
  progreso_.AgregarLog(texto, nuevaLinea);
}

bool frmSincronizacion::LogOK(bool ok) {
  // The mark joins the current line instead of starting one, and the value comes back unchanged so
  // a caller can log and test a step in one expression.
  AgregarLog(TablaCadenas::zelVuzazir().texto(ok ? clsCallBackProgreso::kCadenaOK : clsCallBackProgreso::kCadenaError),
             false);
  return ok;
}

void frmSincronizacion::IniciarProgreso(qint32 limite, bool apagar) {
  // The previous bar is switched off first in both cases. With apagar the method stops there, and
  // AvanzarProgreso then only counts. The counter itself is not reset here; AvanzarProgreso with
  // sumar false sets it.
  progreso_.ApagarProgreso();
  barra_ = false;
  if (apagar) return;
  barra_ = true;
  limite_ = limite;
  progreso_.NotificarProgreso(true, limite, 1, mensaje_);
}

void frmSincronizacion::AvanzarProgreso(qint32 cantidad, bool sumar) {
  // Kept wide: a long run never wraps the counter round.
  contador_ = sumar ? contador_ + cantidad : cantidad;
  if (!barra_) return;
  // Only the displayed value is clamped. With a limit of 100 and the counter at 98, adding 5 makes
  // the counter 103 and shows 100. A negative limit counts as 0, since clamp requires its upper
  // bound not to be below the lower one.
  const qint64 mostrado = std::clamp<qint64>(contador_, 0, std::max(limite_, 0));
  progreso_.NotificarProgreso(true, limite_, static_cast<qint32>(mostrado), mensaje_);
}

void frmSincronizacion::MensajeProgreso(const QString& mensaje) {
  // An empty message keeps the previous one. The text is stored because each later bar
  // notification passes it again.
  if (mensaje.isEmpty()) return;
  mensaje_ = mensaje;
  Label1_->setText(mensaje);
}

void frmSincronizacion::TituloProceso(const QString& titulo) { lblProceso_->setText(titulo); }

void frmSincronizacion::CaptionVentana(const QString& caption) {
  if (!caption.isEmpty()) setWindowTitle(caption);
}

int frmSincronizacion::Preguntar(const QString& texto, int estilo, const QString& titulo) {
  return ServicioMensajes::MsgBox(texto, estilo, titulo);
}

qint32 frmSincronizacion::ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 preseleccion,
                                       qint32) {
  return DialogoOpciones::PromptOpciones(false, static_cast<qint32>(std::min<qsizetype>(opciones.size(), 4)),
                                         preseleccion, titulo, opciones.value(0), opciones.value(1),
                                         opciones.value(2), opciones.value(3));
}
