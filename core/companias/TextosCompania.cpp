/*
 * Turns a stored text into a readable one, deciphering it only when it looks like cipher text.
 */
#include "companias/TextosCompania.h"

#include <QRegularExpression>

#include "cifrado/clsEncriptor.h"

QString TextosCompania::Leer(const QVariant& almacenado) {
  if (almacenado.isNull() || !almacenado.isValid()) return {};
  return Leer(almacenado.toString());
}

QString TextosCompania::Leer(const QString& almacenado) {
  // Cipher text is hexadecimal only; anything else is plain text as typed.
  static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
  // "CAFE" is hexadecimal but too short, so it comes back as typed.
  if (almacenado.size() < 8 || !hex.match(almacenado).hasMatch()) return almacenado;
  QString copia = almacenado;
  bool exito = false;
  const QString claro = clsEncriptor().Decrypt(copia, exito);
  // A telephone of eleven digits passes the test above; when deciphering it fails, the stored text
  // is returned.
  return exito ? claro : almacenado;
}
