/*
 * Prepares three listings of tax withheld from suppliers, chosen by report number. The IVA voucher
 * is found by company and voucher number and takes its header texts from the caller's constant
 * columns; the other two are found by payment id, and the ISLR one takes its header from the
 * application. Each path ends by handing one finished query to the run's context, and a missing or
 * unknown input stops it before that.
 */
#include "RamaComprobantesRetencion.h"

#include "IAplicacion.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/ImpuestosPais.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

const QString kIdPago = QStringLiteral("idPagoCuenta");
const QString kCompania = QStringLiteral("idCompania");
const QString kNumero = QStringLiteral("ComprobanteRetencion");
const QString kFecha = QStringLiteral("FechaComprobante");
const QString kNombre = QStringLiteral("cpoCOMPANIANOMBRE");
const QString kRif = QStringLiteral("cpoCOMPANIARIF");
const QString kDireccion = QStringLiteral("cpoCOMPANIADIRECCION");

// The voucher's number column of one kind of fiscal document, NULL for the
// others.
QString PorTipo(const clsSQLSyntaxEngine& s, int tipo) {
  // Used once for each number column, so a document fills one of them at most: 'A-15' with type 6
  // appears under cpoNUMERONC and leaves the other three NULL.
  return s.sIIF(QStringLiteral("C.TipoDocumento = ") + QString::number(tipo), QStringLiteral("C.Documento"),
                QStringLiteral("NULL"));
}

// Collects and checks what the IVA voucher needs; each refusal leaves its text in Motivo and
// delivers nothing.
bool PrepararIVA(LlamadaReporte1& llamada, const clsSQLSyntaxEngine& s) {
  ContextoCorridaReporte& c = llamada.Contexto();
  const ParametrosReporte& p = c.Parametros;
  const QString numero = p.LeerCodigo(kNumero).trimmed();
  if (numero.isEmpty()) {
    c.Motivo = QStringLiteral("Falta el número del comprobante de retención.");
    return false;
  }
  // The voucher is the caller's company's; the program's when none is named.
  QString compania = p.LeerCodigo(kCompania).trimmed();
  if (compania.isEmpty()) compania = llamada.Preludio().CodigoCompania.trimmed();
  if (compania.isEmpty()) {
    c.Motivo = QStringLiteral("Falta la compañía del comprobante de retención.");
    return false;
  }
  // Only the header's own texts: any other alias would widen the rows.
  QString nombre, rif, direccion;
  // Aliases match without regard to case, and if one comes twice in different case the later value
  // stays. A header text that is not given remains empty and is still written as a column.
  for (const auto& [alias, valor] : p.ColumnasConstantes()) {
    if (alias.compare(kNombre, Qt::CaseInsensitive) == 0)
      nombre = valor.toString();
    else if (alias.compare(kRif, Qt::CaseInsensitive) == 0)
      rif = valor.toString();
    else if (alias.compare(kDireccion, Qt::CaseInsensitive) == 0)
      direccion = valor.toString();
    else {
      c.Motivo = QStringLiteral("columna desconocida en el comprobante de retención: ") + alias;
      return false;
    }
  }
  ConsultaListadoReporte q;
  // An invalid date is passed on as it is: the query then falls back to the date stored with the
  // purchase.
  RamaComprobantesRetencion::ConsultaRetencionIVA(s, compania, numero, p.LeerFecha(kFecha), nombre, rif, direccion,
                                                  q);
  q.Entregar(c);
  return true;
}

}  // namespace

