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
  const QString n = EntreParentesis(u'-' + e);
  const QString anulado = AnuladoSinImpresora(s);
  const QString v = sinSigno ? s.sIIF(anulado, kNulo, e)
                             : s.sIIF(anulado, kNulo, EntreParentesis(s.sIIF(NotaCreditoAnulada(s), n, e)));
  QString r = kSalto + Sumado(v, conSuma) + u' ' + alias + QStringLiteral(", ") + kSalto;
  if (desglosarContribuyente) {
    // Summed, the other kind adds 0; unsummed, its row has no amount here.
    const QString otro = conSuma ? QStringLiteral("0") : kNulo;
    const QString vc = s.sIIF(QStringLiteral("C.TipoCliente=1"), EntreParentesis(v), otro);
    const QString vn = s.sIIF(QStringLiteral("C.TipoCliente<>1"), EntreParentesis(v), otro);
    r += Sumado(vc, conSuma) + u' ' + alias + QStringLiteral("cn, ") + kSalto;
    r += Sumado(vn, conSuma) + u' ' + alias + QStringLiteral("nc, ") + kSalto;
  }
  return r;
}

QString CamposMontosFiscales::CamposImpuestosFiscales(const clsSQLSyntaxEngine& s, bool conSuma) {
  return CampoMontoFiscal(s, QStringLiteral("cpoBASEIMPONIBLE"), QStringLiteral("VI.BaseImponible + VI.RedBI"), true,
                          false, conSuma) +
         CampoMontoFiscal(s, QStringLiteral("cpoIMPUESTO"), QStringLiteral("VI.Impuesto + VI.RedImpuesto"), true,
                          false, conSuma) +
         CampoMontoFiscal(s, QStringLiteral("cpoMONTORETENCION"), QStringLiteral("VI.MontoRetencion"), false, false,
                          conSuma) +
         CampoMontoFiscal(s, QStringLiteral("cpoGRANTOTAL"),
                          QStringLiteral("VI.BaseImponible + VI.Impuesto +  VI.Exento + VI.RedBI + VI.RedImpuesto + "
                                         "VI.RedExento"),
                          false, false, conSuma) +
         CampoMontoFiscal(s, QStringLiteral("cpoEXENTO"), QStringLiteral("VI.Exento+VI.RedExento"), false, false,
                          conSuma);
}
