/*
 * Builds and runs the query behind the list of stored goods entries or exits, and turns each
 * record into text cells ready to show. Buscar gets the SQL and its bound values from Construir,
 * opens a recordset with them and makes one Fila per record; Columnas supplies the matching
 * captions separately. Construir, Buscar and Columnas each test ModoVelmoraWeb together with
 * EsEntrada to decide whether three extra web columns exist, so a change to the columns has to be
 * made in all three, in the same order.
 */
#include "mercancia/BusquedaMercancia.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"
#include "mercancia/LecturaEncabezadoMercancia.h"
#include "texto/TablaCadenas.h"

namespace {

// The string table wins; the default, read as UTF-8 because of its accents, serves only when the
// table gives an empty text for that number.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

const QString kMascaraFecha = QStringLiteral("dd-mmm-yy Hh:Nn");
const QString kMascaraMoneda = QStringLiteral("#,##0.00");

}  // namespace

// Typing 50%_a! gives %50!%!_a!!%: the outer % signs match the text anywhere in a field, and the
// inner ones stand for themselves.
QString BusquedaMercancia::PatronLiteral(const QString& texto) {
  QString p;
  p.reserve(texto.size() + 2);
  p += QLatin1Char('%');
  for (const QChar ch : texto) {
    // The escape character is escaped too; otherwise a typed ! would act on the character after
    // it.
    if (ch == QLatin1Char('!') || ch == QLatin1Char('%') || ch == QLatin1Char('_')) p += QLatin1Char('!');
    p += ch;
  }
  p += QLatin1Char('%');
  return p;
}

// Eight captions, or eleven for web entries, where the three extra ones sit between the amount and
// the date.
QStringList BusquedaMercancia::Columnas(const Criterio& c) {
  QStringList n{cadena(35008, "Código:"), cadena(35103, "Proveedor:"), cadena(35168, "Documento:"),
                QStringLiteral("Pedido"), QStringLiteral("Monto")};
  if (c.ModoVelmoraWeb && c.EsEntrada)
    n << QStringLiteral("Destino") << QStringLiteral("Entregado") << QStringLiteral("UltConexion");
  n << cadena(35062, "Fecha:") << cadena(35169, "Anulado") + QLatin1Char(':') << cadena(37041, "Categoria");
  return n;
}

