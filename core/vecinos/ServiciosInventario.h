#pragma once
#include <QString>

// What the stock area does for the companies module. Until it installs
// itself there are no warehouses to create.
class ServiciosInventario {
 public:
  virtual ~ServiciosInventario() = default;

  // InventarioComun.CrearDepositosPredeterminados: an inventory without
  // warehouses gets the default one. False when nothing was created.
  virtual bool CrearDepositosPredeterminados(const QString& inventario);

  static ServiciosInventario& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosInventario* servicio);
};
