#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"

// One line of a service order as a sale line that invoices it carries it:
// what the order line sells, what it costs, and its instalments as they
// were read when the line was added to the sale.
struct LineaOrdenServicio {
  // 0 services, 1 elements to occupy, 2 supplies for sale, 3 supplies used.
  qint32 Tipo = 0;
  QString idItem;
  QString idLista;
  QString idDeposito;
  QString Descripcion;
  Monto Cant;
  DatosModoCantidad ModoCant;
  bool Exento = false;
  Monto PrecioUnitario;
  Monto DescuentoUnitario;
  Monto CostoUnitario;
  // Supplies and labour of the whole line, spread over its quantity.
  Monto CostoInsumos;
  Monto CostoLab;
  qint32 idOrdenServicioDetalle = 0;
  qint32 ClaseI = 0;
  // Instalment n (0 the down payment) is Cuotas[n]; an order line without
  // instalments has none.
  std::vector<Monto> Cuotas;
  // Who does the work, each with his role ("DRA01 (ODONT), TEC2 (AYUD)."),
  // as the order line names them; empty for none. The sale line shows it
  // under its text as the till's own service lines do.
  QString Personal;

  // The amount of instalment n; none when the line has no such instalment.
  const Monto* Cuota(qint32 n) const {
    if (n < 0 || static_cast<size_t>(n) >= Cuotas.size()) return nullptr;
    return &Cuotas[static_cast<size_t>(n)];
  }
};
