#pragma once
#include "ordenes/IHistorialClinico.h"

// The service-order and attention windows' clinical history filled by the
// clinic's viewer.
class HistorialClinicoQt : public IHistorialClinico {
 public:
  static void Instalar();
  static void Retirar();

  void Mostrar(const QString& idCliente, const QString& idPaciente, QObject* dueno) override;
};
