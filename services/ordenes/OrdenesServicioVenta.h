#pragma once
#include <memory>

#include "servicios/IOrdenesServicio.h"

class EntornoServicios;

// What the sale reads of a stored order to invoice it (its lines with
// their instalments, as sale lines carry them) and what it asks of its own
// service lines: each answer goes through the sale's service-line
// collection, the one its clsRenglonFactura holds. The instalment picker
// is the windows' (CuotasServicioVentaQt, installed over this one): here
// it stays the default, which chooses nothing.
class OrdenesServicioVenta : public IOrdenesServicio {
 public:
  explicit OrdenesServicioVenta(std::shared_ptr<EntornoServicios> entorno = nullptr);
  bool CargarRenglones(clsDB& db, qint32 idOrden, std::vector<LineaOrdenServicio>& lineas, QString& razon) override;
  bool CompletarRenglonServicio(clsRenglonFactura& renglones, qint32 id, const QString& servidor,
                                QString& razon) override;
  void PrecargarCliente(clsRenglonFactura& renglones, const QString& idCliente) override;
  qint32 RenglonesServicio(const clsRenglonFactura& renglones) const override;
  bool MarcarVentaServiciosSalida(clsDB& db, const clsRenglonFactura& renglones, qint32 idVenta,
                                  QString& razon) override;
  bool InfoCuotaComisionDesdeRenglon(const clsRenglonFactura& renglones, qint32 indiceServicio,
                                     InfoCuotaServicio& info) override;

 private:
  std::shared_ptr<EntornoServicios> entorno_;
};
