#pragma once
#include "ServiciosCambioMercancia.h"

// The exchange of goods of the point of sale made by a goods line
// collection of the current inventory (clsRenglonESInventario::
// CambiarMercanciaMismoPrecio), posted through the installed posting of
// goods documents.
class CambioMercanciaInventario : public ServiciosCambioMercancia {
 public:
  // An empty inventory is the current branch's at each exchange.
  explicit CambioMercanciaInventario(QString inventario = {}) : inventario_(std::move(inventario)) {}

  bool CambiarMercanciaMismoPrecio(const Lado& entra, const Lado& sale, const Monto& cantidad, QWidget* dueno,
                                   clsDB& db, QString& error) override;

  // Offers it to the point of sale.
  static void Instalar(const QString& inventario = {});

 private:
  QString inventario_;
};
