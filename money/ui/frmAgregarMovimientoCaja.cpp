/*
 * Joins the shared cash movement card to the cash-out save and adds a button that fills the amount
 * by counting money. guardar runs a SalidaCaja built for that one call and reduces its result to
 * the base's three answers.
 */
#include "ui/frmAgregarMovimientoCaja.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ServiciosCaja.h"
#include "caja/DialogosCajaAplicacion.h"
#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "movimientos/SalidaCaja.h"
#include "nucleo/Core.h"

frmAgregarMovimientoCaja::frmAgregarMovimientoCaja(QWidget* parent)
    : frmMovimientoEfectivoCaja(kFicha, SalidaCaja::kPermiso, false,
                                Core::CargarTextoRecurso(SalidaCaja::kPermiso),
                                QStringLiteral("Monto a pagar en efectivo"), parent),
      dialogos_(std::make_shared<DialogosCajaAplicacion>()) {
  setObjectName(QStringLiteral("frmAgregarMovimientoCaja"));
  abrirMonto_ = new QPushButton(QStringLiteral("..."));
  abrirMonto_->setObjectName(QStringLiteral("bAbrirMonto"));
  // In a dialog, an auto-default button can be pressed by Enter; this one must not open the
  // counting window that way.
  abrirMonto_->setAutoDefault(false);
  // The cast is unchecked: the amount row of the base must keep a QHBoxLayout.
  static_cast<QHBoxLayout*>(filaMonto()->layout())->addWidget(abrirMonto_);
  connect(abrirMonto_, &QPushButton::clicked, this, &frmAgregarMovimientoCaja::bAbrirMonto_Click);
}

void frmAgregarMovimientoCaja::bAbrirMonto_Click() {
  txtMontoAPagar()->setFocus(Qt::OtherFocusReason);
  const Monto total = Servicio<ServiciosCaja>()->ContarDinero(this);
  // Monto() is zero, so a count of 0 keeps the typed amount.
  if (Monto() < total) txtMontoAPagar()->setText(total.aTextoLocal());
}

frmMovimientoEfectivoCaja::Guardado frmAgregarMovimientoCaja::guardar(const DatosMovimientoCaja& datos) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return Guardado::No;
  switch (SalidaCaja(*db, Sesion(), *dialogos_).Guardar(datos, windowTitle())) {
    case SalidaCaja::Resultado::Guardada:
      return Guardado::Si;
    case SalidaCaja::Resultado::FaltaCampo:
      return Guardado::FaltaCampo;
    default:
      return Guardado::No;
  }
}
