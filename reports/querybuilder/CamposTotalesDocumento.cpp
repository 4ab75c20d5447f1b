/*
 * Turns the totals of a stored sale, goods receipt or goods issue into select items whose values
 * are already formatted text. Each Srv_ method reads the document's row, formats the amounts
 * through Local, or through Extranjero once DatosExtranjero has supplied factor and symbol, and
 * joins them with their column aliases. Sales also get their payment columns, and in local
 * currency the invoice number. The output parameter is assigned only after every step has
 * succeeded, so on false the caller's text is as it was. Database, dialect and masks come from e_
 * and are used without a null test, so they must be set beforehand.
 */
#include "CamposTotalesDocumento.h"

#include "AyudasConsultasReporte.h"
#include "DesglosePagosDocumento.h"

#include <stdexcept>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "formato/FormatoValores.h"
#include "numeros/TasaImpuesto.h"

const QString CamposTotalesDocumento::kMensajeFactorCambio = QStringLiteral(
    "El documento no tiene un factor de cambio válido: no se pueden mostrar sus montos en moneda extranjera.");

namespace {

constexpr int kFacturaTipo = 0;

// Every statement here has a fixed text: each is prepared once on the
// connection and kept, since a document prints them again and again.
bool abrir(clsDB& db, clsRecordset& rs, const QString& sql, const QVariantList& valores) {
  return db.SentenciaReutilizable(sql).Abrir(rs, valores);
}

}  // namespace

QString CamposTotalesDocumento::Local(const Monto& m) const {
  // The amount leaves as a quoted, formatted text, not as a number: the report can print it but
  // not add it up.
  return e_.sintaxis->Strg(FormatoValores::formatear(m, e_.mascaraMoneda), true);
}

QString CamposTotalesDocumento::Extranjero(const Monto& m, const QString& prefijo, const TasaImpuesto& factor) const {
  // The exact quotient by the eight-decimal factor, half to even to money's
  // four decimals; the mask then rounds it for printing.
  const std::optional<Monto> q = factor.dividir(m);
  // Throws instead of returning false, so a quotient too large for Monto does not pass for a
  // missing document. As an example of the division, 100 by a factor of 36.5 is 2.739726..., kept
  // as 2.7397; a mask of two decimals then prints 2.74.
  if (!q) throw std::overflow_error("el monto en moneda extranjera no cabe");
  return e_.sintaxis->Strg(prefijo + FormatoValores::formatear(*q, e_.mascaraMoneda), true);
}

bool CamposTotalesDocumento::DatosExtranjero(const clsRecordset& rs, QString& prefijo, TasaImpuesto& factor) const {
  const std::optional<TasaImpuesto> f = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("FactorDeCambioUtilizado")));
  // An absent, unreadable, zero or negative factor stops here, before any division. This is the
  // failure the user is told about; the failed currency query below returns false silently. The
  // outputs have not been touched yet.
  if (!f || f->cienMillonesimas() <= 0) {
    e_.Avisar(kMensajeFactorCambio);
    return false;
  }
  factor = *f;
  // Cleared first, so a currency that is not found, or has a blank symbol, prints its amounts
  // without a prefix instead of with a leftover from the caller.
  prefijo.clear();
  clsRecordset moneda;
  if (!abrir(*e_.db, moneda, QStringLiteral("SELECT Simbolo FROM Monedas WHERE idMoneda = ?"),
             {e_.sintaxis->ValorStrg(rs.Texto(QStringLiteral("MonedaExtranjeraUtilizada")))}))
    return false;
  // A missing currency row is not a failure, because the factor alone is enough to convert. With
  // the symbol "$" the prefix is "$ ", blank included.
  if (!moneda.Eof()) {
    const QString simbolo = moneda.Texto(QStringLiteral("Simbolo")).trimmed();
    if (!simbolo.isEmpty()) prefijo = simbolo + u' ';
  }
  return true;
}

std::optional<QString> CamposTotalesDocumento::NumeroFactura(qint32 idVenta) const {
  // Nothing means the query failed and stops the totals; an empty number means the sale has no
  // invoice, and the totals go on.
  return AyudasConsultasReporte::LeerNumeroDocumentoVenta(*e_.db, idVenta, kFacturaTipo);
}

