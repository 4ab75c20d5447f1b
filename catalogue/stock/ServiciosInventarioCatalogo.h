#pragma once
#include "ServiciosInventario.h"

// The stock services the catalogue answers for the application object and
// the libraries that reach it: so far the principal unit of an item, read on
// the caller's connection. The rest keeps its "not available" behaviour
// until the stock postings come.
class ServiciosInventarioCatalogo : public ServiciosInventario {
 public:
  QString UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine& sintaxis) override;
  // On the program's connection: the inventory that became the current one.
  bool CrearDepositosPredeterminados(const QString& inventario) override;

  static void Instalar();
};
