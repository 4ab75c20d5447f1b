/*
 * Dialog that applies one price with tax, and optionally a cost, to a single item in several
 * inventories at once, for one price list and one unit. LlenarFormOK must run first: it stores the
 * item and loads the units, lists and inventories that the other methods rely on. Choosing a unit
 * refreshes the suggested cost. On accepting, the selections are validated, gathered into one
 * request and handed to PrecioVariosInventarios, and the dialog closes only if that succeeds.
 */
#include "precios/ui/frmEstablecerPrecio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "IImpuesto.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "campos/ReglasCampos.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {

// Each inventory entry shows a text but carries its code under this role, so the request is built
// from codes and not from what the user reads.
constexpr int kRolInventario = Qt::UserRole;

void avisar(const QString& texto) { ServicioMensajes::MsgBox(texto, vb::Exclamation, TextosFichas::producto()); }

// Falls back to a generic word when there is no application or tax service, so the price label can
// still be built.
QString siglasImpuesto() {
  if (Aplicacion* app = AplicacionActual::get())
    if (IImpuesto* i = app->clsImpuesto()) return i->SiglasPredeterminadas();
  return QStringLiteral("Impuesto");
}

}  // namespace

frmEstablecerPrecio::frmEstablecerPrecio(clsDB* db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmEstablecerPrecio"));
  setWindowTitle(QStringLiteral("Establecer un precio en varios Inventarios"));
  filtro_ = new FiltroCampos(this);
  auto* raiz = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  raiz->addLayout(g);
  inventarios_ = new QListWidget;
  inventarios_->setObjectName(QStringLiteral("lInventario"));
  listas_ = new QListWidget;
  listas_->setObjectName(QStringLiteral("lLista"));
  unidades_ = new QListWidget;
  unidades_->setObjectName(QStringLiteral("lUnidad"));
  g->addWidget(new QLabel(QStringLiteral("Seleccionar Inventario(s):")), 0, 0);
  g->addWidget(inventarios_, 1, 0, 3, 1);
  g->addWidget(new QLabel(QStringLiteral("Seleccionar Lista:")), 0, 1);
  g->addWidget(listas_, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Seleccionar Unidad:")), 2, 1);
  g->addWidget(unidades_, 3, 1);
  actualizarCosto_ = new QCheckBox(QStringLiteral("Actualizar costo:"));
  actualizarCosto_->setObjectName(QStringLiteral("chkActualizarCosto"));
  costo_ = new QLineEdit;
  costo_->setObjectName(QStringLiteral("txtValor_0"));
  lPrecio_ = new QLabel(QStringLiteral("Precio con ") + siglasImpuesto() + u':');
  lPrecio_->setObjectName(QStringLiteral("lValor_1"));
  precio_ = new QLineEdit;
  precio_->setObjectName(QStringLiteral("txtValor_1"));
  g->addWidget(actualizarCosto_, 4, 0);
  g->addWidget(costo_, 4, 1);
  g->addWidget(lPrecio_, 5, 0);
  g->addWidget(precio_, 5, 1);
  for (QLineEdit* l : {costo_, precio_}) {
    filtro_->moneda(l, 2);
    filtro_->resaltarAlEntrar(l);
  }
  auto* botones = new QHBoxLayout;
  aceptar_ = new QPushButton(QStringLiteral("&Aplicar"));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("Command1"));
  cancelar_->setProperty("CausesValidation", false);
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);

  // This also fires when code moves the current row, so loading the form fills the cost without
  // any click.
  connect(unidades_, &QListWidget::currentRowChanged, this, [this] { sugerirCosto(); });
  connect(aceptar_, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

clsDB* frmEstablecerPrecio::db() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

// Returns the result of the read, but the lists are refilled from datos_ even when it is false.
// Only a lack of database leaves the form untouched.
bool frmEstablecerPrecio::LlenarFormOK(const QString& idItem) {
  clsDB* d = db();
  if (!d) return false;
  // Set before the units are filled: selecting the first row below calls sugerirCosto, which would
  // otherwise ask for the cost of the previous item.
  idItem_ = idItem;
  PrecioVariosInventarios motor(*d);
  const bool ok = motor.Leer(idItem, datos_);
  unidades_->clear();
  unidades_->addItems(datos_.unidades);
  if (unidades_->count() > 0) unidades_->setCurrentRow(0);
  listas_->clear();
  listas_->addItems(datos_.listas);
  const QList<QListWidgetItem*> def = listas_->findItems(QStringLiteral("DEF"), Qt::MatchExactly);
  // Prefers the list named exactly DEF, else the first one. With no lists there is no current
  // entry, which validarDatos later rejects.
  listas_->setCurrentItem(def.isEmpty() ? listas_->item(0) : def.first());
  inventarios_->clear();
  for (const PrecioVariosInventarios::Inventario& inv : datos_.inventarios) {
    auto* e = new QListWidgetItem(inv.texto, inventarios_);
    e->setData(kRolInventario, inv.codigo);
    e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
    e->setCheckState(inv.marcado ? Qt::Checked : Qt::Unchecked);
  }
  return ok;
}

// Replaces whatever is in the cost box, including a typed amount, each time the unit changes.
// Without a current unit, as when the list is emptied, it does nothing.
void frmEstablecerPrecio::sugerirCosto() {
  clsDB* d = db();
  if (!d || !unidades_->currentItem()) return;
  CamposFormulario::Valor_CampoMoneda(costo_, PrecioVariosInventarios(*d).SugerirCosto(idItem_, unidades_->currentItem()->text()));
}

// Stops at the first failure, so the user gets one message at a time. The amounts are checked
// before the selections.
bool frmEstablecerPrecio::validarDatos() {
  if (!filtro_->validar(costo_) || !filtro_->validar(precio_)) return false;
  bool alguno = false;
  for (int i = 0; i < inventarios_->count(); ++i) alguno = alguno || inventarios_->item(i)->checkState() == Qt::Checked;
  if (!alguno) {
    inventarios_->setFocus(Qt::OtherFocusReason);
    avisar(QStringLiteral("Favor seleccione al menos un inventario de la lista"));
    return false;
  }
  if (!unidades_->currentItem()) {
    avisar(QStringLiteral("Favor seleccione un elemento de la lista \"Unidad\""));
    return false;
  }
  if (!listas_->currentItem()) {
    avisar(QStringLiteral("Favor seleccione un elemento de la lista \"Lista de Precio\""));
    return false;
  }
  return true;
}

bool frmEstablecerPrecio::bAceptar_Click() {
  clsDB* d = db();
  if (!d || !validarDatos()) return false;
  PrecioVariosInventarios::Solicitud s;
  s.idItem = idItem_;
  // validarDatos has ensured that a unit and a list are current, so these pointers can be
  // dereferenced.
  s.idUnidad = unidades_->currentItem()->text();
  s.idLista = listas_->currentItem()->text();
  // With three inventories of which the first and third are ticked, the request carries two codes,
  // in list order.
  for (int i = 0; i < inventarios_->count(); ++i)
    if (inventarios_->item(i)->checkState() == Qt::Checked) s.inventarios << inventarios_->item(i)->data(kRolInventario).toString();
  s.precioConImpuesto = ReglasCampos::leerMonto(CamposFormulario::textoDe(precio_)).value_or(Monto());
  s.actualizarCosto = actualizarCosto_->isChecked();
  // The cost travels even when the box is unticked; actualizarCosto tells the two cases apart.
  // Text that yields no amount becomes a default Monto.
  s.costo = ReglasCampos::leerMonto(CamposFormulario::textoDe(costo_)).value_or(Monto());
  PrecioVariosInventarios motor(*d);
  if (!motor.Aplicar(s, datos_)) {
    // Shown once the transaction is over: nothing was written.
    if (!motor.Error().isEmpty()) avisar(motor.Error());
    return false;
  }
  accept();
  return true;
}
