#pragma once
#include <QByteArray>
#include <QString>

#include "numeros/Monto.h"

// The text fields of the Epson family: exact widths, printable ASCII folded
// from our own table (the printer's code page is never guessed), and the
// amounts the printer answers with as plain digit strings.
class TextoEpson {
 public:
  // The first `ancho` characters of a longer text, else the text filled
  // with blanks on the right up to `ancho`. A negative width counts as 0.
  static QString AjustarAncho(const QString& texto, int ancho);

  // Cut or filled to `ancho` (0 means 20), trimmed on the right only or on
  // both sides, folded to ASCII, line breaks removed; never longer than the
  // width.
  static QString LimpiarTexto(const QString& valor, int ancho, bool soloDerecha);

  // Accented letters of Spanish to their bare letters; any other character
  // above 127 becomes ".".
  static QString PlegarAscii(const QString& texto);
  // The folded text as the bytes that travel on the line.
  static QByteArray Bytes(const QString& texto);

  // An amount the printer sent as digits whose last `decimales` are the
  // fraction ("-1234" with 2 is -12.34). False, and 0, for anything that is
  // not a sign and digits, for fewer than decimales + 1 digits and for an
  // amount out of range.
  static bool ConvertirMonto(const QString& texto, int decimales, Monto& valor);
};
