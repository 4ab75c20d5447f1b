/*
 * Puts together the text of one SELECT for a search mode and runs nothing itself. ClaseDe sorts
 * the mode into a family; Sql and AnchosColumnas branch on that family, and TipoDocumentoDe gives
 * the Documentos.Tipo that the two document families compare with. Sql joins plain fragments, so
 * their order is fixed: columns, FROM with its joins, the WHERE that
 * ControlAperturaVenta::FiltroLista returns, conditions that start with " AND ", then Orden. The
 * fragments rely on shared aliases: V for the sale, C for the customer, D and F for documents, L
 * for the upload lot.
 */
#include "backoffice/ConsultasAperturaVenta.h"

#include "backoffice/ControlAperturaVenta.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "nucleo/Core.h"

namespace {
// The leading space lets the result be appended straight to a column expression.
QString Como(const clsSQLSyntaxEngine& s, const QString& titulo) { return QStringLiteral(" AS ") + s.nC(titulo); }
QString Titulo(const clsSQLSyntaxEngine& s, int cadena) { return Como(s, Core::CargarTextoRecurso(cadena)); }

// A document of the sale as every list spells it.
QString DocumentoComoTexto(const clsSQLSyntaxEngine& s, const QString& alias) {
  return FormatoNumeroDocumento::SQL(s, alias + QStringLiteral(".PrefijoNumero"), alias + QStringLiteral(".Numero"));
}

// The sale's invoice as one value: a sale invoiced twice (a reissue) shows
// its latest and stays one row of the list. The general list takes the
// number alone through MAX, which needs no sort a row.
QString FacturaDeLaVenta(const clsSQLSyntaxEngine& s, const QString& valor) {
  // `valor` is an expression over alias F, and the subquery refers to V.idVenta, so it works only
  // inside a statement whose sale table is aliased V. With invoices 120 and 135 on one sale, the
  // descending order keeps 135; a sale without an invoice gives NULL and keeps its row.
  return QStringLiteral("(") +
         s.LimitarRegistrosSQL(1, QStringLiteral("SELECT ") + valor +
                                      QStringLiteral(" FROM Documentos F WHERE F.idVenta = V.idVenta AND F.Tipo = 0 "
                                                     "ORDER BY F.Numero DESC")) +
         QStringLiteral(")");
}

// Appended last, after every condition; the leading space separates it from the text before.
QString Orden(bool servidorVWeb) {
  return servidorVWeb ? QStringLiteral(" ORDER BY V.FechaCreacion DESC") : QStringLiteral(" ORDER BY V.idVenta DESC");
}
}  // namespace

// A number with no case, such as 2 or 6, is Ninguna and gets no statement. A new listing mode has
// to be added here first, because Sql chooses its branch from the family and not from the mode.
ConsultasAperturaVenta::Clase ConsultasAperturaVenta::ClaseDe(qint32 modo) {
  switch (modo) {
    case kDirecto:
      return Clase::Directo;
    case kEnEspera:
    case kPorValidar:
    case kRealizadas:
    case kSinFactura:
    case kAnuladas:
    case kDevoluciones:
    case kPorCliente:
    case kPorOrdenCompra:
      return Clase::General;
    case kCodigoBarras:
      return Clase::CodigoBarras;
    case kFacturas:
    case kNotasCredito:
    case kNotasEntrega:
    case kPresupuestos:
    case kPedidos:
      return Clase::PorTipo;
    case kNumeroPresupuesto:
    case kNumeroPedido:
    case kNumeroFactura:
    case kNumeroNotaEntrega:
    case kNumeroNotaCredito:
      return Clase::PorNumero;
    default:
      return Clase::Ninguna;
  }
}

// The list and the search by number of one kind share a value: modes 10 and 22 both give 0. Every
// mode that ClaseDe puts in PorTipo or PorNumero needs a case here, otherwise its statement would
// compare D.Tipo with -1.
qint32 ConsultasAperturaVenta::TipoDocumentoDe(qint32 modo) {
  switch (modo) {
    case kFacturas:
    case kNumeroFactura:
      return 0;
    case kNotasCredito:
    case kNumeroNotaCredito:
      return 6;
    case kNotasEntrega:
    case kNumeroNotaEntrega:
      return 1;
    case kPresupuestos:
    case kNumeroPresupuesto:
      return 2;
    case kPedidos:
    case kNumeroPedido:
      return 4;
    default:
      return -1;
  }
}

