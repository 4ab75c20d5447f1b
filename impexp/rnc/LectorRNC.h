#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

class IInfoFiscalCliente;
class QIODevice;

// Reads the lines of the Dominican taxpayer register: one taxpayer a line,
// fields separated by "|", the number (an RNC of nine digits or a cédula of
// eleven, dashes allowed) first and the name second; the rest is ignored.
// The file is Windows-1252 text unless the whole of it is valid UTF-8.
//
// Reading a line touches nothing but the identity object it is given, so
// the same bytes always give the same line.
class LectorRNC {
 public:
  // The customer's name is kept to this many characters.
  static constexpr int kLargoNombre = 125;

  enum class Clase {
    // Empty, or fewer than two fields: counted nowhere.
    Omitida,
    // A number the country's rules accept: the customer to add.
    Valida,
    // A number of the wrong length or with a wrong check digit.
    Invalida,
  };

  struct Linea {
    Clase clase = Clase::Omitida;
    QString numero;  // the first field, trimmed
    QString nombre;  // the second field, trimmed and cut to kLargoNombre
    // Of a valid number: the customer code, the tax id as printed, the
    // taxpayer kind and the legal-person kind.
    QString idCliente;
    QString rif;
    qint32 tipoCliente = 0;
    qint32 personeria = 0;
  };

  // True when every byte of the device, from its start, is valid UTF-8;
  // the device is left at its start again. False when it cannot be read.
  static bool EsUTF8(QIODevice& archivo);
  static bool EsUTF8(QByteArrayView bytes);

  // One line's bytes (its line end may still be there) as text: UTF-8 or
  // Windows-1252. A UTF-8 byte-order mark ahead of the text is dropped.
  static QString Decodificar(QByteArrayView bytes, bool utf8);

  // One line recognised with the country's identity object.
  static Linea Leer(QStringView texto, IInfoFiscalCliente& identidad);

  // A name cut to kLargoNombre characters, never inside a surrogate pair.
  static QString Recortar(const QString& nombre);
};
