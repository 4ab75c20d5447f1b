/*
 * Shows the account statement of one party at a time on three tabs numbered 1 to 3, the same
 * numbers as ClaseCuenta. A code entered in a tab's box goes through ValidarActor to
 * CargarEstadoCuenta, which fills that tab's clsRenglonCuenta, paints its rows and works out the
 * summaries. The row picked is copied into seleccionado_, and the menus pass its id to
 * EstadoCuenta inside a Contexto; an operation answered with Hecho reloads the statement. Without
 * a database there is no estado_ and there are no lists, so the menu handlers test PermisoOK
 * first.
 */
#include "cuentas/ui/frmCP.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSizePolicy>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosCuentas.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "campos/AjustesCampos.h"
#include "cuentas/ConsultasEstadoCuenta.h"
#include "cuentas/IOperacionesEstadoCuenta.h"
#include "cuentas/clsRenglonCuenta.h"
#include "cuentas/ui/PintorRenglonesCuenta.h"
#include "cuentas/ui/PreguntasEstadoCuentaQt.h"
#include "diseno/ui/MemoriaVentana.h"
#include "listas/ui/CombosFicha.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "companias/ImpuestosPais.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

namespace {

const QString kMascaraFecha = QStringLiteral("dd-mmm-yy Hh:Nn");
const QString kMascaraFechaCorta = QStringLiteral("dd-mmm-yy");

QString mascaraMoneda() { return AjustesCampos().sDefaultMascaraMoneda; }
// Captions by their number in the string table.
QString cadena(int n, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(n, respaldo); }
QString enMoneda(const Monto& m) { return FormatoValores::formatear(m, mascaraMoneda()); }

// What each tab's controls are named after.
const char* sufijo(qint32 k) { return k == 1 ? "CxC" : k == 2 ? "CxP" : "Per"; }
// Builds a control's object name from its base and its tab: nombre("fraResumen", 2) gives
// "fraResumenCxP". Any number other than 1 or 2 takes the staff suffix.
QString nombre(const char* base, qint32 k) { return QString::fromLatin1(base) + QString::fromLatin1(sufijo(k)); }

// Null when no application is running; the lists are then built without a tax engine.
IImpuesto* impuestosDeLaAplicacion() {
  const Aplicacion* app = AplicacionActual::get();
  return app ? app->clsImpuesto() : nullptr;
}

}  // namespace

// The widgets of one tab. The pointers own nothing: each widget belongs to the Qt parent or layout
// it is put into, and the struct only has to be filled by construirPestana before p() is used on
// that tab.
struct frmCP::Pestana {
  QWidget* pagina = nullptr;
  QComboBox* cmb = nullptr;
  QToolButton* bAbrir = nullptr;
  QLabel* txtNombre = nullptr;
  QLabel* lbllUltimoPago = nullptr;
  QLabel* lblUltimoPago = nullptr;
  QTreeWidget* lv = nullptr;
  QGroupBox* fraDetalles = nullptr;
  QLabel* lblConcepto = nullptr;
  QPushButton* lblLink = nullptr;
  QPushButton* bImprimir = nullptr;
  QGroupBox* fraResumen = nullptr;
  // In the order advances, withholdings, debits, credits, balance; ActualizarResumen writes its
  // values in that same order, and index 4 is the one it colours.
  std::array<QLabel*, 5> resumen{};
  QGroupBox* fraVencimientos = nullptr;
  QWidget* tira = nullptr;
  QLabel* lblSaldosVencidos = nullptr;
  // Two groups in one array: 0 to 3 are the strip of the party shown, 4 to 8 the frame with the
  // totals of all parties, whose last entry is the total overdue.
  std::array<QLabel*, 9> vencido{};
  std::array<QLabel*, 4> captionVencido{};
  QPushButton* bActualizar = nullptr;
  QWidget* botonera = nullptr;
  QPushButton* bOperaciones = nullptr;
  QPushButton* bEmitir = nullptr;
  QPushButton* bNuevoPago = nullptr;
  QMenu* mnuOperaciones = nullptr;
  QMenu* mnuEmitir = nullptr;
  QMenu* mnuFila = nullptr;
  // Created for tab 1 alone; it stays null on the other two.
  QAction* mnuDescuentoPrP = nullptr;
};

frmCP::frmCP(clsDB* db, std::optional<SesionCaja> sesion, std::shared_ptr<IPreguntasEstadoCuenta> preguntas,
             std::shared_ptr<IOperacionesEstadoCuenta> operaciones, PermisosCuenta::Verificador verificar,
             IImpuesto* impuestos, QWidget* parent)
    : FichaRegistro(parent),
      db_(db ? db : Core::BaseDatosAplicacion()),
      sesion_(sesion ? std::move(*sesion) : SesionCaja::DeLaAplicacion()) {
  // Collaborators that were not passed in are replaced by the running program's own. The widgets
  // are built before the database is looked at, so a window without one still has all its
  // controls, with the rights refused and nothing behind them.
  setObjectName(QStringLiteral("frmCP"));
  Ficha(kFicha);
  if (!verificar)
    verificar = [](qint32 permiso) {
      return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, {}, {}, false, false);
    };
  if (!preguntas) preguntas = std::make_shared<PreguntasEstadoCuentaQt>();
  // Replaced before the lists are created, since each of the three receives this same pointer.
  if (!impuestos) impuestos = impuestosDeLaAplicacion();
  construir();
  IconosForm::EstablecerIconoFormulario(this);
  DejarRegistro(false);
  // With no database the constructor ends here: estado_, consultas_ and the lists stay null, and
  // the refused rights keep the menu handlers away from them.
  if (!db_) {
    PermisoOK(false);
    inicializado_ = true;
    return;
  }
  // verificar, preguntas and operaciones are moved from here and must not be used further down.
  estado_ = std::make_unique<EstadoCuenta>(*db_, sesion_, std::move(verificar), std::move(preguntas),
                                           std::move(operaciones));
  consultas_ = std::make_unique<ConsultasEstadoCuenta>(*db_, sesion_);
  // The lists exist whatever the rights, so that no path of another window
  // finds one missing; without the rights every path is refused instead.
  for (qint32 k = 1; k <= 3; ++k) {
    listas_[static_cast<size_t>(k) - 1] = std::make_unique<clsRenglonCuenta>(*db_, sesion_, impuestos);
    listas_[static_cast<size_t>(k) - 1]->EstablecerClase(static_cast<ClaseCuenta>(k));
  }
  // Needs estado_, whose table says which tabs this user may see; it runs before any tab is
  // activated so that the current one is a visible one.
  CargarPermisosCuentas();
  PermisoOK(estado_->PermisoOK());
  PermitirEdicion(PermisoOK());
  PermitirAgregar(PermisoOK());
  PermitirEliminar(PermisoOK());
  if (!PermisoOK()) {
    inicializado_ = true;
    return;
  }
  auto* memoria = MemoriaVentana::Instalar(this);
  for (qint32 k = 1; k <= 3; ++k) memoria->RecordarLista(lv(k), {60, 86, 84, 74, 80, 75, 76, 75, 75, 81});
  // From here on a change of tab runs ActivarPestana through the signal. The first tab gets its
  // call by hand, because its own signal came while the window was still being built.
  inicializado_ = true;
  ActivarPestana();
}

// Defined here because Pestana is complete only in this file, and destroying the unique_ptrs that
// hold the tabs needs the full type.
frmCP::~frmCP() = default;

// A class outside 1 to 3 gives the first tab instead of reading past the array, so TabActual()
// answering 0 is harmless here. The tab itself must already have been created.
frmCP::Pestana& frmCP::p(qint32 clase) const {
  const qint32 k = clase < 1 || clase > 3 ? 1 : clase;
  return *pestanas_[static_cast<size_t>(k) - 1];
}

