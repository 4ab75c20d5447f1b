#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "servicios/IOrdenesServicio.h"

class QWidget;
class clsDB;
class EntornoRenglonServicio;
class frmSeleccionarCuota;

// The sale's pick of an instalment of a financed service: the customer
// (searched for when the sale has none yet), the patient and the
// instalment picker. Installed over whatever else answers the sale about
// service orders, which keeps answering the rest.
class CuotasServicioVentaQt : public IOrdenesServicio {
 public:
  explicit CuotasServicioVentaQt(std::shared_ptr<IOrdenesServicio> resto);

  // Call once the other parts that answer the sale about service orders
  // are installed.
  static void Instalar();
  static void Retirar();

  // The pick over db: empty (idOrden 0) when nothing was chosen. The
  // picker is shown through mostrar (tests), modally by default.
  static InfoCuotaServicio SeleccionarCuotaServicio(clsDB& db, QString& idCliente,
                                                    std::shared_ptr<EntornoRenglonServicio> entorno,
                                                    const std::function<void(frmSeleccionarCuota&)>& mostrar = {});

  InfoCuotaServicio SeleccionarCuotaServicio(const QString& idCliente) override;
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
  std::shared_ptr<IOrdenesServicio> resto_;
  bool restoInstalado_ = false;
};
