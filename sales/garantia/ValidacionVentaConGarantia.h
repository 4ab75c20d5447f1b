#pragma once
#include <memory>

#include "venta/ServiciosValidacionVenta.h"

class clsDB;

// What follows the validation of a sale, with the warranty document made
// here; every other step goes on to the implementation installed before.
class ValidacionVentaConGarantia : public ServiciosValidacionVenta {
 public:
  // db: the connection the document is read from; null: the application's.
  explicit ValidacionVentaConGarantia(std::shared_ptr<ServiciosValidacionVenta> anterior, clsDB* db = nullptr);

  std::optional<Monto> MontoPagadoVenta(qint32 idVenta, QString& motivo) override;
  std::optional<bool> EstadoCaja() override;
  bool CajaRecibeEfectivo() override;
  bool ClienteTieneEsquemaRetencion(const QString& idCliente) override;
  bool PedirEfectivo(const Monto& aPagar, Monto& recibido, bool& huboComa) override;
  bool PrecioPorDebajoDelCostoOK(clsRenglonFactura& lineas) override;
  bool LoopSerialesValidados(clsRenglonFactura& lineas) override;
  bool RefrescarTip(clsRenglonFactura& lineas, const Monto& porcentaje, QString& motivo) override;
  bool RegistrarDocumentoVenta(qint32 idVenta, qint32 tipo, const DatosDocumento& documento,
                               IVentanaVenta& ventana) override;
  bool ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla) override;
  bool ImprimirComandasVenta(qint32 idVenta) override;
  bool EmitirDocumentoGarantia(qint32 idVenta) override;
  QString ConsultaVendedores() override;
  VentaDocumento VentaDeDocumento(qint32 numero) override;
  bool ImprimirFacturaVenta(qint32 idVenta, qint32 tipo, QString& motivo) override;

 private:
  std::shared_ptr<ServiciosValidacionVenta> anterior_;
  clsDB* db_;
};
