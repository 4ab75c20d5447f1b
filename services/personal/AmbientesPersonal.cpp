/*
 * Lists the ambients with one person's bindings marked, and replaces those bindings. Leer and
 * Guardar both pass the code through AlmacenPersonal::NormalizarCodigo, so they address the same
 * rows of Ambientes_Personal. Guardar deletes, inserts and then recomputes the flags inside one
 * transaction; the flags come last because they are derived from the rows just written.
 */
#include "personal/AmbientesPersonal.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "personal/AlmacenPersonal.h"

bool AmbientesPersonal::Leer(const QString& codigo, QList<AmbientePersonal>& ambientes) {
  ambientes.clear();
  clsRecordset rs;
  // The person's code belongs in the ON clause: in a WHERE it would drop the ambients the person
  // is not bound to, which must come back with a NULL idPersonal.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT A.idAmbiente, A.Descripcion, P.idPersonal FROM Ambientes A LEFT JOIN "
                                       "Ambientes_Personal P ON A.idAmbiente = P.idAmbiente AND P.idPersonal = ?"),
                        {AlmacenPersonal::NormalizarCodigo(codigo)}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    AmbientePersonal a;
    a.idAmbiente = rs.Texto(QStringLiteral("idAmbiente"));
    a.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    a.Marcado = !rs.EsNulo(QStringLiteral("idPersonal"));
    ambientes << a;
  }
  return true;
}

bool AmbientesPersonal::Guardar(const QString& codigo, const QStringList& marcados) {
  error_.clear();
  const QString c = AlmacenPersonal::NormalizarCodigo(codigo);
  // An empty code fails before any statement runs, with error_ left empty.
  if (c.isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    bool ok = db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Ambientes_Personal WHERE idPersonal = ?"), nullptr, {c});
    QStringList hechos;
    for (const QString& a : marcados) {
      if (!ok) break;
      // A repeated ambient is skipped whatever its case: "a1" and "A1" give one row, spelled as
      // the first.
      if (hechos.contains(a, Qt::CaseInsensitive)) continue;
      hechos << a;
      ok = db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Ambientes_Personal (idPersonal, idAmbiente) VALUES (?, ?)"),
                                nullptr, {c, a});
    }
    // One statement for every ambient, so that two stations saving
    // different persons leave the flags right after the later save.
    ok = ok && db_.EjecutarSQL(QStringLiteral("UPDATE Ambientes SET RestringidoVendedor = CASE WHEN EXISTS (SELECT 1 "
                                              "FROM Ambientes_Personal AP WHERE AP.idAmbiente = Ambientes.idAmbiente) "
                                              "THEN ") +
                               s.sTrue() + QStringLiteral(" ELSE ") + s.sFalse() + QStringLiteral(" END"));
    if (!ok) error_ = db_.UltimoError().text();
    return ok;
  });
  return fin == clsDB::FinTransaccion::Confirmada;
}
