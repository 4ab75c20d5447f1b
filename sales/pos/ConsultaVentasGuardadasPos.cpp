/*
 * Builds the statement behind the list of stored sales, and the captions and prompt that go with
 * its searches. Sql puts the text together in order: columns, joins, the fixed conditions, the
 * condition of the chosen kind and the ordering. Whether delivery notes stand in for invoices
 * depends on the country, and the same question is asked for the statement and for the wording, so
 * what the user reads matches what the search finds.
 */
#include "pos/ConsultaVentasGuardadasPos.h"

#include "clsSQLSyntaxEngine.h"
#include "companias/DocumentosLibroFiscal.h"
#include "companias/FormatoNumeroDocumento.h"
#include "companias/TextosPais.h"
#include "nucleo/Core.h"

namespace {
// A column caption from the string table, as " AS <name>".
QString Titulo(const clsSQLSyntaxEngine& s, int cadena) {
  // Starts with a blank so that it can be appended straight to a column expression.
  return QStringLiteral(" AS ") + s.nC(Core::CargarTextoRecurso(cadena));
}
}  // namespace

QString ConsultaVentasGuardadasPos::Sql(const clsSQLSyntaxEngine& s, qint32 tipo, const QString& compania,
                                        bool servidorVWeb, qint32 numero, const QString& pais) {
  // Kinds are checked before anything is built: -1 becomes the full list, while a value such as 2
  // gives an empty statement.
  if (tipo == -1) tipo = kTodas;
  if (tipo != kTodas && tipo != kSinDocumento && tipo != kPorFactura && tipo != kPorNotaCredito) return {};
  // Governs each piece that names the alias N, in the columns and in the join. They must stay
  // under the same flag, or the statement would refer to a table it does not join.
  const bool notas = DocumentosLibroFiscal::NotaEnLugarDeFactura(pais);
  QString documento = FormatoNumeroDocumento::SQL(s, QStringLiteral("D.PrefijoNumero"), QStringLiteral("D.Numero"), pais);
  // The note's number where the sale has no invoice or credit note: only
  // then is the note the paper its customer holds.
  if (notas)
    documento = QStringLiteral("COALESCE(") + documento + s.Sep() +
                FormatoNumeroDocumento::SQL(s, QStringLiteral("N.PrefijoNumero"), QStringLiteral("N.Numero"), pais) +
                u')';
  // The kind beside the number: a sale's note and a return's credit note
  // may carry the same number.
  const QString tipoDocumento = notas ? QStringLiteral("COALESCE(D.Tipo, N.Tipo)") : QStringLiteral("D.Tipo");
  // Turns the document type into a word: 0 is the invoice, 6 the credit note and 1 the delivery
  // note in the country's own term. A sale without a document matches none of them and shows null.
  const QString clase = QStringLiteral("CASE ") + tipoDocumento + QStringLiteral(" WHEN ") +
                        QString::number(kTipoFactura) + QStringLiteral(" THEN ") + s.Strg(QStringLiteral("Factura")) +
                        QStringLiteral(" WHEN ") + QString::number(kTipoNotaCredito) + QStringLiteral(" THEN ") +
                        s.Strg(QStringLiteral("Nota de Crédito")) + QStringLiteral(" WHEN ") +
                        QString::number(kTipoNotaEntrega) + QStringLiteral(" THEN ") +
                        s.Strg(TextosPais::TituloNotaEntrega(pais)) + QStringLiteral(" ELSE ") + s.StrgNulo() +
                        QStringLiteral(" END AS ") + s.nC(QStringLiteral("Tipo"));
  // The bare id comes first as the key, followed by the padded one for reading. Discounts of 15
  // and 5 on a sub-total of 200 show as 10 percent, and the test on the sub-total avoids a
  // division by zero. The document types are limited inside the LEFT JOIN and not in the WHERE, so
  // that a sale without an invoice or credit note keeps its row with D empty.
  QString sql = QStringLiteral("SELECT V.idVenta, ") + s.FormatoNumero_Ceros(QStringLiteral("V.idVenta"), s.nC(Core::CargarTextoRecurso(61410))) +
                s.Sep() + clase + s.Sep() + documento + Titulo(s, 61411) + s.Sep() + QStringLiteral("C.Descripcion") +
                Titulo(s, 61412) + s.Sep() +
                s.FormatoFecha(QStringLiteral("V.FechaCreacion"), Titulo(s, 61413)) + s.Sep() +
                QStringLiteral("V.idUsuario") + Titulo(s, 61414) + s.Sep() + QStringLiteral("V.GranTotal") +
                Titulo(s, 61415) + s.Sep() +
                s.sIIF(QStringLiteral("V.SubTotal <> 0"),
                       QStringLiteral("(((V.Descuentos + V.OtroDescuento) * 100) / V.SubTotal)"), QStringLiteral("0"),
                       Titulo(s, 61416)) +
                s.Sep() + QStringLiteral("V.Notas") + Titulo(s, 61417) + s.Sep() + QStringLiteral("V.AnuladoPor") +
                Titulo(s, 61418) +
                QStringLiteral(" FROM Ventas AS V INNER JOIN Clientes AS C ON C.idCliente = V.idCliente LEFT JOIN "
                               "Documentos AS D ON V.idVenta = D.idVenta AND (D.Tipo = ") +
                QString::number(kTipoFactura) + QStringLiteral(" OR D.Tipo = ") + QString::number(kTipoNotaCredito) +
                u')';
  // The sale's first note (a later one is a reprint or a second issue of
  // it), one row a sale.
  if (notas)
    sql += QStringLiteral(" LEFT JOIN Documentos AS N ON D.idVenta IS NULL AND N.idVenta = V.idVenta AND N.Tipo = ") +
           QString::number(kTipoNotaEntrega) +
           QStringLiteral(" AND N.idFactura = (SELECT MIN(NP.idFactura) FROM Documentos AS NP WHERE NP.idVenta = "
                          "V.idVenta AND NP.Tipo = ") +
           QString::number(kTipoNotaEntrega) + u')';
  // These conditions hold for each kind of search. What follows only adds more with AND, so no
  // search reaches another company's sales.
  sql += QStringLiteral(" WHERE V.idCompania = ") + s.Strg(compania, false) +
         QStringLiteral(" AND V.VentaRealizada = ") + s.sTrue() + QStringLiteral(" AND V.PuntoDeVenta = ") +
         s.sTrue() + QStringLiteral(" AND V.EsNota <> ") + s.sTrue();
  // The test is on D, so a sale that has only a delivery note still counts as one without a
  // document. In the last branch, the outer parentheses keep the OR between invoice and note from
  // escaping the company filter. That branch looks at all the sale's notes through EXISTS, while N
  // carries just the first one, and only where D is empty.
  if (tipo == kSinDocumento) {
    sql += QStringLiteral(" AND D.Tipo IS NULL");
  } else if (tipo == kPorNotaCredito || (tipo == kPorFactura && !notas)) {
    // Credit note 123 adds D.Tipo = 6 and D.Numero = 123. Invoices take this path too where notes
    // do not replace them. The condition on D drops the rows that the LEFT JOIN had left empty.
    sql += QStringLiteral(" AND D.Tipo = ") +
           QString::number(tipo == kPorFactura ? kTipoFactura : kTipoNotaCredito) +
           QStringLiteral(" AND D.Numero = ") + QString::number(numero);
  } else if (tipo == kPorFactura) {
    // The invoice of that number, or a note of it that still stands for
    // the sale's invoice: an annulled sale owes nothing and a return is
    // no sale.
    sql += QStringLiteral(" AND ((D.Tipo = ") + QString::number(kTipoFactura) + QStringLiteral(" AND D.Numero = ") +
           QString::number(numero) + QStringLiteral(") OR (V.Anulado <> ") + s.sTrue() +
           QStringLiteral(" AND V.GranTotal >= 0 AND EXISTS (SELECT 1 FROM Documentos AS NB WHERE NB.idVenta = "
                          "V.idVenta AND NB.Tipo = ") +
           QString::number(kTipoNotaEntrega) + QStringLiteral(" AND NB.Numero = ") + QString::number(numero) +
           QStringLiteral(")))");
  }
  // The id stands in for the date when sorting newest first, except on the web exchange server,
  // which sorts by the creation date itself.
  sql += servidorVWeb ? QStringLiteral(" ORDER BY V.FechaCreacion DESC") : QStringLiteral(" ORDER BY V.idVenta DESC");
  return sql;
}

