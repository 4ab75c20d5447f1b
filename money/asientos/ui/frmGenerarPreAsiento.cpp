/*
 * Lets the user pick a month and fortnight, lists the accounting pre-entries of that period and
 * runs the process that generates them. The constructor completes the context it was given, builds
 * the controls and loads a first listing. The listing, the export and the run take their period
 * from the same date box and radio buttons. A run goes through its checks, swaps the list for a
 * progress panel and gets its progress from a thread object through queued signals. While enCurso_
 * is set, a second run, hiding and closing are refused.
 */
#include "asientos/ui/frmGenerarPreAsiento.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "entorno/RegionalVelmora.h"
#include "IImpuesto.h"
#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "asientos/HiloCorridaPreAsientos.h"
#include "asientos/ModeloListadoPreAsientos.h"
#include "asientos/PasosPreAsientos.h"
#include "asientos/ui/SelectorMesPeriodo.h"
#include "clsZelVuzazir.h"
#include "diseno/ui/MemoriaVentana.h"
#include "estacion/InstanciaDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "reportes/ui/ListadoReportControles.h"
#include "reportes/ui/ReportGrid.h"
#include "seguridad/Seguridad.h"
#include "ui/ventanas/IconosForm.h"

namespace {

const QString kCaption = QStringLiteral("Generar Información para Asientos Contables");

// What the running program gives for whatever the caller left empty.
void completar(ContextoGenerarPreAsiento& c) {
  // The database is settled first because the instance name below is read from it. With no
  // database that name stays empty, and Generar refuses to start.
  if (!c.db) c.db = Core::BaseDatosAplicacion();
  if (c.idCompania.isEmpty()) c.idCompania = Servicio<ServiciosSeguridad>()->CodigoCompania();
  if (c.InstanciaDB.isEmpty() && c.db) c.InstanciaDB = InstanciaDB::ObtenerInstanciaDB(*c.db);
  // Stored as a function, so the server's time is asked for at the moment of each call and not
  // when the context is completed.
  if (!c.ahora) c.ahora = [] { return Servicio<ServiciosSeguridad>()->FechaHoraServidor(false); };
  if (!c.verificar)
    c.verificar = [](qint32 permiso, bool avisar) {
      return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, {}, {}, false, avisar);
    };
  // An empty list of steps counts as not given, so a caller cannot ask for a run without steps
  // this way.
  if (c.pasos.empty()) c.pasos = PasosPreAsientos::Estandar();
  if (!c.reordenar) c.reordenar = PasosPreAsientos::Reordenar();
  if (!c.abrirCompra)
    c.abrirCompra = [](const QString& idCompra) {
      PeticionFicha p;
      p.numero = CorridaPreAsientos::kFichaCompras;
      // The card's key is the purchase id followed by an underscore: purchase 123 is opened with
      // the key 123_.
      p.clave = idCompra + u'_';
      p.registroUnico = true;
      Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
    };
  Aplicacion* a = AplicacionActual::get();
  // Default-built options hold the last fallback. The currency mask is the caller's, else the
  // application's if it has one that is not empty, else this one.
  const ListadoPreAsientos::Opciones base;
  if (c.listado.MascaraMoneda.isEmpty())
    c.listado.MascaraMoneda = a && a->Zel() && !a->Zel()->sDefaultMascaraMoneda.isEmpty()
                                  ? a->Zel()->sDefaultMascaraMoneda
                                  : base.MascaraMoneda;
  if (c.listado.MascaraFechaCorta.isEmpty()) c.listado.MascaraFechaCorta = AplicacionActual::mascaraFechaCorta();
  // Unlike the currency mask, the application's abbreviation is taken as it comes, even if empty;
  // the default serves only when there is no application or no tax object.
  if (c.listado.SiglasImpuesto.isEmpty())
    c.listado.SiglasImpuesto =
        a && a->clsImpuesto() ? a->clsImpuesto()->SiglasPredeterminadas() : base.SiglasImpuesto;
}

}  // namespace

