#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class Balanza;

// A label printed by a label scale: 13 digits, the configured prefix first
// (AjustesBalanza), the item's look-up number (Items.Plu) in digits 4 to 6,
// the price of the weighed amount in hundredths in digits 7 to 12, and the
// EAN-13 check digit last. One object reads one code.
class clsEtiquetaBalanza {
 public:
  explicit clsEtiquetaBalanza(Balanza& balanza);

  // True when the text is a label of the configured prefix whose price is
  // above 0 and whose look-up number belongs to an active, visible item
  // whose base unit "DEF" is sold by weight. The members below mean
  // something only after a true answer.
  bool Validar(const QString& CadenaEntrada);

  QString idUnidad() const { return idUnidad_; }
  QString idItem() const { return idItem_; }
  Monto Precio() const { return precio_; }
  qint32 Plu() const { return plu_; }

  // The EAN-13 check digit of the first 12 digits (weights 1 and 3); -1
  // when the text does not begin with 12 decimal digits.
  static int DigitoControl(const QString& doceDigitos);
  // 13 decimal digits with a correct check digit.
  static bool EsEan13(const QString& texto);

 private:
  Balanza& balanza_;
  qint32 plu_ = 0;
  Monto precio_;
  QString idItem_;
  QString idUnidad_;
};