QComboBox* frmCP::cmbActor(qint32 k) const { return p(k).cmb; }
QLabel* frmCP::txtNombre(qint32 k) const { return p(k).txtNombre; }
QLabel* frmCP::lblUltimoPago(qint32 k) const { return p(k).lblUltimoPago; }
QTreeWidget* frmCP::lv(qint32 k) const { return p(k).lv; }
QLabel* frmCP::lblConcepto(qint32 k) const { return p(k).lblConcepto; }
QPushButton* frmCP::bImprimir(qint32 k) const { return p(k).bImprimir; }
// Here k is brought into range by p(), but i is not checked: it must be 0 to 4.
QLabel* frmCP::lblResumen(qint32 k, int i) const { return p(k).resumen[static_cast<size_t>(i)]; }
// i runs from 0 to 8, the party's four amounts first and the five general ones after them.
QLabel* frmCP::lblSaldoVencido(qint32 k, int i) const { return p(k).vencido[static_cast<size_t>(i)]; }
QLabel* frmCP::lblSaldosVencidos(qint32 k) const { return p(k).lblSaldosVencidos; }
QWidget* frmCP::fraVencimientos(qint32 k) const { return p(k).fraVencimientos; }
QWidget* frmCP::botonera(qint32 k) const { return p(k).botonera; }
// Applies the same fallback as p(), but dereferences a list that exists only when the window has a
// database.
clsRenglonCuenta& frmCP::Lista(qint32 k) const {
  const qint32 c = k < 1 || k > 3 ? 1 : k;
  return *listas_[static_cast<size_t>(c) - 1];
}

