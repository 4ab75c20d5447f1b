#pragma once
#include "ServiciosSincronizacion.h"

// The synchronisation's answers about the database itself, installed in
// place of the stand-in: the cloud edition comes from SQLAzure.
class ServiciosSincronizacionSQL : public ServiciosSincronizacion {
 public:
  bool EsSQLAzure(clsDB& db) override;
  static void Instalar();
};
