#pragma once
#include <QString>

#include "numeros/Monto.h"

class clsDB;

// Small shared pieces of the cards and lists: the standard delete question
// and an amount as the lists show it.
class UtilidadesFicha {
 public:
  // "¿Seguro desea eliminar este elemento?" (Yes/No, No by default), titled
  // with the product name; true on Yes.
  static bool ConfirmarEliminar();
  // A percentage (the amount as a fraction, "15.00%" for 0.15) or the amount,
  // negated first when asked, with the default money mask.
  static QString FormatearMonto(const Monto& monto, bool Negar = false, bool Porcentaje = false,
                                const QString& mascaraMoneda = QStringLiteral("#,##0.00"));
  // Before a new record is stored: true, after telling the user once ("Este
  // código ya está siendo utilizado..."), when the code is already in the
  // table's key column (another station may have added it meanwhile) or
  // the table cannot be asked (the database told that itself).
  static bool CodigoTomado(clsDB& db, const QString& tabla, const QString& campoClave, const QString& codigo,
                           const QString& titulo);
};
