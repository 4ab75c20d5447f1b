/*
 * Writes the dialog's choices as one SELECT, either a distinct list of codes or the preview with a
 * row per price. The text grows in a fixed order: columns, joins, conditions, sorting. Each piece
 * brings its own blanks, so a piece added or moved must keep them.
 */
#include "items/FiltroQueryItems.h"

#include "clsSQLSyntaxEngine.h"

// The two flags decide whether the range is open, not the codes themselves. The inventory is left
// out because it only picks the cost shown and excludes no item.
bool FiltroQueryItems::SinRestricciones(const Criterios& c) {
  return c.desdeEsPrimero && c.hastaEsUltimo && !c.soloSerializados && c.deposito.isEmpty() && c.marca.isEmpty() &&
         c.clase.isEmpty() && c.departamento.isEmpty();
}

// The outer blanks let the result follow a bare "AND" and precede the next piece: "I.idMarca='X'"
// becomes " (I.idMarca='X') ".
QString FiltroQueryItems::EncerrarCondicion(const QString& condicion) {
  return QStringLiteral(" (") + condicion.trimmed() + QStringLiteral(") ");
}

QString FiltroQueryItems::CadenaSQL(const Criterios& c, const clsSQLSyntaxEngine& s, bool ordenar, bool paraReporte,
                                    const Monto& factorImpuesto) {
  const bool conOrden = ordenar || paraReporte;
  QString sql;
  if (!paraReporte) {
    // A DISTINCT list may only be ordered by what it selects; brand and
    // department follow from the code, so they add no row.
    sql = QStringLiteral("SELECT DISTINCT I.idItem Codigo ");
    if (conOrden) sql += QStringLiteral(", I.idMarca, I.idDepartamento ");
  } else {
    // Ganancia is taken before tax: price 100 and cost 70 give 30, while a factor of 1.16 shows
    // 116 as the taxed price. A missing cost makes Ganancia NULL.
    sql = QStringLiteral("SELECT P.idItem Codigo1, P.idItem Codigo, (") +
          s.Concat({QStringLiteral("I.idMarca"), s.Strg(QStringLiteral(": "), false), QStringLiteral("I.Descripcion")}) +
          QStringLiteral(") Descripcion, IUI.CostoActual Costo, P.idLista Lista, P.Precio as Precio, (P.Precio * ") +
          s.CampoMonedaMoneda(factorImpuesto.diezmilesimas()) + QStringLiteral(") AS ") +
          s.nC(QStringLiteral("Mas Impuesto")) + QStringLiteral(", (P.Precio - IUI.CostoActual) AS Ganancia, ") +
          s.CampoSiNo(QStringLiteral("P.Exento")) + QStringLiteral(" Exento, ") +
          s.CampoSiNo(QStringLiteral("I.RequiereSeriales")) + QStringLiteral(" Seriales ");
  }
  // An item without a principal unit row is not listed in either form.
  sql += QStringLiteral("FROM Items AS I INNER JOIN ItemsUnidades AS IU ON I.idItem = IU.idItem AND IU.EsPrincipal = ") +
         s.sTrue();
  // A unit's cost is kept per inventory: the preview shows the one of the
  // inventory in use.
  if (paraReporte)
    sql += QStringLiteral(" LEFT JOIN ItemsUnidadesInv AS IUI ON IU.idItem = IUI.idItem AND IU.idUnidad = IUI.idUnidad "
                          "AND IUI.Inv = ") +
           s.Strg(c.inventario, false);
  // Alias C exists only in the warehouse branch, so the C.idDeposito condition below must depend
  // on the same test. An item with three prices gives three preview rows; DISTINCT folds them into
  // one in the code list.
  if (c.deposito.isEmpty())
    sql += QStringLiteral(" LEFT JOIN Precios AS P ON IU.idItem = P.idItem AND IU.idUnidad = P.idUnidad ");
  else
    sql += QStringLiteral(" INNER JOIN Cantidades AS C ON IU.idItem = C.idItem AND IU.idUnidad = C.idUnidad "
                          "LEFT JOIN Precios AS P ON IU.idItem = P.idItem AND IU.idUnidad = P.idUnidad ");
  if (!SinRestricciones(c)) {
    // The hidden test always opens the clause, which lets every later condition start with "AND".
    // In the class condition, the parenthesis from EncerrarCondicion closes the subquery and the
    // extra one closes the outer pair.
    sql += QStringLiteral(" WHERE I.Oculto = ") + s.sFalse() + u' ';
    // A chosen class overrides a chosen department.
    if (!c.clase.isEmpty())
      sql += QStringLiteral("AND") +
             EncerrarCondicion(QStringLiteral("I.idDepartamento IN ( SELECT idDepartamento FROM Departamentos WHERE "
                                              "ClaseDepartamento = ") +
                               s.Strg(c.clase, false)) +
             QStringLiteral(")");
    else if (!c.departamento.isEmpty())
      sql += QStringLiteral("AND") + EncerrarCondicion(QStringLiteral("I.idDepartamento=") + s.Strg(c.departamento, false));
    if (!c.marca.isEmpty()) sql += QStringLiteral("AND") + EncerrarCondicion(QStringLiteral("I.idMarca=") + s.Strg(c.marca, false));
    if (!c.deposito.isEmpty())
      sql += QStringLiteral("AND") + EncerrarCondicion(QStringLiteral("C.idDeposito=") + s.Strg(c.deposito, false));
    if (c.soloSerializados)
      sql += QStringLiteral("AND") + EncerrarCondicion(QStringLiteral("I.RequiereSeriales = ") + s.sTrue());
    // Both ends are included. The range is written as soon as any criterion is set, so choosing
    // just a brand still needs real codes in codigoDesde and codigoHasta.
    sql += QStringLiteral("AND") + EncerrarCondicion(QStringLiteral("I.idItem >=") + s.Strg(c.codigoDesde, false) +
                                                     QStringLiteral(" AND I.idItem <= ") +
                                                     s.Strg(c.codigoHasta, false));
  }
  if (conOrden) sql += QStringLiteral("ORDER BY I.idMarca, I.idDepartamento");
  return sql;
}
