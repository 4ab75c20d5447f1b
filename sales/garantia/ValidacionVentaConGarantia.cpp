#include "garantia/ValidacionVentaConGarantia.h"

#include "garantia/DocumentoGarantia.h"
#include "nucleo/Core.h"

ValidacionVentaConGarantia::ValidacionVentaConGarantia(std::shared_ptr<ServiciosValidacionVenta> anterior, clsDB* db)
    : anterior_(anterior ? std::move(anterior) : std::make_shared<ServiciosValidacionVenta>()), db_(db) {}

std::optional<Monto> ValidacionVentaConGarantia::MontoPagadoVenta(qint32 idVenta, QString& motivo) {
  return anterior_->MontoPagadoVenta(idVenta, motivo);
}
std::optional<bool> ValidacionVentaConGarantia::EstadoCaja() { return anterior_->EstadoCaja(); }
bool ValidacionVentaConGarantia::CajaRecibeEfectivo() { return anterior_->CajaRecibeEfectivo(); }
bool ValidacionVentaConGarantia::ClienteTieneEsquemaRetencion(const QString& idCliente) {
  return anterior_->ClienteTieneEsquemaRetencion(idCliente);
}
bool ValidacionVentaConGarantia::PedirEfectivo(const Monto& aPagar, Monto& recibido, bool& huboComa) {
  return anterior_->PedirEfectivo(aPagar, recibido, huboComa);
}
bool ValidacionVentaConGarantia::PrecioPorDebajoDelCostoOK(clsRenglonFactura& lineas) {
  return anterior_->PrecioPorDebajoDelCostoOK(lineas);
}
bool ValidacionVentaConGarantia::LoopSerialesValidados(clsRenglonFactura& lineas) {
  return anterior_->LoopSerialesValidados(lineas);
}
bool ValidacionVentaConGarantia::RefrescarTip(clsRenglonFactura& lineas, const Monto& porcentaje, QString& motivo) {
  return anterior_->RefrescarTip(lineas, porcentaje, motivo);
}
bool ValidacionVentaConGarantia::RegistrarDocumentoVenta(qint32 idVenta, qint32 tipo, const DatosDocumento& documento,
                                                         IVentanaVenta& ventana) {
  return anterior_->RegistrarDocumentoVenta(idVenta, tipo, documento, ventana);
}
bool ValidacionVentaConGarantia::ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla) {
  return anterior_->ActualizarAbonadosVenta(idVenta, esDevolucion, planilla);
}
bool ValidacionVentaConGarantia::ImprimirComandasVenta(qint32 idVenta) {
  return anterior_->ImprimirComandasVenta(idVenta);
}
bool ValidacionVentaConGarantia::EmitirDocumentoGarantia(qint32 idVenta) {
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (!db) return false;
  DocumentoGarantia g(*db);
  return g.EmitirDocumentoGarantia(idVenta);
}
QString ValidacionVentaConGarantia::ConsultaVendedores() { return anterior_->ConsultaVendedores(); }
ServiciosValidacionVenta::VentaDocumento ValidacionVentaConGarantia::VentaDeDocumento(qint32 numero) {
  return anterior_->VentaDeDocumento(numero);
}
bool ValidacionVentaConGarantia::ImprimirFacturaVenta(qint32 idVenta, qint32 tipo, QString& motivo) {
  return anterior_->ImprimirFacturaVenta(idVenta, tipo, motivo);
}
