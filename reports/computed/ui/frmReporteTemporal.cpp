/*
 * Runs one long computed report from a modal window: the opener sets the action, which picks the
 * options panel, then shows the window and reads the result once it is hidden. EjecutarAccion
 * turns the options into a request, lets the run object prepare it and starts it. From there the
 * run's signals drive the progress bar, and alTerminar collects the result and hides the window.
 * Two flags keep the order: ejecutada_ allows a single run per window, and enCurso_ decides what
 * Cancelar and the close box may do.
 */
#include "computed/ui/frmReporteTemporal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "clsZelVuzazir.h"
#include "computed/EjecucionReporteTemporal.h"
#include "dialogos/ui/clsControlesFormProgreso.h"
#include "dialogs/CondicionPeriodo.h"
#include "dialogs/ui/PantallaDialogos.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "ui/FiltroCampos.h"

namespace {
// The module name MostrarModal passes both when loading and when saving the window's settings; the
// two calls must use the same one to match.
const QString kModuloVentanas = QStringLiteral("REPORTES");
// "Debe introducir un número válido, sin dejar la casilla en blanco."
constexpr int kTextoNumeroVacio = 10035;

// Makes one hidden panel. The object name also serves to find it from outside, and the caller
// decides later which panel is seen.
QFrame* panel(QWidget* padre, const QString& nombre) {
  auto* p = new QFrame(padre);
  p->setObjectName(nombre);
  // Every panel as wide as the bar, so the window keeps its width.
  p->setMinimumWidth(360);
  p->setFrameShape(QFrame::NoFrame);
  p->setVisible(false);
  return p;
}
}  // namespace

frmReporteTemporal::frmReporteTemporal(IAplicacion& aplicacion, clsDB& db, QWidget* parent)
    : QDialog(parent), aplicacion_(aplicacion), db_(db) {
  setObjectName(QStringLiteral("frmReporteTemporal"));
  setWindowTitle(QStringLiteral("Generación de Reporte"));
  setModal(true);
  // A fixed window: it only ever hides.
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint &
                 ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
  Reloj = [] { return QDateTime::currentDateTime(); };
  // The filter has to exist before construir(), which registers the year box with it. The captions
  // and the progress controller come after construir(), because they work on the controls it
  // makes.
  filtro_ = new FiltroCampos(this);
  construir();
  // Captions by the controls' tags, then the progress controller bound to
  // the window, the bar hidden until a builder shows it.
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, CadenasReportes::tabla());
  Progreso = std::make_unique<clsControlesFormProgreso>();
  Progreso->SetForm(this);
  pbBarraProgreso->setVisible(false);
  idResultado_.clear();
}

frmReporteTemporal::~frmReporteTemporal() {
  // A run still under way (the process is ending) carries on by itself;
  // nothing of it reaches this window any more.
  if (ejecucion_) {
    ejecucion_->Cancelar();
    // The connections all have this window as their context object, so a single disconnect drops
    // every one of them, and no lambda holding this can run after the window is gone.
    ejecucion_->disconnect(this);
  }
  // Released while the widgets it was bound to still exist; the base class destructor deletes them
  // afterwards.
  Progreso.reset();
}

