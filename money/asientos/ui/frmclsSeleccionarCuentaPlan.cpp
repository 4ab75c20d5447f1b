/*
 * Lets the user pick one account of the plan and copies its code and name into two boxes that
 * belong to the host window. Opening, searching and resetting all refill the list through
 * LlenarListaCuentas, which joins the link restriction of the current type and company with the
 * search text and then selects a row again by its stored code. The host hands over its boxes with
 * SetControles and the link type with LlenarForm; without boxes a choice is copied nowhere, and
 * without a type the list is not restricted. Each showing remembers the chosen code, and a
 * rejected one goes back to it.
 */
#include "asientos/ui/frmclsSeleccionarCuentaPlan.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ServiciosCompania.h"
#include "asientos/JerarquiaPlanCuentas.h"
#include "asientos/PlanCuentas.h"
#include "asientos/ui/frmEditarPlanDeCuentas.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "fichas/ui/PinturaSuspendida.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "ui/DesconexionVentana.h"
#include "ui/ventanas/IconosForm.h"

namespace {
// Column 0 shows the code as formatted for reading, while this role keeps it as stored. Searches
// and comparisons of rows go by the role, never by the visible text.
constexpr int kRolCodigo = Qt::UserRole;
}

frmclsSeleccionarCuentaPlan::frmclsSeleccionarCuentaPlan(QWidget* parent)
    : QDialog(parent), plan_(PlanCuentas::kPlanPredeterminado) {
  setObjectName(QStringLiteral("frmclsSeleccionarCuentaPlan"));
  setWindowTitle(QStringLiteral("Seleccionar Cuenta Destino"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  // Evaluated at each refill and not once here, so a change of the session's company is noticed by
  // the next one. The host may put another function in its place.
  CompaniaActual = [] { return Servicio<ServiciosCompania>()->DatosCompania().idCompania; };

  auto* raiz = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  buscar_ = new QLineEdit(this);
  buscar_->setObjectName(QStringLiteral("txtBuscar"));
  bBuscar_ = new QPushButton(QStringLiteral("&Buscar"), this);
  bBuscar_->setObjectName(QStringLiteral("bBuscar"));
  bRestablecer_ = new QPushButton(QStringLiteral("&Restablecer"), this);
  bRestablecer_->setObjectName(QStringLiteral("bRestablecer"));
  fila->addWidget(buscar_, 1);
  fila->addWidget(bBuscar_);
  fila->addWidget(bRestablecer_);
  raiz->addLayout(fila);

  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("lvPlan"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAllColumnsShowFocus(true);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción")});
  // Shown with the chart card's list layout; the picker keeps none of its
  // own.
  lista_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, frmEditarPlanDeCuentas::kTagLista);
  frmEditarPlanDeCuentas::NombreOcupaElResto(lista_);
  raiz->addWidget(lista_, 1);

  auto* botones = new QHBoxLayout;
  bSeleccionar_ = new QPushButton(QStringLiteral("&Seleccionar"), this);
  bSeleccionar_->setObjectName(QStringLiteral("bSeleccionar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  botones->addStretch(1);
  botones->addWidget(bSeleccionar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);
  // An auto-default button would become the default one just by taking the focus. With that off,
  // the Enter key's target is moved only by alCambiarFoco.
  for (QPushButton* b : {bBuscar_, bRestablecer_, bSeleccionar_, bCancelar_}) b->setAutoDefault(false);
  bSeleccionar_->setDefault(true);

  connect(bBuscar_, &QPushButton::clicked, this, [this] { bBuscar_Click(); });
  connect(bRestablecer_, &QPushButton::clicked, this, [this] { bRestablecer_Click(); });
  connect(bSeleccionar_, &QPushButton::clicked, this, [this] { bSeleccionar_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { bSeleccionar_Click(); });
  // This signal belongs to the whole application, so it also arrives for focus changes outside
  // this dialog and while it is being destroyed.
  connect(qApp, &QApplication::focusChanged, this, &frmclsSeleccionarCuentaPlan::alCambiarFoco);

  resize(560, 420);
}

frmclsSeleccionarCuentaPlan::~frmclsSeleccionarCuentaPlan() {
  // Hiding the dialog in its base's destructor moves the focus; by then
  // this is no longer the picker and its buttons are going.
  DesconexionVentana::Desconectar(this);
}

// Enter searches while the search box has the focus and selects while the list has it. Focus on
// any other widget leaves the default button as it was.
void frmclsSeleccionarCuentaPlan::alCambiarFoco(QWidget*, QWidget* ahora) {
  if (ahora == buscar_) {
    bBuscar_->setDefault(true);
    buscar_->selectAll();
  } else if (ahora == lista_) {
    bSeleccionar_->setDefault(true);
  }
}

// Either box may be null. They are made read-only so that their text comes from a chosen row, and
// they are held by QPointer, so a box destroyed by the host turns null and is skipped later.
void frmclsSeleccionarCuentaPlan::SetControles(QLineEdit* codigo, QLineEdit* nombre) {
  codigo_ = codigo;
  nombre_ = nombre;
  for (QLineEdit* c : {codigo, nombre})
    if (c) c->setReadOnly(true);
}

QString frmclsSeleccionarCuentaPlan::ClaveLV(QTreeWidgetItem* fila, bool avisar) const {
  if (!fila) {
    fila = lista_->currentItem();
    // Qt can keep a current item that is not selected, for instance after clearSelection. Such a
    // row is no choice; a row passed in by the caller is taken without this check.
    if (fila && !fila->isSelected()) fila = nullptr;
  }
  if (!fila) {
    if (avisar)
      ServicioMensajes::MsgBox(QStringLiteral("Debe seleccionar un elemento de la lista"), vb::Exclamation,
                               Seguridad::NombreProducto());
    return {};
  }
  return fila->data(0, kRolCodigo).toString();
}

bool frmclsSeleccionarCuentaPlan::valido() const { return !ClaveLV(nullptr, false).isEmpty(); }

bool frmclsSeleccionarCuentaPlan::LlenarForm(qint32 tipo) {
  tipo_ = tipo;
  return LlenarListaCuentas(QString());
}

QStringList frmclsSeleccionarCuentaPlan::FiltroEnlacesCompania() {
  // A negative type, the initial -1 among them, means no restriction and never touches the cache.
  if (tipo_ < 0) return {};
  // Kept per company and link type: another company's links are not its own.
  const QString compania = CompaniaActual ? CompaniaActual() : QString();
  // The cached type starts at -2, which no type reaching this line can equal, so the first request
  // always reads. Only the last pair is kept: asking for type 1, then 2, then 1 again reads three
  // times.
  if (tipo_ == tipoCache_ && compania == companiaCache_) return filtroCache_;
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList codigos;
  // A failed read restricts nothing and is asked again next time.
  if (!db || !PlanCuentas(*db).Enlazadas(compania, plan_, tipo_, codigos)) return {};
  tipoCache_ = tipo_;
  companiaCache_ = compania;
  filtroCache_ = codigos;
  return codigos;
}

bool frmclsSeleccionarCuentaPlan::LlenarListaCuentas(const QString& seleccionar) {
  PinturaSuspendida congelada(lista_);
  const QStringList prefijos = FiltroEnlacesCompania();
  // Taken before the clear, which destroys the rows and the selection with them.
  const QString antes = ClaveLV();
  lista_->clear();
  filas_ = 0;
  clsDB* db = Core::BaseDatosAplicacion();
  QList<CuentaPlan> cuentas;
  // The search text applies to every refill, whatever started it. On failure the list stays empty,
  // with a row count of 0.
  if (!db || !PlanCuentas(*db).Cuentas(plan_, cuentas, prefijos, buscar_->text())) return false;
  // An explicit code wins over the row selected before. If the wanted code is not among the new
  // rows, nothing ends up selected.
  const QString buscado = seleccionar.isEmpty() ? antes : seleccionar;
  QTreeWidgetItem* elegido = nullptr;
  for (const CuentaPlan& c : cuentas) {
    auto* i = new QTreeWidgetItem(lista_, {c.mostrar, c.descripcion});
    i->setData(0, kRolCodigo, c.codigo);
    if (!buscado.isEmpty() && c.codigo == buscado) elegido = i;
    ++filas_;
  }
  lista_->setCurrentItem(elegido);
  if (elegido) {
    elegido->setSelected(true);
    lista_->scrollToItem(elegido);
  }
  return true;
}

// With no row for the code, the current row and the scroll position stay as they are.
void frmclsSeleccionarCuentaPlan::UbicarCuenta(const QString& guardado) {
  for (int k = 0; k < lista_->topLevelItemCount(); ++k) {
    QTreeWidgetItem* i = lista_->topLevelItem(k);
    if (i->data(0, kRolCodigo).toString() != guardado) continue;
    lista_->setCurrentItem(i);
    i->setSelected(true);
    lista_->scrollToItem(i);
    return;
  }
}

void frmclsSeleccionarCuentaPlan::bBuscar_Click() {
  buscar_->setText(buscar_->text().trimmed());
  // A blank search does not refill the list; it only moves the focus there.
  if (!buscar_->text().isEmpty()) {
    BusquedaActiva = true;
    LlenarListaCuentas(QString());
    // With nothing found the focus is not sent to the list, so the user can correct the text.
    // Otherwise the list takes it and Select becomes the default: a first Enter searches, a second
    // one chooses.
    if (filas_ == 0) return;
  }
  lista_->setFocus(Qt::OtherFocusReason);
}

void frmclsSeleccionarCuentaPlan::bRestablecer_Click() {
  // The box is emptied before the refill because LlenarListaCuentas reads its text.
  buscar_->clear();
  BusquedaActiva = false;
  LlenarListaCuentas(QString());
}

// Writes both boxes together: the chosen row's code and name, or blanks when copiar is false or no
// row is selected.
void frmclsSeleccionarCuentaPlan::AsignarSeleccion(bool copiar) {
  QTreeWidgetItem* i = lista_->currentItem();
  if (i && !i->isSelected()) i = nullptr;
  const bool hay = copiar && i;
  if (codigo_) codigo_->setText(hay ? JerarquiaPlanCuentas::Mostrado(i->data(0, kRolCodigo).toString()) : QString());
  if (nombre_) nombre_->setText(hay ? i->text(1) : QString());
}

void frmclsSeleccionarCuentaPlan::bSeleccionar_Click() {
  if (ClaveLV(nullptr, true).isEmpty()) return;
  AsignarSeleccion(true);
  // From here on this row is the one a reject returns to.
  alMostrar_ = ClaveLV();
  accept();
}

void frmclsSeleccionarCuentaPlan::bCancelar_Click() { reject(); }

void frmclsSeleccionarCuentaPlan::showEvent(QShowEvent* e) {
  // The saved column layout is read on the first showing only, so later ones keep the widths the
  // user has set meanwhile. The fixed widths serve when no layout could be loaded.
  if (!disenoLeido_) {
    disenoLeido_ = true;
    if (!ZelC_ConfiguracionesVentana::CargarListView(lista_))
      Zel_ManejoVentanas::EstablecerAnchosColumnas(lista_, {128, 343});
  }
  alMostrar_ = ClaveLV();
  QDialog::showEvent(e);
}

// Cancel, Escape and the window's close button all end here. The host's boxes need no restoring,
// since only an accepted choice or Limpiar writes them.
void frmclsSeleccionarCuentaPlan::reject() {
  // What the host shows stays the choice: the row moved meanwhile goes
  // back to it.
  lista_->clearSelection();
  lista_->setCurrentItem(nullptr);
  if (!alMostrar_.isEmpty()) UbicarCuenta(alMostrar_);
  QDialog::reject();
}

void frmclsSeleccionarCuentaPlan::Limpiar() {
  // This comes first because its refill selects the previous row again; clearing the selection
  // before it would be undone.
  bRestablecer_Click();
  // Emptied boxes are no choice: the list keeps no chosen row either.
  lista_->clearSelection();
  lista_->setCurrentItem(nullptr);
  alMostrar_.clear();
  AsignarSeleccion(false);
}
