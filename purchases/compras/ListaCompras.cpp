/*
 * Builds and runs the query behind the list of saved purchases. Construir turns a filter into a
 * statement and its values, adding each condition together with the values it needs, and Leer runs
 * it for one page and converts the rows. The menu helpers say which modes exist, their captions
 * and which ones ask for a number first. Text, numbers and ids from the filter travel as bound
 * values; only fixed pieces and the engine's own true and false literals are joined into the SQL.
 */
#include "compras/ListaCompras.h"

#include <QSqlQuery>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {

// A piece of text looked for anywhere in a column: its own % and _ are
// taken literally.
QString contiene(const QString& texto) {
  // The escape sign has to be doubled first; done last, it would also double the signs added for %
  // and _. The text 5%_! becomes %5!%!_!!% with its outer wildcards.
  QString t = texto;
  t.replace(QLatin1Char('!'), QStringLiteral("!!"));
  t.replace(QLatin1Char('%'), QStringLiteral("!%"));
  t.replace(QLatin1Char('_'), QStringLiteral("!_"));
  return QLatin1Char('%') + t + QLatin1Char('%');
}

// The escape character here must stay the one contiene() inserts.
const QString kComoContiene = QStringLiteral(" LIKE ? ESCAPE '!'");

// The day of a stored date as either engine gives it back. The stored
// text form is read without a parser and without a local time (building a
// local date and time looks the time zone up on every row).
QDate dia(const QVariant& v) {
  // A NULL gives an invalid QDate, as does a text that neither form below can read.
  if (v.isNull()) return {};
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
  if (v.metaType().id() == QMetaType::QDate) return v.toDate();
  const QString t = v.toString().trimmed();
  // Only the two dashes and the length are tested here. Year, month and day come from positions 0,
  // 5 and 8; a piece that is not a number turns into 0, the date is then invalid, and the ISO
  // parser gets its try.
  if (t.size() >= 10 && t[4] == u'-' && t[7] == u'-') {
    auto n = [&t](int desde, int largo) { return QStringView(t).mid(desde, largo).toInt(); };
    const QDate d(n(0, 4), n(5, 2), n(8, 2));
    if (d.isValid()) return d;
  }
  return QDateTime::fromString(t, Qt::ISODateWithMs).date();
}

}  // namespace

ListaCompras::ListaCompras(clsDB& db, QString compania, QString sede)
    : db_(db), compania_(std::move(compania)), sede_(std::move(sede)) {}

// The menu positions have gaps: 1, 3 or 13 match no mode and give false.
bool ListaCompras::ModoValido(qint32 modo) {
  switch (modo) {
    case Todas:
    case SoloCompras:
    case SoloGastos:
    case DeProveedor:
    case ConInventario:
    case SinInventario:
    case PorFactura:
    case PorNotaCredito:
    case Importacion:
      return true;
    default:
      return false;
  }
}

QString ListaCompras::Titulo(qint32 modo) {
  switch (modo) {
    case Todas:
      return QStringLiteral("Todas las Compras y Gastos");
    case SoloCompras:
      return QStringLiteral("Todas las Compras");
    case SoloGastos:
      return QStringLiteral("Todos los Gastos");
    case DeProveedor:
      return QStringLiteral("Compras y Gastos de un Proveedor");
    case ConInventario:
      return QStringLiteral("Compras con movimiento de inventario");
    case SinInventario:
      return QStringLiteral("Compras sin movimiento de inventario");
    case PorFactura:
      return QString::fromUtf8("Por número de Factura");
    case PorNotaCredito:
      return QString::fromUtf8("Por número de Nota de Crédito");
    case Importacion:
      return QString::fromUtf8("Compras de Importación");
    default:
      return {};
  }
}

QString ListaCompras::PreguntaNumero(qint32 modo) {
  if (modo == PorFactura) return QString::fromUtf8("Introduzca el número de la factura");
  if (modo == PorNotaCredito) return QString::fromUtf8("Introduzca el número de la nota de crédito");
  return {};
}

