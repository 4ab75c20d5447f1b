/*
 * Copies groups, delegations and grants from one database to another as a fixed list of steps
 * inside one transaction of the destination. TransferirGruposPermisos walks kPasos, logs each text
 * and hands the step to ejecutarPaso, which runs a single statement or one of the copiar methods;
 * these read from local_ and write to destino_. The first step that gives false ends the walk and
 * leads to a rollback, so a later step can rely on the earlier ones having succeeded.
 */
#include "sincronizacion/TransferenciaGruposPermisos.h"

#include <QVariantList>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"

namespace {
// The installation's own group of points and client group.
const QString kGrupoPropio = QStringLiteral("DEF");

// Pairs a step with the text logged just before it runs; the text is read as UTF-8.
struct Linea {
  TransferenciaGruposPermisos::Paso paso;
  const char* texto;
};
// Grants and delegations go before the groups they name.
constexpr Linea kPasos[] = {
    {TransferenciaGruposPermisos::Paso::LimpiarPermisos, "Limpiar Permisos"},
    {TransferenciaGruposPermisos::Paso::LimpiarGruposPermisos, "Limpiar Grupos Permisos"},
    {TransferenciaGruposPermisos::Paso::LimpiarGrupos, "Limpiar Grupos"},
    {TransferenciaGruposPermisos::Paso::CopiarGrupos, "Copiar Grupos"},
    {TransferenciaGruposPermisos::Paso::CopiarPermisosGrupo, "Copiar Permisos Grupo"},
    {TransferenciaGruposPermisos::Paso::CopiarPermisos, "Copiar Permisos"},
    {TransferenciaGruposPermisos::Paso::RefrescarUsuarios, "Refrescar Datos Usuario"},
};
}  // namespace

bool TransferenciaGruposPermisos::TransferirGruposPermisos() {
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoEditarDBExterna, UsuarioActual::nombre(), QString(),
                                                        false, true))
    return false;
  // A denied right and a transaction that does not start both return before any step has run, so
  // neither needs a rollback.
  if (!destino_.vBeginTrans()) return false;
  try {
    bool ok = true;
    for (const Linea& l : kPasos) {
      progreso_.AgregarLog(QString::fromUtf8(l.texto));
      // What LogOK returns for the step's outcome decides whether the walk goes on. If it is false
      // for CopiarGrupos, the two permission copies and the user refresh never run.
      ok = progreso_.LogOK(ejecutarPaso(l.paso));
      if (!ok) break;
    }
    if (ok) {
      progreso_.AgregarLog(QStringLiteral("Finiquitar Transaccion"));
      // A refusal by the hook short-circuits the commit: vCommitTrans is not called and the
      // transaction is left for the next line to roll back.
      ok = (!AlPaso || AlPaso(Paso::Finiquitar)) && destino_.vCommitTrans(true);
      if (!ok && destino_.NivelTransaccion() > 0) destino_.vRollBackTrans();
      return progreso_.LogOK(ok);
    }
    progreso_.AgregarLog(QStringLiteral("Abortar Transaccion"));
    destino_.vRollBackTrans();
    // This true closes the log line of the abort, not the run, which still returns false.
    progreso_.LogOK(true);
    return false;
  } catch (...) {
    // The try block also covers calls made after the commit, such as LogOK, so an exception can
    // arrive with no transaction left to roll back.
    if (destino_.NivelTransaccion() > 0) destino_.vRollBackTrans();
    throw;
  }
}

bool TransferenciaGruposPermisos::ejecutarPaso(Paso paso) {
  if (AlPaso && !AlPaso(paso)) return false;
  const clsSQLSyntaxEngine& sx = destino_.Sintaxis();
  switch (paso) {
    case Paso::LimpiarPermisos:
      return destino_.EjecutarSQL(QStringLiteral("DELETE FROM Permisos"));
    case Paso::LimpiarGruposPermisos:
      return destino_.EjecutarSQL(QStringLiteral("DELETE FROM GruposPermisos"));
    // In SQL, NOT IN over a list holding a NULL is never true, hence the inner filter. With groups
    // A, B and C and users in B and in no group, the list is just B, so A and C are deleted.
    case Paso::LimpiarGrupos:
      // A user without a group must not keep every group from going.
      return destino_.EjecutarSQL(QStringLiteral(
          "DELETE FROM Grupos WHERE idGrupo NOT IN (SELECT idGrupo FROM Usuarios WHERE idGrupo IS NOT NULL)"));
    case Paso::CopiarGrupos:
      return copiarGrupos();
    case Paso::CopiarPermisosGrupo:
      return copiarDelegaciones();
    case Paso::CopiarPermisos:
      return copiarConcesiones();
    case Paso::RefrescarUsuarios:
      return destino_.EjecutarSQL(QStringLiteral("UPDATE Usuarios SET PermisosCambiados = ") + sx.sTrue());
    // The commit belongs to TransferirGruposPermisos; passed in here, this step runs no statement
    // and gives false.
    case Paso::Finiquitar:
      break;
  }
  return false;
}