void frmCP::construir() {
  setWindowTitle(cadena(20071, "Revisión de Cuentas"));
  // 10240 by 6555 twips at least.
  setMinimumSize(683, 437);
  resize(980, 600);
  auto* l = new QVBoxLayout(this);
  tabCuenta_ = new QTabWidget;
  tabCuenta_->setObjectName(QStringLiteral("tabCuenta"));
  l->addWidget(tabCuenta_, 1);
  auto* abajo = new QHBoxLayout;
  for (qint32 k = 1; k <= 3; ++k) {
    // The Pestana has to exist before construirPestana, which reaches it through p().
    pestanas_[static_cast<size_t>(k) - 1] = std::make_unique<Pestana>();
    construirPestana(k);
    abajo->addWidget(p(k).botonera);
  }
  abajo->addStretch(1);
  bCancelar_ = new QPushButton(cadena(103, "&Cerrar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  abajo->addWidget(bCancelar_);
  l->addLayout(abajo);
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  // Adding the first page already raises currentChanged, at a time when neither estado_ nor the
  // lists exist; inicializado_ holds those early signals back.
  connect(tabCuenta_, &QTabWidget::currentChanged, this, [this](int) {
    if (inicializado_ && PermisoOK()) ActivarPestana();
  });
}

void frmCP::construirPestana(qint32 k) {
  Pestana& t = p(k);
  static const char* titulos[] = {"Cobros a Clientes", "Pagos a Proveedores", "Pagos a Personal"};
  static const char* actores[] = {"Cliente:", "Proveedor:", "Empleado:"};
  static const char* combos[] = {"cmbCliente", "cmbProveedor", "cmbPersonal"};
  static const char* abrir[] = {"bAbrirCliente", "bAbrirProveedor", "bAbrirPersonal"};
  static const char* nombres[] = {"txtNombreCliente", "txtNombreProveedor", "txtNombrePersonal"};
  static const char* listas[] = {"lvCxC", "lvCxP", "lvPer"};
  // The tables above are ordered clients, suppliers, staff, so tab k reads entry k - 1.
  const size_t i = static_cast<size_t>(k) - 1;

  t.pagina = new QWidget;
  t.pagina->setObjectName(QStringLiteral("pbCuenta") + QString::number(k));
  auto* v = new QVBoxLayout(t.pagina);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(new QLabel(QString::fromUtf8(actores[i])));
  t.cmb = new QComboBox;
  t.cmb->setObjectName(QString::fromLatin1(combos[i]));
  t.cmb->setEditable(true);
  // A typed code is not added to the drop-down list.
  t.cmb->setInsertPolicy(QComboBox::NoInsert);
  t.cmb->setMinimumWidth(140);
  t.cmb->setMaximumWidth(220);
  // Focus and keys of the box are handled in eventFilter, which decides when its code is loaded.
  t.cmb->installEventFilter(this);
  arriba->addWidget(t.cmb);
  t.bAbrir = new QToolButton;
  t.bAbrir->setObjectName(QString::fromLatin1(abrir[i]));
  t.bAbrir->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
  if (t.bAbrir->icon().isNull()) t.bAbrir->setText(QStringLiteral("…"));
  t.bAbrir->setToolTip(QStringLiteral("Abrir ficha"));
  arriba->addWidget(t.bAbrir);
  t.txtNombre = new QLabel;
  t.txtNombre->setObjectName(QString::fromLatin1(nombres[i]));
  QFont negrita = t.txtNombre->font();
  negrita.setBold(true);
  t.txtNombre->setFont(negrita);
  arriba->addWidget(t.txtNombre, 1);
  t.lbllUltimoPago = new QLabel(QStringLiteral("Último pago:"));
  t.lbllUltimoPago->setObjectName(nombre("lbllUltimoPago", k));
  arriba->addWidget(t.lbllUltimoPago);
  t.lblUltimoPago = new QLabel;
  t.lblUltimoPago->setObjectName(nombre("lblUltimoPago", k));
  t.lblUltimoPago->setMinimumWidth(110);
  arriba->addWidget(t.lblUltimoPago);
  // Takes the name's room while no party is shown.
  arriba->addStretch(0);
  v->addLayout(arriba);

  t.lv = new QTreeWidget;
  t.lv->setObjectName(QString::fromLatin1(listas[i]));
  t.lv->setRootIsDecorated(false);
  t.lv->setUniformRowHeights(true);
  t.lv->setAllColumnsShowFocus(true);
  t.lv->setContextMenuPolicy(Qt::CustomContextMenu);
  // CargarEstadoCuenta renames the two withholding columns by position, 9 and 10 counting from 0.
  // A column added before them means changing those numbers as well.
  t.lv->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Docum 1"), QStringLiteral("Docum 2"),
                         QStringLiteral("Fecha"), QStringLiteral("Vence"), QStringLiteral("Origen"),
                         QStringLiteral("Débitos"), QStringLiteral("Créditos"), QStringLiteral("Saldo"),
                         k == 2 ? QStringLiteral("RetISRL") : QStringLiteral("RetISLR"), QStringLiteral("RetIVA"),
                         QStringLiteral("Pronto Pago")});
  t.lv->installEventFilter(this);
  v->addWidget(t.lv, 1);
  // The list's room while it is hidden, so the frames below keep their size.
  v->addStretch(0);

  // The party's ageing strip, under its list.
  t.tira = new QWidget;
  t.tira->setObjectName(nombre("tiraVencimientos", k));
  auto* gt = new QGridLayout(t.tira);
  gt->setContentsMargins(0, 0, 0, 0);
  t.lblSaldosVencidos = new QLabel;
  t.lblSaldosVencidos->setObjectName(QStringLiteral("lblSaldosVencidos") + QString::number(k));
  gt->addWidget(t.lblSaldosVencidos, 0, 0, 2, 1);
  static const char* tiras[] = {"Por vencer", "0-30 Días", "30-60 Días", "60+ Días"};
  for (int c = 0; c < 4; ++c) {
    t.captionVencido[static_cast<size_t>(c)] = new QLabel(QString::fromUtf8(tiras[c]));
    t.captionVencido[static_cast<size_t>(c)]->setObjectName(nombre("lbllSaldoVencido", k) + QString::number(c));
    t.captionVencido[static_cast<size_t>(c)]->setAlignment(Qt::AlignRight);
    gt->addWidget(t.captionVencido[static_cast<size_t>(c)], 0, c + 1);
  }
  // All nine labels are made here, but only the first four go into the strip. The other five have
  // no parent until the frame of general totals, built further down, takes them at index c + 4.
  for (int c = 0; c < 9; ++c) {
    auto* e = new QLabel;
    e->setObjectName(nombre("lblSaldoVencido", k) + QString::number(c));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setMinimumWidth(90);
    t.vencido[static_cast<size_t>(c)] = e;
    if (c < 4) gt->addWidget(e, 1, c + 1);
  }
  gt->setColumnStretch(0, 1);
  v->addWidget(t.tira);

  auto* marcos = new QHBoxLayout;
  t.fraDetalles = new QGroupBox(QStringLiteral("Detalles"));
  t.fraDetalles->setObjectName(nombre("fraDetalles", k));
  auto* gd = new QVBoxLayout(t.fraDetalles);
  t.lblConcepto = new QLabel;
  t.lblConcepto->setObjectName(nombre("lblDetalles", k) + QStringLiteral("Concepto"));
  t.lblConcepto->setWordWrap(true);
  t.lblConcepto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  t.lblConcepto->setMinimumWidth(220);
  t.lblConcepto->installEventFilter(this);
  gd->addWidget(t.lblConcepto, 1);
  auto* bd = new QHBoxLayout;
  t.lblLink = new QPushButton(QStringLiteral("Origen"));
  t.lblLink->setObjectName(QStringLiteral("lblLink") + QString::number(k - 1));
  t.lblLink->setFlat(true);
  bd->addWidget(t.lblLink);
  t.bImprimir = new QPushButton(QStringLiteral("Imprimir"));
  t.bImprimir->setObjectName(nombre("bImprimirMovimiento", k));
  t.bImprimir->setVisible(false);
  bd->addWidget(t.bImprimir);
  bd->addStretch(1);
  gd->addLayout(bd);
  marcos->addWidget(t.fraDetalles, 1);

  // Every party's ageing, while no party is shown.
  t.fraVencimientos = new QGroupBox(QStringLiteral("Vencimientos"));
  t.fraVencimientos->setObjectName(nombre("fraVencimientos", k));
  auto* gv = new QGridLayout(t.fraVencimientos);
  static const char* marco[] = {"Por vencer:", "0 a 30 días:", "30 a 60 días:", "60+ días:", "Tot. vencido:"};
  for (int c = 0; c < 5; ++c) {
    gv->addWidget(new QLabel(QString::fromUtf8(marco[c])), c, 0);
    gv->addWidget(t.vencido[static_cast<size_t>(c) + 4], c, 1);
  }
  marcos->addWidget(t.fraVencimientos);

  t.fraResumen = new QGroupBox(cadena(35448, "Resumen:"));
  t.fraResumen->setObjectName(nombre("fraResumen", k));
  auto* gr = new QGridLayout(t.fraResumen);
  static const char* resumen[] = {"Adelantos:", "Retenciones:", "Débitos:", "Créditos:", "Saldo:"};
  static const int resumenTextos[] = {35444, 35449, 35446, 35445, 35447};
  static const char* resumenNombres[] = {"txtTotalAdelantos", "txtTotalRetenciones", "txtTotalDebitos",
                                         "txtTotalCreditos", "txtSaldo"};
  for (int c = 0; c < 5; ++c) {
    gr->addWidget(new QLabel(cadena(resumenTextos[c], resumen[c])), c, 0);
    auto* e = new QLabel;
    e->setObjectName(nombre(resumenNombres[c], k));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setMinimumWidth(110);
    t.resumen[static_cast<size_t>(c)] = e;
    gr->addWidget(e, c, 1);
  }
  QFont fs = t.resumen[4]->font();
  fs.setBold(true);
  t.resumen[4]->setFont(fs);
  auto* colResumen = new QVBoxLayout;
  t.bActualizar = new QPushButton(QStringLiteral("Actualizar saldos"));
  t.bActualizar->setObjectName(QStringLiteral("bActualizar") + QString::number(k));
  t.bActualizar->setAutoDefault(false);
  colResumen->addWidget(t.bActualizar, 0, Qt::AlignRight);
  colResumen->addWidget(t.fraResumen);
  marcos->addLayout(colResumen);
  // Maximum keeps the frames from growing beyond their size hint, so the spare height goes to the
  // list.
  for (QWidget* w : {static_cast<QWidget*>(t.fraDetalles), static_cast<QWidget*>(t.fraVencimientos),
                     static_cast<QWidget*>(t.fraResumen)})
    w->setSizePolicy(w->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
  v->addLayout(marcos);

  // Pages are added in class order, which is what lets TabActual, TabVisible and the rights treat
  // page k - 1 as class k.
  tabCuenta_->addTab(t.pagina, QString::fromUtf8(titulos[i]));

  // The tab's button bar, below the tabs.
  t.botonera = new QWidget;
  t.botonera->setObjectName(QStringLiteral("pBotonera") + QString::number(k));
  auto* hb = new QHBoxLayout(t.botonera);
  hb->setContentsMargins(0, 0, 0, 0);
  static const char* operaciones[] = {"bOperacionesCxC", "bOperacionesCxP", "bOperaciones_Per"};
  static const char* emitir[] = {"bEmitirCxC", "bEmitirCxP", "bEmitir_Per"};
  static const char* pago[] = {"bNuevoPago_CxC", "bNuevoPago_CxP", "bNuevoPago_Per"};
  t.bOperaciones = new QPushButton(cadena(35776, "&Operaciones"));
  t.bOperaciones->setObjectName(QString::fromLatin1(operaciones[i]));
  t.bEmitir = new QPushButton(cadena(126, "&Emitir"));
  t.bEmitir->setObjectName(QString::fromLatin1(emitir[i]));
  t.bNuevoPago = new QPushButton(cadena(35713, "Nuevo &Pago"));
  t.bNuevoPago->setObjectName(QString::fromLatin1(pago[i]));
  for (QPushButton* b : {t.bOperaciones, t.bEmitir, t.bNuevoPago}) {
    b->setAutoDefault(false);
    hb->addWidget(b);
  }
  // Starts hidden and disabled. ActivarPestana enables the current tab's bar, and
  // MostrarEstadoCuenta shows it once a party's statement is on screen.
  t.botonera->setVisible(false);
  t.botonera->setEnabled(false);
  construirMenus(k);

  // Opens the party's card with the code trimmed and in capitals. A code that comes back is only
  // written in the box; loading it is left to Enter or to leaving the box.
  connect(t.bAbrir, &QToolButton::clicked, this, [this, k] {
    PeticionFicha f;
    f.numero = DatosClaseCuenta::De(static_cast<ClaseCuenta>(k)).ficha;
    f.clave = p(k).cmb->currentText().trimmed().toUpper();
    f.padre = this;
    QString devuelta;
    if (Servicio<ServiciosFichas>()->AbrirFichaPorNumero(f, &devuelta) && !devuelta.isEmpty())
      p(k).cmb->setEditText(devuelta);
  });
  // Clicking the row that is already current raises no currentItemChanged, so the click is
  // connected too and brings its detail back.
  connect(t.lv, &QTreeWidget::itemClicked, this, [this, k](QTreeWidgetItem* item) {
    MostrarDetalleMovimiento(k, clsRenglonCuenta::LineaDeClave(PintorRenglonesCuenta::Clave(item)), false);
  });
  connect(t.lv, &QTreeWidget::currentItemChanged, this, [this, k](QTreeWidgetItem* item) {
    // While the list is being filled the current row changes by itself; the loader shows the right
    // detail once it has finished.
    if (item && !cargando_)
      MostrarDetalleMovimiento(k, clsRenglonCuenta::LineaDeClave(PintorRenglonesCuenta::Clave(item)), false);
  });
  connect(t.lv, &QTreeWidget::customContextMenuRequested, this, [this, k](const QPoint& pos) {
    QTreeWidgetItem* item = p(k).lv->itemAt(pos);
    if (QMenu* m = PrepararMenuFila(k, item)) m->exec(p(k).lv->viewport()->mapToGlobal(pos));
  });
  connect(t.lblLink, &QPushButton::clicked, this, [this, k] { lblLink_Click(k); });
  connect(t.bImprimir, &QPushButton::clicked, this, [this, k] { bImprimirMovimiento_Click(k); });
  connect(t.bActualizar, &QPushButton::clicked, this, [this, k] { bActualizar_Click(k); });
  connect(t.bNuevoPago, &QPushButton::clicked, this, [this, k] { bNuevoPago_Click(k); });
  connect(t.bOperaciones, &QPushButton::clicked, this,
          [this, k] { p(k).mnuOperaciones->exec(p(k).bOperaciones->mapToGlobal(QPoint(0, p(k).bOperaciones->height()))); });
  connect(t.bEmitir, &QPushButton::clicked, this, [this, k] {
    // The staff tab has no entries in its emit menu, so the button goes straight to the statement
    // of the party shown.
    if (k == 3) {
      mnuEmitir_Click(3, 0);
      return;
    }
    p(k).mnuEmitir->exec(p(k).bEmitir->mapToGlobal(QPoint(0, p(k).bEmitir->height())));
  });
}

void frmCP::construirMenus(qint32 k) {
  Pestana& t = p(k);
  // Adds one entry carrying its index as data and in its object name; the text "-" adds a
  // separator instead and returns null.
  auto entrada = [this](QMenu* m, const QString& texto, const QString& nombreObjeto, qint32 indice,
                        std::function<void()> accion) {
    if (texto == QLatin1String("-")) {
      m->addSeparator();
      return static_cast<QAction*>(nullptr);
    }
    QAction* a = m->addAction(texto);
    a->setObjectName(nombreObjeto + QLatin1Char('_') + QString::number(indice));
    a->setData(indice);
    connect(a, &QAction::triggered, this, std::move(accion));
    return a;
  };
  // Operations.
  t.mnuOperaciones = new QMenu(this);
  const QString mo = k == 1 ? QStringLiteral("mnubOperacionesCxCM")
                            : k == 2 ? QStringLiteral("mnubOperacionesCxPM") : QStringLiteral("mnubOperacionesPerM");
  QStringList ops;
  if (k == 3)
    ops = {QStringLiteral("Adelanto, Vale o Préstamo"), QStringLiteral("-"), QStringLiteral("Sueldo"),
           QStringLiteral("Utilidades"), QStringLiteral("Prestaciones Sociales"), QStringLiteral("Bonos"),
           QStringLiteral("-"), QStringLiteral("Comisiones")};
  else
    ops = {cadena(35777, "Nota de &Débito"), cadena(35778, "Nota de &Crédito"), cadena(37011, "Adelan&to"),
           QStringLiteral("Re&imprimir Pagos"), QStringLiteral("Anular Pa&gos")};
  if (k == 1) ops << QStringLiteral("Reembolsar adelantos o créditos");
  // Separators use up a number too, and the handlers count on it: on the staff tab the advance is
  // 0, the first separator 1, "Sueldo" 2 and "Comisiones" 7. Moving an entry changes which
  // operation it runs.
  for (int i = 0; i < ops.size(); ++i)
    entrada(t.mnuOperaciones, ops[i], mo, i, [this, k, i] { mnubOperacionesM_Click(k, i); });
  // Emit.
  t.mnuEmitir = new QMenu(this);
  if (k == 1) {
    QMenu* estado = t.mnuEmitir->addMenu(cadena(36662, "&Estado de Cuenta"));
    entrada(estado, cadena(36663, "&Este cliente"), QStringLiteral("mnubEmitirCxCbEmitirCxCbEmitirCxC"), 0,
            [this] { mnuEmitir_Click(1, 0); });
    entrada(estado, cadena(36664, "&Todos"), QStringLiteral("mnubEmitirCxCbEmitirCxCbEmitirCxC"), 1,
            [this] { mnuEmitir_Click(1, 1); });
    QMenu* plan = t.mnuEmitir->addMenu(cadena(36676, "&Planificación de Cobranzas"));
    // The collection plans are numbered 0 and 1 in their object names but reach mnuEmitir_Click as
    // 2 and 3, after the two statement entries.
    entrada(plan, cadena(36677, "Por &cobrador"), QStringLiteral("mnubEmitirCxCmnubEmitirPC_M"), 0,
            [this] { mnuEmitir_Click(1, 2); });
    entrada(plan, QStringLiteral("Por Rutas de Entrega"), QStringLiteral("mnubEmitirCxCmnubEmitirPC_M"), 1,
            [this] { mnuEmitir_Click(1, 3); });
  } else if (k == 2) {
    QMenu* estado = t.mnuEmitir->addMenu(cadena(36662, "&Estado de Cuenta"));
    entrada(estado, cadena(36965, "Este Proveedor"), QStringLiteral("mnubEmitirCxPbEmitirCxPbEmitirCxP"), 0,
            [this] { mnuEmitir_Click(2, 0); });
    entrada(estado, cadena(36664, "&Todos"), QStringLiteral("mnubEmitirCxPbEmitirCxPbEmitirCxP"), 1,
            [this] { mnuEmitir_Click(2, 1); });
  }
  // The row menu.
  t.mnuFila = new QMenu(this);
  QStringList fila;
  QString mf;
  if (k == 1) {
    mf = QStringLiteral("mnulvOperacionesDebitoCxC_M");
    fila = {cadena(36759, "Registrar &Pago"), cadena(36964, "Desglose de Impuestos"),
            QStringLiteral("Establecer Fecha de Vencimiento"), QStringLiteral("Cambiar &Retención de Impuesto")};
  } else if (k == 2) {
    mf = QStringLiteral("mnulvOperacionesCxPM");
    fila = {QStringLiteral("Pagar este Movimiento"), QStringLiteral("-"), cadena(36791, "Eliminar Movimiento"),
            QStringLiteral("Cambiar &Retención de Impuesto")};
  } else {
    mf = QStringLiteral("mnuLVOperacionesPerM");
    fila = {QStringLiteral("Eliminar Movimiento")};
  }
  // The position in the list is the case number in mnuFila_Click. For suppliers the separator is
  // 1, so deleting is 2 and changing the withholding is 3.
  for (int i = 0; i < fila.size(); ++i) entrada(t.mnuFila, fila[i], mf, i, [this, k, i] { mnuFila_Click(k, i); });
  if (k == 1) {
    // Added outside the numbered entries, with a handler of its own and no index as data.
    t.mnuDescuentoPrP = t.mnuFila->addAction(QStringLiteral("Aplicar descuento por Pronto Pago"));
    t.mnuDescuentoPrP->setObjectName(QStringLiteral("mnuDescuentoPrPCxC"));
    connect(t.mnuDescuentoPrP, &QAction::triggered, this, [this] { mnuDescuentoPrPCxC_Click(); });
  }
}

// --- Rights and tabs.

void frmCP::CargarPermisosCuentas() {
  const TablaPermisosCuenta& t = estado_->Permisos();
  // Hiding tabs and choosing the first permitted one would raise currentChanged for each step; the
  // signals are held so that no tab is activated half way.
  const bool antes = tabCuenta_->blockSignals(true);
  for (qint32 k = 1; k <= 3; ++k) tabCuenta_->setTabVisible(k - 1, t.De(k).Acceso);
  // PrimeraVisible answers 0 when there is none, and the current index is then left as it is.
  if (const qint32 primera = t.PrimeraVisible()) tabCuenta_->setCurrentIndex(primera - 1);
  tabCuenta_->blockSignals(antes);
}

// Turns the page index into a class number; with no current page, index -1, it gives 0.
qint32 frmCP::TabActual() const { return tabCuenta_->currentIndex() + 1; }
bool frmCP::TabVisible(qint32 k) const { return k >= 1 && k <= 3 && tabCuenta_->isTabVisible(k - 1); }

void frmCP::SeleccionarTab(qint32 k) {
  if (TabVisible(k)) tabCuenta_->setCurrentIndex(k - 1);
}

void frmCP::ActivarPestana() {
  const qint32 k = TabActual();
  // Returns the tab to choosing a party: the statement is emptied and hidden, and the general
  // ageing frame comes back.
  MostrarEstadoCuenta(false, k);
  for (qint32 c = 1; c <= 3; ++c) {
    p(c).botonera->setVisible(false);
    p(c).botonera->setEnabled(false);
  }
  // Only the current tab's bar is enabled, and it stays hidden until a party is loaded.
  p(k).botonera->setEnabled(true);
  for (qint32 c = 1; c <= 3; ++c) {
    // The boxes of all three tabs are emptied, so coming back to a tab does not bring up the code
    // left there; blocking the signals keeps this from looking like typing.
    const bool antes = p(c).cmb->blockSignals(true);
    p(c).cmb->setEditText(QString());
    p(c).cmb->blockSignals(antes);
  }
  ReiniciarActor();
  MostrarEstadoCuenta(false, k);
}

// --- Opening.

bool frmCP::local_InfoAdicional(const QVariant& valor) {
  // Keeps the class asked for, for Local_LlenarForm to use afterwards, so this has to run first.
  // An unknown code leaves the earlier value in place.
  if (const DatosClaseCuenta* d = DatosClaseCuenta::PorCodigo(valor.toString()))
    claseSolicitada_ = static_cast<qint32>(d->clase);
  return true;
}

bool frmCP::Local_LlenarForm(ArgumentosLlenarForm& a) {
  // An empty id opens the window with no party, and that counts as success.
  if (a.id.isEmpty()) return true;
  if (!PermisoOK() || claseSolicitada_ < 1 || !TabVisible(claseSolicitada_)) return false;
  // Selecting the tab that is already current raises no signal, so that case calls ActivarPestana
  // directly. Either way the tab is cleared before the code goes in.
  if (TabActual() != claseSolicitada_)
    SeleccionarTab(claseSolicitada_);
  else
    ActivarPestana();
  QComboBox* c = p(claseSolicitada_).cmb;
  if (c->findText(a.id) < 0) c->addItem(a.id);
  c->setEditText(a.id);
  ValidarActor(claseSolicitada_);
  // Locked while the statement is open; ReiniciarActor unlocks it.
  c->setEnabled(false);
  return true;
}

// --- Loading a party.

QString frmCP::CodigoActor(qint32 k) const { return p(k).cmb->currentText(); }

// Reloads everything the tab shows for the code in its box and returns whether the rows were
// loaded. With an empty box it paints an empty list and returns false. An idMovimientoSeleccionar
// above 0 asks for that movement to be selected afterwards; otherwise the first row is.
bool frmCP::CargarEstadoCuenta(qint32 k, qint32 idMovimientoSeleccionar) {
  if (k < 1 || k > 3 || !PermisoOK()) return false;
  Pestana& t = p(k);
  clsRenglonCuenta& lista = Lista(k);
  const ClaseCuenta clase = static_cast<ClaseCuenta>(k);
  // Drops the detail and the remembered movement first, so no operation can act on a row of the
  // previous load.
  MostrarDetalleMovimiento(k, 0, true);
  lista.Limpiar();
  t.lblUltimoPago->setText(QString());
  const QString codigo = CodigoActor(k);
  const bool hayActor = !codigo.isEmpty();
  t.txtNombre->setText(hayActor ? consultas_->NombreActor(clase, codigo) : QString());
  const QDateTime ultimo = consultas_->UltimoPago(clase, codigo);
  if (ultimo.isValid()) t.lblUltimoPago->setText(FormatoValores::formatear(ultimo, kMascaraFecha));
  bool cargada = false;
  if (hayActor) cargada = lista.CargarRenglones(codigo, 0);
  // Painting and choosing the first row would each fire currentItemChanged; cargando_ mutes it,
  // and the detail is shown once, explicitly, further down.
  cargando_ = true;
  PintorRenglonesCuenta::PintarLV(t.lv, lista, PintorRenglonesCuenta::DelEstadoDeCuenta(), true, 0,
                                  kMascaraFechaCorta);
  QTreeWidgetItem* primero = t.lv->topLevelItem(0);
  t.lv->setCurrentItem(primero);
  cargando_ = false;
  // The income tax withheld as the company's country names it; a
  // Venezuelan company's header keeps the words it always had.
  t.lv->headerItem()->setText(9, ImpuestosPais::PalabrasVenezolanas(QString())
                                     ? QStringLiteral("Ret. ISRL")
                                     : QStringLiteral("Ret. ") + ImpuestosPais::SiglasRenta(QString()));
  // Without the tax engine the column keeps its designed header.
  if (!lista.SiglasImpuesto().isEmpty())
    t.lv->headerItem()->setText(10, QStringLiteral("Ret. ") + lista.SiglasImpuesto());
  if (primero) MostrarDetalleMovimiento(k, clsRenglonCuenta::LineaDeClave(PintorRenglonesCuenta::Clave(primero)), false);
  // Comes after the rows are loaded, because the totals are taken from the list and not from the
  // screen.
  ActualizarResumen(k, false, false);
  if (idMovimientoSeleccionar > 0) {
    // Goes from the movement's id to its line, from the line to its key, and from the key to the
    // row. When the movement is no longer listed no item is found and the first row stays
    // selected.
    if (QTreeWidgetItem* item = PintorRenglonesCuenta::ItemDeClave(
            t.lv, clsRenglonCuenta::ClaveLinea(lista.IDRenglon(idMovimientoSeleccionar)))) {
      cargando_ = true;
      t.lv->setCurrentItem(item);
      cargando_ = false;
      t.lv->scrollToItem(item);
      MostrarDetalleMovimiento(k, clsRenglonCuenta::LineaDeClave(PintorRenglonesCuenta::Clave(item)), false);
    }
  }
  if (hayActor) MostrarEstadoCuenta(true, k);
  return cargada;
}

// Shows one line's detail and copies it into seleccionado_, from which contexto() later takes the
// movement. A line the list does not know, such as 0, clears both the text and the copy, the same
// as limpiar.
void frmCP::MostrarDetalleMovimiento(qint32 k, qint32 linea, bool limpiar) {
  if (k < 1 || k > 3) return;
  Pestana& t = p(k);
  typeRenglonCuenta& sel = seleccionado_[static_cast<size_t>(k) - 1];
  // Hidden before anything else, so a row that cannot be printed never inherits the button of the
  // row before it.
  t.bImprimir->setVisible(false);
  if (!limpiar && Lista(k).DevolverLineaCuenta(linea, sel)) {
    if (k == 1) {
      t.lblConcepto->setText(sel.Concepto + QStringLiteral("\r\n") + sel.Documentos);
      // Printing is offered for these three origins, and on the clients' tab only.
      const QString& o = sel.TipoOrigen;
      t.bImprimir->setVisible(o == QLatin1String("ADELANTO") || o == QLatin1String("NDEBITO") ||
                              o == QLatin1String("NCREDITO"));
    } else {
      t.lblConcepto->setText(sel.Concepto);
    }
    return;
  }
  t.lblConcepto->setText(QString());
  sel = typeRenglonCuenta{};
}

const typeRenglonCuenta& frmCP::MovimientoSeleccionado(qint32 k) const {
  // The returned reference must stay valid after the call, hence a static empty row for a class
  // out of range.
  static const typeRenglonCuenta vacio;
  return k >= 1 && k <= 3 ? seleccionado_[static_cast<size_t>(k) - 1] : vacio;
}

// Selects a movement of the statement already loaded and can then print it or open its origin. If
// it has no row, neither is done.
void frmCP::SeleccionarMovimiento(qint32 k, qint32 idMovimiento, bool imprimirNota, bool abrirOrigen) {
  Pestana& t = p(k);
  QTreeWidgetItem* item = PintorRenglonesCuenta::ItemDeClave(t.lv, Lista(k).ClaveLVPorCodigo(idMovimiento));
  if (!item) return;
  t.lv->setCurrentItem(item);
  t.lv->setFocus();
  t.lv->scrollToItem(item);
  // Called even though selecting may have shown the detail already: the row could have been
  // current before, which raises no signal, and printing and opening both read the copy made here.
  MostrarDetalleMovimiento(k, clsRenglonCuenta::LineaDeClave(PintorRenglonesCuenta::Clave(item)), false);
  if (imprimirNota) bImprimirMovimiento_Click(k);
  if (abrirOrigen) lblLink_Click(k);
}

// Switches a tab between its two faces: the statement with its list, detail, strip and buttons, or
// the general ageing with "Actualizar saldos". k = 0 means the current tab. Hiding also empties
// the data, and LimpiarPestana picks the current tab for that whatever k says.
void frmCP::MostrarEstadoCuenta(bool mostrar, qint32 k) {
  if (k == 0) k = TabActual();
  if (k < 1 || k > 3) return;
  if (!mostrar) LimpiarPestana();
  Pestana& t = p(k);
  for (QWidget* w : {static_cast<QWidget*>(t.lv), static_cast<QWidget*>(t.txtNombre),
                     static_cast<QWidget*>(t.fraDetalles), static_cast<QWidget*>(t.lbllUltimoPago),
                     static_cast<QWidget*>(t.lblUltimoPago), static_cast<QWidget*>(t.tira),
                     static_cast<QWidget*>(t.botonera)})
    w->setVisible(mostrar);
  t.fraVencimientos->setVisible(!mostrar);
  t.bActualizar->setVisible(!mostrar);
}

void frmCP::LimpiarPestana() {
  const qint32 k = TabActual();
  // The lists are missing when the window has no database, so there is nothing to empty.
  if (k < 1 || k > 3 || !listas_[0]) return;
  // Every tab is emptied alike, staff too: a hidden list keeps nothing.
  Lista(k).Limpiar();
  p(k).lv->clear();
  seleccionado_[static_cast<size_t>(k) - 1] = typeRenglonCuenta{};
  // general without mostrar only blanks the summary labels and asks the database nothing.
  if (k == 2) ActualizarResumen(2, true, false);
}

void frmCP::ReiniciarActor() {
  QComboBox* c = p(TabActual()).cmb;
  // Emptying the box must not raise its change signals; only the focus below is meant to have an
  // effect.
  const bool antes = c->blockSignals(true);
  c->setEditText(QString());
  c->setEnabled(true);
  c->blockSignals(antes);
  // Focus reaching the box runs ActorRecibeFoco through the event filter, which hides the
  // statement again.
  if (isVisible()) c->setFocus();
}

void frmCP::ValidarActor(qint32 k) {
  QComboBox* c = p(k).cmb;
  // An empty box is no error. One holding only spaces is: it passes this test, is trimmed to
  // nothing, fails to load and beeps. A code such as " ab1 " is loaded as "AB1".
  if (c->currentText().isEmpty()) return;
  c->setEditText(c->currentText().trimmed().toUpper());
  if (!CargarEstadoCuenta(k, 0)) {
    QApplication::beep();
    c->setEditText(QString());
  }
}

void frmCP::ActorRecibeFoco(qint32 k) { MostrarEstadoCuenta(false, k); }

void frmCP::ActorEnter(qint32 k) {
  // The order matters. Loading first makes the list visible, so the FocusOut caused by moving the
  // focus does not load the party a second time; and the box is disabled only once the focus has
  // left it.
  ValidarActor(k);
  tabCuenta_->setFocus();
  p(k).cmb->setEnabled(false);
}

void frmCP::NavegarActor(bool adelante) {
  const qint32 k = TabActual();
  // Asks for the code next to the one shown, in the direction given. With no neighbour the window
  // beeps and keeps the party it has.
  const std::optional<QString> codigo =
      consultas_->ActorVecino(static_cast<ClaseCuenta>(k), CodigoActor(k), adelante);
  if (!codigo) {
    QApplication::beep();
    return;
  }
  p(k).cmb->setEditText(*codigo);
  ActorEnter(k);
}

bool frmCP::eventFilter(QObject* objeto, QEvent* evento) {
  // Stops at the first tab not yet built: the filter is installed while the tabs are being
  // created, and p() would dereference a null pointer.
  for (qint32 k = 1; k <= 3 && pestanas_[static_cast<size_t>(k) - 1]; ++k) {
    Pestana& t = p(k);
    if (objeto == t.cmb) {
      if (evento->type() == QEvent::FocusIn && !cargando_) {
        ActorRecibeFoco(k);
      } else if (evento->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(evento);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (enter || ke->key() == Qt::Key_Space) {
          // The party card's keys first: Enter checks or searches the code
          // typed, Space opens the card; then Enter loads what the box holds.
          int tecla = enter ? 13 : 32;
          CombosFicha::OpcionesTeclaFicha o;
          o.PasarEnter = true;  // a code chosen in the search is loaded at once
          o.db = db_;
          CombosFicha::ComboFichaKeyPress(this, t.cmb, DatosClaseCuenta::De(static_cast<ClaseCuenta>(k)).ficha,
                                          tecla, o);
          // tecla is read again after the card's handling. Still 13, it loads the party; 0 means
          // the key was used up. Enter is always consumed here, while a Space left at 32 goes on
          // to the box as a typed character.
          if (tecla == 13) ActorEnter(k);
          return enter || tecla == 0;
        }
      } else if (evento->type() == QEvent::FocusOut && !cargando_ && t.cmb->isEnabled() &&
                 !t.lv->isVisible()) {
        // Leaving the box loads what it holds, as its validation does.
        ValidarActor(k);
      }
    } else if (objeto == t.lblConcepto && evento->type() == QEvent::MouseButtonDblClick && k == 1) {
      lblDetallesCxCConcepto_DblClick();
      return true;
    }
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

void frmCP::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
    // Page Down asks for the following party and Page Up for the one before. Without rights the
    // keys are still accepted but do nothing, since consultas_ may not exist.
    if (PermisoOK()) NavegarActor(e->key() == Qt::Key_PageDown);
    e->accept();
    return;
  }
  FichaRegistro::keyReleaseEvent(e);
}

// --- Closing.

void frmCP::reject() { bCancelar_Click(); }

void frmCP::closeEvent(QCloseEvent* e) {
  // The close is refused and the window only hidden, so the object and its lists remain for the
  // next opening.
  e->ignore();
  hide();
}

void frmCP::bCancelar_Click() {
  QWidget* activo = QApplication::focusWidget();
  // Hides at once without rights, or when the focus is on the button itself or in the first tab's
  // box; the parent test covers the line edit inside the box. Anywhere else, the first call only
  // returns to choosing a party.
  if (!PermisoOK() || activo == bCancelar_ || activo == p(1).cmb || (activo && activo->parent() == p(1).cmb)) {
    hide();
    return;
  }
  MostrarEstadoCuenta(false, 0);
  ReiniciarActor();
}

// --- Summaries.

void frmCP::MostrarMontoEtiqueta(QLabel* etiqueta, const Monto& monto) {
  // Zero is shown as blank in the ageing labels; the summary labels format their values directly
  // and do show it.
  etiqueta->setText(monto.esCero() ? QString() : enMoneda(monto));
}

// Three uses: general with mostrar gives the totals of all parties, general without it blanks the
// labels, and without general it sums the party on screen.
void frmCP::ActualizarResumen(qint32 k, bool general, bool mostrar) {
  Pestana& t = p(k);
  if (general && !mostrar) {
    for (QLabel* e : t.resumen) e->setText(QString());
    return;
  }
  // Must come before the ageing is read: for a party, computing the totals is what brings its
  // stored balance row up to date.
  const clsRenglonCuenta::TotalesCuenta tot = Lista(k).Totales(general);
  if (general)
    MostrarTotalesSaldos(k);
  else
    MostrarSaldosActor(k, CodigoActor(k));
  const Monto valores[] = {tot.Adelanto, tot.Retencion, tot.Debe, tot.Haber, tot.Saldo};
  for (int i = 0; i < 5; ++i) t.resumen[static_cast<size_t>(i)]->setText(enMoneda(valores[i]));
  QPalette pal = t.resumen[4]->palette();
  // A balance above zero is blue; otherwise the window's own text colour is put back, or the blue
  // of an earlier party would remain.
  pal.setColor(QPalette::WindowText, tot.Saldo > Monto() ? QColor(0, 0, 255) : palette().color(QPalette::WindowText));
  t.resumen[4]->setPalette(pal);
}

void frmCP::MostrarSaldosActor(qint32 k, const QString& codigo) {
  if (k < 1 || k > 3) return;
  Pestana& t = p(k);
  const ClaseCuenta clase = static_cast<ClaseCuenta>(k);
  // The party's cached row was just recomputed by the list's totals
  // (ActualizarSaldoActor), as of the server's time: it is read as it is.
  for (int i = 0; i < 4; ++i) MostrarMontoEtiqueta(t.vencido[static_cast<size_t>(i)], Monto());
  t.lblSaldosVencidos->setText(QString());
  const std::optional<ConsultasEstadoCuenta::Saldos> s = consultas_->SaldosActor(clase, codigo);
  if (!s) return;
  MostrarMontoEtiqueta(t.vencido[0], s->Pendiente);
  MostrarMontoEtiqueta(t.vencido[1], s->Vencido30);
  MostrarMontoEtiqueta(t.vencido[2], s->Vencido60);
  // Vencido90 goes under the caption "60+ Días", the last of the strip. The fields follow the
  // captions in order, so Vencido30 is 0-30 and Vencido60 is 30-60.
  MostrarMontoEtiqueta(t.vencido[3], s->Vencido90);
  t.lblSaldosVencidos->setText(QStringLiteral("Saldos pendientes al ") +
                               (s->Actualizado.isValid() ? FormatoValores::formatear(s->Actualizado, kMascaraFecha)
                                                         : QString()) +
                               QStringLiteral(":"));
}

void frmCP::MostrarTotalesSaldos(qint32 k) {
  // A hidden window keeps the figures it had and spares itself the query.
  if (!isVisible() || k < 1 || k > 3) return;
  Pestana& t = p(k);
  // Blanked first, so that no old totals remain when the query brings nothing.
  for (int i = 4; i < 9; ++i) MostrarMontoEtiqueta(t.vencido[static_cast<size_t>(i)], Monto());
  if (const std::optional<ConsultasEstadoCuenta::Saldos> s = consultas_->TotalesSaldos(static_cast<ClaseCuenta>(k))) {
    MostrarMontoEtiqueta(t.vencido[4], s->Pendiente);
    MostrarMontoEtiqueta(t.vencido[5], s->Vencido30);
    MostrarMontoEtiqueta(t.vencido[6], s->Vencido60);
    MostrarMontoEtiqueta(t.vencido[7], s->Vencido90);
    MostrarMontoEtiqueta(t.vencido[8], s->Vencido);
  }
  auto color = [](QLabel* e, const QColor& c) {
    QPalette pal = e->palette();
    pal.setColor(QPalette::WindowText, c);
    e->setPalette(pal);
  };
  color(t.vencido[8], QColor(255, 0, 0));
  color(t.vencido[4], QColor(0, 0, 255));
}

void frmCP::bActualizar_Click(qint32 k) {
  Servicio<ServiciosCuentas>()->RefrescarSaldosCuentas(false, this);
  // The totals are read again whatever the refresh answered, since part of the balances may have
  // changed.
  ActualizarResumen(k, true, true);
}

// --- Operations.

IOperacionesEstadoCuenta::Contexto frmCP::contexto(qint32 k) const {
  IOperacionesEstadoCuenta::Contexto c;
  // An unknown class becomes 1, as in p() and Lista(), so the class and the code of the box always
  // belong to the same tab.
  c.clase = static_cast<ClaseCuenta>(k < 1 || k > 3 ? 1 : k);
  c.idActor = CodigoActor(k);
  c.idMovimiento = MovimientoSeleccionado(k).idMovimiento;
  // The owner is taken as non-const although building the context changes nothing in the window.
  c.dueno = const_cast<frmCP*>(this);
  return c;
}

qint32 frmCP::lineaSeleccionada(qint32 k) const {
  return clsRenglonCuenta::LineaDeClave(PintorRenglonesCuenta::Clave(p(k).lv->currentItem()));
}

// Starts a payment for one line of the list, or for no movement in particular when linea is 0. The
// statement is reloaded only if the answer is Hecho.
void frmCP::iniciarPago(qint32 k, qint32 linea, bool enTransaccion, bool absorber, bool anulacion) {
  IOperacionesEstadoCuenta::Contexto c = contexto(k);
  // Replaces the movement of the selected row that contexto() filled in: the line asked for need
  // not be the selected one, and with 0 the payment must not inherit any.
  c.idMovimiento = linea > 0 ? Lista(k).CodigoMovimiento(linea) : 0;
  const QString cobrador = linea > 0 ? Lista(k).CodigoCobrador(linea) : QString();
  if (estado_->IniciarPago(c, cobrador, enTransaccion, absorber, anulacion) == EstadoCuenta::Resultado::Hecho)
    CargarEstadoCuenta(k, 0);
}

void frmCP::bNuevoPago_Click(qint32 k) {
  if (!PermisoOK()) return;
  iniciarPago(k, 0, false, false, false);
}

bool frmCP::pagoInvisible(qint32 k, qint32 idMovimientoCuenta, bool enTransaccion, bool absorber) {
  // Without the window's rights nothing was loaded and nothing may start.
  if (!PermisoOK() || !estado_) return false;
  // Searches the lines already in the list, so the party has to be loaded beforehand. A movement
  // that is not there, or is no longer pending, returns false. True says that the payment was
  // started, not that it was carried through.
  const qint32 linea = Lista(k).IDRenglon(idMovimientoCuenta);
  if (linea < 1 || !Lista(k).EsPagoPendiente(linea)) return false;
  iniciarPago(k, linea, enTransaccion, absorber, false);
  return true;
}

bool frmCP::NuevoPagoCxP(qint32 id) { return pagoInvisible(2, id, false, false); }
bool frmCP::AutoRealizarPagoCxC(qint32 id, bool enTransaccion) { return pagoInvisible(1, id, enTransaccion, true); }
bool frmCP::AutoRealizarPagoCxP(qint32 id, bool enTransaccion) { return pagoInvisible(2, id, enTransaccion, true); }

void frmCP::PlanificacionCobranzasCxC(qint32 indice) {
  if (PermisoOK()) estado_->PlanificacionCobranzas(contexto(1), indice);
}

void frmCP::mnubOperacionesM_Click(qint32 k, qint32 indice) {
  if (!PermisoOK()) return;
  EstadoCuenta::Operacion op;
  // An index with no operation behind it, such as a separator's, ends here.
  if (!EstadoCuenta::OperacionDeMenu(static_cast<ClaseCuenta>(k), indice, op)) return;
  qint32 nuevo = 0;
  const EstadoCuenta::Resultado r = estado_->Operar(contexto(k), op, nuevo);
  // These three have no new movement to select afterwards, so a reload is all they need.
  if (op == EstadoCuenta::Operacion::ReimprimirPagos || op == EstadoCuenta::Operacion::AnularPagos ||
      op == EstadoCuenta::Operacion::Reembolsar) {
    if (r == EstadoCuenta::Resultado::Hecho) CargarEstadoCuenta(k, 0);
    return;
  }
  if (r != EstadoCuenta::Resultado::Hecho) return;
  // Reloaded before selecting, because the new movement has no line in the list until then.
  CargarEstadoCuenta(k, 0);
  // A staff advance has its note printed at once; the other staff movements lead to the question
  // whether to pay now.
  const bool adelantoPersonal = k == 3 && op == EstadoCuenta::Operacion::Adelanto;
  SeleccionarMovimiento(k, nuevo, adelantoPersonal, false);
  if (k == 3 && !adelantoPersonal) {
    if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea realizar el pago ahora?"), vb::YesNo | vb::Question,
                                 Seguridad::NombreProducto()) == vb::Yes) {
      // The new movement's id is turned into its key and the key into its line, since iniciarPago
      // works with lines.
      iniciarPago(3, clsRenglonCuenta::LineaDeClave(Lista(3).ClaveLVPorCodigo(nuevo)), false, false, false);
    } else {
      ServicioMensajes::MsgBox(QStringLiteral("El movimiento ha sido generado, mas no pagado\r\n\r\nPuede realizar "
                                              "el pago cuando lo desee haciendo clic en \"Nuevo Pago\""),
                               vb::OKOnly | vb::Information, Seguridad::NombreProducto());
    }
  }
}