frmGenerarPreAsiento::frmGenerarPreAsiento(ContextoGenerarPreAsiento contexto, QWidget* parent)
    : FichaRegistro(parent), c_(std::move(contexto)), modelo_(std::make_unique<ModeloListadoPreAsientos>()) {
  setObjectName(QStringLiteral("frmGenerarPreAsiento"));
  setProperty("tag", CorridaPreAsientos::kPermiso);
  Ficha(kFicha);
  // Must come before the clock, the listing and the permission check below, which all work from
  // c_.
  completar(c_);
  construir();
  IconosForm::EstablecerIconoFormulario(this);
  DejarRegistro(false);

  // The window opens on the second fortnight of the month before the
  // server's.
  QDateTime ahora = c_.ahora ? c_.ahora() : QDateTime();
  // If no valid time comes back, the workstation's clock decides the starting month.
  if (!ahora.isValid()) ahora = QDateTime::currentDateTime();
  // Counting from day 1 keeps the month step exact: 31 March becomes 1 March and then 1 February,
  // and any day in January leads to 1 December of the year before.
  const QDate inicio(ahora.date().year(), ahora.date().month(), 1);
  {
    // The date is set without announcing it; the listing is loaded once, by the direct call that
    // follows.
    const QSignalBlocker b(dtFecha_);
    dtFecha_->setDate(inicio.addMonths(-1));
  }
  // Called directly because cambioPeriodo does nothing while the window is not yet visible.
  ActualizarListado();
  MemoriaVentana::Instalar(this)->RecordarLista(lv_, ListadoPreAsientos::AnchosPorDefecto());

  // Asked without a warning: a user lacking the permission still gets the window and its list, and
  // is warned only on pressing Generar.
  PermisoOK(c_.verificar && c_.verificar(CorridaPreAsientos::kPermiso, false));
  PermitirEdicion(PermisoOK());
  PermitirAgregar(PermisoOK());
  PermitirEliminar(PermisoOK());
}

// modelo_ is a member and dies as soon as this body ends, while the grid is a child widget that
// QWidget's destructor deletes later. Without the release the grid would outlive the model it
// points to.
frmGenerarPreAsiento::~frmGenerarPreAsiento() {
  // The grid lets go of the model before it goes.
  if (lv_) lv_->EstablecerModelo(nullptr);
}

void frmGenerarPreAsiento::construir() {
  setWindowTitle(kCaption);
  // 11000 by 6000 twips at the least.
  setMinimumSize(733, 400);
  resize(1000, 600);

  auto* raiz = new QVBoxLayout(this);

  pbFiltro_ = new QGroupBox(QStringLiteral("Seleccionar Periodo:"), this);
  pbFiltro_->setObjectName(QStringLiteral("pbFiltro"));
  auto* filtro = new QHBoxLayout(pbFiltro_);
  // The period's month steps across the year's end.
  dtFecha_ = new SelectorMesPeriodo(pbFiltro_);
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setCalendarPopup(true);
  // The month is named in the program's language, whatever the desktop's.
  dtFecha_->setLocale(RegionalVelmora::locale());
  dtFecha_->setDisplayFormat(QStringLiteral("MMMM yyyy"));
  opPrimera_ = new QRadioButton(QStringLiteral("Prim. quincena"), pbFiltro_);
  opPrimera_->setObjectName(QStringLiteral("OpQuincena_0"));
  opSegunda_ = new QRadioButton(QStringLiteral("Seg. quincena"), pbFiltro_);
  opSegunda_->setObjectName(QStringLiteral("OpQuincena_1"));
  // Set before the signals are connected, and clicked is not emitted by setChecked, so this
  // triggers no listing.
  opSegunda_->setChecked(true);
  bAplicarFechas_ = new QPushButton(QStringLiteral("&Generar"), pbFiltro_);
  bAplicarFechas_->setObjectName(QStringLiteral("bAplicarFechas"));
  filtro->addWidget(dtFecha_);
  filtro->addWidget(opPrimera_);
  filtro->addWidget(opSegunda_);
  filtro->addStretch(1);
  filtro->addWidget(bAplicarFechas_);
  raiz->addWidget(pbFiltro_);

  pbProceso_ = new QGroupBox(QStringLiteral("Generación de Información para Asientos Contables:"), this);
  pbProceso_->setObjectName(QStringLiteral("pbProceso"));
  auto* proceso = new QVBoxLayout(pbProceso_);
  txtProceso_ = new QPlainTextEdit(pbProceso_);
  txtProceso_->setObjectName(QStringLiteral("txtProceso"));
  txtProceso_->setReadOnly(true);
  proceso->addWidget(txtProceso_, 1);
  pbGeneral_ = new QGroupBox(QStringLiteral("Progreso General:"), pbProceso_);
  pbGeneral_->setObjectName(QStringLiteral("pbGeneral"));
  auto* general = new QVBoxLayout(pbGeneral_);
  pBarGeneral_ = new QProgressBar(pbGeneral_);
  pBarGeneral_->setObjectName(QStringLiteral("pBarGeneral"));
  pBarGeneral_->setRange(0, CorridaPreAsientos::kMaximoProgresoGeneral);
  pBarGeneral_->setValue(0);
  general->addWidget(pBarGeneral_);
  proceso->addWidget(pbGeneral_);
  pbActual_ = new QGroupBox(QStringLiteral("Progreso Operación Actual:"), pbProceso_);
  pbActual_->setObjectName(QStringLiteral("pbActual"));
  auto* actual = new QVBoxLayout(pbActual_);
  lblActual_ = new QLabel(pbActual_);
  lblActual_->setObjectName(QStringLiteral("lblActual"));
  pBarActual_ = new QProgressBar(pbActual_);
  pBarActual_->setObjectName(QStringLiteral("pBarActual"));
  // A range of 0 to 0 would make Qt draw a busy bar, so an idle bar gets 0 to 1.
  pBarActual_->setRange(0, 1);
  pBarActual_->setValue(0);
  actual->addWidget(lblActual_);
  actual->addWidget(pBarActual_);
  proceso->addWidget(pbActual_);
  raiz->addWidget(pbProceso_, 1);
  pbProceso_->hide();

  label4_ = new QLabel(QStringLiteral("Listado de Movimientos:"), this);
  label4_->setObjectName(QStringLiteral("Label4"));
  raiz->addWidget(label4_);
  lv_ = new ReportGrid(this);
  lv_->setObjectName(QStringLiteral("lvMovimientosPre"));
  // The grid only borrows the model; the window keeps ownership.
  lv_->EstablecerModelo(modelo_.get());
  raiz->addWidget(lv_, 1);

  auto* abajo = new QHBoxLayout;
  lblTotales_ = new QLabel(this);
  lblTotales_->setObjectName(QStringLiteral("lblTotales"));
  bExportar_ = new QPushButton(QStringLiteral("&Exportar"), this);
  bExportar_->setObjectName(QStringLiteral("bExportar"));
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("bCerrar"));
  abajo->addWidget(lblTotales_, 1);
  abajo->addSpacing(24);
  abajo->addWidget(bExportar_);
  abajo->addSpacing(4);
  abajo->addWidget(bCerrar_);
  raiz->addLayout(abajo);

  connect(bAplicarFechas_, &QPushButton::clicked, this, [this] { Generar(); });
  connect(bCerrar_, &QPushButton::clicked, this, [this] { reject(); });
  connect(bExportar_, &QPushButton::clicked, this, [this] { bExportar_Click(); });
  connect(dtFecha_, &QDateEdit::dateChanged, this, [this] { cambioPeriodo(); });
  // Uses clicked and not toggled: changing fortnight toggles both buttons, which would load the
  // listing twice.
  connect(opPrimera_, &QRadioButton::clicked, this, [this] { cambioPeriodo(); });
  connect(opSegunda_, &QRadioButton::clicked, this, [this] { cambioPeriodo(); });
}