// Inserts the groups the destination lacks. With A and B in the source and B kept by LimpiarGrupos
// because it has users, A is inserted and B is skipped.
bool TransferenciaGruposPermisos::copiarGrupos() {
  clsRecordset rs;
  if (!local_.AbrirRs(rs, QStringLiteral("SELECT idGrupo, Descripcion FROM Grupos ORDER BY idGrupo"))) return false;
  const clsSQLSyntaxEngine& sx = destino_.Sintaxis();
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString grupo = rs.Texto(QStringLiteral("idGrupo"));
    bool exito = false;
    const bool existe =
        destino_.HayRegistrosSQL(QStringLiteral("SELECT idGrupo FROM Grupos WHERE idGrupo = ") + sx.Strg(grupo), &exito);
    // The result of the lookup alone cannot tell a missing group from a failed query, so a failure
    // ends the step instead of leading to an insert.
    if (!exito) return false;
    if (existe) continue;
    if (!destino_.EjecutarSQLParam(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES (?, ?)"), nullptr,
                                   {grupo, rs.Valor(QStringLiteral("Descripcion"))}))
      return false;
  }
  return true;
}

// Unlike copiarGrupos, this needs no test for existing rows, since LimpiarGruposPermisos emptied
// the table earlier in the same transaction. An empty source counts as success.
bool TransferenciaGruposPermisos::copiarDelegaciones() {
  clsRecordset rs;
  if (!local_.AbrirRs(rs, QStringLiteral("SELECT GrupoOrigen, GrupoDelegado FROM GruposPermisos WHERE GrupoPunto = ") +
                              local_.Sintaxis().Strg(kGrupoPropio)))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (!destino_.EjecutarSQLParam(
            QStringLiteral("INSERT INTO GruposPermisos ( GrupoPunto, GrupoOrigen, GrupoDelegado ) VALUES ( ?, ?, ? )"),
            nullptr, {kGrupoPropio, rs.Valor(QStringLiteral("GrupoOrigen")), rs.Valor(QStringLiteral("GrupoDelegado"))}))
      return false;
  }
  return true;
}

// Relies on LimpiarPermisos having emptied the table. A failed insert stops at that row, and the
// rows already inserted go with the caller's rollback.
bool TransferenciaGruposPermisos::copiarConcesiones() {
  clsRecordset rs;
  if (!local_.AbrirRs(rs, QStringLiteral("SELECT idGrupo, Permiso, idModulo FROM Permisos WHERE GrupoCliente = ") +
                              local_.Sintaxis().Strg(kGrupoPropio)))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (!destino_.EjecutarSQLParam(
            QStringLiteral("INSERT INTO Permisos ( idGrupo, Permiso, idModulo, GrupoCliente ) VALUES ( ?, ?, ?, ? )"),
            nullptr,
            {rs.Valor(QStringLiteral("idGrupo")), rs.Entero(QStringLiteral("Permiso")),
             rs.Valor(QStringLiteral("idModulo")), kGrupoPropio}))
      return false;
  }
  return true;
}

void TransferenciaGruposPermisos::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::GruposPermisos,
                                   [](ContextoProceso& c, const ArgumentosProceso&) {
                                     // The class holds the destination by reference, so a null
                                     // pointer has to be turned away before it is dereferenced.
                                     if (!c.Destino) return false;
                                     TransferenciaGruposPermisos t(c.Local, *c.Destino, c.Progreso);
                                     return t.TransferirGruposPermisos();
                                   });
}