void frmCP::mnuEmitir_Click(qint32 k, qint32 indice) {
  if (!PermisoOK()) return;
  if (k == 1 && indice >= 2) {
    // Entries 2 and 3 of the clients' menu become plans 0 and 1.
    PlanificacionCobranzasCxC(indice - 2);
    return;
  }
  // Index 1 asks for the statements of all parties, 0 for the one shown.
  estado_->EmitirEstadoCuenta(contexto(k), indice == 1);
}

QMenu* frmCP::PrepararMenuFila(qint32 k, QTreeWidgetItem* item) {
  if (!item || !PermisoOK() || k < 1 || k > 3) return nullptr;
  Pestana& t = p(k);
  // The entries act on the selected item: the click selects the one it hits.
  t.lv->setCurrentItem(item);
  const qint32 linea = clsRenglonCuenta::LineaDeClave(PintorRenglonesCuenta::Clave(item));
  // Selecting raises no signal when the row was already current, so the detail is refreshed by
  // hand; the entries read their movement from it.
  MostrarDetalleMovimiento(k, linea, false);
  const bool pendiente = Lista(k).EsPagoPendiente(linea);
  // A client's movement that is not pending gets no menu at all. For a supplier's, only the
  // payment entry is disabled, and the staff menu opens either way.
  if (k == 1 && !pendiente) return nullptr;
  if (k == 2)
    for (QAction* a : t.mnuFila->actions())
      if (a->data().toInt() == 0 && !a->isSeparator()) a->setEnabled(pendiente);
  return t.mnuFila;
}

