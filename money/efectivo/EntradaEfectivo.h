#pragma once
#include <QString>

#include "numeros/Monto.h"

// The cash the customer hands over, keyed digit by digit on the tender
// keypad. The keyed digits are kept as typed (whole part and decimals
// apart), so the amount is always what was pressed: 5, comma, 0, 5 is
// 5.05, never a re-reading of a formatted text. Until something is keyed
// (fresh) the amount handed over is the amount to pay.
class EntradaEfectivo {
 public:
  // What a key did, for the window to beep, show, stay or close.
  enum class Efecto { Cambio, Pitido, Nada, Cerrar, Aceptado, Insuficiente };

  static constexpr int kMaxEnteros = 13;
  static constexpr int kMaxDecimales = 2;

  // A new amount to pay: nothing keyed, decimal mode off, not accepted.
  void FijarMonto(const Monto& monto);

  Efecto Digito(int digito);
  Efecto Coma();
  Efecto Borrar();
  // The clear key: drops what was keyed and shows the amount to pay again
  // (decimal mode stays as it was). With nothing keyed it does nothing; it
  // never closes.
  Efecto Limpiar();
  // Closes without accepting, whatever was keyed.
  Efecto Cancelar();
  // Accepted only when the amount handed over covers the amount to pay.
  Efecto Aceptar();

  const Monto& MontoAPagar() const { return monto_; }
  const Monto& APagar() const { return aPagar_; }
  Monto Vuelto() const { return aPagar_ - monto_; }
  bool ComaActivado() const { return coma_; }
  bool SeAcepto() const { return aceptado_; }
  bool Fresco() const { return fresco_; }

 private:
  Monto Leido() const;

  Monto monto_;
  Monto aPagar_;
  QString enteros_;
  QString decimales_;
  bool fresco_ = true;
  bool coma_ = false;
  bool aceptado_ = false;
};
