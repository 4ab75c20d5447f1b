/*
 * Reads two settings over the given connection, tests each one separately and joins what fails
 * into one refusal text. Rechazo drives this: Leer fills a Variables and both predicates judge
 * that same reading. A reader set through SustituirLectura is shared by the whole process and
 * replaces the queries.
 */
#include "RequisitosServidor.h"

#include <QSqlQuery>
#include <QStringList>

#include "VersionMinimaServidor.h"

namespace {

RequisitosServidor::Lector& lectorSustituto() {
  static RequisitosServidor::Lector lector;
  return lector;
}

// A failed query, a missing row and a NULL all give an empty string, which both checks refuse.
QString valor(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (q.exec(sql) && q.next()) return q.value(0).toString();
  return QString();
}

}  // namespace

RequisitosServidor::Variables RequisitosServidor::Leer(QSqlDatabase db) {
  if (lectorSustituto()) return lectorSustituto()(db);
  Variables v;
  v.version = valor(db, QStringLiteral("SELECT VERSION()"));
  v.minusculas = valor(db, QStringLiteral("SELECT @@lower_case_table_names"));
  return v;
}

bool RequisitosServidor::VersionSuficiente(const Variables& v) {
  // The name is tested first, so a plain "8.0.36" is refused whatever its number.
  return v.version.contains(QStringLiteral("MariaDB"), Qt::CaseInsensitive) &&
         VersionMinimaServidor::Suficiente(v.version, true);
}

// Compared as text: "0", "2" and an unread value all fail.
bool RequisitosServidor::MinusculasCorrectas(const Variables& v) { return v.minusculas == QLatin1String("1"); }

QString RequisitosServidor::Rechazo(QSqlDatabase db, const QString& base) {
  const Variables v = Leer(db);
  QStringList faltas;
  QStringList pedidos;
  if (!VersionSuficiente(v)) {
    faltas << QStringLiteral("el servidor es %1 y el programa necesita %2 o posterior")
                  .arg(v.version.isEmpty() ? QStringLiteral("de una versión que no se pudo leer") : v.version,
                       VersionMinimaServidor::Nombre(true));
    pedidos << VersionMinimaServidor::Nombre(true) + QStringLiteral(" o posterior");
  }
  if (!MinusculasCorrectas(v)) {
    faltas << QStringLiteral("el servidor usa lower_case_table_names = %1 y el programa necesita "
                             "lower_case_table_names = 1")
                  .arg(v.minusculas.isEmpty() ? QStringLiteral("(no se pudo leer)") : v.minusculas);
    pedidos << QStringLiteral("con lower_case_table_names = 1 (ese valor se fija antes de que el servidor cree sus "
                              "bases de datos)");
  }
  if (faltas.isEmpty()) return QString();
  QString texto = faltas.join(QStringLiteral("; "));
  // At least one fault was found, so there is a first character: "el servidor" becomes "El
  // servidor".
  texto[0] = texto[0].toUpper();
  // One arg call fills both places, so a "%2" inside the database name stays literal.
  return texto + QStringLiteral(". No se escribió nada en la base de datos %1. Pida a su proveedor (o al "
                                "administrador del servidor) un servidor %2, y vuelva a intentarlo.")
                     .arg(base, pedidos.join(QStringLiteral(" y ")));
}

void RequisitosServidor::SustituirLectura(Lector lector) { lectorSustituto() = std::move(lector); }
