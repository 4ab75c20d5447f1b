#include "cobros/ui/frmFormaDePagoTouch.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "fichas/TextosFichas.h"
#include "nucleo/Core.h"
#include "comunes/ui/TecladoNumericoPos.h"

namespace {
constexpr int kTituloIngresarPago = 61105;  // "Ingresar pago"
}

frmFormaDePagoTouch::frmFormaDePagoTouch(QWidget* padre, clsDB* db, SesionCaja sesion)
    : frmFormaDePago(true, padre, db, std::move(sesion)), teclado_(new TecladoNumericoPos(this)) {
  if (auto* v = qobject_cast<QBoxLayout*>(layout())) v->insertWidget(v->count() - 1, teclado_);
  teclado_->Preparar();
  setWindowTitle(TextosFichas::producto() + QStringLiteral(" - ") + Core::CargarTextoRecurso(kTituloIngresarPago));
}

bool frmFormaDePagoTouch::Registrar(QWidget* control) {
  // Amount boxes are type 2 (reformatted when another control registers);
  // the keypad types only into the number and amount boxes.
  if (control == txtMonto() || control == txtMontoExt())
    return teclado_->RegistrarFoco(control, TecladoNumericoPos::kTipoMonto, true);
  if (control == txtNumero()) return teclado_->RegistrarFoco(control, TecladoNumericoPos::kTipoTexto, true);
  return teclado_->RegistrarFoco(control, TecladoNumericoPos::kTipoTexto, false);
}

bool frmFormaDePagoTouch::SalidaOK() const { return teclado_->LostFocusOK(); }

QString frmFormaDePagoTouch::TextoMontoAlEntrar(const Monto& m) const {
  // A plain number the keypad's first key replaces.
  return (m < Monto() ? -m : m).aTextoLocal();
}
