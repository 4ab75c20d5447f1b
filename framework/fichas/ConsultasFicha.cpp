/*
 * Builds the SELECT texts for a card's own table and runs one of them. The three builders only
 * return SQL, leaving literals, row limits and LIKE conditions to the syntax engine;
 * BuscarClaveVecina takes its text from ClaveVecina, opens it on the given database and returns
 * the first field of the first row.
 */
#include "fichas/ConsultasFicha.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

QString ConsultasFicha::ExisteRegistro(const clsSQLSyntaxEngine& s, const QString& Tabla, const QString& Campo,
                                       const QString& Codigo) {
  return QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabla + QStringLiteral(" WHERE ") + Campo +
         QStringLiteral(" = ") + s.Strg(Codigo, true);
}

QString ConsultasFicha::ClaveVecina(const clsSQLSyntaxEngine& s, const QString& Tabla, const QString& Campo,
                                    const QString& ClaveActual, bool Siguiente, const QString& FiltroExtra) {
  QString sql = QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabla + QStringLiteral(" WHERE ") +
                Campo + (Siguiente ? QStringLiteral(" > ") : QStringLiteral(" < ")) + s.Strg(ClaveActual, true);
  // The parentheses keep an OR inside the filter together; without them AND would bind to its
  // first term alone.
  if (!FiltroExtra.isEmpty()) sql += QStringLiteral(" AND (") + FiltroExtra + QLatin1Char(')');
  // Going back sorts descending so the nearest smaller key comes first: from C among A, B, C and
  // D, the one row kept is B, not A.
  sql += QStringLiteral(" ORDER BY ") + Campo + (Siguiente ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
  return s.LimitarRegistrosSQL(1, sql);
}

QString ConsultasFicha::Autocompletar(const clsSQLSyntaxEngine& s, const QString& Tabla, const QString& Campo,
                                      const QString& Prefijo) {
  return QStringLiteral("SELECT ") + s.nC(Campo) + QStringLiteral(" AS CampoBusqueda FROM ") + s.nC(Tabla) +
         QStringLiteral(" WHERE ") +
         s.CondicionLike(s.nC(Campo), Prefijo, clsSQLSyntaxEngine::PosicionLike::EmpiezaPor) +
         QStringLiteral(" ORDER BY ") + s.nC(Campo);
}

QString ConsultasFicha::BuscarClaveVecina(clsDB& db, const QString& Tabla, const QString& Campo,
                                          const QString& ClaveActual, bool Siguiente, const QString& FiltroExtra) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, ClaveVecina(db.Sintaxis(), Tabla, Campo, ClaveActual, Siguiente, FiltroExtra)) || rs.Eof())
    return {};
  return rs.Valor(0).toString();
}