void frmGenerarPreAsiento::cambioPeriodo() {
  if (isVisible()) ActualizarListado();
}

// The day of the date is ignored: any day of February 2024 with the second button checked gives
// Anno 2024, Mes 2, Quincena 2.
typePreAsiento frmGenerarPreAsiento::PeriodoSeleccionado() const {
  typePreAsiento p;
  p.idCompania = c_.idCompania;
  p.InstanciaDB = c_.InstanciaDB;
  p.Anno = dtFecha_->date().year();
  p.Mes = dtFecha_->date().month();
  p.Quincena = opPrimera_->isChecked() ? 1 : 2;
  return p;
}

void frmGenerarPreAsiento::ActualizarListado() {
  ListadoPreAsientos listado(c_.listado);
  lblTotales_->clear();
  // The grid is hidden and frozen while the model is refilled, so no half-filled list is painted.
  lv_->setUpdatesEnabled(false);
  lv_->hide();
  if (c_.db)
    listado.Llenar(*c_.db, PeriodoSeleccionado(), *modelo_);
  else
    modelo_->Limpiar();
  lblTotales_->setText(listado.TextoTotales());
  lv_->setUpdatesEnabled(true);
  // The grid stays hidden while the progress panel occupies its place. During construction the
  // panel is not visible, so the grid is marked to appear together with the window.
  if (!pbProceso_->isVisible()) lv_->show();
}

void frmGenerarPreAsiento::bExportar_Click() {
  const typePreAsiento p = PeriodoSeleccionado();
  ListadoReportControles::ExportarExcel(
      lv_, ListadoPreAsientos::TituloExportacion(c_.idCompania, dtFecha_->date(), p.Quincena),
      ListadoPreAsientos::kHojaExportacion);
}