void frmReporteTemporal::construir() {
  auto* raiz = new QVBoxLayout(this);
  // The panels sit 180 twips (12 pixels) from the window's edges.
  raiz->setContentsMargins(12, 12, 12, 12);
  // The layout holds the window at its size hint, so the window shrinks or grows by itself when
  // panels are hidden or shown.
  raiz->setSizeConstraint(QLayout::SetFixedSize);

  pbOpciones[0] = panel(this, QStringLiteral("pbOpciones_0"));
  {
    auto* v = new QVBoxLayout(pbOpciones[0]);
    v->setContentsMargins(0, 0, 0, 0);
    const char* textos[] = {"Incluir Items sin movimiento", "Incluir Items que no hayan sufrido variación"};
    for (int i = 0; i < 2; ++i) {
      chkOP1[i] = new QCheckBox(QString::fromUtf8(textos[i]), pbOpciones[0]);
      chkOP1[i]->setObjectName(QStringLiteral("chkOP1_%1").arg(i));
      // Events of this box pass through eventFilter below, which makes Enter move on as Tab does.
      // The month and year controls are hooked the same way.
      chkOP1[i]->installEventFilter(this);
      v->addWidget(chkOP1[i]);
    }
  }

  pbOpciones[1] = panel(this, QStringLiteral("pbOpciones_1"));
  {
    auto* g = new QGridLayout(pbOpciones[1]);
    g->setContentsMargins(0, 0, 0, 0);
    auto* lblMes = new QLabel(QStringLiteral("Seleccionar Mes:"), pbOpciones[1]);
    lblMes->setObjectName(QStringLiteral("lblOP2Mes"));
    cmbOP2Mes = new QComboBox(pbOpciones[1]);
    cmbOP2Mes->setObjectName(QStringLiteral("cmbOP2Mes"));
    // Months go in calendar order, so the list index is the month less one. TipoAccion and
    // EjecutarAccion both count on this when they convert.
    for (int m = 1; m <= 12; ++m) cmbOP2Mes->addItem(CondicionPeriodo::NombreMes(m));
    cmbOP2Mes->installEventFilter(this);
    auto* lblAnno = new QLabel(QStringLiteral("Seleccionar Año:"), pbOpciones[1]);
    lblAnno->setObjectName(QStringLiteral("lblOP2Anno"));
    txtOP2Anno = new QLineEdit(pbOpciones[1]);
    txtOP2Anno->setObjectName(QStringLiteral("txtOP2Anno"));
    txtOP2Anno->setMaxLength(4);
    // Digits only, no sign; on leaving, a year outside 2000..3000 becomes
    // the limit it passed, with a beep.
    filtro_->numero(txtOP2Anno, kAnnoMinimo, kAnnoMaximo, false);
    filtro_->resaltarAlEntrar(txtOP2Anno);
    // After the box's own filter, so that Enter moves on first.
    txtOP2Anno->installEventFilter(this);
    lblMes->setBuddy(cmbOP2Mes);
    lblAnno->setBuddy(txtOP2Anno);
    g->addWidget(lblMes, 0, 0);
    g->addWidget(cmbOP2Mes, 0, 1);
    g->addWidget(lblAnno, 1, 0);
    g->addWidget(txtOP2Anno, 1, 1);
    g->setColumnStretch(1, 1);
  }

  pbOpciones[2] = panel(this, QStringLiteral("pbOpciones_2"));
  {
    auto* v = new QVBoxLayout(pbOpciones[2]);
    v->setContentsMargins(0, 0, 0, 0);
    auto* l = new QLabel(QStringLiteral("Haga click en Aceptar para iniciar la generación del reporte..."),
                         pbOpciones[2]);
    l->setObjectName(QStringLiteral("lblOP3"));
    v->addWidget(l);
  }

  pbBarraProgreso = panel(this, QStringLiteral("pbBarraProgreso"));
  {
    auto* v = new QVBoxLayout(pbBarraProgreso);
    v->setContentsMargins(0, 0, 0, 0);
    lblProceso = new QLabel(QStringLiteral("Progreso de Generación de Reporte:"), pbBarraProgreso);
    lblProceso->setObjectName(QStringLiteral("lblProceso"));
    pBar01 = new QProgressBar(pbBarraProgreso);
    pBar01->setObjectName(QStringLiteral("pBar01"));
    v->addWidget(lblProceso);
    v->addWidget(pBar01);
  }

  for (QFrame* p : pbOpciones) raiz->addWidget(p);
  raiz->addWidget(pbBarraProgreso);
  raiz->addStretch();

  bAceptar = new QPushButton(this);
  bAceptar->setObjectName(QStringLiteral("bAceptar"));
  // The button is made without a caption; the tag is the text number from which
  // CargarTextosRecursos fills it once construir() is done.
  bAceptar->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTextoAceptar);
  bAceptar->setDefault(true);
  bCancelar = new QPushButton(this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  bCancelar->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTextoCancelar);
  // Cancelling needs no valid year.
  bCancelar->setProperty("CausesValidation", false);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar);
  botones->addWidget(bCancelar);
  raiz->addLayout(botones);

  setTabOrder(chkOP1[0], chkOP1[1]);
  setTabOrder(chkOP1[1], cmbOP2Mes);
  setTabOrder(cmbOP2Mes, txtOP2Anno);
  setTabOrder(txtOP2Anno, bAceptar);
  setTabOrder(bAceptar, bCancelar);

  connect(bAceptar, &QPushButton::clicked, this, [this] { EjecutarAccion(); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
}

// Shows panel n and hides the other two, so changing the action never leaves two panels visible.
void frmReporteTemporal::MostrarOpciones(int n) {
  for (int i = 0; i < 3; ++i) pbOpciones[i]->setVisible(i == n);
}

void frmReporteTemporal::OcultarOpciones() {
  for (QFrame* p : pbOpciones) p->setVisible(false);
}

// Sets the action and shows its panel. Names are compared exactly, case included. An unknown or
// empty one clears the action and hides the panels, and accepting then hides the window without
// running anything. The two period actions also get a default month and year, so Reloj must be
// replaced before this call to have an effect on them.
void frmReporteTemporal::TipoAccion(const QString& accion) {
  if (accion == QLatin1String("resumenkardex")) {
    tipoAccion_ = accion;
    MostrarOpciones(0);
  } else if (accion == QLatin1String("resumenkardexfiscal") || accion == QLatin1String("resumenkardexarticulo")) {
    tipoAccion_ = accion;
    MostrarOpciones(1);
    // The month before today's.
    const QDate anterior = (Reloj ? Reloj() : QDateTime::currentDateTime()).date().addMonths(-1);
    // Month and year come from the same shifted date, so the turn of the year works out: in
    // January 2025 the shifted date falls in December 2024, which selects index 11 and writes
    // 2024.
    cmbOP2Mes->setCurrentIndex(anterior.month() - 1);
    txtOP2Anno->setText(QString::number(anterior.year()));
  } else if (accion == QLatin1String("tablaprecios")) {
    tipoAccion_ = accion;
    MostrarOpciones(2);
  } else {
    tipoAccion_.clear();
    OcultarOpciones();
  }
}

// Blocks until some path hides the window, since hiding ends exec(). The window's settings are
// saved after that, whether the run finished or was cancelled.
void frmReporteTemporal::MostrarModal() {
  ZelC_ConfiguracionesVentana::CargarVentana(this, true, kModuloVentanas);
  exec();
  ZelC_ConfiguracionesVentana::GuardarVentana(this, kModuloVentanas);
}

// Checks the options, builds the request, connects the run and starts it. It returns as soon as
// the run is started; the result arrives later through alTerminar. Each way out before the start
// either keeps the window open for a correction or hides it with no result.
void frmReporteTemporal::EjecutarAccion() {
  // A second press must not start another run, neither while one is going nor after one was
  // accepted, because the window serves a single run.
  if (enCurso_ || ejecutada_) return;
  const bool conPeriodo = tipoAccion_ == QLatin1String("resumenkardexfiscal") ||
                          tipoAccion_ == QLatin1String("resumenkardexarticulo");
  EjecucionReporteTemporal::Peticion p;
  if (conPeriodo) {
    // The year as leaving its box would leave it; an empty box is refused
    // and the window stays.
    if (txtOP2Anno->text().trimmed().isEmpty() || !filtro_->validar(txtOP2Anno)) {
      ZelC_FuncionesControles::ErrorValidacion(txtOP2Anno, TablaCadenas::zelVuzazir().texto(kTextoNumeroVacio));
      return;
    }
    // Back from list index to month number: index 0 is month 1, index 11 is month 12.
    p.opciones.Mes = cmbOP2Mes->currentIndex() + 1;
    p.opciones.Anno = txtOP2Anno->text().toInt();
  }
  if (tipoAccion_ == QLatin1String("resumenkardex")) {
    p.opciones.IncluirSinMovimiento = chkOP1[0]->isChecked();
    p.opciones.IncluirSinVariacion = chkOP1[1]->isChecked();
  }
  // Set only once the year has passed its check, so a refused year can be corrected and accepted
  // again. From here on the window is used up, even if the preparation fails.
  ejecutada_ = true;
  if (tipoAccion_.isEmpty()) {
    // An empty action runs nothing.
    hide();
    return;
  }
  // All the run needs from the window and the application is gathered in one request here, on the
  // window's own thread, so the options cannot change under a run already started.
  p.Accion = tipoAccion_;
  p.IdInstancia = idInstancia_;
  p.TablaTemporal = tablaTemporal_;
  p.Inventario = aplicacion_.Compania_Inventario();
  p.Compania = aplicacion_.Compania_Codigo();
  p.Ahora = Reloj ? Reloj() : QDateTime::currentDateTime();
  p.MascaraFecha = clsZelVuzazir().sDefaultMascaraFecha;

  // Made as a child of the window, so Qt deletes it with the window; alTerminar still reads the
  // result from it after the run is over.
  ejecucion_ = new EjecucionReporteTemporal(db_, this);
  // With the window as context object, Qt calls these lambdas in the window's thread even when the
  // signal is emitted from another one. That is what lets them touch the bar and the labels. They
  // are connected before Preparar, so nothing emitted from then on is lost.
  connect(ejecucion_, &EjecucionReporteTemporal::Titulo, this, [this](const QString& t) { Progreso->Titulo(t); });
  connect(ejecucion_, &EjecucionReporteTemporal::PrenderProgreso, this, [this](int minimo, int maximo, int valor) {
    qint32 a = maximo;
    Progreso->PrenderProgreso(minimo, a, false);
    Progreso->EstadoProgreso(valor, false);
  });
  connect(ejecucion_, &EjecucionReporteTemporal::EstadoProgreso, this,
          [this](int valor, bool incremental) { Progreso->EstadoProgreso(valor, incremental); });
  connect(ejecucion_, &EjecucionReporteTemporal::ApagarProgreso, this, [this] {
    qint32 a = 0;
    Progreso->PrenderProgreso(0, a, true);
  });
  connect(ejecucion_, &EjecucionReporteTemporal::Terminada, this, [this] { alTerminar(); });

  // The builder's questions, before anything runs.
  if (!ejecucion_->Preparar(aplicacion_, p)) {
    // A refused preparation means Iniciar is not called: enCurso_ stays false and the opener finds
    // an empty result.
    idResultado_.clear();
    hide();
    return;
  }
  OcultarOpciones();
  bAceptar->setVisible(false);
  // The button that had the focus may just have been hidden; Cancelar is the one control left to
  // use during the run.
  bCancelar->setFocus(Qt::OtherFocusReason);
  // Raised before Iniciar, so that a run ending at once finds the flag set and alTerminar is the
  // one to lower it. Set afterwards, it could stay up and the window would refuse to close.
  enCurso_ = true;
  ejecucion_->Iniciar();
}

// Called when the run reports its end, whether it finished, failed or was cancelled. The flag goes
// down first, so the window can be closed again from this point.
void frmReporteTemporal::alTerminar() {
  enCurso_ = false;
  idResultado_ = ejecucion_->IdResultado();
  // A descriptor goes only with a result; with an empty result id the opener gets an empty
  // descriptor too.
  descriptor_ = idResultado_.isEmpty() ? QString() : ejecucion_->Descriptor();
  const QStringList errores = ejecucion_->Errores();
  // Told once, now that nothing holds the database any more; a run the user
  // cancelled has nothing to tell.
  if (!errores.isEmpty() && !ejecucion_->Cancelada())
    ServicioMensajes::MsgBox(errores.join(QStringLiteral("\r\n")), vb::OKOnly | vb::Exclamation,
                             clsZelVuzazir().NombreProducto());
  // Hidden last, after the message, because hiding lets MostrarModal return and the opener read
  // the result.
  hide();
}

// Cancelar has two meanings: before a run it drops the result and hides the window at once, while
// during a run it only asks the builder to stop.
void frmReporteTemporal::bCancelar_Click() {
  if (enCurso_) {
    // The builder stops at its next row; the window hides once its rows
    // are rolled back.
    bCancelar->setEnabled(false);
    // This is a request, not the end: enCurso_ stays true and the window stays visible until the
    // run reports its end to alTerminar.
    ejecucion_->Cancelar();
    return;
  }
  idResultado_.clear();
  hide();
}

// QDialog::reject is deliberately not called, since it would close the window under a running
// builder. Once Cancelar has been pressed during a run it is disabled, and Escape then does
// nothing.
void frmReporteTemporal::reject() {
  // Escape is Cancelar while Cancelar can be pressed.
  if (bCancelar->isVisible() && bCancelar->isEnabled()) bCancelar_Click();
}

void frmReporteTemporal::closeEvent(QCloseEvent* evento) {
  // The close box hides the window instead (its result kept); while a
  // builder runs it does nothing.
  evento->ignore();
  if (!enCurso_) hide();
}

// Returning true swallows the event. Without it, Enter in an option control would go on to the
// dialog and press its default button, starting the run before the remaining options were filled
// in.
bool frmReporteTemporal::eventFilter(QObject* objeto, QEvent* evento) {
  if ((objeto == chkOP1[0] || objeto == chkOP1[1] || objeto == cmbOP2Mes || objeto == txtOP2Anno) &&
      ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, evento))
    return true;
  return QDialog::eventFilter(objeto, evento);
}

// Registers how the window is made. The factory gives nullptr where there is no screen, so whoever
// asks for a window must be ready to get none.
void frmReporteTemporal::Instalar() {
  IVentanaReporteTemporal::Instalar([](IAplicacion& aplicacion, clsDB& db) -> std::unique_ptr<IVentanaReporteTemporal> {
    if (!PantallaDialogos::Disponible("de generación de reportes")) return nullptr;
    return std::make_unique<frmReporteTemporal>(aplicacion, db);
  });
}
