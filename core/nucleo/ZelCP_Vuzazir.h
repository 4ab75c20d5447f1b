#pragma once
#include <QString>
#include <QVariant>

// Field helpers shared by the supplier item codes and the accounting
// pre-entry lists.
class ZelCP_Vuzazir {
 public:
  // Trimmed, blanks as "_", cut to `longitud` characters when it is above 0,
  // upper case.
  static QString NormalizarCodigo(const QString& texto, int longitud);
  // A field's amount as text: " " for Null; with `porcentaje` the value as a
  // percent with two decimals (it wins over `negar`); otherwise the value,
  // negated when asked, in the money mask.
  static QString FormatearCampoMonto(const QVariant& campo, bool negar, bool porcentaje,
                                     const QString& mascaraMoneda);
};