// The filter, buttons, title and list are always in the opposite state to the progress panel, so
// nothing can change the period or start an export from here during a run.
void frmGenerarPreAsiento::MostrarProceso(bool proceso) {
  for (QWidget* w : {static_cast<QWidget*>(pbFiltro_), static_cast<QWidget*>(bCerrar_),
                     static_cast<QWidget*>(bExportar_), static_cast<QWidget*>(label4_), static_cast<QWidget*>(lv_)})
    w->setVisible(!proceso);
  pbProceso_->setVisible(proceso);
}

void frmGenerarPreAsiento::AgregarLineaProceso(const QString& texto, bool punto, bool ok, bool error) {
  // bitacora_ decides how a line is written, and only what it added is copied to the box: if the
  // text grows from 120 to 150 characters, the last 30 are inserted.
  const qsizetype antes = bitacora_.Texto().size();
  bitacora_.Agregar(texto, punto, ok, error);
  // The user may have clicked elsewhere in the box, and insertPlainText writes at the cursor.
  txtProceso_->moveCursor(QTextCursor::End);
  txtProceso_->insertPlainText(bitacora_.Texto().mid(antes));
  txtProceso_->moveCursor(QTextCursor::End);
}

// Returns true only if the run itself succeeded; a refusal at any of the checks gives false just
// as a failed run does.
bool frmGenerarPreAsiento::Generar() {
  if (enCurso_ || !c_.db) return false;
  if (!c_.verificar || !c_.verificar(CorridaPreAsientos::kPermiso, true)) return false;
  // Stays hidden until the first general progress signal shows it again.
  pbGeneral_->hide();
  if (!CorridaPreAsientos::ConfirmarGeneracion()) return false;
  lblTotales_->clear();
  // Read once, so the purchase check and the run work on the same period.
  const typePreAsiento periodo = PeriodoSeleccionado();
  if (!CorridaPreAsientos::VerificarComprasIncompletas(*c_.db, periodo, c_.abrirCompra)) return false;

  // Set only after the last check that can return early; from here the code runs straight down to
  // where the flag is cleared.
  enCurso_ = true;
  MostrarProceso(true);
  pBarGeneral_->setValue(0);
  pBarActual_->setValue(0);
  lblActual_->clear();
  HiloCorridaPreAsientos hilo(*c_.db, periodo, c_.pasos, c_.reordenar);
  // Queued delivery runs the slots in the window's thread, the only one allowed to touch widgets.
  connect(&hilo, &HiloCorridaPreAsientos::lineaProceso, this, &frmGenerarPreAsiento::AgregarLineaProceso,
          Qt::QueuedConnection);
  connect(
      &hilo, &HiloCorridaPreAsientos::progresoGeneral, this,
      [this](int posicion, int maximo) {
        pbGeneral_->show();
        pBarGeneral_->setRange(0, maximo);
        // QProgressBar ignores a value outside its range, so position 12 of 10 is shown as 10
        // instead of leaving the bar where it was.
        pBarGeneral_->setValue(std::min(posicion, maximo));
      },
      Qt::QueuedConnection);
  connect(
      &hilo, &HiloCorridaPreAsientos::progresoActual, this,
      [this](bool tiene, int limite, int progreso, const QString& mensaje) {
        lblActual_->setText(mensaje);
        pBarActual_->setVisible(tiene);
        if (tiene) {
          pBarActual_->setRange(0, std::max(limite, 1));
          // With limit 5, progress 7 shows as 5 and -1 as 0; a limit of 0 is raised to 1, which
          // avoids Qt's busy bar.
          pBarActual_->setValue(std::clamp(progreso, 0, std::max(limite, 1)));
        }
      },
      Qt::QueuedConnection);
  connect(
      &hilo, &HiloCorridaPreAsientos::progresoActualApagado, this,
      [this] {
        lblActual_->clear();
        pBarActual_->setValue(0);
      },
      Qt::QueuedConnection);
  const bool ok = hilo.Ejecutar();
  // What the run posted reaches the log before the outcome is told.
  QCoreApplication::sendPostedEvents(this);
  enCurso_ = false;

  ServicioMensajes::MsgBox(ok ? CorridaPreAsientos::kTextoExito : CorridaPreAsientos::kTextoFallo,
                           ok ? vb::Information : vb::Exclamation, Seguridad::NombreProducto());
  // The panel must go before the listing is reloaded, or ActualizarListado would leave the grid
  // hidden. The reload happens after a failed run too.
  MostrarProceso(false);
  ActualizarListado();
  return ok;
}

// Only hides the window, so the chosen period and the list are still there if it is shown again.
void frmGenerarPreAsiento::reject() {
  if (!enCurso_) hide();
}

void frmGenerarPreAsiento::closeEvent(QCloseEvent* e) {
  // A run under way finishes first.
  if (enCurso_) {
    e->ignore();
    return;
  }
  FichaRegistro::closeEvent(e);
}