// Gives one row for each tax line of each purchase on the voucher, so purchase figures such as
// cpoGRANTOTAL repeat on every tax row and must not be summed by row. The header texts and the
// date go in as literals; the company and the number are bound, in that order.
void RamaComprobantesRetencion::ConsultaRetencionIVA(const clsSQLSyntaxEngine& s, const QString& compania,
                                                     const QString& numero, const QDateTime& fecha,
                                                     const QString& nombre, const QString& rif,
                                                     const QString& direccion, ConsultaListadoReporte& q) {
  const QString si = s.sTrue();
  // Picks the first expression for a purchase with fiscal credit and the second for the rest.
  const auto siFiscal = [&](const QString& v, const QString& sino) {
    return s.sIIF(QStringLiteral("C.CreditoFiscal = ") + si, v, sino);
  };
  const QString nd = s.Strg(QStringLiteral("N.D."));
  // A withholding of zero becomes NULL, so it shows as no amount.
  const QString retenido = s.sIIF(QStringLiteral("CI.MontoRetencion <> 0"), QStringLiteral("CI.MontoRetencion"),
                                  QStringLiteral("NULL"));
  QString sql = QStringLiteral(
      "SELECT P.Direccion AS cpoPROVEEDORDIRECCION, C.idCompra AS cpoCODIGOCOMPRA, C.ComprobanteRetencion AS "
      "cpoCOMPROBANTENUMERO, ");
  sql += s.Concat({s.Strg(QStringLiteral("Nº DE COMPROBANTE ")), QStringLiteral("C.ComprobanteRetencion")}) +
         QStringLiteral(" AS cpoCOMPROBANTENUMEROTITULO, ");
  // The header texts are the user's: escaped literals of the dialect.
  sql += s.Strg(nombre) + QStringLiteral(" AS cpoCOMPANIANOMBRE, ");
  sql += s.Strg(rif, false) + QStringLiteral(" AS cpoCOMPANIARIF, ");
  sql += s.Strg(direccion, false) + QStringLiteral(" AS cpoCOMPANIADIRECCION, ");
  // A voucher being issued prints the date it is about to be given.
  sql += QStringLiteral("C.FechaFactura AS cpoFECHA, ") +
         (fecha.isValid() ? s.Fecha(QDateTime(fecha.date(), QTime(0, 0)))
                          : QStringLiteral("C.FechaComprobanteRetencion")) +
         QStringLiteral(
             " AS cpoFECHACOMPROBANTE, C.FechaCreacion AS cpoFECHACREACION, P.Descripcion AS "
             "cpoPROVEEDORDESCRIPCION, P.RIF AS cpoPROVEEDORRIF, ");
  // Types other than these four leave all the number columns NULL; cpoNUMERODOCUMENTO below
  // carries the number whatever the type.
  sql += PorTipo(s, 0) + QStringLiteral(" AS cpoNUMEROFACTURA, ");
  sql += PorTipo(s, 6) + QStringLiteral(" AS cpoNUMERONC, ");
  sql += PorTipo(s, 5) + QStringLiteral(" AS cpoNUMEROND, ");
  sql += PorTipo(s, 1) + QStringLiteral(" AS cpoNUMERONE, ");
  sql += s.Strg(QStringLiteral("C")) + QStringLiteral(" AS cpoTIPOTRANSACCION, ");
  sql += QStringLiteral(
      "C.DocumentoAfectado AS cpoNUMEROFACTURAAFECTADA, C.TipoDocumento AS cpoTIPODOCUMENTO, C.Documento AS "
      "cpoNUMERODOCUMENTO, C.NumeroControl AS cpoNUMEROCONTROL, ");
  sql += siFiscal(QStringLiteral("CI.BaseImponible + CI.RedBI"), QStringLiteral("0")) +
         QStringLiteral(" AS cpoBASEIMPONIBLE, ");
  sql += siFiscal(QStringLiteral("CI.Impuesto + CI.RedImpuesto"), QStringLiteral("0")) +
         QStringLiteral(" AS cpoIMPUESTO, ");
  // The rate is stored as a fraction and shown as a percentage: 0.16 becomes 16.
  sql += QStringLiteral(
      "(C.Total - C.DescuentoAlTotal) AS cpoGRANTOTAL, CI.Exento + CI.RedExento AS cpoEXENTO, (CI.Alicuota * 100) "
      "AS cpoALICUOTA, CI.idImpuesto AS cpoCODIGOIMPUESTO, P.TipoFiscalProveedor AS cpoTIPOFISCALPROVEEDOR, ");
  // The withheld amount goes to one of two columns by supplier type: 75 for an "N.D." supplier
  // gives 75 here and NULL in cpoMONTORETENCION, and the reverse for other types.
  sql += s.sIIF(QStringLiteral("P.TipoFiscalProveedor = ") + nd, retenido, QStringLiteral("NULL")) +
         QStringLiteral(" AS cpoMONTORETENCIONTERCEROS, ");
  // The IS NULL test is needed because a comparison with NULL is not true in SQL: without it, a
  // supplier with no type would lose the amount from both columns.
  sql += s.sIIF(QStringLiteral("P.TipoFiscalProveedor <> ") + nd + QStringLiteral(" OR P.TipoFiscalProveedor IS NULL"),
                retenido, QStringLiteral("NULL")) +
         QStringLiteral(" AS cpoMONTORETENCION, ");
  // With fiscal credit this is the exempt amount, or NULL when Exento is zero; without it, the
  // whole base moves here. For a base of 100 and 20 exempt, with no reduced amounts, a purchase
  // with credit shows base 100 and 20 here, and one without shows base 0 and 100 here.
  sql += siFiscal(s.sIIF(QStringLiteral("CI.Exento = 0"), QStringLiteral("NULL"),
                         QStringLiteral("CI.Exento + CI.RedExento")),
                  QStringLiteral("CI.BaseImponible + CI.RedBI")) +
         QStringLiteral(" AS cpoSDCF, ");
  sql += s.Concat({s.Strg(QStringLiteral("COMPRAS INTERNAS ")),
                   // The class in the words of the company's country.
                   ImpuestosPais::NombreClaseSQL(s, QString(), QStringLiteral("I")), s.Strg(QStringLiteral(":"))}) +
         QStringLiteral(" AS cpoALICUOTADESC");
  // The inner parentheses join each tax line to its tax before the purchase is joined. Since all
  // the joins are LEFT, a purchase without tax lines or without a known supplier still gives a
  // row.
  sql += QStringLiteral(
      " FROM ( Compras C LEFT JOIN (Compras_Impuestos CI LEFT JOIN Impuestos I ON CI.idImpuesto = I.idImpuesto) ON "
      "C.idCompra = CI.idCompra ) LEFT JOIN Proveedores P ON C.idProveedor = P.idProveedor");
  q << sql;
  // The conditions follow the FROM text, so they must come after the statement is appended and
  // before the ORDER BY.
  q.Condicion(QStringLiteral("C.Fiscal = ") + si);
  q.Condicion(QStringLiteral("C.idCompania = ?"), {compania});
  q.Condicion(QStringLiteral("C.ComprobanteRetencion = ?"), {numero});
  // The rows of one purchase stay together, its taxes in their order.
  q << QStringLiteral(" ORDER BY C.FechaFactura ASC, C.idCompra ASC, I.IndiceClase, CI.idImpuesto");
}

