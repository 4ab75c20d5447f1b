/*
 * Shows the fiscal queue and paces the server that works it off. Nothing runs until the first
 * show, which takes the machine's lock and resumes the server. From then on a timer tick refreshes
 * the list and steps the server until nothing waits, it pauses or an end is asked for. Pause
 * changes come back through a callback that stops or starts the timer. Of the flags, ocioso_ is
 * false while a tick works, seguir_ goes false to ask for the end, and cerrando_ lets the close
 * through.
 */
#include "cola/ui/frmColaFiscal.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"
#include "cola/ImpresionColaControlador.h"

namespace {
const QString kTitulo = QStringLiteral("Cola de Impresión Fiscal");
// As the server's own loop: a tick never runs away.
constexpr int kPasosPorTic = 1000;
}  // namespace

// The lock is only built here and taken in showEvent. The timer is made but left stopped, since
// MostrarPausa starts it only once activada_ is true, so a window that is never shown serves
// nothing.
frmColaFiscal::frmColaFiscal(clsDB& db, std::shared_ptr<IImpresionVentaCola> impresora, const QString& idEstacion,
                             const QString& carpetaEquipo, QWidget* parent)
    : QWidget(parent),
      // The Z report and the reset go through the fiscal controller, as
      // every Z and reset does.
      servidor_(db, std::make_shared<ImpresionColaControlador>(std::move(impresora)),
                idEstacion),
      bloqueo_(carpetaEquipo) {
  setObjectName(QStringLiteral("frmColaFiscal"));
  setWindowTitle(kTitulo);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(new QLabel(QStringLiteral("Impresiones fiscales pendientes:"), this));
  lvCola_ = new QTreeWidget(this);
  lvCola_->setObjectName(QStringLiteral("lvCola"));
  lvCola_->setRootIsDecorated(false);
  lvCola_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fecha"), QStringLiteral("Estación"),
                            QStringLiteral("Estado"), QStringLiteral("Vendedor"), QStringLiteral("Cliente")});
  raiz->addWidget(lvCola_);
  raiz->addWidget(new QLabel(QStringLiteral("Detalles de la última impresión fiscal:"), this));
  txtEventoImpresora_ = new QPlainTextEdit(this);
  txtEventoImpresora_->setReadOnly(true);
  raiz->addWidget(txtEventoImpresora_);

  auto* comandos = new QHBoxLayout();
  frame2_ = new QGroupBox(QStringLiteral("Comandos Cola de Impresión"), this);
  auto* f2 = new QHBoxLayout(frame2_);
  bCancelar_ = new QPushButton(QStringLiteral("Salir"), frame2_);
  bPausa_ = new QPushButton(QStringLiteral("P&ausar"), frame2_);
  bLimpiar_ = new QPushButton(QStringLiteral("&Limpiar"), frame2_);
  f2->addWidget(bCancelar_);
  f2->addWidget(bPausa_);
  f2->addWidget(bLimpiar_);
  fraComandosImpresora_ = new QGroupBox(QStringLiteral("Comandos Impresora"), this);
  auto* fi = new QHBoxLayout(fraComandosImpresora_);
  bResetear_ = new QPushButton(QStringLiteral("&Resetear"), fraComandosImpresora_);
  bZ_ = new QPushButton(QStringLiteral("Rep. &Z"), fraComandosImpresora_);
  fi->addWidget(bResetear_);
  fi->addWidget(bZ_);
  comandos->addWidget(frame2_);
  comandos->addWidget(fraComandosImpresora_);
  raiz->addLayout(comandos);

  timer_ = new QTimer(this);
  timer_->setInterval(kIntervaloMs);
  connect(timer_, &QTimer::timeout, this, &frmColaFiscal::Tic);
  // The button only asks. A resume may leave the server paused, so the caption follows EnPausa in
  // MostrarPausa and not the click.
  connect(bPausa_, &QPushButton::clicked, this, [this] { servidor_.EstablecerPausa(!servidor_.EnPausa()); });
  connect(bLimpiar_, &QPushButton::clicked, this, [this] {
    servidor_.Limpiar();
    ActualizarLista();
  });
  connect(bResetear_, &QPushButton::clicked, this, [this] { servidor_.Resetear(); });
  connect(bZ_, &QPushButton::clicked, this, [this] { servidor_.ReporteZ(); });
  connect(bCancelar_, &QPushButton::clicked, this, &frmColaFiscal::Salir);
  // Both callbacks must be set before showEvent resumes the server, or a pause raised while
  // settling taken entries would reach neither the log nor the title.
  servidor_.AlCambiarPausa = [this] { MostrarPausa(); };
  servidor_.Log = [this](const QString& texto) {
    if (texto.isEmpty())
      txtEventoImpresora_->clear();
    else
      txtEventoImpresora_->appendPlainText(texto);
  };
  MostrarPausa();
}

frmColaFiscal::~frmColaFiscal() {
  // servidor_ is destroyed after this body, so the callbacks are dropped first: a late call would
  // reach a window already half gone.
  servidor_.AlCambiarPausa = nullptr;
  servidor_.Log = nullptr;
}

QString frmColaFiscal::Registro() const { return txtEventoImpresora_->toPlainText(); }

