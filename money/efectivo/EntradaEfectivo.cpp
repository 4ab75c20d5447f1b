/*
 * Keeps the amount handed over, aPagar_, in step with the keypad and answers key presses with an
 * Efecto. FijarMonto starts a round; Digito and Borrar then edit the two digit strings and
 * recompute aPagar_ through Leido. While fresco_ is set, aPagar_ equals monto_, so Aceptar
 * succeeds at once with no change due.
 */
#include "efectivo/EntradaEfectivo.h"

void EntradaEfectivo::FijarMonto(const Monto& monto) {
  monto_ = monto;
  aPagar_ = monto;
  enteros_.clear();
  decimales_.clear();
  fresco_ = true;
  coma_ = false;
  aceptado_ = false;
}

Monto EntradaEfectivo::Leido() const {
  // Whole digits and up to two decimals, both as keyed: at most 13 whole
  // digits, well inside the fixed-point range.
  qint64 enteros = 0;
  for (QChar c : enteros_) enteros = enteros * 10 + c.digitValue();
  qint64 fraccion = 0;
  qint64 escala = Monto::kEscala;
  // The scale shrinks before it is used, so the first decimal weighs a tenth: 5, comma, 0, 5 gives
  // 50000 + 0 * 1000 + 5 * 100 = 50500 ten-thousandths.
  for (QChar c : decimales_) {
    escala /= 10;
    fraccion += c.digitValue() * escala;
  }
  return Monto::desdeDiezmilesimas(enteros * Monto::kEscala + fraccion);
}

EntradaEfectivo::Efecto EntradaEfectivo::Digito(int digito) {
  if (digito < 0 || digito > 9) return Efecto::Nada;
  if (fresco_) {
    enteros_.clear();
    decimales_.clear();
  }
  QString& parte = coma_ ? decimales_ : enteros_;
  const int tope = coma_ ? kMaxDecimales : kMaxEnteros;
  if (parte.size() >= tope) return Efecto::Pitido;
  fresco_ = false;
  parte.append(QChar(u'0' + digito));
  aPagar_ = Leido();
  return Efecto::Cambio;
}

EntradaEfectivo::Efecto EntradaEfectivo::Coma() {
  coma_ = true;
  return Efecto::Nada;
}

EntradaEfectivo::Efecto EntradaEfectivo::Borrar() {
  if (fresco_) return Efecto::Pitido;
  if (coma_) {
    coma_ = false;
    // In decimal mode one press drops both decimals and the mode itself; the next press takes
    // whole digits.
    decimales_.clear();
  } else if (!enteros_.isEmpty()) {
    enteros_.chop(1);
    if (enteros_.isEmpty() && decimales_.isEmpty()) fresco_ = true;
  } else {
    return Efecto::Nada;
  }
  if (fresco_) {
    aPagar_ = monto_;
  } else {
    aPagar_ = Leido();
    // A remainder of zero, as when 05 becomes 0, falls back to the amount to pay although fresco_
    // stays false.
    if (aPagar_ == Monto()) aPagar_ = monto_;
  }
  return Efecto::Cambio;
}

EntradaEfectivo::Efecto EntradaEfectivo::Limpiar() {
  if (fresco_) return Efecto::Nada;
  aPagar_ = monto_;
  enteros_.clear();
  decimales_.clear();
  fresco_ = true;
  return Efecto::Cambio;
}

EntradaEfectivo::Efecto EntradaEfectivo::Cancelar() { return Efecto::Cerrar; }

EntradaEfectivo::Efecto EntradaEfectivo::Aceptar() {
  if (aPagar_ < monto_) return Efecto::Insuficiente;
  aceptado_ = true;
  return Efecto::Aceptado;
}