void frmCP::mnuFila_Click(qint32 k, qint32 indice) {
  if (!PermisoOK()) return;
  const qint32 linea = lineaSeleccionada(k);
  if (linea < 1) return;
  const IOperacionesEstadoCuenta::Contexto c = contexto(k);
  // Refers into the list that CargarEstadoCuenta empties. The lambda takes the id by value, so it
  // is still good while the reload runs.
  const typeRenglonCuenta& r = Lista(k).Linea(linea);
  auto recargar = [&](EstadoCuenta::Resultado res, qint32 seleccionar) {
    if (res == EstadoCuenta::Resultado::Hecho) CargarEstadoCuenta(k, seleccionar);
  };
  if (k == 1) {
    switch (indice) {
      case 0:
        iniciarPago(1, linea, false, false, false);
        break;
      case 1:
        estado_->MostrarDesgloseImpuesto(c);
        break;
      case 2:
        recargar(estado_->CambiarVencimiento(c), r.idMovimiento);
        break;
      case 3:
        recargar(estado_->CambiarRetenciones(c), r.idMovimiento);
        break;
      default:
        break;
    }
  } else if (k == 2) {
    switch (indice) {
      case 0:
        // Tested here too, so that a call that does not come through the prepared menu cannot pay
        // a settled movement.
        if (Lista(2).EsPagoPendiente(linea)) iniciarPago(2, linea, false, false, false);
        break;
      case 2:
        recargar(estado_->EliminarMovimiento(c, r), 0);
        break;
      case 3:
        recargar(estado_->CambiarRetenciones(c), r.idMovimiento);
        break;
      default:
        break;
    }
  } else if (indice == 0) {
    recargar(estado_->EliminarMovimiento(c, r), 0);
  }
}

