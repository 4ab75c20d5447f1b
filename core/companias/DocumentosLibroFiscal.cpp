#include "companias/DocumentosLibroFiscal.h"

#include "clsSQLSyntaxEngine.h"
#include "companias/TextosPais.h"

bool DocumentosLibroFiscal::NotaEnLugarDeFactura(const QString& pais) {
  const QString p = pais.trimmed().isEmpty() ? TextosPais::PaisCompania() : pais;
  return p.trimmed().compare(QLatin1String("MX"), Qt::CaseInsensitive) == 0;
}

QString DocumentosLibroFiscal::Tipo(const clsSQLSyntaxEngine& s, const QString& d, const QString& pais) {
  const QString tipo = d + QStringLiteral(".Tipo");
  if (!NotaEnLugarDeFactura(pais)) return tipo;
  // A later note of the same sale (a reprint, a second issue) is not a
  // second sale; an invoice issued for it afterwards takes its place.
  const QString sinFiscal = QStringLiteral("NOT EXISTS (SELECT 1 FROM Documentos DLF WHERE DLF.idVenta = ") + d +
                            QStringLiteral(".idVenta AND (DLF.Tipo IN (0, 5, 6) OR (DLF.Tipo = 1 AND DLF.idFactura < ") +
                            d + QStringLiteral(".idFactura)))");
  // The sale's sign tells a sale's note from a return's; an annulled sale
  // owes nothing and its note stays a note.
  const QString comoFiscal =
      QStringLiteral("(SELECT CASE WHEN VLF.GranTotal < 0 THEN 6 ELSE 0 END FROM Ventas VLF WHERE VLF.idVenta = ") + d +
      QStringLiteral(".idVenta AND VLF.Anulado = ") + s.sFalse() + u')';
  return QStringLiteral("(CASE WHEN ") + tipo + QStringLiteral(" = 1 AND ") + sinFiscal + QStringLiteral(" THEN COALESCE(") +
         comoFiscal + QStringLiteral(", 1) ELSE ") + tipo + QStringLiteral(" END)");
}
