/*
 * Turns questions about a user's rights into SQL and answers from whether a row came back.
 * EsUsuarioAdministrador, ConcesionDirecta and ConcesionDelegada do not call each other, so a
 * caller that wants the full answer has to combine them. Only the administrator answer is
 * remembered between calls. InsertarConcesion writes the kind of row that the grant queries look
 * for.
 */
#include "seguridad/VerificadorPermisos.h"

#include <QStringList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "texto/cStringBuilder.h"

const QString VerificadorPermisos::kModuloPrincipal = QStringLiteral("VELMORA");
const QString VerificadorPermisos::kGrupoAdministradores = QStringLiteral("ADMIN");
// The grant queries filter on this value and InsertarConcesion stores it, so both sides must keep
// using the same constant or new grants would not be found.
const QString VerificadorPermisos::kGrupoPuntosPropio = QStringLiteral("DEF");

// A "no" is remembered as well as a "yes": after a change of group the old answer stays until
// another user is asked about or ReiniciarCacheAdministrador is called. Case is ignored, so an
// answer for "ANA" also serves "ana".
bool VerificadorPermisos::EsUsuarioAdministrador(const QString& Usuario) {
  if (cacheValida_ && cacheUsuario_.compare(Usuario, Qt::CaseInsensitive) == 0) return cacheRespuesta_;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool exito = false;
  const bool es = db_.HayRegistrosSQL(QStringLiteral("SELECT idUsuario FROM Usuarios WHERE idUsuario=") +
                                          s.Strg(Usuario) + QStringLiteral(" AND idGrupo=") +
                                          s.Strg(kGrupoAdministradores),
                                      &exito);
  // Without this test a failed query would be cached as "not an administrator".
  if (!exito) {
    cacheValida_ = false;
    return false;
  }
  cacheValida_ = true;
  cacheRespuesta_ = es;
  cacheUsuario_ = Usuario;
  return es;
}

void VerificadorPermisos::ReiniciarCacheAdministrador() {
  cacheValida_ = false;
  cacheRespuesta_ = false;
  cacheUsuario_.clear();
}

bool VerificadorPermisos::ConcesionDirecta(qint32 Permiso, const QString& Usuario, const QString& Modulo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(
      QStringLiteral("SELECT P.Permiso FROM (Grupos G INNER JOIN Usuarios U ON G.idGrupo = U.idGrupo AND "
                     "U.idUsuario=") +
      s.Strg(Usuario) + QStringLiteral(") INNER JOIN Permisos P ON G.idGrupo = P.idGrupo WHERE P.GrupoCliente  = ") +
      s.Strg(kGrupoPuntosPropio) + QStringLiteral(" AND P.Permiso=") + QString::number(Permiso) +
      QStringLiteral(" AND P.idModulo = ") + s.Strg(Modulo));
}

// Goes from the user's group (GrupoOrigen) to the groups delegated to it (GrupoDelegado) and reads
// their grants. With a row A to B, a user of A gets what B was granted; a further row B to C adds
// nothing, as GruposPermisos is joined once.
bool VerificadorPermisos::ConcesionDelegada(qint32 Permiso, const QString& Usuario, const QString& Modulo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(
      QStringLiteral("SELECT P.Permiso FROM (Grupos G INNER JOIN Usuarios U ON G.idGrupo = U.idGrupo) INNER JOIN "
                     "GruposPermisos GP ON (G.idGrupo = GP.GrupoOrigen AND GP.GrupoPunto = ") +
      s.Strg(kGrupoPuntosPropio) +
      QStringLiteral(") INNER JOIN Permisos P ON (GP.GrupoPunto = P.GrupoCliente AND GP.GrupoDelegado = P.idGrupo)  "
                     "WHERE U.idUsuario=") +
      s.Strg(Usuario) + QStringLiteral(" AND P.Permiso=") + QString::number(Permiso) +
      QStringLiteral(" AND P.idModulo = ") + s.Strg(Modulo));
}

