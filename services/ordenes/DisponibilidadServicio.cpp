/*
 * Lists the items free or taken on one agenda day. Sentencia joins the items of the chosen kind of
 * department to two grouped subqueries, the quantity booked that day and the branch's stock, and
 * the tab decides how the two are compared. Valores supplies the three bound values in placeholder
 * order, so both must change together. Consultar runs the pair and copies each row into a Fila.
 */
#include "DisponibilidadServicio.h"

#include <QDateTime>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

QString DisponibilidadServicio::Fila::TextoDisp() const {
  return disp ? u' ' + disp->toString() : QStringLiteral("Si");
}

QString DisponibilidadServicio::Sentencia(Restriccion r, Pestana p) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString si = s.sTrue();
  const bool elementos = r == Restriccion::ElementosOcupar;
  // An order takes its items from its agenda day up to its agenda end when
  // it has one after the start; otherwise on its start day only.
  QString ocupacion =
      QStringLiteral("SELECT L.idItem, SUM(L.Cant) AS CantidadOcupada FROM OrdenServiciosDetalle L "
                     "INNER JOIN OrdenServicios O ON O.idOrden = L.idOrden WHERE O.Agenda = ") +
      si + QStringLiteral(" AND O.Abierto = ") + si + QStringLiteral(" AND O.Valido = ") + si +
      QStringLiteral(" AND O.AgendaFecha < ? AND (CASE WHEN O.AgendaFin = ") + si +
      QStringLiteral(" AND O.AgendaFinFecha > O.AgendaFecha THEN O.AgendaFinFecha ELSE O.AgendaFecha END) >= ?");
  // An element counts only when it is kept in stock in warehouse "DEF" of
  // some inventory; each line once, however many stock rows it has.
  if (elementos)
    ocupacion += QStringLiteral(
        " AND EXISTS (SELECT 1 FROM Cantidades K WHERE K.idItem = L.idItem AND K.idDeposito = 'DEF')");
  // One row per item here and in the stock subquery keeps the outer joins from repeating an item
  // or multiplying its sums.
  ocupacion += QStringLiteral(" GROUP BY L.idItem");
  // Every unit and batch row of warehouse "DEF" of the branch counts.
  const QString existencia = QStringLiteral(
      "SELECT idItem, SUM(Cantidad) AS CantidadDisponible FROM Cantidades WHERE Inv = ? AND idDeposito = 'DEF' "
      "GROUP BY idItem");
  // An item without stock rows counts as 0. Left as NULL, the comparisons below would be unknown
  // and a booked item would appear in neither tab.
  const QString disponible = QStringLiteral("COALESCE(St.CantidadDisponible, 0)");
  const QString disp = elementos ? QStringLiteral("CASE WHEN Oc.CantidadOcupada IS NULL THEN NULL ELSE ") +
                                       disponible + QStringLiteral(" - Oc.CantidadOcupada END")
                                 : QStringLiteral("NULL");
  QString sql = QStringLiteral("SELECT I.idItem, I.Descripcion, I.idDepartamento, ") + disp +
                QStringLiteral(" AS Disp FROM Items I INNER JOIN Departamentos D ON D.idDepartamento = "
                               "I.idDepartamento LEFT JOIN (") +
                ocupacion + QStringLiteral(") Oc ON Oc.idItem = I.idItem LEFT JOIN (") + existencia +
                QStringLiteral(") St ON St.idItem = I.idItem WHERE ") +
                (elementos ? QStringLiteral("D.UsoInterno = ") : QStringLiteral("D.EsServicio = ")) + si;
  // The two tests are complementary, so an item is in one tab only. With stock 5, a booking of 3
  // leaves it free with Disp 2, while 5 or 7 make it taken with Disp 0 or -2. An item not booked
  // is free even with no stock, and a service without stock is taken by a booking of 1, since 1 >=
  // 0.
  if (p == Pestana::Disponibles)
    sql += QStringLiteral(" AND (Oc.CantidadOcupada IS NULL OR Oc.CantidadOcupada < ") + disponible + u')';
  else
    sql += QStringLiteral(" AND Oc.CantidadOcupada >= ") + disponible;
  return sql + QStringLiteral(" ORDER BY I.idItem");
}

QVariantList DisponibilidadServicio::Valores(const QDate& dia, const QString& inventario) {
  // Day bounds first, then the inventory. For 10 March an order must start before 11 March 00:00
  // and its last date must be 10 March 00:00 or later, so the time of day does not matter and one
  // that ended on the 9th at 18:00 is left out.
  return {QDateTime(dia.addDays(1), QTime(0, 0)), QDateTime(dia, QTime(0, 0)), inventario};
}

bool DisponibilidadServicio::Consultar(const QDate& dia, Restriccion r, Pestana p, const QString& inventario,
                                       std::vector<Fila>& filas, bool avisarError) {
  filas.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, Sentencia(r, p), Valores(dia, inventario), {.soloAvance = true, .avisarError = avisarError}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.idItem = rs.Texto(QStringLiteral("idItem"));
    f.descripcion = rs.Texto(QStringLiteral("Descripcion"));
    f.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
    // NULL stays an absent value, since a stock left of 0 means something else: booked to the last
    // unit.
    if (!rs.EsNulo(QStringLiteral("Disp"))) f.disp = rs.MontoCampo(QStringLiteral("Disp"));
    filas.push_back(std::move(f));
  }
  return true;
}

bool DisponibilidadServicio::EsUsoInterno(const QString& idItem) {
  clsRecordset rs;
  // A failed query also answers false, the same as an item of another department.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.idItem FROM Departamentos D INNER JOIN Items I ON I.idDepartamento = "
                                       "D.idDepartamento WHERE D.UsoInterno = ") +
                            db_.Sintaxis().sTrue() + QStringLiteral(" AND I.idItem = ?"),
                        {idItem}, {.avisarError = false}))
    return false;
  return !rs.Eof();
}

QDate DisponibilidadServicio::MoverFecha(const QDate& dia, int unidad, bool arriba) {
  // Any unit other than 1 or 2 moves by days. Month steps do not always undo each other: 31 March
  // down gives the last day of February, and up again gives 28 or 29 March.
  const int n = arriba ? 1 : -1;
  switch (unidad) {
    case 1:
      return dia.addDays(7 * n);
    case 2:
      return dia.addMonths(n);
    default:
      return dia.addDays(n);
  }
}
