/*
 * Turns the typed text into one SELECT over Items and copies the rows found into a list. Buscar
 * drops texts that are too short, gets the statement from Consulta and runs it. Consulta prefers a
 * full-text join ordered by rank, falls back to LIKE conditions when that gives no statement, and
 * then has the dialect limit the rows.
 */
#include "precios/BusquedaItemsPrecio.h"

#include <QStringList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
const QString kColumnas = QStringLiteral(
    "SELECT I.idItem, I.Descripcion, I.Descripcion2, I.idMarca, I.idDepartamento, I.ReferenciaFabrica FROM Items I");
}  // namespace

QString BusquedaItemsPrecio::Consulta(const QString& texto) {
  const QString t = texto.trimmed();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool vacia = true;
  QString sql;
  if (textoCompleto_ && fts_.InstaladoOKCache()) {
    const QString rango = fts_.TablaRangoFTS(QStringLiteral("Items"), t, vacia, true,
                                            {QStringLiteral("Descripcion"), QStringLiteral("Descripcion2"),
                                             QStringLiteral("ReferenciaFabrica"), QStringLiteral("idMarca"),
                                             QStringLiteral("idDepartamento")});
    if (!vacia)
      sql = kColumnas + QStringLiteral(" INNER JOIN ") + rango +
            QStringLiteral(" Q ON (I.idItem = Q.ClaveFTS) ORDER BY Q.RangoFTS DESC, I.idItem");
  }
  if (sql.isEmpty()) {
    // No full text, or only words it cannot search (operators alone).
    const QString condicion = fts_.CondicionBusquedaLike(QStringLiteral("Items"), t, vacia, QStringLiteral("I"));
    if (vacia) return {};
    // LIKE gives no rank, so the rows come by description; idItem settles ties, so the cut at
    // kMaximo keeps the same rows each time.
    sql = kColumnas + QStringLiteral(" WHERE ") + condicion + QStringLiteral(" ORDER BY I.Descripcion, I.idItem");
  }
  return s.LimitarRegistrosSQL(kMaximo, sql);
}

bool BusquedaItemsPrecio::Buscar(const QString& texto, QList<Resultado>& r) {
  if (texto.trimmed().size() < kLargoMinimo) return false;
  const QString sql = Consulta(texto);
  if (sql.isEmpty()) {
    r.clear();
    return true;
  }
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return false;
  // Cleared after the open has succeeded, so a failed query leaves the caller's earlier results in
  // place.
  r.clear();
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList partes;
    for (const char* c : {"Descripcion", "Descripcion2", "ReferenciaFabrica", "idMarca", "idDepartamento"})
      partes << rs.Texto(QLatin1String(c));
    r.append({rs.Texto(QStringLiteral("idItem")), partes.join(u' ')});
  }
  return true;
}