QString ConsultaVentasGuardadasPos::PromptNumero(qint32 tipo, const QString& pais) {
  if (tipo != kPorFactura && tipo != kPorNotaCredito) return {};
  // The prompt is three strings joined: an opening, the document's name and an ending. Only the
  // invoice search adds the note's name, in capitals; a credit note search reads the same in each
  // country.
  QString documento = Core::CargarTextoRecurso(tipo == kPorFactura ? 61406 : 61407);
  if (tipo == kPorFactura && DocumentosLibroFiscal::NotaEnLugarDeFactura(pais))
    documento += QStringLiteral(" O ") + TextosPais::TituloNotaEntrega(pais).toUpper();
  return Core::CargarTextoRecurso(61405) + documento + Core::CargarTextoRecurso(61408);
}

QString ConsultaVentasGuardadasPos::TituloPorFactura(const QString& pais) {
  // In a Qt menu the ampersand makes the F the entry's shortcut letter. The note's name is added
  // after it, so the letter is the same in both forms.
  QString t = QStringLiteral("Por Número de &Factura");
  if (DocumentosLibroFiscal::NotaEnLugarDeFactura(pais)) t += QStringLiteral(" o ") + TextosPais::TituloNotaEntrega(pais);
  return t;
}

QString ConsultaVentasGuardadasPos::DocumentoDeLaTecla(const QString& pais) {
  // Worded to follow a "de" in the window's sentence, which is why the second part brings its own
  // "de la" and the note's title is put in lower case.
  QString t = QStringLiteral("la factura");
  if (DocumentosLibroFiscal::NotaEnLugarDeFactura(pais))
    t += QStringLiteral(" o de la ") + TextosPais::TituloNotaEntrega(pais).toLower();
  return t;
}
