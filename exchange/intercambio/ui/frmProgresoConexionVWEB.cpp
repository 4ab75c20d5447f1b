#include "intercambio/ui/frmProgresoConexionVWEB.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"
#include "b2b/basB2B.h"
#include "clsDB.h"
#include "clsDrawableGaleria.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "intercambio/HiloConexionVWEB.h"
#include "intercambio/clsConexionVWEBXML.h"
#include "intercambio/ServiciosNubeCliente.h"
#include "intercambio/clsConexionVWEB.h"
#include "nucleo/Core.h"
#include "registro/Fichas.h"
#include "ui/CajaLog.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The picture of the desktop notice, from the program's numbered icons.
constexpr int kImagenAviso = 26151;
constexpr int kDuracionAvisoMs = 5000;

// What to look at, not "restart the computer": the lines above it tell
// which step failed.
const QString kFalloTransmision =
    QStringLiteral("\nNo se pudo finalizar la transmisión de datos correctamente\n\nCompruebe la dirección y el "
                   "puerto del servidor VelmoraCloud en las opciones, la conexión de red de este equipo y que el "
                   "servicio esté en línea, e intente nuevamente");
// A certificate refused is no fault of the address or the network.
const QString kFalloCertificado =
    QStringLiteral("\nNo se pudo finalizar la transmisión de datos correctamente\n\nEl servidor VelmoraCloud "
                   "presentó un certificado que este equipo no acepta. Acéptelo solo si quien administra el servicio "
                   "le confirmó su huella digital, e intente nuevamente");

// The desktop session or the program is ending: the window must not hold
// it up.
bool terminando() {
  if (QCoreApplication::closingDown() || Fichas::AplicacionSaliendo()) return true;
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return app && app->isSavingSession();
}

QLineEdit* cajaSoloLectura(const QString& nombre, QWidget* padre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  c->setReadOnly(true);
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

QString mascaraFechaCorta() {
  if (Aplicacion* a = AplicacionActual::get())
    if (clsZelVuzazir* z = a->Zel()) return z->sDefaultMascaraFechaCorta.toString();
  return QStringLiteral("dd-mmm-yy");
}

}  // namespace

