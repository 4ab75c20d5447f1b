/*
 * Runs one prepared exchange operation inside a modal window and hands its outcome back to the
 * opener. Showing the window queues iniciar, which builds a HiloConexionVWEB, runs the operation
 * chosen by modo_ on the client's thread and then ends the modal display. Signals from that object
 * feed the log box and the download panel while the work goes on. Results travel through local
 * flags into the hubo... members, which the static runners read after exec. The mode and any
 * operation must therefore be set before the window is shown.
 */
#include "intercambio/ui/frmProgresoConexionVWEBFormulario.h"

#include <QApplication>
#include <QDateTime>
#include <QThread>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

#include "clsDB.h"
#include "log/clsFileLog.h"
#include "intercambio/DescargarVentaServidor.h"
#include "intercambio/HiloConexionVWEB.h"
#include "intercambio/IntercambioMercanciaCliente.h"
#include "intercambio/ServiciosNubeCliente.h"
#include "intercambio/clsConexionVWEB.h"
#include "nucleo/Core.h"
#include "stock/ConsultasInventario.h"
#include "ui/CajaLog.h"
#include "ui/ventanas/IconosForm.h"

// Without an application database contexto_ stays empty, and iniciar then closes the window
// without running anything, leaving every result false.
frmProgresoConexionVWEBFormulario::frmProgresoConexionVWEBFormulario(QWidget* parent) : QDialog(parent) {
  db_ = Core::BaseDatosAplicacion();
  if (db_) contexto_ = ContextoConexionVWEB::DeLaSesion(*db_);
  construir();
}

// The database is kept as a pointer, so it must outlive the window; the context is held by value.
frmProgresoConexionVWEBFormulario::frmProgresoConexionVWEBFormulario(clsDB& db, ContextoConexionVWEB contexto,
                                                                     QWidget* parent)
    : QDialog(parent), db_(&db), contexto_(std::move(contexto)) {
  construir();
}

frmProgresoConexionVWEBFormulario::~frmProgresoConexionVWEBFormulario() = default;