// Takes the address before the RIF, while ConsultaRetencionIVA takes the RIF first. All three are
// QString, so the compiler does not catch a swap.
void RamaComprobantesRetencion::ConsultaRetencionISLR(const clsSQLSyntaxEngine& s, qint64 idPagoCuenta,
                                                      const QString& nombre, const QString& direccion,
                                                      const QString& rif, ConsultaListadoReporte& q) {
  // Here too the percentage column is a fraction times 100: 0.02 is listed as 2.
  q << QStringLiteral(
           "SELECT C.idPagoRetencion cpoCODIGOCOMPROBANTE, C.CorrelativoString cpoCOMPROBANTENUMERO, "
           "C.FechaComprobante cpoFECHA, ") +
           s.Strg(nombre) + QStringLiteral(" cpoCOMPANIANOMBRE, ") + s.Strg(direccion) +
           QStringLiteral(" cpoCOMPANIADIRECCION, ") + s.Strg(rif) +
           QStringLiteral(
               " cpoCOMPANIARIF, C.FechaDocumentoUnica cpoFECHAFACTURA, C.NumerosFacturaComprobante "
               "cpoNUMEROFACTURA, C.NumerosControlComprobante cpoNUMEROCONTROL, P.RIF cpoPROVEEDORRIF, "
               "P.Descripcion cpoPROVEEDORDESCRIPCION, P.Direccion cpoPROVEEDORDIRECCION, C.Concepto cpoCONCEPTO, "
               "C.CodigoParaXML cpoCODIGOXML, C.Base cpoBASEIMPONIBLE, (C.Porcentaje * 100) cpoALICUOTA, "
               "C.MontoRetencion cpoIMPUESTORETENIDO, C.Sustraendo cpoSUSTRAENDO FROM PagosCuentaRetenciones C "
               "LEFT JOIN Proveedores P ON C.idProveedor = P.idProveedor");
  q.Condicion(QStringLiteral("C.idPagoCuenta = ?"), {idPagoCuenta});
  // The design groups by voucher id, then number.
  q << QStringLiteral(" ORDER BY C.idPagoRetencion, C.CorrelativoString");
}

