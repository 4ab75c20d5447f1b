/*
 * Reads department rules straight from the Departamentos table, once for the full set of values
 * and once for the protection flag alone. Both lookups trim the code and test for the table first,
 * so a database without it gives a plain answer instead of a failed query.
 */
#include "items/IReglasDepartamentoItem.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
const QString kTabla = QStringLiteral("Departamentos");
}  // namespace

DatosDepartamentoItem IReglasDepartamentoItem::DatosDepartamento(clsDB& db, const QString& idDepartamento) {
  DatosDepartamentoItem d;
  d.idDepartamento = idDepartamento.trimmed();
  // An early return carries the trimmed code, the default rules and Encontrado false, so callers
  // must test that flag before relying on the values.
  if (d.idDepartamento.isEmpty() || !db.ExisteTabla(kTabla)) return d;
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT * FROM Departamentos WHERE idDepartamento = ") +
                          db.Sintaxis().Strg(d.idDepartamento, false)) ||
      rs.Eof())
    return d;
  d.Encontrado = true;
  // Takes the code as stored, which may differ from the caller's in case.
  d.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
  d.RequerirSeriales = rs.Entero(QStringLiteral("RequerirSeriales"));
  d.EsServicio = rs.Logico(QStringLiteral("EsServicio"));
  d.UsoInterno = rs.Logico(QStringLiteral("UsoInterno"));
  d.ClaseI = rs.Entero(QStringLiteral("ClaseI"));
  return d;
}

bool IReglasDepartamentoItem::DepartamentoBloqueado(clsDB& db, const QString& idDepartamento) {
  // Without the table no department counts as protected.
  if (!db.ExisteTabla(kTabla)) return false;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  return db.HayRegistrosSQL(QStringLiteral("SELECT idDepartamento FROM Departamentos WHERE idDepartamento = ") +
                            s.Strg(idDepartamento.trimmed(), false) + QStringLiteral(" AND Bloqueado = ") +
                            s.sTrue());
}
