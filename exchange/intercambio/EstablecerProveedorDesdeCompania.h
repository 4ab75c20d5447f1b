#pragma once
#include <QString>

class SincronizacionXML;

// The supplier of a sale the service issued: the selling company of the
// answer (Compania/Compania). A supplier of that code that exists here is
// kept as it is (never overwritten from the answer); otherwise a new
// supplier row is written with the company's description, RIF and address,
// each cut to its column. Without a company code or description, or when
// the row cannot be written, the supplier is "DEF".
class EstablecerProveedorDesdeCompania {
 public:
  EstablecerProveedorDesdeCompania() = delete;

  // The supplier's code; logs "Estableciendo Proveedor" and the step's
  // result.
  static QString Ejecutar(SincronizacionXML& r);
};
