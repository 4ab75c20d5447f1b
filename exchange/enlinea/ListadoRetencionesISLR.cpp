/*
 * Reads one month's withholdings into rows ready to show and declare. Leer runs the statement from
 * Consulta and converts each record, passing the percentage through PorcentajeDeFraccion and the
 * tax id through ValidarRIF. The class keeps no state; the caller lends the database and one
 * identity object, which is reused for every row.
 */
#include "enlinea/ListadoRetencionesISLR.h"

#include <QLocale>

#include "IInfoFiscalCliente.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

QString ListadoRetencionesISLR::Renglon::CodigoVisible() const {
  return correlativo.isEmpty() ? QString::number(idPagoRetencion) : correlativo;
}

QString ListadoRetencionesISLR::Consulta(const clsSQLSyntaxEngine& s) {
  // Leer fetches the columns by these aliases, so a renamed alias must change there too. The
  // company binds to the first placeholder and the period to the second. FechaOperacion is the
  // payment's date, while Fecha is the voucher's. The inner joins drop withholdings whose payment
  // is invalid or annulled.
  return QStringLiteral(
             "SELECT C.idPagoCuenta, PC.Fecha FechaOperacion, C.idPagoRetencion CodigoComprobante, "
             "C.FechaComprobante Fecha, P.Descripcion DescripcionProveedor, P.RIF RIFProveedor, "
             "C.CorrelativoString Correlativo, C.CodigoParaXML CodigoXML, C.Concepto DescripcionConcepto, "
             "C.Porcentaje Porcentaje, C.Base MontoOperacion, C.NumerosFacturaComprobante NumeroDocumento, "
             "C.NumerosControlComprobante NumeroControl FROM PagosCuentaRetenciones C INNER JOIN PagosCuenta PC "
             "ON (C.idPagoCuenta = PC.idPagoCuenta AND PC.Valido = ") +
         s.sTrue() + QStringLiteral(" AND PC.Anulado = ") + s.sFalse() +
         QStringLiteral(") INNER JOIN Proveedores P ON C.idProveedor = P.idProveedor WHERE (C.idCompania = ? AND "
                        "C.TipoXML = 0 AND C.FechaPeriodo = ? AND C.idProveedor IS NOT NULL) "
                        "ORDER BY C.FechaComprobante, C.idPagoRetencion");
}

QString ListadoRetencionesISLR::PeriodoTexto(const QDate& mes) {
  // The padding keeps the width at six: January 2019 gives "201901", not "20191".
  return QString::number(mes.year()).rightJustified(4, u'0') + QString::number(mes.month()).rightJustified(2, u'0');
}

bool ListadoRetencionesISLR::ValidarRIF(IInfoFiscalCliente& identidad, QString& texto) {
  // This must come first: EsRIF and ValorParaReportes take no text and answer for the one
  // recognised last.
  identidad.ReconocerRif(texto);
  if (!identidad.EsRIF()) return false;
  texto = identidad.ValorParaReportes().remove(u'-');
  return true;
}

Monto ListadoRetencionesISLR::PorcentajeDeFraccion(const QVariant& fraccion) {
  if (fraccion.isNull()) return Monto();
  QString t;
  // A double is written as the shortest decimal that reads back to the same value, without an
  // exponent, so 0.03 gives "0.03" and no binary tail enters the amount.
  if (fraccion.metaType().id() == QMetaType::Double || fraccion.metaType().id() == QMetaType::Float)
    t = QString::number(fraccion.toDouble(), 'f', QLocale::FloatingPointShortest);
  else
    t = clsRecordset::TextoDe(fraccion).trimmed();
  // The sign is set aside so that the steps below handle digits only; "-.5" ends as "-50".
  QString signo;
  if (t.startsWith(u'-') || t.startsWith(u'+')) {
    if (t.startsWith(u'-')) signo = QStringLiteral("-");
    t.remove(0, 1);
  }
  const qsizetype punto = t.indexOf(u'.');
  QString entero = punto < 0 ? t : t.left(punto);
  QString decimales = punto < 0 ? QString() : t.mid(punto + 1);
  // Times 100: the point moves two places to the right.
  decimales = decimales.leftJustified(2, u'0');
  // "0.03" gives "0" and "03", read as 3; "0.12345" gives "012.345"; "1" is padded with two zeros
  // and gives "100".
  entero += decimales.left(2);
  decimales.remove(0, 2);
  const QString desplazado = signo + (entero.isEmpty() ? QStringLiteral("0") : entero) +
                             (decimales.isEmpty() ? QString() : u'.' + decimales);
  // The separators are explicit, so regional settings play no part; a text that cannot be read
  // gives a default Monto.
  return Monto::leer(desplazado, u".", u"").value_or(Monto());
}

bool ListadoRetencionesISLR::Leer(clsDB& db, const QString& compania, const QDate& mes, IInfoFiscalCliente& identidad,
                                  QVector<Renglon>& filas) {
  clsRecordset rs;
  // Any day of the month will do: the period is compared for equality with its first day.
  if (!db.AbrirRsParam(rs, Consulta(db.Sintaxis()), {compania, QDate(mes.year(), mes.month(), 1)}))
    return false;
  // Rows gather here and then replace the caller's list instead of adding to it; a month without
  // withholdings gives an empty list and true.
  QVector<Renglon> leidas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Renglon r;
    r.idPagoCuenta = rs.Entero(QStringLiteral("idPagoCuenta"));
    r.idPagoRetencion = rs.Entero(QStringLiteral("CodigoComprobante"));
    r.fechaOperacion = rs.FechaHora(QStringLiteral("FechaOperacion"));
    r.proveedor = rs.Texto(QStringLiteral("DescripcionProveedor"));
    r.rif = rs.Texto(QStringLiteral("RIFProveedor"));
    r.correlativo = rs.Texto(QStringLiteral("Correlativo"));
    r.codigoXML = rs.Entero(QStringLiteral("CodigoXML"));
    r.concepto = rs.Texto(QStringLiteral("DescripcionConcepto"));
    r.porcentaje = PorcentajeDeFraccion(rs.Valor(QStringLiteral("Porcentaje")));
    r.base = rs.MontoCampo(QStringLiteral("MontoOperacion"));
    r.documento = rs.Texto(QStringLiteral("NumeroDocumento"));
    r.control = rs.Texto(QStringLiteral("NumeroControl"));
    // ValidarRIF rewrites its argument, so it works on a copy and rif keeps the stored form. The
    // copy is emptied when it is no RIF.
    r.rifDeclaracion = r.rif;
    r.rifValido = ValidarRIF(identidad, r.rifDeclaracion);
    if (!r.rifValido) r.rifDeclaracion.clear();
    leidas.append(r);
  }
  filas = std::move(leidas);
  return true;
}