// Lists a payment's withholdings with no header or supplier. The rate goes out as stored, so the
// 0.02 that the ISLR voucher lists as 2 stays 0.02 here.
void RamaComprobantesRetencion::ConsultaPagosRetenciones(qint64 idPagoCuenta, ConsultaListadoReporte& q) {
  q << QStringLiteral(
      "SELECT R.CorrelativoString cpoNumeroComprobante, R.CodigoParaXML cpoXML, R.Base cpoMontoBase, R.Porcentaje "
      "cpoAlicuota, R.Sustraendo cpoSustraendo, R.MontoRetencion cpoRetenido FROM PagosCuentaRetenciones R");
  q.Condicion(QStringLiteral("R.idPagoCuenta = ?"), {idPagoCuenta});
  q << QStringLiteral(" ORDER BY R.idPagoRetencion");
}

bool RamaComprobantesRetencion::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  const int n = llamada.Numero();
  // Leaves before the payment id is read, because the IVA voucher is identified by its number and
  // would fail that check without an idPagoCuenta.
  if (n == kRetencionIVA) return PrepararIVA(llamada, *s);

  qint64 id = 0;
  if (!llamada.Id(kIdPago, id)) return false;
  ConsultaListadoReporte q;
  if (n == kRetencionISLR) {
    // Without an application object the header texts are empty and the voucher is still listed.
    const IAplicacion* app = llamada.Reportes().Aplicacion();
    ConsultaRetencionISLR(*s, id, app ? app->Compania_Nombre() : QString(),
                          app ? app->Compania_Direccion() : QString(), app ? app->Compania_RIF() : QString(), q);
  } else {
    // Takes any number that is not one of the two vouchers, so a further report registered on this
    // branch would land here unless it gets its own test above.
    ConsultaPagosRetenciones(id, q);
  }
  q.Entregar(c);
  return true;
}

namespace {
// Entries 2 (119), 6 (99) and 28 (105) of builder II, one branch.
const std::shared_ptr<RamaComprobantesRetencion> g_rama = std::make_shared<RamaComprobantesRetencion>();
// The three entries share one object, and Preparar tells them apart by the call's number. g_rama
// must stay defined above them: objects in one source file are initialised in order of definition,
// and an earlier entry would receive a null pointer.
const RegistroRamaReporte2 g_registro119({RamaComprobantesRetencion::kPagosRetenciones}, g_rama);
const RegistroRamaReporte2 g_registro99({RamaComprobantesRetencion::kRetencionIVA}, g_rama);
const RegistroRamaReporte2 g_registro105({RamaComprobantesRetencion::kRetencionISLR}, g_rama);
}  // namespace
