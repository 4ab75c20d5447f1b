#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The texts of the VMAX printers. The printer prints its own code page
// (CP850, the same bytes as CP437 for every letter it is sent): the bytes come
// from our table below, never from the workstation's code page, so a station
// set to another one still prints an "ñ".
class TextoVMAX {
 public:
  // Cleans a text for a printed field: trailing blanks (both ends unless
  // soloRTrim), accented vowels to bare ones, ñ and Ñ kept (they travel as
  // bytes 164 and 165), anything else above 127 to ".", CR and LF removed,
  // and "TOTAL" (upper case) written "TOT.." so no line reads as the
  // printer's own total.
  static QString Limpiar(const QString& texto, bool soloRTrim);

  // The characters as the bytes that go on the line: ASCII as it is, the
  // letters of our table in CP850, anything else as "?".
  static QByteArray Bytes(const QString& texto);
  // Bytes of the line as characters (the inverse of Bytes for our table;
  // other bytes above 127 as their Latin-1 character).
  static QString DesdeBytes(const QByteArray& bytes);

  // The first `ancho` characters, or the text filled with blanks on the
  // right to `ancho`.
  static QString AjustarAncho(const QString& texto, int ancho);

  // Word-wrapped lines of at most `ancho` characters, a new line at each CR
  // (LF removed first by callers that need it).
  static QStringList Lineas(const QString& texto, int ancho);
};
