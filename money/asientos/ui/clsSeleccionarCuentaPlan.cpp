/*
 * Keeps an account choice as the selected row of a picker window that is created on demand and
 * reused. Prompt shows the window, MostrarCampos selects a stored account in it, and CodigoCuenta
 * and CodigoPlan read the choice back from it. cache_ says whether the list is filled for the
 * current tipo_; CargarLista refills it when that flag is down.
 */
#include "asientos/ui/clsSeleccionarCuentaPlan.h"

#include <QLineEdit>
#include <QTreeWidget>

#include "asientos/CuentaAnfitrion.h"
#include "asientos/JerarquiaPlanCuentas.h"
#include "asientos/PlanCuentas.h"
#include "asientos/ui/frmclsSeleccionarCuentaPlan.h"
#include "nucleo/Core.h"

clsSeleccionarCuentaPlan::clsSeleccionarCuentaPlan() = default;

// The window may already have gone with its parent, in which case the QPointer is null; otherwise
// it lets go of the boxes before it is deleted.
clsSeleccionarCuentaPlan::~clsSeleccionarCuentaPlan() {
  if (!ventana_) return;
  ventana_->SetControles(nullptr, nullptr);
  delete ventana_.data();
}

void clsSeleccionarCuentaPlan::CrearVentana() {
  if (ventana_) return;
  ventana_ = new frmclsSeleccionarCuentaPlan(dueno_.data());
  ventana_->setWindowFlag(Qt::Dialog);
  ventana_->SetControles(codigo_, nombre_);
}

void clsSeleccionarCuentaPlan::EstablecerPadre(QWidget* dueno, QLineEdit* codigo, QLineEdit* nombre) {
  dueno_ = dueno;
  codigo_ = codigo;
  nombre_ = nombre;
  CrearVentana();
  // CrearVentana does nothing when the window already exists, so the boxes are handed over again
  // here.
  ventana_->SetControles(codigo, nombre);
}

void clsSeleccionarCuentaPlan::tipo(qint32 tipo) {
  tipo_ = tipo;
  cache_ = false;
}

void clsSeleccionarCuentaPlan::CargarLista(bool forzar) {
  if (!forzar && cache_) return;
  CrearVentana();
  ventana_->LlenarForm(tipo_);
  cache_ = true;
}

void clsSeleccionarCuentaPlan::Prompt() {
  CargarLista(false);
  const QString antes = ventana_->ClaveLV();
  const int r = ventana_->exec();
  ventana_->txtBuscar()->clear();
  if (ventana_->BusquedaActiva) {
    ventana_->BusquedaActiva = false;
    // The list still holds the search's rows, so the next CargarLista has to refill it.
    cache_ = false;
  }
  // A cancelled showing keeps the choice the boxes show, even when a
  // search left that row out of the list.
  if (r != QDialog::Accepted && ventana_->ClaveLV() != antes) {
    ventana_->LlenarListaCuentas(antes);
    if (antes.isEmpty()) {
      ventana_->lvPlan()->clearSelection();
      ventana_->lvPlan()->setCurrentItem(nullptr);
    }
    cache_ = true;
  }
}

void clsSeleccionarCuentaPlan::Limpiar() {
  CrearVentana();
  ventana_->Limpiar();
}

QString clsSeleccionarCuentaPlan::CodigoCuenta() const {
  return ventana_ && ventana_->valido() ? ventana_->ClaveLV() : QString();
}

QString clsSeleccionarCuentaPlan::CodigoPlan() const {
  return ventana_ && ventana_->valido() ? ventana_->Plan() : QString();
}

// Without a valid choice both codes go out empty. False also when there is no database.
bool clsSeleccionarCuentaPlan::ActualizarCampos(ISeleccionCuentaPlan::Anfitrion tabla, qint64 clave) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  return CuentaAnfitrion::Actualizar(*db, tabla, clave, CodigoPlan(), CodigoCuenta());
}

void clsSeleccionarCuentaPlan::MostrarCampos(const QString& idPlan, const QString& idCuenta) {
  QString nombre;
  clsDB* db = Core::BaseDatosAplicacion();
  // An empty code, no database or a failed name look-up all take the path that empties both boxes
  // and the selection.
  const bool hay =
      !idPlan.isEmpty() && !idCuenta.isEmpty() && db && PlanCuentas(*db).NombreCuenta(idPlan, idCuenta, nombre);
  CrearVentana();
  if (hay) {
    if (codigo_) codigo_->setText(JerarquiaPlanCuentas::Mostrado(idCuenta));
    if (nombre_) nombre_->setText(nombre);
    CargarLista(false);
    ventana_->lvPlan()->clearSelection();
    ventana_->lvPlan()->setCurrentItem(nullptr);
    ventana_->UbicarCuenta(idCuenta);
    return;
  }
  if (codigo_) codigo_->clear();
  if (nombre_) nombre_->clear();
  CargarLista(false);
  ventana_->lvPlan()->clearSelection();
  ventana_->lvPlan()->setCurrentItem(nullptr);
}
