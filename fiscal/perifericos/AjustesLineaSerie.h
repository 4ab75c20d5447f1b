#pragma once
#include <QString>
#include <optional>

// The line settings of a serial device, read from the drivers' text
// "baud,parity,data,stop" ("9600,e,8,1"; the parity letter in either case:
// n none, e even, o odd, m mark, s space).
struct AjustesLineaSerie {
  qint32 baudios = 9600;
  char paridad = 'N';
  int bitsDatos = 8;
  int bitsParada = 1;

  // Empty text: the defaults. Nothing when the text is malformed.
  static std::optional<AjustesLineaSerie> Leer(const QString& texto);
  QString Texto() const;
  bool operator==(const AjustesLineaSerie&) const = default;
};
