/*
 * Works out the stored currency and the change flag of a payment form, and builds the SQL that
 * lists and saves the forms. The caller first settles Datos with MonedaGuardada and
 * ResolverRequisitos; Insertar and Actualizar then write its fields as they stand and derive
 * PermiteVuelto themselves. CondicionEditable is shared by the list and the update, so both cover
 * the same forms.
 */
#include "tablas/ReglasFormasDePago.h"

#include "clsSQLSyntaxEngine.h"

QString ReglasFormasDePago::MonedaGuardada(bool monedaExtranjera, const QString& elegida,
                                           const QString& monedaLocal) {
  if (!monedaExtranjera) return {};
  const QString m = elegida.trimmed();
  // With "USD" as the local currency, " usd " is trimmed, matches and gives an empty text, while
  // "EUR" is kept. When the local currency is unknown nothing is compared and the choice stands.
  if (!monedaLocal.isEmpty() && m.compare(monedaLocal.trimmed(), Qt::CaseInsensitive) == 0) return {};
  return m;
}

// A filled Moneda is taken to mean a foreign currency, which holds only once MonedaGuardada has
// emptied the local one.
bool ReglasFormasDePago::VueltoPropio(const Datos& d) {
  return !d.Moneda.trimmed().isEmpty() && !d.RequiereNumero && !d.RequiereBanco && !d.UtilizaPunto;
}

bool ReglasFormasDePago::PermiteVuelto(const Datos& d) { return VueltoPropio(d) || d.PermiteExceder; }

// Changes something only when both are set. VueltoPropio gives the same answer before or after,
// since the payment point alone already rules it out.
void ReglasFormasDePago::ResolverRequisitos(bool& requiereBanco, bool utilizaPunto) {
  if (requiereBanco && utilizaPunto) requiereBanco = false;
}

// Carries no WHERE of its own and joins its parts with AND, so it can follow either a WHERE or a
// further AND.
QString ReglasFormasDePago::CondicionEditable(const clsSQLSyntaxEngine& sql) {
  return QStringLiteral("Sistema = ") + sql.sFalse() + QStringLiteral(" AND Predeterminado = ") + sql.sFalse() +
         QStringLiteral(" AND idFormaDePago <> ") + sql.Strg(QString::fromLatin1(kFormaVuelto));
}

QString ReglasFormasDePago::ConsultaCodigos(const clsSQLSyntaxEngine& sql) {
  return QStringLiteral("SELECT idFormaDePago FROM FormasDePago WHERE ") + CondicionEditable(sql);
}

QString ReglasFormasDePago::Insertar(const clsSQLSyntaxEngine& sql, const Datos& d) {
  return QStringLiteral("INSERT INTO FormasDePago (idFormaDePago, Descripcion, RequiereNumero, RequiereBanco, "
                        "UtilizaPunto, MonedaExtranjera, PermiteVuelto ) VALUES (") +
         sql.Strg(d.Codigo) + QStringLiteral(", ") + sql.Strg(d.Descripcion) + QStringLiteral(", ") +
         sql.Logico(d.RequiereNumero) + QStringLiteral(", ") + sql.Logico(d.RequiereBanco) + QStringLiteral(", ") +
         sql.Logico(d.UtilizaPunto) + QStringLiteral(", ") + sql.Strg(d.Moneda) + QStringLiteral(", ") +
         sql.Logico(PermiteVuelto(d)) + QStringLiteral(") ");
}

// For a form outside the editable ones the statement succeeds but touches no row; only the
// affected row count tells that nothing was saved.
QString ReglasFormasDePago::Actualizar(const clsSQLSyntaxEngine& sql, const Datos& d) {
  return QStringLiteral("UPDATE FormasDePago SET Descripcion=") + sql.Strg(d.Descripcion) +
         QStringLiteral(", RequiereNumero=") + sql.Logico(d.RequiereNumero) + QStringLiteral(", RequiereBanco=") +
         sql.Logico(d.RequiereBanco) + QStringLiteral(", UtilizaPunto=") + sql.Logico(d.UtilizaPunto) +
         QStringLiteral(", MonedaExtranjera=") + sql.Strg(d.Moneda) + QStringLiteral(", PermiteVuelto=") +
         sql.Logico(PermiteVuelto(d)) + QStringLiteral(" WHERE idFormaDePago = ") + sql.Strg(d.Codigo) +
         QStringLiteral(" AND ") + CondicionEditable(sql);
}
