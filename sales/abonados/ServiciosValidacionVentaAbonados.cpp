#include "abonados/ServiciosValidacionVentaAbonados.h"

bool ServiciosValidacionVentaAbonados::ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla) {
  return abonados_.ActualizarAbonadosVenta(idVenta, esDevolucion, planilla);
}

std::optional<Monto> ServiciosValidacionVentaAbonados::MontoPagadoVenta(qint32 idVenta, QString& motivo) {
  return anterior_->MontoPagadoVenta(idVenta, motivo);
}
std::optional<bool> ServiciosValidacionVentaAbonados::EstadoCaja() { return anterior_->EstadoCaja(); }
bool ServiciosValidacionVentaAbonados::CajaRecibeEfectivo() { return anterior_->CajaRecibeEfectivo(); }
bool ServiciosValidacionVentaAbonados::ClienteTieneEsquemaRetencion(const QString& idCliente) {
  return anterior_->ClienteTieneEsquemaRetencion(idCliente);
}
bool ServiciosValidacionVentaAbonados::PedirEfectivo(const Monto& aPagar, Monto& recibido, bool& huboComa) {
  return anterior_->PedirEfectivo(aPagar, recibido, huboComa);
}
bool ServiciosValidacionVentaAbonados::PrecioPorDebajoDelCostoOK(clsRenglonFactura& lineas) {
  return anterior_->PrecioPorDebajoDelCostoOK(lineas);
}
bool ServiciosValidacionVentaAbonados::LoopSerialesValidados(clsRenglonFactura& lineas) {
  return anterior_->LoopSerialesValidados(lineas);
}
bool ServiciosValidacionVentaAbonados::RefrescarTip(clsRenglonFactura& lineas, const Monto& porcentaje,
                                                    QString& motivo) {
  return anterior_->RefrescarTip(lineas, porcentaje, motivo);
}
bool ServiciosValidacionVentaAbonados::RegistrarDocumentoVenta(qint32 idVenta, qint32 tipo,
                                                               const DatosDocumento& documento,
                                                               IVentanaVenta& ventana) {
  return anterior_->RegistrarDocumentoVenta(idVenta, tipo, documento, ventana);
}
bool ServiciosValidacionVentaAbonados::ImprimirComandasVenta(qint32 idVenta) {
  return anterior_->ImprimirComandasVenta(idVenta);
}
bool ServiciosValidacionVentaAbonados::EmitirDocumentoGarantia(qint32 idVenta) {
  return anterior_->EmitirDocumentoGarantia(idVenta);
}
QString ServiciosValidacionVentaAbonados::ConsultaVendedores() { return anterior_->ConsultaVendedores(); }
ServiciosValidacionVenta::VentaDocumento ServiciosValidacionVentaAbonados::VentaDeDocumento(qint32 numero) {
  return anterior_->VentaDeDocumento(numero);
}
bool ServiciosValidacionVentaAbonados::ImprimirFacturaVenta(qint32 idVenta, qint32 tipo, QString& motivo) {
  return anterior_->ImprimirFacturaVenta(idVenta, tipo, motivo);
}
