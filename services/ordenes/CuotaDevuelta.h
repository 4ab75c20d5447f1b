#pragma once

#include <QString>
#include <QVariantList>

// A service instalment whose sale was given back: no sale bills it now and
// a return of a sale names it on one of its lines (the instalment itself or
// its whole line). The release of the return keeps the instalment and its
// staff estimates; this tells the screens it is not simply still to bill.
class CuotaDevuelta {
 public:
  // A condition with its bound values, in the order of its placeholders.
  struct Condicion {
    QString sql;
    QVariantList valores;
  };
  // On the instalment row of alias `cuota` (columns idOrdenServicioDetalle,
  // idCuota, idVenta).
  static Condicion DeCuota(const QString& cuota);
  // On the service line of alias `linea`: one of its instalments was given
  // back and none is billed by a sale now.
  static Condicion DeLinea(const QString& linea);
};