// Conditions gather in donde and are joined with AND. Each one that holds a ? must append its
// value in the same step, since values are matched by position: company, branch, order number,
// then the four filter patterns.
BusquedaMercancia::Consulta BusquedaMercancia::Construir(clsDB& db, const Criterio& c) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString t = LecturaEncabezadoMercancia::Tabla(c.EsEntrada);
  const QString k = LecturaEncabezadoMercancia::Clave(c.EsEntrada);
  // Web orders are entries only: the exit window never is in that mode.
  const bool web = c.ModoVelmoraWeb && c.EsEntrada;
  Consulta q;
  // The key column differs between entries and exits; the alias lets Buscar read either under one
  // name.
  q.sql = QStringLiteral("SELECT T.") + k + QStringLiteral(" AS idDocumento, P.Descripcion AS NombreProveedor, "
                                                           "T.Documento, T.NumeroPedido, T.GranTotal, ");
  if (web) q.sql += QStringLiteral("T.vwebPuntoDestino, T.vwebCompleto, T.vwebUltimaConexion, ");
  // The RIGHT JOIN keeps documents whose supplier has no row in Proveedores; their supplier name
  // is then null.
  q.sql += QStringLiteral("T.FechaCreacion, T.Anulado, T.idMovimientoAnulado, T.Categoria FROM Proveedores P "
                          "RIGHT JOIN ") +
           t + QStringLiteral(" T ON P.idProveedor = T.idProveedor WHERE ");
  QStringList donde;
  // Both branches add at least one condition, so the WHERE already written is never left without
  // one.
  if (web) {
    donde << QStringLiteral("T.vwebPuntoDestino IS NOT NULL");
  } else {
    donde << QStringLiteral("T.vwebPuntoDestino IS NULL") << QStringLiteral("T.idCompania = ?")
          << QStringLiteral("T.idSedeCompania = ?");
    q.valores << s.ValorStrg(c.Compania, false) << s.ValorStrg(c.Sede, false);
  }
  // An exit gets no condition from the search kind here, so its drafts are not told apart.
  if (c.EsEntrada) {
    switch (c.Tipo) {
      case kValidados:
        donde << (web ? QStringLiteral("T.vwebCompleto = ") : QStringLiteral("T.Borrador <> ")) + s.sTrue();
        break;
      case kOrdenesCompra:
        donde << (web ? QStringLiteral("T.vwebCompleto <> ") : QStringLiteral("T.Borrador = ")) + s.sTrue();
        break;
      case kPorNumeroPedido:
        // In web mode nothing is added, so delivered and undelivered orders are both searched by
        // number.
        if (!web) donde << QStringLiteral("T.Borrador <> ") + s.sTrue();
        break;
      default:
        break;
    }
  }
  if (c.Tipo == kPorNumeroPedido) {
    donde << QStringLiteral("T.NumeroPedido LIKE ?");
    // Number 45 also finds 145 and 4500. Digits hold no wildcards, so this pattern needs no
    // ESCAPE.
    q.valores << QStringLiteral("%") + QString::number(c.NumeroPedido) + QStringLiteral("%");
  }
  if (!c.Texto.isEmpty()) {
    // The parentheses keep the OR group as one condition; without them a match on the supplier
    // code alone would bypass the company and branch conditions. The filter searches that code as
    // well as the name.
    donde << QStringLiteral("(P.Descripcion LIKE ? ESCAPE '!' OR T.Documento LIKE ? ESCAPE '!' OR T.NumeroPedido "
                            "LIKE ? ESCAPE '!' OR T.idProveedor LIKE ? ESCAPE '!')");
    const QString patron = PatronLiteral(c.Texto);
    for (int i = 0; i < 4; ++i) q.valores << patron;
  }
  q.sql += donde.join(QStringLiteral(" AND "));
  // The key after the date settles the order of documents created at the same moment.
  q.sql += c.EsServidorVWeb ? QStringLiteral(" ORDER BY T.FechaCreacion DESC, T.") + k + QStringLiteral(" DESC")
                            : QStringLiteral(" ORDER BY T.") + k + QStringLiteral(" DESC");
  // Done last because the limit is applied to the finished statement, ordering included.
  if (c.Limite > 0) q.sql = s.LimitarRegistrosSQL(c.Limite, q.sql);
  return q;
}

// Both outputs are cleared first, so a failed search leaves no rows of an earlier one; callers
// tell failure from an empty result by the return value.
bool BusquedaMercancia::Buscar(clsDB& db, const Criterio& c, QList<Fila>& filas, QString& error) {
  error.clear();
  filas.clear();
  const Consulta q = Construir(db, c);
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, q.sql, q.valores, {.soloAvance = true, .avisarError = false})) {
    error = QStringLiteral("Error al intentar ejecutar busqueda");
    const QString motor = db.UltimoError().text();
    if (!motor.trimmed().isEmpty()) error += QStringLiteral(": ") + motor;
    return false;
  }
  const bool web = c.ModoVelmoraWeb && c.EsEntrada;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.id = rs.Valor(QStringLiteral("idDocumento")).toInt();
    // The id is padded to five digits: 42 shows as 00042, while 123456 stays whole.
    f.celdas << QStringLiteral("%1").arg(f.id, 5, 10, QLatin1Char('0')) << rs.Texto(QStringLiteral("NombreProveedor"))
             << rs.Texto(QStringLiteral("Documento")) << rs.Texto(QStringLiteral("NumeroPedido"))
             << FormatoValores::formatear(rs.MontoCampo(QStringLiteral("GranTotal")), kMascaraMoneda);
    // These fields are in the SELECT only under this same condition.
    if (web) {
      const QDateTime ultima = rs.FechaHora(QStringLiteral("vwebUltimaConexion"));
      f.celdas << rs.Texto(QStringLiteral("vwebPuntoDestino"))
               << (rs.Logico(QStringLiteral("vwebCompleto")) ? QStringLiteral("Si") : QString())
               << (ultima.isValid() ? FormatoValores::formatear(ultima, kMascaraFecha) : QString());
    }
    const QDateTime creada = rs.FechaHora(QStringLiteral("FechaCreacion"));
    f.celdas << (creada.isValid() ? FormatoValores::formatear(creada, kMascaraFecha) : QString())
             << (rs.Logico(QStringLiteral("Anulado")) || !rs.EsNulo(QStringLiteral("idMovimientoAnulado"))
                     ? cadena(129, "SI")
                     : QString())
             << rs.Texto(QStringLiteral("Categoria"));
    filas << f;
  }
  return true;
}
