/*
 * Writes the select items of the fiscal amounts as SQL text, with the guards for annulled
 * documents built into each one. CamposImpuestosFiscales lists the columns and passes each to
 * CampoMontoFiscal, which wraps the expression in the two conditions and, on request, in SUM and
 * the split by customer type. Each item ends with a comma, so the query must add another one after
 * them.
 */
#include "CamposMontosFiscales.h"

#include "clsSQLSyntaxEngine.h"

namespace {

const QString kSalto = QStringLiteral("\r\n");
const QString kNulo = QStringLiteral("NULL");

// " (" the trimmed text ") ".
QString EntreParentesis(const QString& x) { return QStringLiteral(" (") + x.trimmed() + QStringLiteral(") "); }

QString Sumado(const QString& x, bool conSuma) { return conSuma ? QStringLiteral("SUM(") + x + u')' : x; }

}  // namespace

QString CamposMontosFiscales::AnuladoSinImpresora(const clsSQLSyntaxEngine& s) {
  return QStringLiteral("(V.Anulado = ") + s.sTrue() +
         QStringLiteral(" AND D.SerialImpresoraFiscal IS NULL AND D.Tipo = 0)");
}

QString CamposMontosFiscales::NotaCreditoAnulada(const clsSQLSyntaxEngine& s) {
  return QStringLiteral("(V.Anulado = ") + s.sTrue() + QStringLiteral(" AND D.Tipo = 6)");
}

QString CamposMontosFiscales::CampoMontoFiscal(const clsSQLSyntaxEngine& s, const QString& alias,
                                               const QString& expresion, bool desglosarContribuyente, bool sinSigno,
                                               bool conSuma) {
  const QString e = EntreParentesis(expresion);
  // The expression is already enclosed in e, so the minus covers the whole sum: "VI.Impuesto +
  // VI.RedImpuesto" becomes "(- (VI.Impuesto + VI.RedImpuesto))". Without the inner parentheses
  // only the first term would change sign.
  const QString n = EntreParentesis(u'-' + e);
  const QString anulado = AnuladoSinImpresora(s);
  // The two guards exclude each other, since one asks for D.Tipo 0 and the other for 6. A
  // suppressed amount is NULL rather than 0, and SUM skips it.
  const QString v = sinSigno ? s.sIIF(anulado, kNulo, e)
                             : s.sIIF(anulado, kNulo, EntreParentesis(s.sIIF(NotaCreditoAnulada(s), n, e)));
  QString r = kSalto + Sumado(v, conSuma) + u' ' + alias + QStringLiteral(", ") + kSalto;
  if (desglosarContribuyente) {
    // Summed, the other kind adds 0; unsummed, its row has no amount here.
    const QString otro = conSuma ? QStringLiteral("0") : kNulo;
    // The split starts from v, not from the bare expression, so both halves inherit the
    // suppression and the sign. SUM goes on last, around the whole choice.
    const QString vc = s.sIIF(QStringLiteral("C.TipoCliente=1"), EntreParentesis(v), otro);
    const QString vn = s.sIIF(QStringLiteral("C.TipoCliente<>1"), EntreParentesis(v), otro);
    r += Sumado(vc, conSuma) + u' ' + alias + QStringLiteral("cn, ") + kSalto;
    r += Sumado(vn, conSuma) + u' ' + alias + QStringLiteral("nc, ") + kSalto;
  }
  return r;
}

QString CamposMontosFiscales::CamposImpuestosFiscales(const clsSQLSyntaxEngine& s, bool conSuma, bool ventasSinFilas) {
  // The row's amount, or, for a sale without tax rows (every column of the
  // joined row NULL, none of them nullable in a stored row), the sale's own.
  const auto fila = [ventasSinFilas](const char* deFila, const char* deVenta) {
    const QString e = QLatin1String(deFila);
    // A sum with a NULL term is NULL, so COALESCE turns to the sale's figure for the whole
    // expression at once. A sale without tax rows, with Neto 100 and Impuestos 0, gives base 0,
    // tax 0, withheld 0, total 100 and exempt 100.
    return ventasSinFilas ? QStringLiteral("COALESCE(") + e + QStringLiteral(", ") + QLatin1String(deVenta) + u')'
                          : e;
  };
  return CampoMontoFiscal(s, QStringLiteral("cpoBASEIMPONIBLE"), fila("VI.BaseImponible + VI.RedBI", "0"), true,
                          false, conSuma) +
         CampoMontoFiscal(s, QStringLiteral("cpoIMPUESTO"), fila("VI.Impuesto + VI.RedImpuesto", "V.Impuestos"), true,
                          false, conSuma) +
         CampoMontoFiscal(s, QStringLiteral("cpoMONTORETENCION"), fila("VI.MontoRetencion", "0"), false, false,
                          conSuma) +
         CampoMontoFiscal(s, QStringLiteral("cpoGRANTOTAL"),
                          fila("VI.BaseImponible + VI.Impuesto +  VI.Exento + VI.RedBI + VI.RedImpuesto + "
                               "VI.RedExento",
                               "V.Neto + V.Impuestos"),
                          false, false, conSuma) +
         CampoMontoFiscal(s, QStringLiteral("cpoEXENTO"), fila("VI.Exento+VI.RedExento", "V.Neto"), false, false,
                          conSuma);
}