frmProgresoConexionVWEB::frmProgresoConexionVWEB(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmProgresoConexionVWEB"));
  setWindowTitle(QStringLiteral("Conexión al Servicio VelmoraCloud"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // No title-bar close: the window goes by "Cerrar" or its timer.
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint &
                 ~Qt::WindowContextHelpButtonHint);

  auto* grid = new QGridLayout(this);
  txtCompania_ = cajaSoloLectura(QStringLiteral("txtCompania"), this);
  txtSede_ = cajaSoloLectura(QStringLiteral("txtSede"), this);
  txtFecha_ = cajaSoloLectura(QStringLiteral("txtFecha"), this);
  txtLote_ = cajaSoloLectura(QStringLiteral("txtLote"), this);
  grid->addWidget(new QLabel(QStringLiteral("Compañía actual:"), this), 0, 0);
  grid->addWidget(txtCompania_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Sede Actual:"), this), 0, 2);
  grid->addWidget(txtSede_, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Transmitiendo datos de fecha:"), this), 1, 0);
  grid->addWidget(txtFecha_, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Lote:"), this), 1, 2);
  grid->addWidget(txtLote_, 1, 3);

  grid->addWidget(new QLabel(QStringLiteral("Detalle de las operaciones:"), this), 2, 0, 1, 4);
  txtProceso_ = new QPlainTextEdit(this);
  txtProceso_->setObjectName(QStringLiteral("txtProceso"));
  txtProceso_->setReadOnly(true);
  txtProceso_->setUndoRedoEnabled(false);
  txtProceso_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid->addWidget(txtProceso_, 3, 0, 1, 4);
  grid->setRowStretch(3, 1);

  lblDescarga_ = new QLabel(QStringLiteral("Progreso Transferencia de Datos:"), this);
  lblDescarga_->setObjectName(QStringLiteral("lblDescarga"));
  grid->addWidget(lblDescarga_, 4, 0, 1, 4);
  pDescarga_ = new QFrame(this);
  pDescarga_->setObjectName(QStringLiteral("pDescarga"));
  auto* panel = new QHBoxLayout(pDescarga_);
  panel->setContentsMargins(0, 0, 0, 0);
  pbDescarga_ = new QProgressBar(pDescarga_);
  pbDescarga_->setObjectName(QStringLiteral("pbDescarga"));
  pbDescarga_->setRange(0, 100);
  lblEstadoDescarga_ = new QLabel(pDescarga_);
  lblEstadoDescarga_->setObjectName(QStringLiteral("lblEstadoDescarga"));
  lblEstadoDescarga_->setTextFormat(Qt::PlainText);
  lblEstadoDescarga_->setMinimumWidth(180);
  panel->addWidget(pbDescarga_, 1);
  panel->addWidget(lblEstadoDescarga_);
  grid->addWidget(pDescarga_, 5, 0, 1, 4);

  auto* aviso = new QLabel(QStringLiteral("Favor espere mientras se completa la transmisión de datos. Cuando se "
                                          "termine podrá hacer click en \"Cerrar\""),
                           this);
  aviso->setWordWrap(true);
  grid->addWidget(aviso, 6, 0, 1, 4);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  Command2_ = new QPushButton(QStringLiteral("&Minimizar"), this);
  Command2_->setObjectName(QStringLiteral("Command2"));
  Command2_->setAutoDefault(false);
  Command1_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setEnabled(false);
  botones->addWidget(Command2_);
  botones->addWidget(Command1_);
  grid->addLayout(botones, 7, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  connect(Command1_, &QPushButton::clicked, this, &frmProgresoConexionVWEB::Cerrar);
  connect(Command2_, &QPushButton::clicked, this, &frmProgresoConexionVWEB::Minimizar);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(kIntervaloCierreMs);
  connect(Timer1_, &QTimer::timeout, this, &frmProgresoConexionVWEB::Timer1_Timer);
  Timer1_->start();
  espera_ = new QTimer(this);
  espera_->setSingleShot(true);
  espera_->setInterval(kEsperaFinalMs);
  connect(espera_, &QTimer::timeout, this, &frmProgresoConexionVWEB::finalizarEspera);
  tiempoAviso_ = new QTimer(this);
  tiempoAviso_->setSingleShot(true);
  tiempoAviso_->setInterval(kDuracionAvisoMs);

  ActualizarPanelDescarga();
  resize(640, 480);
}

frmProgresoConexionVWEB::~frmProgresoConexionVWEB() {
  if (hilo_) hilo_->Cancelar();
  Timer1_->stop();
}

void frmProgresoConexionVWEB::EstablecerConexion(clsDB* db, const ContextoConexionVWEB& contexto) {
  db_ = db;
  contexto_ = contexto;
  conContexto_ = true;
}

void frmProgresoConexionVWEB::MostrarMinimizar(bool mostrar) { Command2_->setVisible(mostrar); }

QString frmProgresoConexionVWEB::prefijoFecha() const {
  if (Aplicacion* a = AplicacionActual::get())
    if (clsZelVuzazir* z = a->Zel()) return z->TextoFecha();
  return FormatoValores::formatear(QDateTime::currentDateTime(), QStringLiteral("dd-mmm-yy Hh:Nn")) +
         QStringLiteral(" > ");
}

// ---------------------------------------------------------------- the run

void frmProgresoConexionVWEB::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The first activation starts the run, once the window is on screen.
  if (!iniciado_)
    QTimer::singleShot(0, this, [this] {
      if (!iniciado_) Dale();
    });
}

bool frmProgresoConexionVWEB::Dale() {
  if (iniciado_) return false;
  iniciado_ = true;
  bool ok = false;
  bool certificado = false;
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (db) {
    ContextoConexionVWEB contexto = conContexto_ ? contexto_ : ContextoConexionVWEB::DeLaSesion(*db);
    if (!compania_.isEmpty()) contexto.companiaLote = compania_;
    hilo_ = std::make_unique<HiloConexionVWEB>(*db, contexto);
    HiloConexionVWEB* h = hilo_.get();
    connect(h, &HiloConexionVWEB::CompaniaCambiada, this, &frmProgresoConexionVWEB::CompaniaCambiada);
    connect(h, &HiloConexionVWEB::FechaCambiada, this, &frmProgresoConexionVWEB::FechaCambiada);
    connect(h, &HiloConexionVWEB::FechaQuitada, this, &frmProgresoConexionVWEB::FechaQuitada);
    connect(h, &HiloConexionVWEB::LoteCambiado, this, &frmProgresoConexionVWEB::LoteCambiado);
    connect(h, &HiloConexionVWEB::NuevaConexionIniciada, this, &frmProgresoConexionVWEB::MostrarAvisoConexion);
    connect(h, &HiloConexionVWEB::NuevoEventoString, this, [this](const QString& t) { AgregarLineaProceso(t); });
    connect(h, &HiloConexionVWEB::EstadoDescargaCambiado, this,
            &frmProgresoConexionVWEB::EstablecerEstadoDescarga);
    connect(h, &HiloConexionVWEB::PorcentajeDescargadoCambiado, this,
            &frmProgresoConexionVWEB::EstablecerPorcentajeDescarga);
    // A hidden, unattended run gets no message boxes from the client.
    const bool visible = isVisible();
    const bool volcado = DumpearXML;
    const qint32 accion = TipoAccion;
    ok = h->Ejecutar([visible, volcado, accion, &certificado](clsConexionVWEB& c) {
      c.EstablecerFormPadre(true);
      bool r = false;
      if (accion == 1) {
        bool actualizar = false;
        r = c.ActualizarMB(actualizar);
      } else {
        r = c.ComunicarTodo(visible, volcado);
      }
      // The window's failure message goes to the exchange log as well.
      certificado = !r && c.UltimoEstadoHTTP() == clsConexionVWEBXML::EstadoCertificadoNoConfiable();
      if (!r) c.AgregarUC((certificado ? kFalloCertificado : kFalloTransmision).simplified());
      return r;
    });
    if (!h->Motivo().isEmpty()) AgregarLineaProceso(h->Motivo());
    hilo_.reset();
  }
  if (!ok) AgregarLineaProceso(certificado ? kFalloCertificado : kFalloTransmision);
  resultado_ = ok;
  EstablecerEstadoDescarga(QString());
  EstablecerPorcentajeDescarga(0);
  // The pause before "Cerrar" is offered; the window serves its events
  // meanwhile, but nothing can close it yet.
  espera_->start();
  return ok;
}

void frmProgresoConexionVWEB::finalizarEspera() {
  Command1_->setEnabled(true);
  AgregarLineaProceso(QStringLiteral("\nEsta ventana se cerrará automáticamente en un minuto"));
  Timer1_->start();
}

// ---------------------------------------------------------------- events of the client

void frmProgresoConexionVWEB::CompaniaCambiada(const QString& NuevaCompania, const QString& NuevaSede) {
  txtCompania_->setText(NuevaCompania);
  txtSede_->setText(NuevaSede);
  update();
}

void frmProgresoConexionVWEB::FechaCambiada(const QDate& NuevaFecha) {
  txtFecha_->setText(FormatoValores::formatear(NuevaFecha, mascaraFechaCorta()));
  update();
}

void frmProgresoConexionVWEB::FechaQuitada() {
  txtFecha_->clear();
  update();
}

void frmProgresoConexionVWEB::LoteCambiado(qint32 NuevoLote) {
  txtLote_->setText(NuevoLote < 1 ? QString() : QString::number(NuevoLote));
}

void frmProgresoConexionVWEB::AgregarLineaProceso(const QString& texto, bool nuevaLinea) {
  CajaLog::AgregarLog(txtProceso_, texto, nuevaLinea, nullptr, true, true, prefijoFecha());
}

void frmProgresoConexionVWEB::EstablecerEstadoDescarga(const QString& estado) {
  lblEstadoDescarga_->setText(estado);
  if (porcentaje_ < 1 && !estado.isEmpty()) AgregarLineaProceso(estado);
  ActualizarPanelDescarga();
}

void frmProgresoConexionVWEB::EstablecerPorcentajeDescarga(qint32 porcentaje) {
  porcentaje_ = qBound(0, porcentaje, 100);
  ActualizarPanelDescarga();
}

void frmProgresoConexionVWEB::ActualizarPanelDescarga() {
  const bool mostrar = porcentaje_ > 0 || !lblEstadoDescarga_->text().isEmpty();
  lblDescarga_->setVisible(mostrar);
  pDescarga_->setVisible(mostrar);
  // Nothing measured yet: a moving bar; then the ordinary filling.
  if (porcentaje_ == 0) {
    pbDescarga_->setRange(0, 0);
  } else {
    pbDescarga_->setRange(0, 100);
    pbDescarga_->setValue(porcentaje_);
  }
  update();
}

void frmProgresoConexionVWEB::MostrarAvisoConexion(const QString& Compania) {
  // Each step of the notice stands alone: one that fails leaves the notice
  // incomplete, never the run stopped.
  try {
    if (!PopupC_) {
      PopupC_ = new QFrame(this, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
      PopupC_->setObjectName(QStringLiteral("PopupC"));
      PopupC_->setAttribute(Qt::WA_ShowWithoutActivating);
      PopupC_->setFrameShape(QFrame::Box);
      PopupC_->installEventFilter(this);
      imagenAviso_ = new QLabel(PopupC_);
      imagenAviso_->setGeometry(10, 10, 30, 30);
      imagenAviso_->setScaledContents(true);
      textoAviso_ = new QLabel(PopupC_);
      textoAviso_->setWordWrap(true);
      textoAviso_->setTextFormat(Qt::PlainText);
      connect(tiempoAviso_, &QTimer::timeout, PopupC_, &QWidget::hide);
    }
    QPixmap imagen;
    const QByteArray png = clsDrawableGaleria().CargarRecursoDrawable(kImagenAviso);
    if (!png.isEmpty()) imagen.loadFromData(png, "PNG");
    imagenAviso_->setPixmap(imagen);
    textoAviso_->setText(QStringLiteral("Iniciando transmisión de datos VelmoraWeb: ") + Compania);
    const int anchoTexto = 260;
    const int altoTexto = qMax(textoAviso_->heightForWidth(anchoTexto), textoAviso_->sizeHint().height());
    textoAviso_->setGeometry(60, 10, anchoTexto, altoTexto);
    PopupC_->resize(60 + anchoTexto + 30, qMax(10 + altoTexto, 40) + 20);
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
      const QRect area = s->availableGeometry();
      PopupC_->move(area.right() - PopupC_->width() - 10, area.bottom() - PopupC_->height() - 10);
    }
    PopupC_->show();
    tiempoAviso_->start();
  } catch (...) {
  }
}

// ---------------------------------------------------------------- closing, tray

void frmProgresoConexionVWEB::Cerrar() {
  if (!Command1_->isEnabled()) return;
  hide();
}

void frmProgresoConexionVWEB::Timer1_Timer() {
  if (Command1_->isEnabled()) Cerrar();
}

void frmProgresoConexionVWEB::closeEvent(QCloseEvent* e) {
  if (!isVisible()) {
    e->accept();
    return;
  }
  if (terminando()) {
    // The session or the program goes: the client stops at its next wait
    // and the window lets the logout through.
    if (hilo_) hilo_->Cancelar();
    hide();
    e->accept();
    return;
  }
  e->ignore();
}

void frmProgresoConexionVWEB::reject() {
  // Esc is "Minimizar" while it is offered; otherwise it does nothing.
  if (Command2_->isVisible()) Minimizar();
}

void frmProgresoConexionVWEB::Minimizar() {
  // A modal window hidden would end its display: it is only minimised.
  if (!isModal() && QSystemTrayIcon::isSystemTrayAvailable()) {
    if (!TrayIcon_) {
      TrayIcon_ = new QSystemTrayIcon(windowIcon(), this);
      TrayIcon_->setObjectName(QStringLiteral("TrayIcon"));
      TrayIcon_->setToolTip(QStringLiteral("Transmisión de datos VelmoraWeb"));
      connect(TrayIcon_, &QSystemTrayIcon::activated, this, [this] { restaurar(); });
    }
    TrayIcon_->show();
    hide();
    return;
  }
  showMinimized();
}

void frmProgresoConexionVWEB::restaurar() {
  showNormal();
  raise();
  activateWindow();
  if (TrayIcon_) TrayIcon_->hide();
}

bool frmProgresoConexionVWEB::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == PopupC_ && evento->type() == QEvent::MouseButtonPress) {
    PopupC_->hide();
    restaurar();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- batch modes

bool frmProgresoConexionVWEB::TransmitirEnVentana(bool DumpearXML, qint32 TipoAccion, const QString& compania) {
  frmProgresoConexionVWEB ventana;
  ventana.DumpearXML = DumpearXML;
  ventana.TipoAccion = TipoAccion;
  ventana.EstablecerCompania(compania);
  ventana.MostrarMinimizar(false);
  ventana.exec();
  return ventana.Resultado();
}

void frmProgresoConexionVWEB::Instalar(EjecutorModosLote& lotes) {
  basB2B::EstablecerEjecutorVentana(&frmProgresoConexionVWEB::TransmitirEnVentana);
  for (const char* interruptor : {"/reportarventas2", "/reportarventas3", "/actualizarmenuboard", "/actualizarmenuboard2"})
    lotes.registrar(QString::fromLatin1(interruptor), &ServiciosNubeCliente::TransmisionDeLinea);
}

void frmProgresoConexionVWEB::Retirar() { basB2B::EstablecerEjecutorVentana({}); }
