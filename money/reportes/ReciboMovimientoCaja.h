#pragma once
#include <QString>
#include <optional>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// The three texts of a cash movement's receipt: what it was for, who
// received or gave the money, and how much.
class ReciboMovimientoCaja {
 public:
  // The kinds whose receipt names the person who signs the voucher.
  static inline const QString kValeRetiro = QStringLiteral("VALERET");
  static inline const QString kValeDeposito = QStringLiteral("VALEDEP");

  // The kind's description, then the additional information made one line
  // (after ": " when there is a description), then the beneficiary in
  // brackets for vouchers.
  static QString Concepto(const QString& idOperacionCaja, const QString& descripcionOperacion, const QString& infoAdic,
                          const QString& beneficiario);
  // Money in: the company's registered name. Money out: the member of
  // staff, or the supplier when the movement has one, by name with the code
  // in brackets (the bare code when there is no such row). Empty when the
  // look-up cannot run.
  static QString Beneficiario(clsDB& db, bool entrada, const QString& beneficiario, const QString& idProveedor,
                              const QString& nombreFiscalCompania);
  // The amount without its sign in the default money mask, followed by the
  // local currency's symbol when there is one.
  static QString Monto(const ::Monto& monto, const std::optional<QString>& simboloLocal);
  // The local currency's symbol from the currencies, when one is defined.
  static std::optional<QString> SimboloMonedaLocal();

  // The receipt of a stored movement with a kind: its three texts handed
  // to the common voucher, which asks and prints it. False when the
  // movement or its kind cannot be read, or nothing was printed.
  static bool Imprimir(clsDB& db, const SesionCaja& sesion, qint32 idMovimiento, const QString& nombreFiscalCompania,
                       const std::optional<QString>& simboloLocal);
};
