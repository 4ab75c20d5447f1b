#pragma once
#include <vector>

#include "ColumnaHoja.h"

// The column layouts of the exported reports, one table each: header title,
// width, money flags, alignments, source field and value rule per column.
class TablasColumnasHoja {
 public:
  using Tabla = std::vector<ColumnaHoja>;
  static const Tabla& LibroCompras();             // 37
  static const Tabla& LibroVentas();              // 38
  static const Tabla& ArticulosVendidos();        // 44 and 47
  static const Tabla& ListadoSeriales();          // 54 and 56
  static const Tabla& RenglonesSeriales();        // 59
  static const Tabla& Egresos();                  // 68
  static const Tabla& ActividadPersonal();        // 84
  static const Tabla& Clientes();                 // 94
  static const Tabla& ComparativaPreciosFija();   // 97, the five columns before the price lists
  static const Tabla& FacturacionArticuloCliente();  // 102
  // The table of a report number; nullptr for the price comparison (laid out
  // from its data) and for a number without a layout.
  static const Tabla* DeReporte(int numero);
};
