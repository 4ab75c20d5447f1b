#include "intercambio/RecibirPerfilesSeguridad.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/HashClave.h"

namespace {

const QString kRechazo = QStringLiteral(
    "Los perfiles de seguridad solo se reciben en línea, del servidor VelmoraCloud; la respuesta no se aplicó.");

// The same grant in both tables: the four columns that identify it.
QString mismaConcesion(const QString& a, const QString& b) {
  return a + QStringLiteral(".idGrupo = ") + b + QStringLiteral(".idGrupo AND ") + a + QStringLiteral(".Permiso = ") +
         b + QStringLiteral(".Permiso AND ") + a + QStringLiteral(".idModulo = ") + b + QStringLiteral(".idModulo AND ") +
         a + QStringLiteral(".GrupoCliente = ") + b + QStringLiteral(".GrupoCliente");
}

// Runs one statement of the answer; false (the answer fails) when it does
// not run. `filas` gets the rows it changed.
bool correr(SincronizacionXML& r, const QString& sql, const QVariantList& parametros = {}, qint32* filas = nullptr) {
  clsDB& db = r.DB();
  if (db.EjecutarSQLParam(sql, filas, parametros, {.avisarError = false})) return true;
  r.AgregarLineaProceso(QStringLiteral("Error al aplicar los perfiles de seguridad: ") + db.UltimoError().text(),
                        true);
  return false;
}

// The default user's new password, kept as the hash the login checks.
bool nuevaClavePredeterminada(SincronizacionXML& r, const QString& clave) {
  const QString usuario = QString::fromLatin1(RecibirPerfilesSeguridad::kUsuarioPredeterminado);
  QByteArray material = CredencialesUsuario::MaterialClave(usuario, clave);
  const QString hash = HashClave::Calcular(material);
  HashClave::Borrar(material);
  if (hash.isEmpty()) {
    r.AgregarLineaProceso(QStringLiteral("No se pudo guardar la contraseña recibida."), true);
    return false;
  }
  return correr(r, QStringLiteral("UPDATE Usuarios SET idGrupo = ?, Contrasena = ? WHERE idUsuario = ?"),
                {QString::fromLatin1(RecibirPerfilesSeguridad::kGrupoAdministradores), hash, usuario});
}

// The local rights become the staged ones; "ADMIN" keeps all of its own.
bool reemplazarPermisos(SincronizacionXML& r) {
  const QString admin = QString::fromLatin1(RecibirPerfilesSeguridad::kGrupoAdministradores);
  qint32 n = 0;
  if (!correr(r,
              QStringLiteral("DELETE FROM Permisos WHERE idGrupo <> ? AND NOT EXISTS (SELECT 1 FROM PermisosTemp "
                             "WHERE ") +
                  mismaConcesion(QStringLiteral("PermisosTemp"), QStringLiteral("Permisos")) + QLatin1Char(')'),
              {admin}, &n))
    return false;
  r.AgregarLineaProceso(QStringLiteral("Permisos revocados: ") + QString::number(n), true);
  n = 0;
  if (!correr(r,
              QStringLiteral("DELETE FROM PermisosTemp WHERE EXISTS (SELECT 1 FROM Permisos WHERE ") +
                  mismaConcesion(QStringLiteral("Permisos"), QStringLiteral("PermisosTemp")) + QLatin1Char(')'),
              {}, &n))
    return false;
  r.AgregarLineaProceso(QStringLiteral("Permisos que se mantienen: ") + QString::number(n), true);
  n = 0;
  if (!correr(r,
              QStringLiteral("INSERT INTO Permisos (idGrupo, Permiso, idModulo, GrupoCliente) SELECT idGrupo, Permiso, "
                             "idModulo, GrupoCliente FROM PermisosTemp"),
              {}, &n))
    return false;
  r.AgregarLineaProceso(QStringLiteral("Nuevos Permisos: ") + QString::number(n), true);
  // Emptied by DELETE: a truncation would end the transaction on MariaDB.
  return correr(r, QStringLiteral("DELETE FROM PermisosTemp"));
}

// The users of local groups go to `grupo`; local groups left without users
// go. "ADMIN" and the service's groups keep theirs.
bool moverAGrupoPredeterminado(SincronizacionXML& r, const QString& grupo) {
  const QString admin = QString::fromLatin1(RecibirPerfilesSeguridad::kGrupoAdministradores);
  return correr(r,
                QStringLiteral("UPDATE Usuarios SET idGrupo = ? WHERE idGrupo <> ? AND idGrupo NOT IN (SELECT idGrupo "
                               "FROM Grupos WHERE b2bGrupoSeguridad IS NOT NULL)"),
                {grupo, admin}) &&
         correr(r,
                QStringLiteral("DELETE FROM Grupos WHERE idGrupo <> ? AND b2bGrupoSeguridad IS NULL AND NOT EXISTS "
                               "(SELECT 1 FROM Usuarios WHERE Usuarios.idGrupo = Grupos.idGrupo)"),
                {admin});
}

qint64 contar(SincronizacionXML& r, const QString& sql, bool& ok) {
  clsRecordset rs;
  ok = r.DB().AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false}) && !rs.Eof();
  return ok ? rs.Largo(QStringLiteral("N")) : 0;
}

}  // namespace

void RecibirPerfilesSeguridad::Registrar(SincronizacionXML& r) {
  r.RegistrarManejador(SincronizacionXML::AccionPerfilesSeguridad(), &RecibirPerfilesSeguridad::Ejecutar);
}

bool RecibirPerfilesSeguridad::Ejecutar(SincronizacionXML& r) {
  // Users, groups, rights and passwords follow only the service itself.
  if (!ProcesadorRespuestaCliente::AplicandoRespuestaEnLinea()) {
    r.AgregarLineaProceso(kRechazo, true);
    EventosZel::Eventos_RegistrarMensaje(QString(), LogWarning, kRechazo);
    return false;
  }
  QString proceder, grupo, clave;
  // A missing element is no order to proceed.
  r.LeerValorTexto("proceder", proceder);
  r.LeerValorTexto("grupopredeterminado", grupo);
  r.LeerValorTexto("def", clave);
  if (proceder != QLatin1String("1")) return true;

  // Only what this answer stages counts, never rows left by another.
  if (!correr(r, QStringLiteral("DELETE FROM PermisosTemp"))) return false;
  if (!clave.isEmpty() && !nuevaClavePredeterminada(r, clave)) return false;
  qint32 cantidad = 0;
  if (!r.Entorno().PrecargarDatosIniciales(r, false, cantidad, false)) return false;
  if (!correr(r, QStringLiteral("DELETE FROM GruposPermisos"))) return false;
  if (cantidad == 0) return true;

  bool ok = false;
  const qint64 preparados = contar(r, QStringLiteral("SELECT COUNT(*) AS N FROM PermisosTemp"), ok);
  if (!ok) return false;
  // No staged row is no order to revoke every right.
  if (preparados > 0 && !reemplazarPermisos(r)) return false;
  if (!correr(r, QStringLiteral("UPDATE Usuarios SET PermisosCambiados = ") + r.DB().Sintaxis().sTrue())) return false;
  if (!grupo.isEmpty() && !moverAGrupoPredeterminado(r, grupo)) return false;
  return true;
}
