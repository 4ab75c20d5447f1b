#pragma once
#include <QString>
#include <QtGlobal>

#include "lineas/LineaOrdenServicio.h"

// What a line that invoices a service order carries of the order and the
// instalment it bills.
struct InfoCuotaServicio {
  // 0 when the line invoices no order.
  qint32 idOrden = 0;
  QString idCliente;
  // The patient, a dependent of the customer; empty for none.
  QString idPaciente;
  // -1 the whole service line without instalments, 0 the down payment,
  // 1 and up an instalment; below -1 a line that skips the duplicate test.
  qint32 idCuota = -1;

  // ---- services, service orders, departments and restaurant lines
  // The order line the instalment belongs to, as read when it was added.
  LineaOrdenServicio Linea;
};
