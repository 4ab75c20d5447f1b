#pragma once
#include <memory>

#include "venta/ServiciosValidacionVenta.h"

// The validation's services of an area that adds its own step: every member
// goes on to the services installed before (kept, not replaced), and the
// area overrides only what it owns. A member added to the services is
// passed on here once for every such area.
class ServiciosValidacionVentaDelegada : public ServiciosValidacionVenta {
 public:
  // A step is added over services already installed: over none it would
  // answer the interface's refusals for every other member, so a null
  // `anterior` throws std::invalid_argument and nothing is installed.
  explicit ServiciosValidacionVentaDelegada(std::shared_ptr<ServiciosValidacionVenta> anterior);

  std::optional<Monto> MontoPagadoVenta(qint32 idVenta, QString& motivo) override;
  std::optional<bool> EstadoCaja() override;
  std::optional<bool> OfrecerAperturaCaja(const QString& pregunta, const QString& titulo) override;
  bool CajaRecibeEfectivo() override;
  bool ClienteTieneEsquemaRetencion(const QString& idCliente) override;
  bool PedirEfectivo(const Monto& aPagar, Monto& recibido, bool& huboComa) override;
  bool VentaSinImpuestoOK() override;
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

 protected:
  ServiciosValidacionVenta& Anterior() { return *anterior_; }

 private:
  std::shared_ptr<ServiciosValidacionVenta> anterior_;
};
