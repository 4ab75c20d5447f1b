/*
 * Writes the SELECT of one review mode as text, without running it. Sql first prepares the
 * fragments that several modes share, then one switch arranges them as columns, joins, the filter
 * of ControlAperturaVenta, the mode's own conditions and the order. The restriction to documents
 * by totals comes from the control passed in, so that control has to be built for
 * Ventana::DocumentoPorTotales.
 */
#include "backoffice/ConsultasDocumentosPorTotales.h"

#include "backoffice/ControlAperturaVenta.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "nucleo/Core.h"

namespace {

// Takes a resource number, while the overload below takes the text itself; both return the alias
// with its leading space, ready to follow an expression.
QString titulo(const clsSQLSyntaxEngine& s, int cadena) {
  return QStringLiteral(" AS ") + s.nC(Core::CargarTextoRecurso(cadena));
}
QString titulo(const clsSQLSyntaxEngine& s, const QString& texto) { return QStringLiteral(" AS ") + s.nC(texto); }
QString numeroDocumento(const clsSQLSyntaxEngine& s, const QString& alias) {
  return FormatoNumeroDocumento::SQL(s, alias + QStringLiteral(".PrefijoNumero"), alias + QStringLiteral(".Numero"));
}

}  // namespace

QString ConsultasDocumentosPorTotales::Sql(const clsSQLSyntaxEngine& s, const ControlAperturaVenta& control,
                                           qint32 modo, const QString& cliente, qint32 numero) {
  const QString codigo = s.FormatoNumero_Ceros(QStringLiteral("V.idVenta"), s.nC(Core::CargarTextoRecurso(35174)));
  const QString fecha = s.FormatoFecha(QStringLiteral("V.FechaCreacion"), titulo(s, 35062));
  // Has no separator at either end, so each case puts s.Sep() around it as its column list needs.
  const QString comunes = QStringLiteral("C.Descripcion") + titulo(s, 35114) + s.Sep() + fecha + s.Sep() +
                          QStringLiteral("V.idUsuario") + titulo(s, 35115) + s.Sep() + QStringLiteral("V.GranTotal") +
                          titulo(s, 35157);
  // Begins with " WHERE ": joins go before it, further conditions after it with " AND ".
  const QString filtro = control.FiltroLista(s, QStringLiteral("V"));
  const QString orden = QStringLiteral(" ORDER BY V.idVenta DESC");
  switch (modo) {
    case kTodos:
    case kPorCliente: {
      QString sql = QStringLiteral("SELECT V.idVenta, ") + codigo + s.Sep() +
                    s.sIIF(QStringLiteral("V.Anulado = ") + s.sTrue(), s.Strg(QStringLiteral("Si")), s.StrgNulo(),
                           titulo(s, QStringLiteral("Anul"))) +
                    s.Sep() + comunes + s.Sep() + QStringLiteral("V.Categoria") + titulo(s, 37041) + s.Sep() +
                    QStringLiteral("V.DocumentoCompra") + titulo(s, 35676) + s.Sep() +
                    QStringLiteral("V.ComprobanteRetencion") + titulo(s, QStringLiteral("Comprobante Retención")) +
                    QStringLiteral(" FROM Ventas V LEFT JOIN Clientes C ON C.idCliente = V.idCliente") + filtro +
                    QStringLiteral(" AND V.VentaRealizada = ") + s.sTrue();
      // With an empty customer the statement is the same as that of kTodos.
      if (modo == kPorCliente && !cliente.isEmpty())
        sql += QStringLiteral(" AND V.idCliente = ") + s.Strg(cliente, false);
      return sql + orden;
    }
    case kFacturas:
    case kNotasCredito: {
      const bool notas = modo == kNotasCredito;
      QString sql = QStringLiteral("SELECT V.idVenta, ") + codigo + s.Sep() + numeroDocumento(s, QStringLiteral("D")) +
                    titulo(s, 35168) + s.Sep();
      // Reads alias F, which exists only through the join added under the same condition below;
      // the two tests must change together.
      if (notas) sql += numeroDocumento(s, QStringLiteral("F")) + titulo(s, QStringLiteral("Factura")) + s.Sep();
      sql += s.CampoSiNo(QStringLiteral("V.Anulado"), titulo(s, QStringLiteral("Anul"))) + s.Sep() + comunes + s.Sep() +
             QStringLiteral("V.Categoria") + titulo(s, 37041) +
             QStringLiteral(" FROM Ventas V INNER JOIN Clientes C ON C.idCliente = V.idCliente INNER JOIN Documentos D "
                            "ON V.idVenta = D.idVenta");
      // The invoice shown is that of the sale the note affects, not one of the note's own: a note
      // stored as sale 310 with idVentaAfectada 298 shows the invoice of 298. The left join, with
      // the type tested in its ON clause, keeps a note whose affected sale has no invoice.
      if (notas) sql += QStringLiteral(" LEFT JOIN Documentos F ON F.idVenta = V.idVentaAfectada AND F.Tipo = 0");
      return sql + filtro + QStringLiteral(" AND D.Tipo = ") + QString::number(notas ? 6 : 0) + orden;
    }
    // Only the number is compared, not the prefix, so invoices numbered 512 under different
    // prefixes are all found.
    case kPorNumero:
      // Sales whose customer row is missing are still found.
      return QStringLiteral("SELECT V.idVenta, ") + codigo + s.Sep() + comunes +
             QStringLiteral(" FROM Ventas V LEFT JOIN Clientes C ON C.idCliente = V.idCliente INNER JOIN Documentos D "
                            "ON D.idVenta = V.idVenta") +
             filtro + QStringLiteral(" AND D.Tipo = 0 AND D.Numero = ") + QString::number(numero) + orden;
    // Mode numbers without a case, such as 1 or 4, end here.
    default:
      return {};
  }
}
