#pragma once
#include <QString>

// The log of a generation run as the window shows it: every step writes
// its text followed by a full stop on a line of its own, then " ...OK" or
// " ...ERROR" behind it. The log is kept between runs of one window.
class BitacoraProceso {
 public:
  // Appends one piece: with neither OK nor Error, Punto and a log that is
  // not empty, a line break first; then " ...OK" (OK), " ...ERROR" (Error)
  // or the text followed by "." when Punto is set.
  void Agregar(const QString& Texto, bool Punto, bool OK, bool Error);
  // What Agregar adds to a log whose text is `actual`.
  static QString Fragmento(const QString& actual, const QString& Texto, bool Punto, bool OK, bool Error);

  const QString& Texto() const { return texto_; }
  void Limpiar() { texto_.clear(); }

  static const QString kSaltoLinea;

 private:
  QString texto_;
};
