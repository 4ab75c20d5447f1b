#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

#include "impresora/VentaFiscal.h"
#include "numeros/TasaImpuesto.h"

class clsDB;

// Reads a stored sale as its fiscal document prints it: the header, the
// customer and branch address, the lines, the VAT withheld per tax class
// and the payments. Every value is bound; runs on the caller's thread,
// before any printer exchange.
class LectorVentaFiscal {
 public:
  explicit LectorVentaFiscal(clsDB& db) : db_(db) {}

  // Nothing when the sale does not exist or a query fails (*error says).
  std::optional<VentaFiscal> Leer(qint32 idVenta, QString* error = nullptr);
  // The current rate of tax classes 0, 1 and 2 (the last active row of
  // each class); 0 for a class without one.
  std::array<TasaImpuesto, 3> TasasActuales();

 private:
  bool LeerEncabezado(qint32 idVenta, VentaFiscal& v, QString* error);
  bool LeerCliente(VentaFiscal& v, QString* error);
  bool LeerRenglones(qint32 idVenta, VentaFiscal& v, QString* error);
  bool LeerRetenciones(qint32 idVenta, VentaFiscal& v, QString* error);
  bool LeerPagos(qint32 idVenta, VentaFiscal& v, QString* error);

  clsDB& db_;
};
