#pragma once
#include "ServiciosInventario.h"

// The stock services the catalogue answers for the application object and
// the libraries that reach it: the principal unit of an item, read on the
// caller's connection, and the minimum-stock run handed to the process
// window. The rest keeps its "not available" behaviour until the stock
// postings come.
class ServiciosInventarioCatalogo : public ServiciosInventario {
 public:
  QString UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine& sintaxis) override;
  bool RecalcularMinimos(QObject* propietario) override;

  static void Instalar();
};
