#pragma once
#include <QString>
#include <QtGlobal>

#include "cuentas/ClaseCuenta.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The amount a payment applies to one movement: the movement's open
// balance, the amount to pay and what remains, with an optional upper
// limit and the prompt-payment discount. The amount dialog shows it and
// the unseen form of the dialog takes its proposal as it is. Amounts are
// never above the balance nor the limit: a proposal is cut down to the
// currency's decimals, never rounded up past what is open.
class QWidget;

class MontoAPagarMovimiento {
 public:
  // `decimales` of the company currency; its smallest amount is the
  // tolerance of a typed amount against the balance.
  explicit MontoAPagarMovimiento(qint32 decimales = 2);

  QString Concepto;
  qint32 idMovimientoCuenta = 0;

  // The balance (positive); the amount to pay becomes it.
  void SetMonto(const Monto& saldo);
  // While the limit applies, the amount to pay is the smaller of the
  // balance and the limit.
  void SetUsarMontoMaximoAPagar(bool v) { usarMaximo_ = v; }
  bool UsarMontoMaximoAPagar() const { return usarMaximo_; }
  void SetMontoMaximoAPagar(const Monto& maximo);
  Monto MontoMaximoAPagar() const { return maximo_; }

  Monto Saldo() const { return saldo_; }
  Monto APagar() const { return aPagar_; }
  Monto Resta() const { return saldo_ - aPagar_; }
  Monto Minimo() const { return minimo_; }
  qint32 Decimales() const { return decimales_; }

  // A typed amount: 0 or less, above the balance by the currency's minimum
  // or more, or no amount at all is refused with the warning to show; an
  // amount within the minimum of the balance is the balance.
  enum class Validacion { Aceptada, NoEsMonto, NoPositiva, MayorQueSaldo };
  Validacion FijarAPagar(const QString& texto, QString& aviso);
  Validacion FijarAPagar(const Monto& monto, QString& aviso);

  // The prompt-payment discount at that rate: the amount to pay is the
  // balance less the discount (rounded to the currency's decimals). A
  // rate of 0 brings the amount back to the balance.
  void AplicarDescuento(const TasaImpuesto& tasa);
  void QuitarDescuento() { aPagar_ = saldo_; }
  // The discount box: the account's credit right first, then the rule the
  // user picks (through the prompt-payment seam). False, with the warning
  // to show, when there is no right or no rule; the amount is then the
  // balance.
  bool SolicitarDescuentoProntoPago(ClaseCuenta clase, QWidget* propietario, QString& aviso);

  // The accept button: the amount cut to the limit while it applies.
  void Aceptar();
  bool Aceptado() const { return aceptado_; }

  // Texts of the dialog's warnings.
  static QString TextoMayorQue(const QString& limite) { return QStringLiteral("Monto debe ser mayor que ") + limite; }
  static QString TextoMenorIgual(const QString& limite) {
    return QStringLiteral("Monto debe ser menor o igual a ") + limite;
  }
  static QString TextoNoEsMonto() {
    return QStringLiteral("Debe introducir un monto válido, sin dejar la casilla en blanco.");
  }

 private:
  Monto aDecimales(const Monto& m) const;

  qint32 decimales_;
  Monto minimo_;
  Monto saldo_;
  Monto aPagar_;
  Monto maximo_;
  bool usarMaximo_ = false;
  bool aceptado_ = false;
};
