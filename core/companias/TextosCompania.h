#pragma once
#include <QString>
#include <QVariant>

// The stored form of the company and branch texts (names, tax id,
// addresses, telephones). They are kept in plain text; a value written in
// the program's reversible cipher (with its check word) is read back
// deciphered, so rows that still carry that form show their text. Every
// reader of those columns goes through here.
class TextosCompania {
 public:
  // The text of a stored value; Null reads as empty.
  static QString Leer(const QVariant& almacenado);
  static QString Leer(const QString& almacenado);
};
