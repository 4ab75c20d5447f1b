/*
 * Tells whether a group holds no rights and builds the Spanish texts that explain it to the user.
 * AvisoIngreso reads the user's group, asks SinPermisos about it and turns a definite yes into the
 * login text; the other public texts serve the cards. SinPermisos has three answers, and a failed
 * read gives the empty one, so no warning is shown on a guess.
 */
#include "seguridad/GrupoSinPermisos.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "seguridad/Seguridad.h"
#include "seguridad/VerificadorPermisos.h"

namespace {

// Where the rights of a group are given, as the user finds it.
QString dondeSeDan() {
  return QStringLiteral("Un administrador se los asigna desde el botón del sistema (arriba a la izquierda), página "
                        "«Seguridad», opción «Permisos de Grupos», o desde la ficha «Grupos de Usuarios» con el botón "
                        "«Permisos...».");
}

}  // namespace

std::optional<bool> GrupoSinPermisos::SinPermisos(const QString& grupo) {
  const QString g = grupo.trimmed();
  // Answered without a query, so the administrators' group counts as holding rights even when no
  // grant is stored for it.
  if (g.compare(VerificadorPermisos::kGrupoAdministradores, Qt::CaseInsensitive) == 0) return false;
  if (g.isEmpty()) return true;
  // The five values follow the order of the question marks; puntos and g come twice, once for the
  // direct grant and once for the delegated groups. Only one level of delegation is followed.
  const QString puntos = VerificadorPermisos::kGrupoPuntosPropio;
  const QString modulo = VerificadorPermisos::kModuloPrincipal;
  clsRecordset rs;
  // A grant of its own, or one of a group it takes its rights from.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT COUNT(*) FROM Permisos P WHERE P.GrupoCliente = ? AND P.idModulo = ? "
                                       "AND (P.idGrupo = ? OR P.idGrupo IN (SELECT GP.GrupoDelegado FROM "
                                       "GruposPermisos GP WHERE GP.GrupoPunto = ? AND GP.GrupoOrigen = ?))"),
                        {puntos, modulo, g, puntos, g}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  return rs.Valor(0).toLongLong() == 0;
}

std::optional<QString> GrupoSinPermisos::AvisoIngreso(const QString& usuario) {
  const QString u = usuario.trimmed();
  // DEF sets the installation up with every right.
  if (u.isEmpty() || u.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0) return std::nullopt;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idGrupo FROM Usuarios WHERE idUsuario = ?"), {u},
                        {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  // A blank group is passed on as empty text, which SinPermisos answers with true, so a user in no
  // group is warned too.
  const QString grupo = rs.Texto(QStringLiteral("idGrupo")).trimmed();
  const std::optional<bool> sin = SinPermisos(grupo);
  // Unknown and holding rights end alike: no notice.
  if (!sin || !*sin) return std::nullopt;
  return TextoIngreso(u, grupo, Seguridad::NombreProducto());
}

QString GrupoSinPermisos::TextoIngreso(const QString& usuario, const QString& grupo, const QString& producto) {
  const QString quien = grupo.isEmpty()
                            ? QStringLiteral("El usuario %1 no pertenece a ningún grupo, así que no tiene permisos")
                                  .arg(usuario.toUpper())
                            : QStringLiteral("El usuario %1 pertenece al grupo %2, que todavía no tiene permisos")
                                  .arg(usuario.toUpper(), grupo.toUpper());
  // arg applies to this second literal alone, so a %1 inside a user or group name is left as it
  // is.
  return quien + QStringLiteral(": por eso todas las opciones de %1 le aparecen deshabilitadas.").arg(producto) +
         QStringLiteral("\r\n\r\n") + dondeSeDan();
}

QString GrupoSinPermisos::TextoFichaGrupo() {
  return QStringLiteral("Este grupo todavía no tiene permisos: sus usuarios verán deshabilitadas todas las opciones. "
                        "Asígnelos con el botón «Permisos...», que aparece una vez guardado el grupo.");
}

QString GrupoSinPermisos::TextoFichaUsuario(const QString& grupo) {
  if (grupo.trimmed().isEmpty())
    return QStringLiteral("Este usuario no pertenece a ningún grupo: verá deshabilitadas todas las opciones.");
  return QStringLiteral("El grupo %1 todavía no tiene permisos: este usuario verá deshabilitadas todas las opciones. "
                        "Asígnelos en «Permisos de Grupos» (página «Seguridad» del botón del sistema) o en la "
                        "ficha del grupo, con su botón «Permisos...».")
      .arg(grupo.trimmed().toUpper());
}
