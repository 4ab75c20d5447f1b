#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <array>
#include <cstdint>

namespace ImpTexto {

// Text to the printers' character set: the program's Windows-1252 to IBM
// code page 850, one fixed 256-entry table. Characters 128 to 159 that
// code page 850 lacks get a look-alike (or "?"); a character Windows-1252
// cannot hold becomes "?" before the table is read. Results are byte
// strings of the same length as the text.
class Core {
 public:
  using Tabla = std::array<std::uint8_t, 256>;

  static const Tabla& TablaCaracteres();
  // The table is a constant; kept for the callers that build it before a
  // print.
  static void InicializarTablaCaracteres() {}

  static QByteArray TraducirTexto(QStringView texto);
  // Text already in Windows-1252 bytes.
  static QByteArray TraducirTexto(QByteArrayView texto);
  static QByteArray TraducirTextoConTabla(QStringView texto, const Tabla& tabla);
  static QByteArray TraducirTextoConTabla(QByteArrayView texto, const Tabla& tabla);

  // The other way: bytes in code page 850, as the printer reads them, to
  // text. Every byte is one character (control bytes included), so what
  // a printer would show of a print is seen on the screen.
  static QString TextoDesde850(QByteArrayView bytes);
};

}  // namespace ImpTexto
