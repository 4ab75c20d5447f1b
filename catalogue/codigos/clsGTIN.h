#pragma once
#include <QString>
#include <QStringList>

// The GS1 trade item numbers printed on packs (GTIN-8, UPC-A, EAN-13 and
// GTIN-14): recognised in a typed or scanned text, checked by their check
// digit and kept in one 14-digit form, zeros in front.
class clsGTIN {
 public:
  // True when the text, without its dots and commas and trimmed, is 8, 12,
  // 13 or 14 digits ending in their check digit. A failed recognition
  // empties CodigoSalida.
  bool Reconocer(const QString& codigo);
  // The 14-digit form of the last recognition, empty after a failed one.
  QString CodigoSalida() const { return salida_; }
  // CodigoSalida without its check digit.
  QString CodigoContenido() const;
  // The number as a UPC (12 digits) or an EAN (13 digits); false, outputs
  // untouched, when the 14-digit form does not begin with a zero.
  bool ObtenerCodigoUPCEAN(QString& codigo, QString& tipo) const;

  // The GS1 rule: weights 3 and 1 from the right of the body.
  static bool DigitoVerificadorValido(const QString& digitos);
  // The check digit a body of digits needs.
  static int DigitoVerificador(const QString& cuerpo);

  // The shorter forms of a code: each one the previous without its first
  // character, while it begins with "0" and is longer than 7 characters.
  // The code itself is not among them.
  static QStringList VariantesCeros(const QString& codigo);
  // Every other form under which a scanned code may be stored: for a GTIN,
  // its 14-digit form and that form's shorter ones; the text itself left
  // out. Empty for anything that is not a GTIN.
  static QStringList FormasAlternas(const QString& codigo);

 private:
  QString salida_;
};