// Chosen by family, so all the modes of a family share one pattern; modes without a listing get an
// empty text.
QString ConsultasAperturaVenta::AnchosColumnas(qint32 modo) {
  switch (ClaseDe(modo)) {
    case Clase::General:
      return QStringLiteral("_|______");
    case Clase::PorTipo:
      return QStringLiteral(".l__");
    case Clase::PorNumero:
      return QStringLiteral("_l__");
    default:
      return {};
  }
}

QString ConsultasAperturaVenta::Sql(const clsSQLSyntaxEngine& s, const ControlAperturaVenta& control, qint32 modo,
                                    const Parametros& p) {
  const Clase clase = ClaseDe(modo);
  // The sale number goes out twice in each statement: raw as the first column, then in this
  // formatted form.
  const QString codigo = s.FormatoNumero_Ceros(QStringLiteral("V.idVenta"), s.nC(Core::CargarTextoRecurso(35174)));
  // Starts with a separator and ends without one, so it can follow any column directly, and
  // whatever comes after it must bring its own separator.
  const QString comunes = s.Sep() + s.FormatoFecha(QStringLiteral("V.FechaCreacion"), s.nC(Core::CargarTextoRecurso(35062))) +
                          s.Sep() + QStringLiteral("V.idUsuario") + Titulo(s, 35115) + s.Sep() +
                          QStringLiteral("V.GranTotal") + Titulo(s, 35157);
  // Already begins with " WHERE ", so it has to come after the last join, and each later condition
  // starts with " AND ".
  const QString filtro = control.FiltroLista(s);
  // Computed for every mode but used only by the PorTipo and PorNumero branches, where it is never
  // -1.
  const QString tipo = QString::number(TipoDocumentoDe(modo));
  if (clase == Clase::General) {
    QString sql = QStringLiteral("SELECT V.idVenta, ") + codigo + s.Sep() +
                  QStringLiteral("(SELECT MAX(F.Numero) FROM Documentos F WHERE F.idVenta = V.idVenta AND F.Tipo = 0) "
                                 "AS Factura") +
                  s.Sep() +
                  s.sIIF(QStringLiteral("V.Anulado = ") + s.sTrue(), s.Strg(QStringLiteral("Si")), s.StrgNulo(),
                         s.nC(QStringLiteral("Anul"))) +
                  s.Sep() + QStringLiteral("C.Descripcion") + Titulo(s, 35114) + comunes + s.Sep() +
                  (p.conLotes ? QStringLiteral("L.FechaFinProceso") : QStringLiteral("NULL")) +
                  QStringLiteral(" AS Nube") + s.Sep() + QStringLiteral("V.Categoria") + Titulo(s, 37041) + s.Sep() +
                  QStringLiteral("V.DocumentoCompra") + Titulo(s, 35676) + s.Sep() +
                  QStringLiteral("V.ComprobanteRetencion") + Como(s, QString::fromUtf8("Comprobante Retención")) +
                  QStringLiteral(" FROM Ventas V LEFT JOIN Clientes C ON C.idCliente = V.idCliente");
    // Alias L exists only with this join, which is why the Nube column above is a plain NULL
    // without lots; the list keeps the same columns either way. The Procesado test sits in the ON
    // clause so that a sale whose lot is not processed stays listed with an empty Nube; in the
    // WHERE it would drop the sale.
    if (p.conLotes)
      sql += QStringLiteral(" LEFT JOIN LoteTransporteSubida L ON L.idLoteTransporte = V.idLoteTransporte AND "
                            "L.Procesado = 1");
    sql += filtro;
    switch (modo) {
      case kEnEspera:
        sql += QStringLiteral(" AND V.Borrador = ") + s.sTrue();
        break;
      case kPorValidar:
        sql += QStringLiteral(" AND V.Borrador <> ") + s.sTrue() + QStringLiteral(" AND V.VentaRealizada <> ") +
               s.sTrue();
        break;
      case kRealizadas:
        sql += QStringLiteral(" AND V.VentaRealizada = ") + s.sTrue();
        break;
      case kPorCliente:
        sql += QStringLiteral(" AND V.VentaRealizada = ") + s.sTrue();
        // A customer of blanks only counts as none, and the statement is then the one of
        // kRealizadas. Any other value is compared as given, without trimming.
        if (!p.idCliente.trimmed().isEmpty())
          sql += QStringLiteral(" AND V.idCliente = ") + s.Strg(p.idCliente, false);
        break;
      case kPorOrdenCompra:
        sql += QStringLiteral(" AND V.VentaRealizada = ") + s.sTrue();
        // The number is searched anywhere in the text: 45 becomes LIKE '%45%' and also finds 1450.
        // Below 1, any sale with a purchase document that is not NULL is listed.
        sql += p.numero >= 1 ? QStringLiteral(" AND V.DocumentoCompra LIKE ") +
                                   s.Strg(QStringLiteral("%") + QString::number(p.numero) + QStringLiteral("%"))
                             : QStringLiteral(" AND V.DocumentoCompra IS NOT NULL");
        break;
      case kSinFactura:
        // NOT EXISTS: a document row without a sale must not empty the list,
        // as NOT IN over a NULL would.
        sql += QStringLiteral(" AND V.Borrador <> ") + s.sTrue() + QStringLiteral(" AND V.VentaRealizada = ") +
               s.sTrue() +
               QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Documentos X WHERE X.idVenta = V.idVenta AND X.Tipo "
                              "IN (0, 6))");
        break;
      case kAnuladas:
        sql += QStringLiteral(" AND V.Anulado = ") + s.sTrue() + QStringLiteral(" AND V.VentaRealizada = ") +
               s.sTrue();
        break;
      // A return is recognised by its negative total; annulled sales are left to kAnuladas.
      case kDevoluciones:
        sql += QStringLiteral(" AND V.Anulado <> ") + s.sTrue() + QStringLiteral(" AND V.VentaRealizada = ") +
               s.sTrue() + QStringLiteral(" AND V.GranTotal < 0");
        break;
      // Each mode of the General family has its case above. One added to ClaseDe without a case
      // here would list every sale the filter lets through.
      default:
        break;
    }
    return sql + Orden(p.servidorVWeb);
  }
  if (clase == Clase::PorTipo) {
    QString sql = QStringLiteral("SELECT V.idVenta, ") + codigo + s.Sep() + DocumentoComoTexto(s, QStringLiteral("D")) +
                  Titulo(s, 35168);
    // The list of invoices already shows the invoice as its document, so the extra column is left
    // out for type 0. Mode 10 therefore has one column fewer than modes 11 to 14.
    if (tipo != QLatin1String("0"))
      sql += s.Sep() + FacturaDeLaVenta(s, DocumentoComoTexto(s, QStringLiteral("F"))) + QStringLiteral(" AS Factura");
    sql += s.Sep() + s.CampoSiNo(QStringLiteral("V.Anulado"), s.nC(QStringLiteral("Anul"))) + s.Sep() +
           QStringLiteral("C.Descripcion") + Titulo(s, 35114) + comunes + s.Sep() + QStringLiteral("V.Categoria") +
           Titulo(s, 37041) +
           QStringLiteral(" FROM Ventas V INNER JOIN Clientes C ON C.idCliente = V.idCliente INNER JOIN Documentos D "
                          "ON D.idVenta = V.idVenta") +
           filtro + QStringLiteral(" AND D.Tipo = ") + tipo;
    return sql + Orden(p.servidorVWeb);
  }
  // The IN subquery only tests membership, so it cannot multiply rows as a join would: a number
  // issued twice to sale 90 and once to sale 97 gives two rows.
  if (clase == Clase::PorNumero) {
    // One row per sale: the number may have been issued twice in the branch
    // (two sales), or twice to the same sale.
    return QStringLiteral("SELECT V.idVenta, ") + codigo + s.Sep() + QStringLiteral("C.Descripcion") +
           Titulo(s, 35114) + comunes +
           QStringLiteral(" FROM Ventas V LEFT JOIN Clientes C ON C.idCliente = V.idCliente") + filtro +
           QStringLiteral(" AND V.idVenta IN (SELECT D.idVenta FROM Documentos D WHERE D.Tipo = ") + tipo +
           QStringLiteral(" AND D.Numero = ") + QString::number(p.numero) + QStringLiteral(")") +
           Orden(p.servidorVWeb);
  }
  // Reached by kDirecto, kCodigoBarras and unknown modes; the caller has to test for the empty
  // text before using it as a query.
  return {};
}
