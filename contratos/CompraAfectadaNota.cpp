#include "CompraAfectadaNota.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// The purchases of alias `a` that a note of alias `c` affects: fiscal
// documents of the note's company and supplier, numbered as the note's
// affected document, and not notes themselves.
QString afectadas(const clsSQLSyntaxEngine& s, const QString& a, const QString& c) {
  return QStringLiteral("SELECT 1 FROM Compras ") + a + QStringLiteral(" WHERE ") + a + QStringLiteral(".idCompania = ") +
         c + QStringLiteral(".idCompania AND ") + a + QStringLiteral(".idProveedor = ") + c +
         QStringLiteral(".idProveedor AND ") + a + QStringLiteral(".Documento = ") + c +
         QStringLiteral(".DocumentoAfectado AND ") + a + QStringLiteral(".Fiscal = ") + s.sTrue() +
         QStringLiteral(" AND ") + a + QStringLiteral(".TipoDocumento <> 5 AND ") + a +
         QStringLiteral(".TipoDocumento <> 6 AND ") + a + QStringLiteral(".idCompra <> ") + c +
         QStringLiteral(".idCompra");
}

}  // namespace

bool CompraAfectadaNota::EsNota(qint32 tipoDocumento) { return tipoDocumento == 5 || tipoDocumento == 6; }

std::optional<bool> CompraAfectadaNota::CreditoDeducible(clsDB& db, const QString& idCompania,
                                                        const QString& idProveedor, const QString& documentoAfectado,
                                                        bool* error) {
  if (error) *error = false;
  const QString documento = documentoAfectado.trimmed();
  if (documento.isEmpty() || idProveedor.trimmed().isEmpty()) return std::nullopt;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT CreditoFiscal, CreditoFiscalDeducible FROM Compras WHERE idCompania = ? "
                                      "AND idProveedor = ? AND Documento = ? AND Fiscal = ") +
                           s.sTrue() + QStringLiteral(" AND TipoDocumento <> 5 AND TipoDocumento <> 6"),
                       {idCompania, idProveedor.trimmed(), documento}, {.avisarError = false})) {
    if (error) *error = true;
    return std::nullopt;
  }
  std::optional<bool> r;
  for (; !rs.Eof(); rs.MoveNext()) {
    const bool deducible = rs.Entero(QStringLiteral("CreditoFiscal")) != 0 &&
                           rs.Entero(QStringLiteral("CreditoFiscalDeducible")) != 0;
    r = r.value_or(false) || deducible;
  }
  return r;
}

QString CompraAfectadaNota::CondicionDeducible(const clsSQLSyntaxEngine& s, const QString& c) {
  const QString t = s.sTrue();
  const QString nota = QStringLiteral("(") + c + QStringLiteral(".TipoDocumento = 5 OR ") + c +
                       QStringLiteral(".TipoDocumento = 6)");
  const QString a = QStringLiteral("CAN");
  const QString hay = QStringLiteral("EXISTS (") + afectadas(s, a, c) + u')';
  const QString deducible = QStringLiteral("EXISTS (") + afectadas(s, a, c) + QStringLiteral(" AND ") + a +
                            QStringLiteral(".CreditoFiscal = ") + t + QStringLiteral(" AND ") + a +
                            QStringLiteral(".CreditoFiscalDeducible = ") + t + u')';
  return QStringLiteral("((") + nota + QStringLiteral(" AND ") + deducible + QStringLiteral(") OR (") + c +
         QStringLiteral(".CreditoFiscalDeducible = ") + t + QStringLiteral(" AND NOT (") + nota +
         QStringLiteral(" AND ") + hay + QStringLiteral(")))");
}