std::optional<QString> CamposTotalesDocumento::FormasDePago(qint32 idVenta) const {
  // In the order they were taken, so each payment keeps its slot.
  const std::optional<std::vector<DesglosePagosDocumento::Espacio>> leidos =
      DesglosePagosDocumento::DeLaVenta(*e_.db, idVenta);
  if (!leidos) return std::nullopt;
  // Slot n lies at index n - 1, so the vector must hold kEspaciosFormaDePago entries, used or not.
  const std::vector<DesglosePagosDocumento::Espacio>& espacios = *leidos;
  QString texto;
  // Slots 2 to 9 first and the cash last.
  for (int espacio = 2; espacio <= kEspaciosFormaDePago; ++espacio)
    texto += CamposFormaDePago(espacio, espacios[size_t(espacio - 1)].descripcion,
                               espacios[size_t(espacio - 1)].monto) +
             QStringLiteral(", ");
  // CamposFormaDePago ends without a comma; the separator is added here and in the loop, so the
  // whole list closes with ", ".
  texto += CamposFormaDePago(1, espacios[0].descripcion, espacios[0].monto) + QStringLiteral(", ");
  return texto;
}

QString CamposTotalesDocumento::CamposFormaDePago(int espacio, const QString& descripcion, const Monto& monto) const {
  const QString n = QString::number(espacio);
  // An unused slot still yields both columns: slot 3 with amount zero gives "NULL
  // cpoFormaDePagoDesc3, NULL cpoFormaDePagoMonto3". The set of columns is thus the same for every
  // sale, however many payments it has. The test is on the amount, so a description with a zero
  // amount is not printed.
  if (monto.esCero())
    return QStringLiteral("NULL cpoFormaDePagoDesc") + n + QStringLiteral(", NULL cpoFormaDePagoMonto") + n;
  const clsSQLSyntaxEngine& s = *e_.sintaxis;
  // Payments use mascaraMonedaComun, not the mascaraMoneda of the totals, so a change to one mask
  // does not reach the other.
  return s.Strg(descripcion + u':', true) + QStringLiteral(" cpoFormaDePagoDesc") + n + QStringLiteral(", ") +
         s.Strg(FormatoValores::formatear(monto, e_.mascaraMonedaComun), true) +
         QStringLiteral(" cpoFormaDePagoMonto") + n;
}

bool CamposTotalesDocumento::Srv_CamposTotalesVenta(qint32 idVenta, QString& salida, bool extranjero) const {
  clsRecordset rs;
  if (!abrir(*e_.db, rs,
             QStringLiteral("SELECT SubTotal, Descuentos, OtroDescuento, DescuentoPrP, Impuestos, "
                            "GranTotal, FactorDeCambioUtilizado, MonedaExtranjeraUtilizada "
                            "FROM Ventas WHERE idVenta = ?"),
             {idVenta}) ||
      rs.Eof())
    return false;
  // The figures are taken from the row as Monto and added as such; rounding to the mask happens
  // only when each result is formatted, so rounding errors do not pile up.
  const Monto subTotal = rs.MontoCampo(QStringLiteral("SubTotal"));
  const Monto descuentos = rs.MontoCampo(QStringLiteral("Descuentos"));
  const Monto otroDescuento = rs.MontoCampo(QStringLiteral("OtroDescuento"));
  const Monto prontoPago = rs.MontoCampo(QStringLiteral("DescuentoPrP"));
  const QString finLinea = QStringLiteral("\r\n");
  QString texto;
  if (extranjero) {
    QString prefijo;
    TasaImpuesto factor;
    if (!DatosExtranjero(rs, prefijo, factor)) return false;
    // No taxes in the foreign currency: the grand total is the net before
    // the prompt-payment discount.
    const QString vacio = e_.sintaxis->StrgNulo();
    texto += Extranjero(subTotal, prefijo, factor) + QStringLiteral(" cpoSUBTOTAL, ") + finLinea;
    texto += Extranjero(otroDescuento, prefijo, factor) + QStringLiteral(" cpoDESCUENTOS, ") + finLinea;
    texto += Extranjero(prontoPago, prefijo, factor) + QStringLiteral(" cpoDESCUENTOPRP, ") + finLinea;
    texto += vacio + QStringLiteral(" cpoTOTALNETO, ") + finLinea;
    texto += vacio + QStringLiteral(" cpoIMPUESTOS, ") + finLinea;
    texto += Extranjero(subTotal - (descuentos + otroDescuento), prefijo, factor) + QStringLiteral(" cpoGRANTOTAL, ") +
             finLinea;
  } else {
    // Only the local branch writes cpoDOCFACTURANUMERO; a report in foreign currency cannot rely
    // on that column.
    const std::optional<QString> factura = NumeroFactura(idVenta);
    if (!factura) return false;
    texto += Local(subTotal) + QStringLiteral(" cpoSUBTOTAL, ") + finLinea;
    texto += Local(descuentos + otroDescuento) + QStringLiteral(" cpoDESCUENTOS, ") + finLinea;
    texto += Local(prontoPago) + QStringLiteral(" cpoDESCUENTOPRP, ") + finLinea;
    // With a subtotal of 100, discounts of 5 and 10 and a prompt-payment discount of 2,
    // cpoDESCUENTOS shows 15, cpoDESCUENTOPRP 2 and this net 83. Tax and grand total below are not
    // derived from it but printed as stored.
    texto += Local(subTotal - (descuentos + otroDescuento + prontoPago)) + QStringLiteral(" cpoTOTALNETO, ") + finLinea;
    texto += Local(rs.MontoCampo(QStringLiteral("Impuestos"))) + QStringLiteral(" cpoIMPUESTOS, ") + finLinea;
    texto += Local(rs.MontoCampo(QStringLiteral("GranTotal"))) + QStringLiteral(" cpoGRANTOTAL, ") + finLinea;
    texto += e_.sintaxis->Strg(*factura, true) + QStringLiteral(" cpoDOCFACTURANUMERO, ") + finLinea;
  }
  // Payments are printed as stored, in the local currency.
  const std::optional<QString> pagos = FormasDePago(idVenta);
  if (!pagos) return false;
  // Assigned in one go once the payments are read, so a failure there leaves no half-built list in
  // salida.
  salida = texto + *pagos;
  return true;
}

