/*
 * Composes the SQL behind the permission editor's tools over Permisos, GruposPermisos and the tree
 * table. The two deletes run at once and report how many rows went, while the SQL... methods only
 * return text for a caller to run. Text values pass through lit before entering a statement.
 */
#include "seguridad/HerramientasPermisos.h"

#include "clsDB.h"
#include "seguridad/AlmacenPermisos.h"

QString HerramientasPermisos::lit(const QString& v) const { return db_.Sintaxis().Strg(v, false); }

// If VENTAS delegates to CAJA in the same group of points and both hold 120 in the module, the
// VENTAS row for 120 is deleted and the grant still arrives through CAJA. Only directly stored
// delegations are followed. The three values go into one arg call, which replaces all marks in a
// single pass, so a "%2" inside a code is not taken for a mark.
std::optional<qint32> HerramientasPermisos::Optimizar(const QString& grupo, const QString& puntos,
                                                      const QString& modulo) {
  // The inner list goes through a derived table: MariaDB refuses a delete
  // whose subquery reads the table being deleted from.
  const QString sql =
      QStringLiteral("DELETE FROM Permisos WHERE idGrupo = %1 AND GrupoCliente = %2 AND idModulo = %3 AND Permiso IN "
                     "(SELECT Permiso FROM (SELECT P2.Permiso FROM Permisos P2 INNER JOIN GruposPermisos GP ON "
                     "(P2.idGrupo = GP.GrupoDelegado AND P2.GrupoCliente = GP.GrupoPunto) WHERE GP.GrupoPunto = %2 "
                     "AND GP.GrupoOrigen = %1 AND P2.idModulo = %3) D)")
          .arg(lit(grupo), lit(puntos), lit(modulo));
  qint32 n = 0;
  if (!db_.EjecutarSQL(sql, &n)) return std::nullopt;
  return n;
}

// A result of 0 means no group held the permission, which differs from nullopt, a failed
// statement.
std::optional<qint32> HerramientasPermisos::QuitarEnTodosLosGrupos(qint32 numero, const QString& modulo) {
  qint32 n = 0;
  if (!db_.EjecutarSQL(
          QStringLiteral("DELETE FROM Permisos WHERE Permiso = %1 AND idModulo = %2").arg(numero).arg(lit(modulo)), &n))
    return std::nullopt;
  return n;
}

QString HerramientasPermisos::SQLListado(const QString& grupo, const QString& puntos, Listado opcion) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString propios = QStringLiteral("(P.GrupoCliente = %1 AND P.idGrupo = %2)").arg(lit(puntos), lit(grupo));
  const QString delegados =
      QStringLiteral("P.idGrupo IN (SELECT GrupoDelegado FROM GruposPermisos WHERE GrupoPunto = %1 AND GrupoOrigen = "
                     "%2)")
          .arg(lit(puntos), lit(grupo));
  // The combined filter contains an OR; the parentheses around it in the WHERE below keep it one
  // condition.
  QString filtro = opcion == Listado::SoloPropios     ? propios
                   : opcion == Listado::SoloDelegados ? delegados
                                                      : propios + QStringLiteral(" OR ") + delegados;
  return QStringLiteral("SELECT P.idPermiso ID, P.idPermiso Codigo, P.idModulo Modulo, %1, D.Nombre Descripcion "
                        "FROM Permisos P INNER JOIN DetalleArbol D ON (P.Permiso = D.idCategoria AND P.idModulo = "
                        "D.idModulo) WHERE (%2) ORDER BY D.idModulo, D.Orden")
      .arg(s.sIIF(QStringLiteral("P.idGrupo = ") + lit(grupo), QStringLiteral("NULL"), QStringLiteral("P.idGrupo"),
                  s.nC(QStringLiteral("Desde Grupo"))),
           filtro);
}

QString HerramientasPermisos::SQLGruposConPermiso(qint32 numero, const QString& modulo) const {
  return QStringLiteral("SELECT G.idGrupo, G.idGrupo Codigo, G.Descripcion Descripcion FROM Grupos G INNER JOIN "
                        "Permisos P ON (G.idGrupo = P.idGrupo AND P.Permiso = %1 AND P.idModulo = %2)")
      .arg(numero)
      .arg(lit(modulo));
}

QString HerramientasPermisos::SQLGruposOrigenCopia() const {
  return QStringLiteral("SELECT idGrupo, idGrupo AS %1, Descripcion FROM Grupos WHERE idGrupo <> %2 ORDER BY idGrupo")
      .arg(db_.Sintaxis().nC(QStringLiteral("Codigo")), lit(AlmacenPermisos::kGrupoAdministradores));
}
