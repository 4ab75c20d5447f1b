/*
 * Builds the price adjustment's selection as SQL, describes its filter in words and reads default
 * tax data. CodigosItems runs the joins and conditions composed by fuenteYCondiciones, while
 * DescripcionFiltro follows the same choice between class and department so that text and
 * selection agree. The tax methods stand apart from the selection and treat class 0 as the
 * default.
 */
#include "precios/ConsultasAjustePrecios.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "ServiciosAlicuotas.h"

namespace {

// The joins of the selection and its conditions, each value written as a
// literal of the dialect.
QString fuenteYCondiciones(const FiltroAjustePrecios& f, const clsSQLSyntaxEngine& s) {
  // Inner joins leave out items lacking a principal unit, a DEF entry for that unit or a stored
  // price. An item still comes back once per matching price row, for instance one per list, which
  // is why CodigosItems asks for DISTINCT.
  QString sql = QStringLiteral(
                    " FROM Items I INNER JOIN ItemsUnidades U ON U.idItem = I.idItem AND U.EsPrincipal = ") +
                s.sTrue() +
                QStringLiteral(
                    " INNER JOIN ItemsUnidadesInvCapas IUC ON IUC.idItem = U.idItem AND IUC.idUnidad = U.idUnidad"
                    " AND IUC.ItemCapaCodigo = 'DEF'"
                    " INNER JOIN Precios P ON P.idItem = IUC.idItem AND P.idUnidad = IUC.idUnidad"
                    " AND P.Inv = IUC.Inv AND P.ItemCapaCodigo = 'DEF'");
  QStringList c;
  if (!f.inventario.isEmpty()) c << QStringLiteral("IUC.Inv = ") + s.Strg(f.inventario, false);
  // A class takes precedence: when one is given, the department is not looked at.
  if (!f.clase.isEmpty())
    c << QStringLiteral(
             "I.idDepartamento IN (SELECT D.idDepartamento FROM Departamentos D WHERE D.ClaseDepartamento = ") +
             s.Strg(f.clase, false) + u')';
  else if (!f.departamento.isEmpty())
    c << QStringLiteral("I.idDepartamento = ") + s.Strg(f.departamento, false);
  if (!f.marca.isEmpty()) c << QStringLiteral("I.idMarca = ") + s.Strg(f.marca, false);
  // EXISTS keeps several stock rows from repeating a price row. The quantity is not compared, so a
  // row with zero stock also counts.
  if (!f.deposito.isEmpty())
    c << QStringLiteral(
             "EXISTS (SELECT 1 FROM Cantidades C WHERE C.idItem = P.idItem AND C.idUnidad = P.idUnidad"
             " AND C.Inv = P.Inv AND C.ItemCapaCodigo = 'DEF' AND C.idDeposito = ") +
             s.Strg(f.deposito, false) + u')';
  if (!f.lista.isEmpty()) c << QStringLiteral("P.idLista = ") + s.Strg(f.lista, false);
  // Both ends are included, and either may be left open.
  if (!f.codigoDesde.isEmpty()) c << QStringLiteral("I.idItem >= ") + s.Strg(f.codigoDesde, false);
  if (!f.codigoHasta.isEmpty()) c << QStringLiteral("I.idItem <= ") + s.Strg(f.codigoHasta, false);
  // Each condition gets its own parentheses, so brand and list together give WHERE (I.idMarca =
  // ...) AND (P.idLista = ...); with no condition there is no WHERE at all.
  if (!c.isEmpty()) sql += QStringLiteral(" WHERE (") + c.join(QStringLiteral(") AND (")) + u')';
  return sql;
}

}  // namespace

QString ConsultasAjustePrecios::DescripcionFiltro(const FiltroAjustePrecios& f, const QString& codigoDesde,
                                                  const QString& codigoHasta, const QString& separador,
                                                  const QString& sufijo) {
  if (f.SinFiltro()) return QStringLiteral("(Todos los elementos)");
  QStringList partes;
  if (!f.clase.isEmpty()) partes << QStringLiteral("Clase Departamento: ") + f.clase;
  else if (!f.departamento.isEmpty()) partes << QStringLiteral("Departamento: ") + f.departamento;
  if (!f.marca.isEmpty()) partes << QStringLiteral("Marca: ") + f.marca;
  if (!f.deposito.isEmpty()) partes << QStringLiteral("Depósito: ") + f.deposito;
  if (!f.lista.isEmpty()) partes << QStringLiteral("Lista de Precios: ") + f.lista;
  // The range comes from the two parameters, not from the filter, and is written even when the
  // filter has no code limits.
  partes << QStringLiteral("Código desde ") + codigoDesde + QStringLiteral(" hasta ") + codigoHasta;
  return partes.join(separador) + sufijo;
}

bool ConsultasAjustePrecios::CodigosItems(const FiltroAjustePrecios& f, clsDB& db, QStringList& codigos) {
  // Cleared before the query runs, so a failure leaves the list empty rather than with its earlier
  // codes.
  codigos.clear();
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT DISTINCT P.idItem AS cpoCODIGOITEM") + fuenteYCondiciones(f, db.Sintaxis()) +
                      QStringLiteral(" ORDER BY P.idItem"),
                  {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("cpoCODIGOITEM"));
  return true;
}

std::optional<Monto> ConsultasAjustePrecios::AlicuotaImpuesto(const QString& idImpuesto, clsDB& db) {
  if (idImpuesto.trimmed().isEmpty()) {
    const auto tasa = Servicio<ServiciosAlicuotas>()->AlicuotaClase(0, db);
    if (!tasa) return std::nullopt;
    return tasa->aMonto();
  }
  clsRecordset rs;
  // A query that fails and a code that is not found both end without a value; the end of the rows
  // is tested only once the recordset is open.
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT Alicuota FROM Impuestos WHERE idImpuesto = ?"), {idImpuesto},
                       {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  return rs.MontoCampo(QStringLiteral("Alicuota"));
}

// The lowest code wins when several active taxes share class 0.
QString ConsultasAjustePrecios::ImpuestoPredeterminado(clsDB& db) {
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE IndiceClase = 0 AND Activo = ") +
                      db.Sintaxis().sTrue() + QStringLiteral(" ORDER BY idImpuesto"),
                  {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("idImpuesto"));
}

// A rate of 0.16 gives 1.16, the number that turns a net price of 100 into 116 with tax.
Monto ConsultasAjustePrecios::FactorImpuestoPredeterminado(clsDB& db) {
  return Monto(1) + Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(0, db).aMonto();
}
