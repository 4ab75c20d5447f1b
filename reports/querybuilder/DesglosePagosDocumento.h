#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "numeros/Monto.h"

class clsDB;

// The payment breakdown a printed sale document carries: slot 1 the cash
// (every cash row and the change handed back in cash, summed), slots 2 to 9
// the other payments by movement (from slot 1 on when no cash was paid, so
// no empty line stands above them), each under its form's own caption, and
// after them what the customer's credit balance paid of a cash sale. Every
// payment is in it, so the slots add up to what the sale was paid: a form
// the program has no caption of its own for (a second currency's, one the
// shop made) takes its description, and the payments past the last slot
// are summed into it.
class DesglosePagosDocumento {
 public:
  static constexpr int kEspacios = 9;

  // One cash movement of the sale, in the order it was taken.
  struct Pago {
    QString idFormaDePago;
    QString descripcionForma;  // FormasDePago.Descripcion
    Monto monto;
    QString idBanco;
    QString documento;
  };
  struct Espacio {
    QString descripcion;
    Monto monto;
  };

  // Caption of the part of a cash sale its customer's credit balance paid.
  static QString TextoSaldoAFavor() { return QStringLiteral("Saldo a favor"); }
  // Caption of the slot that sums the payments past the last one.
  static QString TextoOtras() { return QStringLiteral("Otras formas de pago"); }

  // The nine slots of sale idVenta, from its cash movements in the order
  // they were taken and the credit balance it used (statements prepared
  // once on the connection, as a document prints them again and again);
  // nothing when they cannot be read.
  static std::optional<std::vector<Espacio>> DeLaVenta(clsDB& db, qint64 idVenta);

  void Agregar(const Pago& p);
  // The nine slots, slot 1 first; a slot with nothing has an empty caption
  // and 0.
  std::vector<Espacio> Espacios() const;

 private:
  Monto efectivo_;
  std::vector<Espacio> otros_;
};
