#pragma once
#include <memory>

#include "abonados/AbonadosVenta.h"
#include "venta/ServiciosValidacionVenta.h"

// The validation's services with the subscriber lines marked after each
// validated sale or return; every other member is answered by the services
// installed before (kept, not replaced).
class ServiciosValidacionVentaAbonados : public ServiciosValidacionVenta {
 public:
  explicit ServiciosValidacionVentaAbonados(std::shared_ptr<ServiciosValidacionVenta> anterior,
                                            clsDB* db = nullptr)
      : anterior_(std::move(anterior)), abonados_(db) {}

  bool ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla) override;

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
  bool ImprimirComandasVenta(qint32 idVenta) override;
  bool EmitirDocumentoGarantia(qint32 idVenta) override;
  QString ConsultaVendedores() override;
  VentaDocumento VentaDeDocumento(qint32 numero) override;
  bool ImprimirFacturaVenta(qint32 idVenta, qint32 tipo, QString& motivo) override;

 private:
  std::shared_ptr<ServiciosValidacionVenta> anterior_;
  AbonadosVenta abonados_;
};
