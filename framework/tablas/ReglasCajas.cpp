/*
 * Builds, as text, the SQL that stores a cash desk, the payment forms and points it is limited to,
 * and the desk assigned to a workstation; nothing here runs a statement. RecibeEfectivo derives
 * from the marked forms a flag of the kind Insertar and Actualizar write from Datos. The limit
 * lists come back as several statements that replace the stored rows, so the caller has to run
 * them in the order given.
 */
#include "tablas/ReglasCajas.h"

#include "clsSQLSyntaxEngine.h"
#include "tablas/ReglasFormasDePago.h"

bool ReglasCajas::RecibeEfectivo(const QList<QPair<QString, bool>>& formas) {
  bool alguna = false;
  for (const auto& f : formas) {
    // Unmarked entries are skipped before alguna is set, so an empty list and a list with nothing
    // marked both end as true. With "EFECTIVO" unmarked and another form marked, alguna is true
    // and the result is false.
    if (!f.second) continue;
    alguna = true;
    if (f.first == QLatin1String(kEfectivo)) return true;
  }
  return !alguna;
}

// Leaves out system forms and the change form, but keeps the default form, which
// ReglasFormasDePago::CondicionEditable excludes.
QString ReglasCajas::ConsultaFormas(const clsSQLSyntaxEngine& sql) {
  return QStringLiteral("SELECT idFormaDePago FROM FormasDePago WHERE Sistema = ") + sql.sFalse() +
         QStringLiteral(" AND idFormaDePago <> ") + sql.Strg(QString::fromLatin1(ReglasFormasDePago::kFormaVuelto));
}

QString ReglasCajas::Insertar(const clsSQLSyntaxEngine& sql, const Datos& d) {
  return QStringLiteral("INSERT INTO Cajas ( idCaja, Descripcion, CuentaBancariaEfectivo, RecibeEfectivo ) VALUES ( ") +
         sql.Strg(d.Codigo) + QStringLiteral(", ") + sql.Strg(d.Descripcion) + QStringLiteral(", ") +
         sql.Strg(d.Cuenta) + QStringLiteral(", ") + sql.Logico(d.RecibeEfectivo) + QStringLiteral(")");
}

QString ReglasCajas::Actualizar(const clsSQLSyntaxEngine& sql, const Datos& d) {
  return QStringLiteral("UPDATE Cajas SET Descripcion=") + sql.Strg(d.Descripcion) +
         QStringLiteral(", CuentaBancariaEfectivo=") + sql.Strg(d.Cuenta) + QStringLiteral(", RecibeEfectivo=") +
         sql.Logico(d.RecibeEfectivo) + QStringLiteral(" WHERE idCaja = ") + sql.Strg(d.Codigo);
}

namespace {
QStringList renglones(const clsSQLSyntaxEngine& sql, const QString& tabla, const QString& columna,
                      const QString& caja, const QStringList& valores) {
  // The DELETE has to come first: it clears entries no longer marked and keeps the INSERTs from
  // meeting the old rows. Two values give three statements; an empty list gives the DELETE alone,
  // which leaves the desk without limits.
  QStringList r{QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE idCaja = ") + sql.Strg(caja)};
  for (const QString& v : valores)
    r << QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" ( idCaja, ") + columna +
             QStringLiteral(" ) VALUES ( ") + sql.Strg(caja) + QStringLiteral(", ") + sql.Strg(v) +
             QStringLiteral(")");
  return r;
}
}  // namespace

QStringList ReglasCajas::RenglonesFormas(const clsSQLSyntaxEngine& sql, const QString& caja,
                                         const QStringList& formas) {
  return renglones(sql, QStringLiteral("CajasFormasDePago"), QStringLiteral("idFormaDePago"), caja, formas);
}

QStringList ReglasCajas::RenglonesPuntos(const clsSQLSyntaxEngine& sql, const QString& caja,
                                         const QStringList& puntos) {
  return renglones(sql, QStringLiteral("CajasPuntosDePago"), QStringLiteral("idPuntoDePago"), caja, puntos);
}

QString ReglasCajas::FijarCaja(const clsSQLSyntaxEngine& sql, const QString& caja, const QString& estacion) {
  return QStringLiteral("UPDATE EstacionesDeTrabajo SET idCaja =") + sql.Strg(caja) +
         QStringLiteral(" WHERE idEstacion = ") + sql.Strg(estacion);
}
