#include "RamaSubreportesPago.h"

#include "ConsultaListadoReporte.h"
#include "LlamadaReporte1.h"
#include "RegistroRamaReporte1.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {
const QString kIdPago = QStringLiteral("idPagoCuenta");

// A text column that may be NULL, as an empty text, so that one missing
// piece does not blank a whole document number.
QString Texto(const clsSQLSyntaxEngine& s, const QString& columna) {
  return QStringLiteral("COALESCE(") + columna + QStringLiteral(", ") + s.StrgNulo() + QLatin1Char(')');
}
}  // namespace

DeclaracionParametros RamaSubreportesPago::Declaracion(const QString&) const {
  return DeclaracionParametros().Toma(kIdPago, ParametrosReporte::Tipo::Entero);
}

bool RamaSubreportesPago::Consulta(const clsSQLSyntaxEngine& s, int numero, qint64 idPagoCuenta,
                                   ConsultaListadoReporte& q) {
  switch (numero) {
    case kCuentasAfectadas:
      // The document's number: its kind's abbreviation, a blank and its
      // number as the documents spell it; NULL without a document.
      q << QStringLiteral(
               "SELECT PD.idMovimientoCuenta AS cpoCODIGO, C.Vencimiento AS cpoFECHA, C.Documentos AS "
               "cpoDOCUMENTOS, C.Concepto AS cpoCONCEPTO, PD.Saldo AS cpoSALDO, PD.MontoAPagar AS cpoAPAGAR, "
               "(PD.Saldo - PD.MontoAPagar) AS cpoRESTA, (PD.Retencion + PD.RetencionImpuesto) AS "
               "cpoRETENCIONES, ") +
               s.Concat({Texto(s, QStringLiteral("T.Abreviatura")), s.Strg(QStringLiteral(" "), false),
                         FormatoNumeroDocumento::SQL(s, QStringLiteral("D.PrefijoNumero"), QStringLiteral("D.Numero"))}) +
               QStringLiteral(
                   " AS cpoDOCUMENTO FROM PagosCuenta_Detalle PD LEFT JOIN MovimientoCuenta C ON "
                   "C.idMovimientoCuenta = PD.idMovimientoCuenta LEFT JOIN Documentos D ON D.idFactura = C.Doc1 "
                   "LEFT JOIN TiposDocumentosFiscales T ON T.Codigo = D.Tipo");
      q.Condicion(QStringLiteral("PD.idPagoCuenta = ?"), {idPagoCuenta});
      q << QStringLiteral(" ORDER BY PD.idMovimientoCuenta, PD.idPagosCuenta_Detalle");
      return true;
    case kPagosCaja:
      // The cash movements of a payment on account carry the payment's id
      // in idCuenta; the register is where the money went in or out.
      q << QStringLiteral(
          "SELECT M.idMovimiento AS cpoCODIGO, M.idCaja AS cpoPUNTOCB, M.Fecha AS cpoFECHA, P.Descripcion AS "
          "cpoFORMADEPAGO, M.Documento AS cpoNUMERO, M.Monto AS cpoMONTO FROM MovimientoCaja M LEFT JOIN "
          "FormasDePago P ON P.idFormaDePago = M.idFormaDePago");
      q.Condicion(QStringLiteral("M.Anulado = ") + s.sFalse());
      q.Condicion(QStringLiteral("M.idCuenta = ?"), {idPagoCuenta});
      q << QStringLiteral(" ORDER BY M.idMovimiento");
      return true;
    case kAdelantosUsados:
      // The payments generated to consume advances or credits for this one.
      q << QStringLiteral(
          "SELECT PD.idMovimientoCuenta AS cpoCODIGO, C.Concepto AS cpoCONCEPTO, C.Monto AS cpoTOTALMOV, "
          "PD.Saldo AS cpoSALDO, PD.MontoAPagar AS cpoESTEPAGO, (PD.Saldo - PD.MontoAPagar) AS cpoRESTA FROM "
          "PagosCuenta_Detalle PD INNER JOIN PagosCuenta P ON P.idPagoCuenta = PD.idPagoCuenta LEFT JOIN "
          "MovimientoCuenta C ON C.idMovimientoCuenta = PD.idMovimientoCuenta");
      q.Condicion(QStringLiteral("P.RebajaCredito = ") + s.sTrue());
      q.Condicion(QStringLiteral("P.RebajaCreditoidPagoCuenta = ?"), {idPagoCuenta});
      q << QStringLiteral(" ORDER BY PD.idMovimientoCuenta, PD.idPagosCuenta_Detalle");
      return true;
    default:
      return false;
  }
}

bool RamaSubreportesPago::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  qint64 id = 0;
  if (!llamada.Id(kIdPago, id)) return false;
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  ConsultaListadoReporte q;
  if (!Consulta(*s, llamada.Numero(), id, q)) return false;
  q.Entregar(c);
  return true;
}

namespace {
// Builder I picks it by its tests' keys: one test each.
const std::shared_ptr<RamaSubreportesPago> g_rama = std::make_shared<RamaSubreportesPago>();
const RegistroRamaReporte1 g_registro71({RamaSubreportesPago::kCuentasAfectadas}, g_rama);
const RegistroRamaReporte1 g_registro72({RamaSubreportesPago::kPagosCaja}, g_rama);
const RegistroRamaReporte1 g_registro77({RamaSubreportesPago::kAdelantosUsados}, g_rama);
}  // namespace
