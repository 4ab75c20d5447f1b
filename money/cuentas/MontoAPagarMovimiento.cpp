/*
 * Works out how much of a movement's balance is to be paid. SetMonto comes first, because the
 * limit, the typed amount and the discount are all measured against saldo_. Each of those steps
 * sets aPagar_ anew, so the last one wins, and Aceptar applies the limit once more at the end.
 */
#include "cuentas/MontoAPagarMovimiento.h"

#include "RegistroServicios.h"
#include "cuentas/IDescuentoProntoPagoMovimiento.h"
#include "cuentas/PermisosPagoCuenta.h"
#include "formato/FormatoValores.h"

namespace {

// Size of the currency's smallest unit in ten-thousandths: 2 decimals give 100, that is 0.01.
qint64 escalaDe(qint32 decimales) {
  qint64 e = 1;
  for (int i = decimales; i < Monto::kDecimales; ++i) e *= 10;
  return e;
}

QString mascara() { return QStringLiteral("#,##0.00"); }

}  // namespace

// minimo_ is computed from the bounded decimales_, which works because decimales_ is declared
// before it in the class.
MontoAPagarMovimiento::MontoAPagarMovimiento(qint32 decimales)
    : decimales_(qBound(0, decimales, Monto::kDecimales)),
      minimo_(Monto::desdeDiezmilesimas(escalaDe(decimales_))) {}

Monto MontoAPagarMovimiento::aDecimales(const Monto& m) const {
  // Down towards 0: a proposal never passes what it was cut from.
  const qint64 e = escalaDe(decimales_);
  // Integer division drops the rest: with 2 decimals, 12.3456 is 123456, becomes 123400 and gives
  // 12.34.
  return Monto::desdeDiezmilesimas(m.diezmilesimas() / e * e);
}

void MontoAPagarMovimiento::SetMonto(const Monto& saldo) {
  saldo_ = saldo < Monto() ? -saldo : saldo;
  aPagar_ = saldo_;
}

// Ignored while the limit is off, so SetUsarMontoMaximoAPagar(true) must come before it. A
// negative limit counts as 0.
void MontoAPagarMovimiento::SetMontoMaximoAPagar(const Monto& maximo) {
  if (!usarMaximo_) return;
  maximo_ = maximo < Monto() ? Monto() : maximo;
  // The balance is what it is: a limit a hair above it does not raise it.
  if (maximo_ < saldo_) aPagar_ = aDecimales(maximo_);
  else aPagar_ = saldo_;
}

MontoAPagarMovimiento::Validacion MontoAPagarMovimiento::FijarAPagar(const QString& texto, QString& aviso) {
  const auto m = Monto::leer(texto);
  if (!m) {
    aviso = TextoNoEsMonto();
    return Validacion::NoEsMonto;
  }
  return FijarAPagar(*m, aviso);
}

MontoAPagarMovimiento::Validacion MontoAPagarMovimiento::FijarAPagar(const Monto& monto, QString& aviso) {
  aviso.clear();
  if (!(Monto() < monto)) {
    aviso = TextoMayorQue(FormatoValores::formatear(Monto(), mascara()));
    return Validacion::NoPositiva;
  }
  Monto a = monto;
  if (saldo_ < a) {
    // With a balance of 100.00 and a minimum of 0.01, 100.005 is taken as 100.00 and 100.01 is
    // refused. A refusal keeps the previous aPagar_.
    if (!(a - saldo_ < minimo_)) {
      aviso = TextoMenorIgual(FormatoValores::formatear(saldo_, mascara()));
      return Validacion::MayorQueSaldo;
    }
    a = saldo_;
  }
  aPagar_ = a;
  return Validacion::Aceptada;
}

void MontoAPagarMovimiento::AplicarDescuento(const TasaImpuesto& tasa) {
  if (tasa.esCero() || tasa < TasaImpuesto()) {
    aPagar_ = saldo_;
    return;
  }
  const auto descuento = tasa.aplicar(saldo_);
  // A discount that cannot be computed leaves the amount to pay as it stood.
  if (!descuento) return;
  Monto d = descuento->redondear(decimales_);
  // Rounding may lift the discount above a tiny balance; capped, the amount to pay does not fall
  // below 0.
  if (saldo_ < d) d = saldo_;
  aPagar_ = saldo_ - d;
}

void MontoAPagarMovimiento::Aceptar() {
  // FijarAPagar checks just the balance, so a typed amount above the limit is cut here.
  if (usarMaximo_ && maximo_ < aPagar_) aPagar_ = aDecimales(maximo_);
  aceptado_ = true;
}

bool MontoAPagarMovimiento::SolicitarDescuentoProntoPago(ClaseCuenta clase, QWidget* propietario, QString& aviso) {
  aviso.clear();
  // Reset before the checks, so both refusals below leave the full balance to pay.
  aPagar_ = saldo_;
  if (!PermisosPagoCuenta::Tiene(PermisosPagoCuenta::Credito(clase))) {
    aviso = QStringLiteral("No tiene permiso para realizar esta función");
    return false;
  }
  const TasaImpuesto tasa =
      RegistroServicios::obtener<IDescuentoProntoPagoMovimiento>()->SeleccionarDescuentoProntoPago(propietario,
                                                                                                   idMovimientoCuenta);
  if (tasa.esCero() || tasa < TasaImpuesto()) {
    aviso = QStringLiteral("No se encuentran descuentos Pronto Pago");
    return false;
  }
  AplicarDescuento(tasa);
  return true;
}
