#pragma once
#include <QByteArrayView>

#include <optional>

// How the template language reads the numbers written in its elements:
// widths, line numbers, column counts and character codes.
class NumerosPlantilla {
 public:
  // Widths and line numbers above this are taken as this: no printer line is
  // that long, and a hand-written template must not make one row cost
  // gigabytes.
  static constexpr int kMaximoAncho = 4096;
  // Columns side by side in the detail, at most.
  static constexpr int kMaximoColumnas = 255;

  // The number written at the start of the text, as the template's authors
  // write it: blanks before it, a sign, digits, a decimal point ".", an
  // exponent, or "&H" and hexadecimal digits. Nothing readable gives 0.
  static double Val(QByteArrayView texto);
  // The whole number nearest, halves to the even one, kept within 32 bits.
  static qint64 Redondear(double valor);
  // A width or line number read from the start of the text: rounded and kept
  // within 0 .. kMaximoAncho (a negative one reads as 0).
  static int LeerAncho(QByteArrayView texto);
  // The text, trimmed of blanks, is one number and nothing else.
  static bool EsNumerico(QByteArrayView texto);
  // The code of a character element: decimal digits (a leading "-" reads as
  // 0) or "&H" and hexadecimal digits; nothing when the text is no such
  // number or names no single byte.
  static std::optional<int> CodigoCaracter(QByteArrayView texto);
};