void frmProgresoConexionVWEBFormulario::construir() {
  setObjectName(QStringLiteral("frmProgresoConexionVWEBFormulario"));
  setWindowTitle(QStringLiteral("Conexión al Servicio VelmoraCloud"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(new QLabel(QStringLiteral("Progreso de la Operación:"), this));
  txtProceso_ = new QPlainTextEdit(this);
  txtProceso_->setObjectName(QStringLiteral("txtProceso"));
  txtProceso_->setReadOnly(true);
  txtProceso_->setMinimumSize(460, 180);
  principal->addWidget(txtProceso_, 1);

  pDescarga_ = new QFrame(this);
  pDescarga_->setObjectName(QStringLiteral("pDescarga"));
  auto* panel = new QGridLayout(pDescarga_);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(new QLabel(QStringLiteral("Estado de Conexión:"), pDescarga_), 0, 0);
  lblEstadoDescarga_ = new QLabel(pDescarga_);
  lblEstadoDescarga_->setObjectName(QStringLiteral("lblEstadoDescarga"));
  panel->addWidget(lblEstadoDescarga_, 0, 1);
  panel->setColumnStretch(1, 1);
  pbDescarga_ = new QProgressBar(pDescarga_);
  pbDescarga_->setObjectName(QStringLiteral("pbDescarga"));
  pbDescarga_->setRange(0, 100);
  pbDescarga_->setValue(0);
  panel->addWidget(pbDescarga_, 1, 0, 1, 2);
  principal->addWidget(pDescarga_);
  // With the bar at 0 and no state text this hides the panel before the first show.
  refrescarPanel();
}

void frmProgresoConexionVWEBFormulario::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The operation starts once the window is up, from the event loop of
  // its modal display.
  QMetaObject::invokeMethod(this, &frmProgresoConexionVWEBFormulario::iniciar, Qt::QueuedConnection);
}

void frmProgresoConexionVWEBFormulario::iniciar() {
  // A later show starts nothing and closes at once, so that its modal
  // display never waits for an operation that will not come.
  if (iniciado_) {
    done(QDialog::Accepted);
    return;
  }
  // Set before the run starts, so that a show arriving while the operation is still working cannot
  // begin a second one.
  iniciado_ = true;
  // The operation works with this copy, so the client's thread never reads modo_ itself.
  const qint32 modo = modo_;
  // A goods entry mode counts only when an operation was handed over. With modo_ at 1 and
  // operacion_ empty, no client is built and huboOperacionOK_ stays false, so the two wrappers
  // below never call an empty operation.
  const bool mercancia = (modo == kIngresoMercancia || modo == kIngresoMercanciaGrabar) && operacion_;
  if (db_ && contexto_ &&
      (mercancia || modo == kDescargaCorteInventario || modo == kProbarInicioDeSesion ||
       modo == kNotificarHomologacion)) {
    // Lives only for this block: its destruction also drops the three connections, before the
    // window is closed.
    HiloConexionVWEB hilo(*db_, *contexto_);
    connect(&hilo, &HiloConexionVWEB::NuevoEventoString, this, &frmProgresoConexionVWEBFormulario::AgregarLog);
    connect(&hilo, &HiloConexionVWEB::EstadoDescargaCambiado, this,
            &frmProgresoConexionVWEBFormulario::EstadoDescargaCambiado);
    connect(&hilo, &HiloConexionVWEB::PorcentajeDescargadoCambiado, this,
            &frmProgresoConexionVWEBFormulario::PorcentajeDescargadoCambiado);
    // From here until the run returns, AgregarLog writes lines without adding a date of its own.
    conCliente_ = true;
    bool sesion = false;
    bool homologacion = false;
    bool operacion = false;
    // The lambda writes to locals of this function by reference, and they are read right after the
    // call, so the code depends on Ejecutar returning only once the operation has ended. Its own
    // return value is true in every mode; the outcome travels in sesion, homologacion or
    // operacion.
    hilo.Ejecutar([this, modo, &sesion, &homologacion, &operacion](clsConexionVWEB& C) {
      C.EstablecerFormPadre(true);
      // The goods entry's operations take and let go the reservation
      // themselves, around their own work.
      if (modo == kIngresoMercancia) {
        operacion = ConexionEntradaArticulos(C);
        return true;
      }
      if (modo == kIngresoMercanciaGrabar) {
        operacion = ConexionEntradaArticulosGrabarEntrada(C);
        return true;
      }
      // Held for the operation only; another transmission running does not
      // stop it (none of these operations is refused for one).
      C.ReservarTransmision();
      switch (modo) {
        case kDescargaCorteInventario:
          C.CargarCorteInventario(true);
          break;
        case kProbarInicioDeSesion:
          sesion = C.ProbarInicioSesion(true, false, false);
          break;
        case kNotificarHomologacion:
          homologacion = C.ProbarInicioSesion(false, false, true);
          break;
        default:
          break;
      }
      C.LiberarTransmision();
      return true;
    });
    // Cleared before the reason is logged, so that line carries the window's date and time.
    conCliente_ = false;
    if (!hilo.Motivo().isEmpty()) AgregarLog(hilo.Motivo());
    // Each result member is written only for its own mode; the inventory cut has none, and its
    // opener gets false.
    if (modo == kProbarInicioDeSesion) huboSesionOK_ = sesion;
    if (modo == kNotificarHomologacion) huboHomologacionNotificadaOK_ = homologacion;
    if (mercancia) huboOperacionOK_ = operacion;
  }
  // Lets go of the callable and whatever it captured, now that the client no longer uses it.
  operacion_ = nullptr;
  // The window closes itself; its results stay until the opener lets it go.
  done(QDialog::Accepted);
}

void frmProgresoConexionVWEBFormulario::PrepararIngresoMercancia(HiloConexionVWEB::Operacion operacion) {
  modo_ = kIngresoMercancia;
  operacion_ = std::move(operacion);
}

void frmProgresoConexionVWEBFormulario::PrepararIngresoMercanciaGrabar(HiloConexionVWEB::Operacion operacion) {
  modo_ = kIngresoMercanciaGrabar;
  operacion_ = std::move(operacion);
}

// Called on the client's thread, while iniciar waits for the run to return.
bool frmProgresoConexionVWEBFormulario::ConexionEntradaArticulos(clsConexionVWEB& C) { return operacion_(C); }

bool frmProgresoConexionVWEBFormulario::ConexionEntradaArticulosGrabarEntrada(clsConexionVWEB& C) {
  return operacion_(C);
}

void frmProgresoConexionVWEBFormulario::AgregarLog(const QString& texto) {
  // The client's lines are in its own log already, with their time; the
  // window's own lines get the date and time here.
  CajaLog::AgregarLog(txtProceso_, texto, true, nullptr, !conCliente_, true,
                      conCliente_ ? QString() : clsFileLog::textoFechaHora(QDateTime::currentDateTime()) + QStringLiteral(" - "));
}

void frmProgresoConexionVWEBFormulario::EstadoDescargaCambiado(const QString& estado) {
  lblEstadoDescarga_->setText(estado);
  refrescarPanel();
}

void frmProgresoConexionVWEBFormulario::PorcentajeDescargadoCambiado(qint32 porcentaje) {
  // QProgressBar ignores a value outside its range, so without the bound a 130 would leave the old
  // figure standing; here it shows 100, and -5 shows 0.
  pbDescarga_->setValue(qBound(0, porcentaje, 100));
  refrescarPanel();
}

void frmProgresoConexionVWEBFormulario::refrescarPanel() {
  // Either sign is enough: at 40 with an empty state the panel stays, and at 0 with a state text
  // it stays too. It goes only when the value is 0 and the text is empty.
  pDescarga_->setVisible(pbDescarga_->value() > 0 || !lblEstadoDescarga_->text().isEmpty());
}

bool frmProgresoConexionVWEBFormulario::Ejecutar(qint32 modo, QWidget* propietario) {
  frmProgresoConexionVWEBFormulario f(propietario);
  switch (modo) {
    case kDescargaCorteInventario:
      f.PrepararDescargaCorteInventario();
      break;
    case kProbarInicioDeSesion:
      f.PrepararProbarInicioDeSesion();
      break;
    case kNotificarHomologacion:
      f.PrepararNotificarHomologacion();
      break;
    // Modes 1 and 2 end here as well, without a window, because they need an operation that only
    // EjecutarOperacion can pass.
    default:
      return false;
  }
  f.exec();
  if (modo == kProbarInicioDeSesion) return f.huboSesionOK();
  if (modo == kNotificarHomologacion) return f.huboHomologacionNotificadaOK();
  return false;
}

// False means either a mode other than 1 and 2, in which case no window is shown, or an operation
// that did not succeed.
bool frmProgresoConexionVWEBFormulario::EjecutarOperacion(qint32 modo, clsDB& db, const ContextoConexionVWEB& contexto,
                                                          const HiloConexionVWEB::Operacion& operacion) {
  frmProgresoConexionVWEBFormulario f(db, contexto, QApplication::activeWindow());
  if (modo == kIngresoMercancia)
    f.PrepararIngresoMercancia(operacion);
  else if (modo == kIngresoMercanciaGrabar)
    f.PrepararIngresoMercanciaGrabar(operacion);
  else
    return false;
  f.exec();
  return f.huboOperacionOK();
}

void frmProgresoConexionVWEBFormulario::Registrar() {
  ServiciosNubeCliente::EstablecerVentanaOperaciones(&frmProgresoConexionVWEBFormulario::Ejecutar);
  IntercambioMercanciaCliente::EstablecerVentanaOperacion(&frmProgresoConexionVWEBFormulario::EjecutarOperacion);
  // The answer is applied on the client's thread; the picker is a window of
  // the program's own thread, which keeps turning while the client waits.
  DescargarVentaServidor::EstablecerPreguntaDeposito([](clsDB& db, const QString& inventario) {
    QString deposito;
    // Captures by reference, which holds because both ways of calling it below finish before this
    // function returns.
    const auto preguntar = [&] { deposito = ConsultasInventario(db, inventario).SeleccionarDepositoRecepcionWeb(true); };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return deposito;
    // A blocking queued call to the thread already running would deadlock, so on the program's
    // thread the picker is opened directly. From the client's thread the call waits until the
    // picker has been answered, which needs the program's event loop to be running.
    if (QThread::currentThread() == app->thread())
      preguntar();
    else
      QMetaObject::invokeMethod(app, preguntar, Qt::BlockingQueuedConnection);
    return deposito;
  });
}
