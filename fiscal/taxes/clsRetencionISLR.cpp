/*
 * Holds the figures of one income-tax withholding in r_ and writes them as a row of
 * PagosCuentaRetenciones. The figures arrive by one of two routes: Preparar takes them ready from
 * the calculator service, while Recalcular reads the concept and the tax unit from the database
 * and computes them for a given amount. TextosFila and GuardarEnPago then only read r_, so one of
 * those routes has to come first. The row is saved without opening a transaction here; that
 * belongs to the caller.
 */
#include "taxes/clsRetencionISLR.h"


#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "fichas/UtilidadesFicha.h"
#include "taxes/CalculoRetencionISLR.h"
#include "taxes/ICalculadoraRetencionISLR.h"
#include "taxes/TablasRetencionISLR.h"

namespace {

// An empty text is bound as a NULL that still carries the string type, so the column holds NULL
// and not an empty string. The date helper below does the same for an invalid date.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }
QVariant fechaONula(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>()); }

}  // namespace

clsRetencionISLR::Compania clsRetencionISLR::Compania::Actual() {
  const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
  return {d.idCompania, d.idPais};
}

clsRetencionISLR::clsRetencionISLR(clsDB& db, Compania compania) : db_(db), compania_(std::move(compania)) {}

bool clsRetencionISLR::Preparar(const Monto& montoTotalRestanteAPagar, qint32 persona, qint32 residencia,
                                bool pedirMontoInicial) {
  // The old figures are dropped before the calculator opens, so a cancelled calculation leaves
  // blank values and Preparado false, not the previous withholding.
  r_ = typeRetencionISLR{};
  const auto elegida = Servicio<ICalculadoraRetencionISLR>()->Calcular(
      {montoTotalRestanteAPagar, persona, residencia, pedirMontoInicial});
  if (elegida) {
    r_ = *elegida;
    // The chosen rate is also kept as the concept's rate, just as ObtenerPorcentajes sets both
    // fields to the same value.
    r_.PorcentajeConcepto = r_.Porcentaje;
    r_.idPais = compania_.pais;
    r_.Cargada = false;
  }
  Preparado = elegida.has_value();
  return Preparado;
}

QStringList clsRetencionISLR::TextosFila() const {
  // Dividing by 10000 turns hundred-millionths into ten-thousandths, the scale the amount is built
  // from: a rate of 3 is 300000000 in the first and 30000 in the second.
  const Monto tasa = Monto::desdeDiezmilesimas(r_.Porcentaje.cienMillonesimas() / 10000);
  return {QString::number(r_.CodigoParaXML),           UtilidadesFicha::FormatearMonto(r_.Base),
          UtilidadesFicha::FormatearMonto(tasa, false, true), UtilidadesFicha::FormatearMonto(r_.Sustraendo),
          UtilidadesFicha::FormatearMonto(r_.Retencion),  r_.Concepto};
}

// The values are bound by position, so their order must follow the column list exactly; a new
// column needs its name, its placeholder and its value at the same place. The concept keeps its
// first 255 characters, while the lists of invoice and control numbers are passed whole.
bool clsRetencionISLR::GuardarEnPago(qint32 codigoPago, qint32 numeroCorrelativo, const QString& correlativoString,
                                     const QDate& fechaPeriodo, const QDate& fechaComprobante,
                                     const QString& idProveedor, const QString& facturaUnica,
                                     const QString& controlUnico, const QDate& fechaUnica,
                                     const QString& facturasComprobante, const QString& controlesComprobante,
                                     const QDate& fechasComprobante) {
  // The single invoice's numbers keep their last 25 characters, where a
  // long number differs from the next one.
  return db_.EjecutarSQLParam(
      QStringLiteral("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, CodigoParaXML, TipoXML, Base, Porcentaje, "
                     "MontoRetencion, Sustraendo, idConceptoRetencionISRL, ComprobanteCorrelativoNumero, "
                     "CorrelativoString, FechaPeriodo, FechaComprobante, idCompania, Concepto, idProveedor, "
                     "NumeroFacturaUnica, NumeroControlUnico, FechaDocumentoUnica, NumerosFacturaComprobante, "
                     "NumerosControlComprobante, FechaDocumentoComprobante) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      nullptr,
      {codigoPago, r_.CodigoParaXML, r_.TipoXML, QVariant::fromValue(r_.Base), r_.Porcentaje.toString(),
       QVariant::fromValue(r_.Retencion), QVariant::fromValue(r_.Sustraendo), r_.CodigoRetencion, numeroCorrelativo,
       correlativoString, fechaONula(fechaPeriodo), fechaONula(fechaComprobante), compania_.codigo,
       r_.Concepto.left(255), textoONulo(idProveedor), textoONulo(facturaUnica.right(25)),
       textoONulo(controlUnico.right(25)), fechaONula(fechaUnica), textoONulo(facturasComprobante),
       textoONulo(controlesComprobante), fechaONula(fechasComprobante)},
      {.avisarError = false});
}

// Gives true with a unit of zero outside Venezuela, where no table is read. Elsewhere the unit is
// looked up for the server's date and kept for the life of this object. Only a success is
// remembered, so after a failed read the next call tries again.
bool clsRetencionISLR::LeerUnidadTributaria() {
  if (!compania_.EsVenezuela()) {
    unidadTributaria_ = Monto();
    return true;
  }
  if (unidadLeida_) return true;
  const QDate hoy = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false).date();
  if (!hoy.isValid()) return false;
  TablasRetencionISLR::UnidadTributaria ut;
  if (TablasRetencionISLR(db_).LeerUnidadTributaria(hoy, ut) != TablasRetencionISLR::Lectura::Encontrado)
    return false;
  unidadTributaria_ = ut.valor;
  unidadLeida_ = true;
  return true;
}