bool CamposTotalesDocumento::Srv_CamposTotalesES(qint32 idES, QString& salida, bool extranjero, bool esEntrada) const {
  clsRecordset rs;
  const QString columnas = QStringLiteral(
      "SELECT SubTotal, CargosImponibles, CargosNoImponibles, OtroDescuento, Impuestos, GranTotal, "
      "FactorDeCambioUtilizado, MonedaExtranjeraUtilizada FROM ");
  // Both tables are read through the same column names and differ only in table and key. The
  // choice gives two fixed texts, which suits the reusable statements of abrir.
  const QString sql = columnas + (esEntrada ? QStringLiteral("IngresoMercancia WHERE idIngreso = ?")
                                            : QStringLiteral("EgresoMercancia WHERE idEgreso = ?"));
  if (!abrir(*e_.db, rs, sql, {idES}) || rs.Eof()) return false;
  const Monto subTotal = rs.MontoCampo(QStringLiteral("SubTotal"));
  const Monto imponibles = rs.MontoCampo(QStringLiteral("CargosImponibles"));
  const Monto noImponibles = rs.MontoCampo(QStringLiteral("CargosNoImponibles"));
  const Monto descuento = rs.MontoCampo(QStringLiteral("OtroDescuento"));
  // Charges are added and the discount taken off: 100 + 10 + 5 - 3 gives 112. The local branch
  // prints this as cpoTOTALNETO, the foreign one as cpoGRANTOTAL, since it shows no taxes.
  const Monto neto = subTotal + imponibles + noImponibles - descuento;
  QString texto;
  if (extranjero) {
    QString prefijo;
    TasaImpuesto factor;
    if (!DatosExtranjero(rs, prefijo, factor)) return false;
    // Net and taxes keep their columns but carry no amount, so the report finds the same seven
    // fields in either currency.
    const QString vacio = e_.sintaxis->StrgNulo();
    texto += Extranjero(subTotal, prefijo, factor) + QStringLiteral(" as cpoSUBTOTAL, ");
    texto += Extranjero(imponibles, prefijo, factor) + QStringLiteral(" as cpoCARGOSIMPONIBLES, ");
    texto += Extranjero(noImponibles, prefijo, factor) + QStringLiteral(" as cpoCARGOSNOIMPONIBLES, ");
    texto += Extranjero(descuento, prefijo, factor) + QStringLiteral(" as cpoDESCUENTOS, ");
    texto += vacio + QStringLiteral(" as cpoTOTALNETO, ");
    texto += vacio + QStringLiteral(" as cpoIMPUESTOS, ");
    texto += Extranjero(neto, prefijo, factor) + QStringLiteral(" as cpoGRANTOTAL, ");
  } else {
    texto += Local(subTotal) + QStringLiteral(" as cpoSUBTOTAL, ");
    texto += Local(imponibles) + QStringLiteral(" as cpoCARGOSIMPONIBLES, ");
    texto += Local(noImponibles) + QStringLiteral(" as cpoCARGOSNOIMPONIBLES, ");
    texto += Local(descuento) + QStringLiteral(" as cpoDESCUENTOS, ");
    texto += Local(neto) + QStringLiteral(" as cpoTOTALNETO, ");
    texto += Local(rs.MontoCampo(QStringLiteral("Impuestos"))) + QStringLiteral(" as cpoIMPUESTOS, ");
    texto += Local(rs.MontoCampo(QStringLiteral("GranTotal"))) + QStringLiteral(" as cpoGRANTOTAL, ");
  }
  // The text replaces whatever salida held and ends with ", ", so the caller has to follow it with
  // another select item.
  salida = texto;
  return true;
}
