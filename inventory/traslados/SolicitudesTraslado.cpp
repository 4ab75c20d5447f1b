/*
 * Reads the transfer requests that wait for approval and turns each into a row of ready-made
 * cells. Construir joins the pending condition, the optional text filter, the order and the row
 * limit into one statement with its bound values; Buscar runs it and formats the result. The
 * column order in Columnas and the cell order in Buscar belong together and must change together.
 */
#include "traslados/SolicitudesTraslado.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"

namespace {

const QString kMascaraFecha = QStringLiteral("dd-mmm-yy Hh:Nn");

}  // namespace

// Marks the characters LIKE treats specially, and the mark itself, with '!'. The text 5%_a becomes
// %5!%!_a%, which finds that exact text anywhere in the column. A query using it must declare
// ESCAPE '!'.
QString SolicitudesTraslado::PatronLiteral(const QString& texto) {
  QString p;
  p.reserve(texto.size() + 2);
  p += QLatin1Char('%');
  for (const QChar ch : texto) {
    if (ch == QLatin1Char('!') || ch == QLatin1Char('%') || ch == QLatin1Char('_')) p += QLatin1Char('!');
    p += ch;
  }
  p += QLatin1Char('%');
  return p;
}

// The alias is put before each column as it comes, so it must carry its own dot: "T." gives
// T.Diferido, an empty one plain Diferido.
QString SolicitudesTraslado::FiltroPendientes(const clsSQLSyntaxEngine& s, const QString& a) {
  return a + QStringLiteral("Diferido = ") + s.sTrue() + QStringLiteral(" AND ") + a +
         QStringLiteral("OrdenDeEntradaCreada = ") + s.sFalse() + QStringLiteral(" AND ") + a +
         QStringLiteral("MovimientoRealizado = ") + s.sTrue() + QStringLiteral(" AND ") + a +
         QStringLiteral("Anulado = ") + s.sFalse();
}

// On the server the number settles ties between equal dates, so the order stays the same from one
// read to the next.
QString SolicitudesTraslado::Orden(bool esServidorVWeb, const QString& a) {
  return esServidorVWeb ? QStringLiteral(" ORDER BY ") + a + QStringLiteral("FechaCreacion DESC, ") + a +
                              QStringLiteral("idTraslado DESC")
                        : QStringLiteral(" ORDER BY ") + a + QStringLiteral("idTraslado DESC");
}

const QStringList& SolicitudesTraslado::Columnas() {
  static const QStringList c{QStringLiteral("Código:"), QStringLiteral("Inventario"), QStringLiteral("Usuario:"),
                             QStringLiteral("Fecha:"),  QStringLiteral("Base de Datos Externa"),
                             QStringLiteral("Transferido"), QStringLiteral("Diferido"), QStringLiteral("Observaciones")};
  return c;
}

SolicitudesTraslado::Consulta SolicitudesTraslado::Construir(clsDB& db, const Criterio& c) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  Consulta q;
  q.sql = QStringLiteral("SELECT T.idTraslado, T.Inv, T.idUsuario, T.FechaCreacion, T.DBDestino, T.Entregado, "
                         "T.Diferido, T.Observaciones FROM TrasladoMercancia T WHERE ") +
          FiltroPendientes(s, QStringLiteral("T."));
  const QString texto = c.Texto.trimmed();
  if (!texto.isEmpty()) {
    // The parentheses keep the OR terms together; without them a match on the observations alone
    // would bring in transfers that are not pending.
    q.sql += QStringLiteral(" AND (") + s.FormatoNumero_Ceros(QStringLiteral("T.idTraslado")) +
             QStringLiteral(" LIKE ? ESCAPE '!' OR T.Inv LIKE ? ESCAPE '!' OR T.idUsuario LIKE ? ESCAPE '!' OR "
                            "T.Observaciones LIKE ? ESCAPE '!')");
    const QString patron = PatronLiteral(texto);
    // One value for each of the four placeholders above; a column added to the filter needs one
    // more.
    for (int i = 0; i < 4; ++i) q.valores << patron;
  }
  q.sql += Orden(c.EsServidorVWeb, QStringLiteral("T."));
  // Applied last, over the ordered statement, so the limit keeps the newest requests. Zero or less
  // leaves the query unlimited.
  if (c.Limite > 0) q.sql = s.LimitarRegistrosSQL(c.Limite, q.sql);
  return q;
}

bool SolicitudesTraslado::Buscar(clsDB& db, const Criterio& c, QList<Fila>& filas, QString& error) {
  filas.clear();
  error.clear();
  const Consulta q = Construir(db, c);
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, q.sql, q.valores, {.soloAvance = true, .avisarError = false})) {
    error = QStringLiteral("No se pudo leer la lista de solicitudes de traslado");
    const QString motor = db.UltimoError().text();
    if (!motor.trimmed().isEmpty()) error += QStringLiteral(": ") + motor;
    return false;
  }
  // A false flag shows as an empty cell, not as a "No".
  const auto siNo = [&](const char* campo) {
    return rs.Logico(QString::fromLatin1(campo)) ? QStringLiteral("Si") : QString();
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.id = rs.Entero(QStringLiteral("idTraslado"));
    f.Inv = rs.Texto(QStringLiteral("Inv"));
    const QDateTime fecha = rs.FechaHora(QStringLiteral("FechaCreacion"));
    // The cells follow the order of Columnas. The number is filled with zeros to five digits: 42
    // shows as 00042, while 123456 keeps its six. An invalid date leaves its cell empty.
    f.celdas << QStringLiteral("%1").arg(f.id, 5, 10, QLatin1Char('0')) << f.Inv
             << rs.Texto(QStringLiteral("idUsuario"))
             << (fecha.isValid() ? FormatoValores::formatear(fecha, kMascaraFecha) : QString())
             << rs.Texto(QStringLiteral("DBDestino")) << siNo("Entregado") << siNo("Diferido")
             << rs.Texto(QStringLiteral("Observaciones"));
    filas << f;
  }
  return true;
}
