#pragma once
#include <memory>

#include "servicios/IOrdenesServicio.h"

class EntornoServicios;

// What the sale reads of a stored order to invoice it: its lines with
// their instalments, as sale lines carry them.
class OrdenesServicioVenta : public IOrdenesServicio {
 public:
  explicit OrdenesServicioVenta(std::shared_ptr<EntornoServicios> entorno = nullptr);
  bool CargarRenglones(clsDB& db, qint32 idOrden, std::vector<LineaOrdenServicio>& lineas, QString& razon) override;

 private:
  std::shared_ptr<EntornoServicios> entorno_;
};