// The marks are positional, so a new condition must append its text and its values at the same
// point. Company and branch always come first, the limit and offset last.
ListaCompras::Consulta ListaCompras::Construir(const clsSQLSyntaxEngine& s, const QString& compania,
                                               const QString& sede, const Filtro& f, qint32 desde, qint32 cuantas) {
  Consulta c;
  c.sql = QStringLiteral(
      "SELECT Compras.idCompra, Compras.idSedeCompania, Compras.OrigenCompra, Compras.FechaCreacion, Compras.Total, "
      "Compras.CreditoFiscalDeducible, Compras.Documento, Compras.NumeroPedido, Compras.ComprobanteRetencion, "
      "Compras.idProveedor, Proveedores.Descripcion AS NombreProveedor, Compras.idEntrada, Compras.Fiscal, "
      "Compras.TipoDocumento FROM Compras LEFT JOIN Proveedores ON Compras.idProveedor = Proveedores.idProveedor "
      "WHERE Compras.idCompania = ? AND Compras.idSedeCompania = ?");
  c.valores << compania << sede;
  switch (f.modo) {
    case SoloCompras:
      c.sql += QStringLiteral(" AND Compras.Fiscal = ") + s.sTrue();
      break;
    case SoloGastos:
      c.sql += QStringLiteral(" AND Compras.Fiscal = ") + s.sFalse();
      break;
    case DeProveedor:
      // Without a supplier the mode adds no condition, and neither do the numbered modes without a
      // number.
      if (!f.idProveedor.isEmpty()) {
        c.sql += QStringLiteral(" AND Compras.idProveedor = ?");
        c.valores << f.idProveedor;
      }
      break;
    case ConInventario:
      // EXISTS keeps one row per purchase even when several inventory rows belong to it; a join
      // would repeat the purchase.
      c.sql += QStringLiteral(
          " AND EXISTS (SELECT CI.idCompra FROM ComprasInventario CI WHERE CI.idCompra = Compras.idCompra)");
      break;
    case SinInventario:
      c.sql += QStringLiteral(
          " AND NOT EXISTS (SELECT CI.idCompra FROM ComprasInventario CI WHERE CI.idCompra = Compras.idCompra)");
      break;
    case PorFactura:
    case PorNotaCredito:
      if (f.numero) {
        c.sql += QStringLiteral(" AND Compras.TipoDocumento = ? AND Compras.Documento") + kComoContiene;
        // The number is matched as text anywhere in the document: 45 finds 0045 and also 1450.
        c.valores << (f.modo == PorFactura ? kTipoFactura : kTipoNotaCredito) << contiene(QString::number(*f.numero));
      }
      break;
    case Importacion:
      c.sql += QStringLiteral(" AND Compras.OrigenCompra = ") + s.sTrue();
      break;
    default:
      break;
  }
  const QString texto = f.texto.trimmed();
  if (!texto.isEmpty()) {
    bool numero = false;
    // Only a text that is wholly a 32-bit integer counts as a number. A longer run of digits, such
    // as 99999999999, does not fit and is searched as text.
    const qint32 id = texto.toInt(&numero);
    if (numero) {
      // The parentheses keep the OR inside the company, branch and mode conditions; without them
      // it would let in purchases of other branches.
      c.sql += QStringLiteral(" AND (Compras.idCompra = ? OR Compras.Documento") + kComoContiene + u')';
      c.valores << id << contiene(texto);
    } else {
      c.sql += QStringLiteral(" AND (Compras.Documento") + kComoContiene + QStringLiteral(" OR Proveedores.Descripcion") +
               kComoContiene + QStringLiteral(" OR Compras.Descripcion") + kComoContiene + u')';
      const QString t = contiene(texto.toUpper());
      // The same piece is bound three times, once for each column compared.
      c.valores << t << t << t;
    }
  }
  // The purchase number breaks ties between equal dates, which keeps the order steady from one
  // page to the next.
  c.sql += f.porFechaCreacion ? QStringLiteral(" ORDER BY Compras.FechaCreacion DESC, Compras.idCompra DESC")
                              : QStringLiteral(" ORDER BY Compras.idCompra DESC");
  c.sql += QStringLiteral(" LIMIT ? OFFSET ?");
  // Out-of-range arguments are raised to a limit of 1 and an offset of 0.
  c.valores << qMax(cuantas, 1) << qMax(desde, 0);
  return c;
}

// Page 2 of 100 rows asks for 101 rows from offset 200. If all 101 come, the first 100 are kept
// and the last only sets `hayMas`.
std::optional<ListaCompras::Pagina> ListaCompras::Leer(const Filtro& filtro, qint32 pagina, qint32 porPagina) {
  porPagina = qMax(porPagina, 1);
  // One row more than the page tells whether another one follows.
  const Consulta c =
      Construir(db_.Sintaxis(), compania_, sede_, filtro, qMax(pagina, 0) * porPagina, porPagina + 1);
  // Each mode's text is prepared once on the connection and kept: paging
  // and searching only change its values.
  Pagina p;
  p.filas.reserve(porPagina);
  const bool leida = db_.SentenciaReutilizableSilenciosa(c.sql).Recorrer(c.valores, [&](const QSqlQuery& q) {
    if (p.filas.size() == porPagina) {
      p.hayMas = true;
      return;
    }
    Fila r;
    // Columns are read by position, so this list must follow the SELECT in Construir.
    r.idCompra = clsRecordset::EnteroDe(q.value(0));
    r.sede = clsRecordset::TextoDe(q.value(1));
    r.importacion = clsRecordset::LogicoDe(q.value(2));
    r.fecha = dia(q.value(3));
    r.total = clsRecordset::MontoDe(q.value(4));
    r.creditoFiscalDeducible = clsRecordset::LogicoDe(q.value(5));
    r.documento = clsRecordset::TextoDe(q.value(6));
    r.pedido = clsRecordset::TextoDe(q.value(7));
    r.retencion = clsRecordset::TextoDe(q.value(8));
    r.idProveedor = clsRecordset::TextoDe(q.value(9));
    r.proveedor = clsRecordset::TextoDe(q.value(10));
    r.idEntrada = clsRecordset::EnteroDe(q.value(11));
    r.fiscal = clsRecordset::LogicoDe(q.value(12));
    r.tipoDocumento = clsRecordset::EnteroDe(q.value(13));
    p.filas.push_back(r);
  });
  // A failed read discards the rows already collected, so the caller can tell an error from an
  // empty page.
  if (!leida) return std::nullopt;
  return p;
}