void frmCP::mnuDescuentoPrPCxC_Click() {
  if (!PermisoOK()) return;
  const qint32 linea = lineaSeleccionada(1);
  if (linea < 1) return;
  const typeRenglonCuenta r = Lista(1).Linea(linea);
  // The movement stays selected after the reload, which shows it with its discount applied.
  if (estado_->AplicarProntoPago(contexto(1), r) == EstadoCuenta::Resultado::Hecho)
    CargarEstadoCuenta(1, r.idMovimiento);
}

void frmCP::lblDetallesCxCConcepto_DblClick() {
  if (!PermisoOK()) return;
  // A copy, because the reload at the end overwrites the stored selection that the reference would
  // point to.
  const typeRenglonCuenta sel = MovimientoSeleccionado(1);
  if (sel.idMovimiento < 1) return;
  QString concepto = sel.Concepto;
  // Cancelling, or leaving the text empty, changes nothing: a concept cannot be erased this way.
  if (!ServicioMensajes::actual().InputBox(cadena(37023, "Especificar Concepto"), Seguridad::NombreProducto(),
                                           concepto) ||
      concepto.isEmpty())
    return;
  IOperacionesEstadoCuenta::Contexto c = contexto(1);
  c.idMovimiento = sel.idMovimiento;
  if (estado_->EditarConcepto(c, concepto) != EstadoCuenta::Resultado::Hecho) return;
  p(1).lblConcepto->setText(concepto);
  CargarEstadoCuenta(1, sel.idMovimiento);
}

