/*
 * Reads one page of stored documents by key: the caller's condition, an optional upper bound on
 * the key and a descending order make one limited query, whose rows are handed over only once all
 * are read.
 */
#include "ajustes/PaginaGuardados.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

// Adds three values in the order of the three placeholders, so a caller adding conditions of its
// own must keep both orders in step.
QString PaginaGuardados::DelContexto(const clsSQLSyntaxEngine& s, const ContextoAjusteSistema& contexto,
                                     QVariantList& valores) {
  valores << s.ValorStrg(contexto.Compania, false) << s.ValorStrg(contexto.Sede, false)
          << s.ValorStrg(contexto.Inventario, false);
  return QStringLiteral("idCompania = ? AND idSedeCompania = ? AND Inv = ?");
}

bool PaginaGuardados::Leer(clsDB& db, Consulta c, qint32 antesDe, int cuantas, int largoMotivo,
                           std::vector<Fila>& filas, QString& motivo) {
  motivo.clear();
  QString sql = QStringLiteral("SELECT %1, Fecha, RealizadoPor, Motivo FROM %2 WHERE ").arg(c.clave, c.tabla) +
                c.condicion;
  // This placeholder comes after those of the condition, so its value is appended last. With
  // antesDe 120, the page starts at the highest key below 120.
  if (antesDe > 0) {
    sql += QStringLiteral(" AND %1 < ?").arg(c.clave);
    c.valores << antesDe;
  }
  sql += QStringLiteral(" ORDER BY %1 DESC").arg(c.clave);
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, db.Sintaxis().LimitarRegistrosSQL(cuantas > 0 ? cuantas : 1, sql), c.valores,
                       {.avisarError = false})) {
    motivo = c.sinLeer + db.UltimoError().text();
    return false;
  }
  std::vector<Fila> leidas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.id = rs.Entero(c.clave);
    f.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
    f.RealizadoPor = rs.Texto(QStringLiteral("RealizadoPor"));
    f.Motivo = rs.Texto(QStringLiteral("Motivo")).left(largoMotivo);
    leidas.push_back(std::move(f));
  }
  // Until here filas is untouched, so a failed read keeps the caller's earlier page.
  filas = std::move(leidas);
  return true;
}
