/*
 * Collects the income-tax withholdings of one payment and saves them together. Each addition runs
 * the calculator through a new clsRetencionISLR and joins the list only when that gives a result;
 * the totals are summed from the list on demand, so nothing has to be kept in step. Saving takes
 * one number from the month's counter and hands it to every withholding, so they share a voucher.
 */
#include "taxes/clsRenglonRetencionesISLR.h"

#include "clsDB.h"
#include "taxes/ContadoresRetencion.h"

clsRenglonRetencionesISLR::clsRenglonRetencionesISLR(clsDB& db, clsRetencionISLR::Compania compania)
    : db_(db), compania_(std::move(compania)) {}

// The entry is prepared before it joins the list, so a calculator that returns nothing leaves the
// list and both totals as they were.
bool clsRenglonRetencionesISLR::Agregar(const Monto& montoAbierto) {
  auto r = std::make_unique<clsRetencionISLR>(db_, compania_);
  if (!r->Preparar(montoAbierto, Persona, Residencia, compania_.EsVenezuela())) return false;
  lista_.push_back(std::move(r));
  return true;
}

// With a total of 1000 and bases of 600 already withheld from, 400 is passed on as open; with
// bases of 1000 nothing is open and the calculator is not started. A subtraction that gives no
// value counts as nothing open.
clsRenglonRetencionesISLR::Agregado clsRenglonRetencionesISLR::AgregarAlPago(const Monto& totalSinImpuestos) {
  const auto abierto = totalSinImpuestos.restar(TotalBase());
  if (!abierto || *abierto <= Monto()) return Agregado::SinMontoAbierto;
  return Agregar(*abierto) ? Agregado::Agregada : Agregado::Cancelada;
}

Monto clsRenglonRetencionesISLR::TotalRetenciones() const {
  Monto t;
  for (const auto& r : lista_) t += r->Valores().Retencion;
  return t;
}

Monto clsRenglonRetencionesISLR::TotalBase() const {
  Monto t;
  for (const auto& r : lista_) t += r->Valores().Base;
  return t;
}

// The number is padded on the left with zeros, so 42 ends the text as 00000042; eight is a minimum
// width, and a longer number is not cut.
QString clsRenglonRetencionesISLR::TextoCorrelativo(const QDate& fechaPeriodo, qint32 numero) {
  return ContadoresRetencion::PeriodoMes(fechaPeriodo) + QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
}

bool clsRenglonRetencionesISLR::SiguienteCorrelativoOK(qint32& numero, QString& texto, const QDate& fechaPeriodo) {
  // The counter holds the month's number until the payment's transaction
  // ends, so two stations saving payments at once never share a voucher.
  const auto n = ContadoresRetencion(db_).Siguiente(compania_.codigo, ContadoresRetencion::Tipo::ISLR,
                                                    ContadoresRetencion::PeriodoMes(fechaPeriodo));
  if (!n) return false;
  numero = *n;
  texto = TextoCorrelativo(fechaPeriodo, numero);
  return true;
}

bool clsRenglonRetencionesISLR::Guardar(const QString& idProveedor, const QString& /*idCliente*/,
                                        const QDate& fechaPago, qint32 idPago, const QString& facturaUnica,
                                        const QString& controlUnico, const QDate& fechaUnica,
                                        const QString& facturasComprobante, const QString& controlesComprobante,
                                        const QDate& fechaDocumentoComprobante) {
  // Leaving here, before the counter is asked, keeps a payment without withholdings from using up
  // a voucher number.
  if (lista_.empty()) return true;
  if (!fechaPago.isValid()) return false;
  // The period is the first day of the payment's month: a payment of 17 March is filed under 1
  // March.
  const QDate periodo(fechaPago.year(), fechaPago.month(), 1);
  qint32 numero = 0;
  QString texto;
  if (!SiguienteCorrelativoOK(numero, texto, periodo)) return false;
  // The first failed insert stops the loop, with the number taken and the earlier rows already
  // written, so only the caller's rollback undoes them.
  for (const auto& r : lista_)
    if (!r->GuardarEnPago(idPago, numero, texto, periodo, fechaPago, idProveedor, facturaUnica, controlUnico,
                          fechaUnica, facturasComprobante, controlesComprobante, fechaDocumentoComprobante))
      return false;
  return true;
}