// Gives the number of the card that shows a movement's source document. This window's own number
// stands for an origin with no card to open, and lblLink_Click stops on it.
qint32 frmCP::FichaDeOrigen(const QString& origen) {
  if (origen == QLatin1String("COMPRA") || origen == QLatin1String("NCCOMPRA")) return 35;
  if (origen == QLatin1String("VENTA") || origen == QLatin1String("NCVENTA") || origen == QLatin1String("NDVENTA"))
    return 32;
  if (origen == QLatin1String("P.COMSERV")) return 83;
  return kFicha;
}

void frmCP::lblLink_Click(qint32 k) {
  if (!PermisoOK()) return;
  const typeRenglonCuenta sel = MovimientoSeleccionado(k);
  const qint32 ficha = FichaDeOrigen(sel.TipoOrigen);
  if (ficha == kFicha || sel.CodigoOrigen <= 0) return;
  PeticionFicha f;
  f.numero = ficha;
  // The key starts with a space except on the suppliers' tab: document 1234 is asked for as "1234"
  // there and as " 1234" on the other two.
  f.clave = (k == 2 ? QString() : QStringLiteral(" ")) + QString::number(sel.CodigoOrigen);
  if (k == 1) f.extra1 = true;
  f.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(f);
  // Loaded again once the card returns, so changes made to the document appear, with the same
  // movement selected.
  CargarEstadoCuenta(k, sel.idMovimiento);
}

void frmCP::bImprimirMovimiento_Click(qint32 k) {
  // Prints the movement whose detail is on screen, since contexto() takes its id from there.
  if (PermisoOK()) estado_->ImprimirMovimiento(contexto(k));
}
