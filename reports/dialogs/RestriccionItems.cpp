/*
 * Builds a subselect of item ids from a table of clauses, each tied to a position in the list
 * values.
 */
#include "RestriccionItems.h"

#include <QStringList>

#include "clsSQLSyntaxEngine.h"

QString RestriccionItems::Cadena(const clsSQLSyntaxEngine& sintaxis, bool ReporteLibre, const QVariantList& ValListas) {
  if (ReporteLibre) return {};
  struct Clausula {
    int elemento;
    const char* antes;
    const char* despues;
  };
  // The clauses come out in table order, so the department class precedes the department.
  static constexpr Clausula kClausulas[] = {
      {1, "(idItem>=", ")"},
      {2, "(idItem<=", ")"},
      {4, "(idMarca=", ")"},
      {8, "(idDepartamento IN ( SELECT idDepartamento FROM Departamentos WHERE ClaseDepartamento = ", ") )"},
      {5, "(idDepartamento=", ")"},
  };
  QStringList partes;
  for (const Clausula& c : kClausulas) {
    // A short list is accepted: with 3 values, positions 4, 8 and 5 add nothing.
    if (c.elemento >= ValListas.size()) continue;
    const QVariant& v = ValListas.at(c.elemento);
    if (!v.isValid() || v.isNull()) continue;
    const QString texto = v.toString();
    if (texto.isEmpty()) continue;
    partes << QString::fromLatin1(c.antes) + sintaxis.Strg(texto, true) + QString::fromLatin1(c.despues);
  }
  // Without this exit the statement would end in a bare WHERE.
  if (partes.isEmpty()) return {};
  return QStringLiteral(" (SELECT idItem FROM Items WHERE ") + partes.join(QStringLiteral(" AND ")) +
         QStringLiteral(") ");
}