void frmColaFiscal::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Qt sends a show event again when a minimised window is restored; the flag keeps the lock and
  // the resume to the first one. It is set before EstablecerPausa because MostrarPausa needs it
  // true to start the timer.
  if (activada_) return;
  activada_ = true;
  ZelC_ConfiguracionesVentana::CargarVentana(this);
  ZelC_ConfiguracionesVentana::CargarListView(lvCola_);
  // One server per machine: a second one says so and ends.
  if (!bloqueo_.Tomar()) {
    timer_->stop();
    ServicioMensajes::MsgBox(QStringLiteral("Solo puede abrir UNA cola de impresión fiscal en este equipo"),
                             vb::OKOnly | vb::Exclamation);
    seguir_ = false;
    // The close waits for the event loop, so the window is not closed from inside its own show
    // event. cerrando_ takes it past both refusals in closeEvent.
    QTimer::singleShot(0, this, [this] {
      cerrando_ = true;
      close();
    });
    return;
  }
  // Resuming settles first what this station left taken when it stopped.
  servidor_.EstablecerPausa(false);
  ActualizarLista();
}

void frmColaFiscal::MostrarPausa() {
  const bool pausa = servidor_.EnPausa();
  // Paused, the timer does not tick; it runs only once the single-server
  // check has passed.
  if (pausa)
    timer_->stop();
  else if (activada_)
    timer_->start();
  fraComandosImpresora_->setEnabled(pausa);
  bPausa_->setText(pausa ? QStringLiteral("Re&anudar") : QStringLiteral("P&ausar"));
  setWindowTitle(pausa ? kTitulo + QStringLiteral(" (EN PAUSA)") : kTitulo);
  if (pausa && !servidor_.MotivoPausa().isEmpty()) {
    txtEventoImpresora_->appendPlainText(servidor_.MotivoPausa());
    MostrarVentana();
  }
}

void frmColaFiscal::MostrarVentana() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void frmColaFiscal::Tic() {
  ActualizarLista();
  // A tick that arrives while the work runs only refreshes the list.
  if (!ocioso_) return;
  if (!seguir_) {
    cerrando_ = true;
    close();
    return;
  }
  // The loop below leaves by break and not by return, so that ocioso_ is set back; left false,
  // later ticks would only refresh the list.
  ocioso_ = false;
  // The printer's exchanges let window events run: "Salir" or a close from
  // outside ends the loop after the entry being printed.
  for (int paso = 0; paso < kPasosPorTic && seguir_ && !servidor_.EnPausa(); ++paso) {
    HabilitarComandosCola(false);
    const ServidorColaFiscal::Paso p = servidor_.ProcesarSiguiente();
    HabilitarComandosCola(true);
    // Printed, discarded and skipped entries all lead on to the next. With three entries, the
    // second won by another server, the steps are Impresa, Omitida, Impresa, Vacia: four calls in
    // one tick.
    if (p == ServidorColaFiscal::Paso::Vacia || p == ServidorColaFiscal::Paso::Pausada) break;
  }
  ocioso_ = true;
  if (!seguir_) {
    cerrando_ = true;
    close();
    return;
  }
  ActualizarLista();
}

void frmColaFiscal::HabilitarComandosCola(bool habilitar) {
  // "Salir" stays: it ends the work after the entry being printed.
  bPausa_->setEnabled(habilitar);
  bLimpiar_->setEnabled(habilitar);
}

// Calls Tic directly because a paused queue has no timer running. Idle, Tic closes the window at
// once; with an entry printing it returns early, and the outer Tic finds seguir_ false and closes
// when that entry is done.
void frmColaFiscal::Salir() {
  bCancelar_->setText(QStringLiteral("Espere..."));
  seguir_ = false;
  Tic();
}

void frmColaFiscal::ActualizarLista() {
  if (isMinimized()) return;
  std::vector<ServidorColaFiscal::Fila> filas;
  // A failed read keeps the rows already shown, as the list is cleared only after it succeeds.
  if (!servidor_.Lista(filas)) return;
  lvCola_->setUpdatesEnabled(false);
  lvCola_->clear();
  for (const ServidorColaFiscal::Fila& f : filas) {
    auto* item = new QTreeWidgetItem(lvCola_);
    item->setText(0, QString::number(f.idVenta) + (f.EsAnulacion ? QStringLiteral(" (anulación)") : QString()));
    item->setText(1, f.Fecha.isValid() ? f.Fecha.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString());
    item->setText(2, f.Estacion);
    item->setText(3, f.Estado);
    item->setText(4, f.Vendedor);
    item->setText(5, f.Cliente);
  }
  lvCola_->setUpdatesEnabled(true);
}

void frmColaFiscal::closeEvent(QCloseEvent* e) {
  // The close box only minimises: the queue keeps serving the stations.
  if (!cerrando_ && e->spontaneous()) {
    e->ignore();
    showMinimized();
    return;
  }
  // Without cerrando_, only a close() from code gets this far: one from the window system is
  // spontaneous and was turned into a minimise above.
  if (!cerrando_ && !ocioso_) {
    // A close from outside while an entry prints: the next tick closes.
    seguir_ = false;
    e->ignore();
    return;
  }
  ZelC_ConfiguracionesVentana::GuardarListView(lvCola_);
  ZelC_ConfiguracionesVentana::GuardarVentana(this);
  e->accept();
}
