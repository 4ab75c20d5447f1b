#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// What the BMC / HKA printers are given to print: plain ASCII, one byte a
// character. Accented Spanish letters fold to their bare letter by our own
// table; anything else beyond ASCII prints as a dot.
class TextoBMC {
 public:
  // Blanks trimmed at both ends (only at the right with soloRTrim), the
  // letters folded, CR and LF removed.
  static QString Limpiar(const QString& texto, bool soloRTrim = false);
  // The bytes of an already clean text (each character below 128).
  static QByteArray Bytes(const QString& limpio);
  // Word wrap at `ancho` columns; a word longer than a line is cut. Line
  // breaks in the text (CR, LF or both) end a line.
  static QStringList Envolver(const QString& texto, int ancho);
  // Padded with blanks or cut to exactly `ancho` characters.
  static QString Ajustar(const QString& texto, int ancho);
};