QString VerificadorPermisos::RutaPermiso(qint32 Permiso, const QString& Modulo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  cStringBuilder sql;
  sql.Append(QStringLiteral("SELECT N1.Nombre NombreN1, N2.Nombre NombreN2, N3.Nombre NombreN3, N4.Nombre NombreN4, "
                            "N5.Nombre NombreN5 "));
  sql.Append(QStringLiteral("FROM DetalleArbol N1 "));
  // Each pass joins the parent of the level before: n = 2 gives N2 ON N1.Padre = N2.idCategoria,
  // within the same module. The joins are LEFT so that a permission with fewer than four ancestors
  // still returns its row, with nulls above the top.
  for (int n = 2; n <= 5; ++n)
    sql.Append(QStringLiteral("LEFT JOIN DetalleArbol N%1 ON ( N%2.Padre = N%1.idCategoria AND N%2.idModulo = "
                              "N%1.idModulo ) ")
                   .arg(n)
                   .arg(n - 1));
  sql.Append(QStringLiteral("WHERE N1.idCategoria = ") + QString::number(Permiso) +
             QStringLiteral(" AND N1.idModulo = ") + s.Strg(Modulo));
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql.ToString()) || rs.Eof()) return QString();
  QStringList nombres;
  // N5 is the farthest ancestor, so counting down puts the root side first. With only N2 "Ventas"
  // and N1 "Anular" filled, the list is Ventas, Anular.
  for (int n = 5; n >= 1; --n) {
    const QString campo = QStringLiteral("NombreN%1").arg(n);
    if (!rs.EsNulo(campo)) nombres << rs.Texto(campo);
  }
  const QString ruta = nombres.join(QStringLiteral(" \\ "));
  // Tested before the module is prefixed, so a row without names does not yield a path holding
  // just the module.
  if (ruta.isEmpty()) return QString();
  return QStringLiteral(" \\\\ ") + Modulo + QStringLiteral(" \\ ") + ruta;
}

QString VerificadorPermisos::DescripcionPermiso(qint32 Permiso, const QString& Modulo) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT Descripcion FROM DetalleArbol WHERE idCategoria = ") + QString::number(Permiso) +
                       QStringLiteral(" AND idModulo = ") + db_.Sintaxis().Strg(Modulo),
                   {.avisarError = false}) ||
      rs.Eof())
    return QString();
  return rs.Texto(QStringLiteral("Descripcion")).trimmed();
}

// The values are bound by position and must stay in the order of the question marks.
bool VerificadorPermisos::ConcesionDeGrupo(const QString& Grupo, qint32 Permiso, const QString& Modulo) {
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT Permiso FROM Permisos WHERE GrupoCliente = ? AND idGrupo = ? AND "
                                         "idModulo = ? AND Permiso = ?"),
                          {kGrupoPuntosPropio, Grupo, Modulo, Permiso}, {.soloAvance = true, .avisarError = false}) &&
         !rs.Eof();
}

QString VerificadorPermisos::GrupoDeUsuario(const QString& Usuario) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idGrupo FROM Usuarios WHERE idUsuario = ") + db_.Sintaxis().Strg(Usuario)) ||
      rs.Eof())
    return QString();
  return rs.Texto(QStringLiteral("idGrupo")).trimmed();
}

// Does not look for an existing grant first; ConcesionDeGrupo answers that for the same group,
// permission and module.
bool VerificadorPermisos::InsertarConcesion(const QString& Grupo, qint32 Permiso, const QString& Modulo,
                                            bool AvisarError) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.EjecutarSQL(QStringLiteral("INSERT INTO Permisos ( idGrupo, Permiso, idModulo, GrupoCliente ) VALUES ( ") +
                             s.Strg(Grupo) + s.Sep() + QString::number(Permiso) + s.Sep() + s.Strg(Modulo) + s.Sep() +
                             s.Strg(kGrupoPuntosPropio) + QStringLiteral(")"),
                         nullptr, {.avisarError = AvisarError});
}
