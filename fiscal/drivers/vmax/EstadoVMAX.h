#pragma once
#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The eight bytes a VMAX printer answers to the status command: six groups
// of flags, the printer's state as one hexadecimal digit, and one more
// group. Only the flags the driver acts on or traces are named.
class EstadoVMAX {
 public:
  enum Grupo { STI = 0, STV = 1, IMP = 2, PRT = 3, INT = 4, SI2 = 5, VAL = 7 };
  static constexpr int kPosicionEstado = 6;

  // Printer states.
  enum : int {
    EnEspera = 0,
    InicioVenta = 1,
    EnVenta = 2,
    SubTotal = 3,
    Pago = 4,
    FinVenta = 5,
    NoFiscal = 6,
    Programacion = 7,
    Error = 8,
    InicioDevolucion = 9,
    Devolucion = 10,
  };

  // No value for fewer than eight bytes. A state digit that is not 0-9 or
  // A-F gives state -1 (no text).
  static std::optional<EstadoVMAX> Leer(const QByteArray& respuesta);

  int estado() const { return estado_; }
  bool bit(Grupo g, int n) const { return (static_cast<quint8>(bytes_[g]) >> n) & 1; }
  quint8 byte(Grupo g) const { return static_cast<quint8>(bytes_[g]); }

  // "En espera", ... ; empty for a code without a name.
  static QString TextoEstado(int estado);
  // The trace block: "Leer Estados: ", the bit ruler and one line per group
  // with its byte in binary and the names of its kept flags that are set.
  QString Bloque() const;
  // The printer faults that are set, each followed by CR LF, in the order
  // paper/line, memory, header, date, clock, initialisation; empty when none.
  QString TextoError() const;

 private:
  std::array<char, 8> bytes_{};
  int estado_ = 0;
};