// Fills r with the concept's rate, texts and codes and with the subtrahend, but not with the base
// or the amount withheld. A missing tax unit that is needed returns before r is touched; a later
// failure leaves the rate and subtrahend at zero and the other fields as they were.
bool clsRetencionISLR::ObtenerPorcentajes(typeRetencionISLR& r, const QString& codigo, qint32 persona,
                                          qint32 residencia) {
  // Only the subtrahend of a natural, resident payee is figured from the
  // tax unit: without it that withholding cannot be known, while any other
  // withholds the same.
  const bool necesitaUnidad = compania_.EsVenezuela() && persona == CalculoRetencionISLR::kPersonaNatural &&
                              residencia == CalculoRetencionISLR::kResidente;
  const bool unidad = LeerUnidadTributaria();
  if (necesitaUnidad && !unidad) return false;
  // When the unit could not be read but this payee does not need it, zero stands in and the
  // calculation goes on.
  const Monto ut = unidad ? unidadTributaria_ : Monto();
  r.Porcentaje = TasaImpuesto();
  r.Sustraendo = Monto();
  TablasRetencionISLR::Concepto c;
  if (TablasRetencionISLR(db_).LeerConcepto(codigo, persona, residencia, c, compania_.pais) !=
      TablasRetencionISLR::Lectura::Encontrado)
    return false;
  // The amount is zero because only the subtrahend is taken from this result; the base and the
  // withholding are computed in Recalcular with the real amount.
  const auto figuras = CalculoRetencionISLR::Calcular(Monto(), {c.porcentajeBase, c.porcentajeRetencion}, persona,
                                                      residencia, ut);
  if (!figuras) return false;
  r.idPais = c.idPais;
  r.CodigoRetencion = codigo;
  r.Persona = persona;
  r.Domicilio = residencia;
  r.PorcentajeConcepto = r.Porcentaje = c.porcentajeRetencion;
  r.Concepto = c.descripcion;
  r.CodigoParaXML = c.codigoXML;
  r.TipoXML = c.tipoXML;
  r.Sustraendo = figuras->sustraendo;
  // The base percentage is kept in the object and not in r, and Recalcular needs it right after
  // this call.
  porcentajeBase_ = c.porcentajeBase;
  return true;
}

bool clsRetencionISLR::Recalcular(const Monto& monto, const QString& codigo, qint32 persona, qint32 residencia) {
  if (!ObtenerPorcentajes(r_, codigo, persona, residencia)) {
    // The requested amount is still stored as the base when the concept or the unit cannot be
    // read.
    r_.Base = monto;
    return false;
  }
  const auto figuras = CalculoRetencionISLR::Calcular(monto, {porcentajeBase_, r_.Porcentaje}, persona, residencia,
                                                      compania_.EsVenezuela() ? unidadTributaria_ : Monto());
  if (!figuras) return false;
  r_.Base = figuras->base;
  r_.Sustraendo = figuras->sustraendo;
  // A subtrahend larger than the tax must not turn into a negative withholding: a result of -20 is
  // stored as 0, while the base and the subtrahend keep their computed values.
  r_.Retencion = figuras->retencion < Monto() ? Monto() : figuras->retencion;
  return true;
}
