/*
 * Hands each call on, with its arguments and result unchanged, to the services object that was
 * installed before this one. A class built on it can override just the steps it takes over and
 * leave the rest to the earlier object, so several areas can be stacked. The calls that the
 * earlier object makes on itself stay inside it and do not come back to an override made further
 * out.
 */
#include "venta/ServiciosValidacionVentaDelegada.h"

#include <stdexcept>

// Takes a share in the earlier services, which keeps them alive as long as this object holds them.
ServiciosValidacionVentaDelegada::ServiciosValidacionVentaDelegada(std::shared_ptr<ServiciosValidacionVenta> anterior)
    : anterior_(std::move(anterior)) {
  // Tests the member, because the move has already emptied the parameter. Throwing here means that
  // no object exists without a predecessor, which is what lets the methods below use the pointer
  // without a check.
  if (!anterior_)
    throw std::invalid_argument("the sale validation's step needs the services installed before it");
}

std::optional<Monto> ServiciosValidacionVentaDelegada::MontoPagadoVenta(qint32 idVenta, QString& motivo) {
  return anterior_->MontoPagadoVenta(idVenta, motivo);
}
std::optional<bool> ServiciosValidacionVentaDelegada::EstadoCaja() { return anterior_->EstadoCaja(); }
std::optional<bool> ServiciosValidacionVentaDelegada::OfrecerAperturaCaja(const QString& pregunta,
                                                                          const QString& titulo) {
  return anterior_->OfrecerAperturaCaja(pregunta, titulo);
}
bool ServiciosValidacionVentaDelegada::CajaRecibeEfectivo() { return anterior_->CajaRecibeEfectivo(); }
bool ServiciosValidacionVentaDelegada::ClienteTieneEsquemaRetencion(const QString& idCliente) {
  return anterior_->ClienteTieneEsquemaRetencion(idCliente);
}
bool ServiciosValidacionVentaDelegada::PedirEfectivo(const Monto& aPagar, Monto& recibido, bool& huboComa) {
  return anterior_->PedirEfectivo(aPagar, recibido, huboComa);
}
// Needs forwarding although the base class already answers true: without this line an earlier
// object's tax check would be skipped and the sale would go on.
bool ServiciosValidacionVentaDelegada::VentaSinImpuestoOK() { return anterior_->VentaSinImpuestoOK(); }
bool ServiciosValidacionVentaDelegada::PrecioPorDebajoDelCostoOK(clsRenglonFactura& lineas) {
  return anterior_->PrecioPorDebajoDelCostoOK(lineas);
}
bool ServiciosValidacionVentaDelegada::LoopSerialesValidados(clsRenglonFactura& lineas) {
  return anterior_->LoopSerialesValidados(lineas);
}
bool ServiciosValidacionVentaDelegada::RefrescarTip(clsRenglonFactura& lineas, const Monto& porcentaje,
                                                    QString& motivo) {
  return anterior_->RefrescarTip(lineas, porcentaje, motivo);
}
bool ServiciosValidacionVentaDelegada::RegistrarDocumentoVenta(qint32 idVenta, qint32 tipo,
                                                               const DatosDocumento& documento,
                                                               IVentanaVenta& ventana) {
  return anterior_->RegistrarDocumentoVenta(idVenta, tipo, documento, ventana);
}
bool ServiciosValidacionVentaDelegada::ActualizarAbonadosVenta(qint32 idVenta, bool esDevolucion, qint32 planilla) {
  return anterior_->ActualizarAbonadosVenta(idVenta, esDevolucion, planilla);
}
bool ServiciosValidacionVentaDelegada::ImprimirComandasVenta(qint32 idVenta) {
  return anterior_->ImprimirComandasVenta(idVenta);
}
bool ServiciosValidacionVentaDelegada::EmitirDocumentoGarantia(qint32 idVenta) {
  return anterior_->EmitirDocumentoGarantia(idVenta);
}
QString ServiciosValidacionVentaDelegada::ConsultaVendedores() { return anterior_->ConsultaVendedores(); }
// The return type is qualified because it stands before the member's own scope begins.
ServiciosValidacionVenta::VentaDocumento ServiciosValidacionVentaDelegada::VentaDeDocumento(qint32 numero) {
  return anterior_->VentaDeDocumento(numero);
}
// The reason travels back through the same motivo reference, so the text the caller gets is the
// one the earlier object wrote.
bool ServiciosValidacionVentaDelegada::ImprimirFacturaVenta(qint32 idVenta, qint32 tipo, QString& motivo) {
  return anterior_->ImprimirFacturaVenta(idVenta, tipo, motivo);
}
