#pragma once

class SincronizacionXML;

// The answer "Recibir Perfiles de Seguridad": the service makes the point's
// groups, users and rights its own. Its groups and users come as ordinary
// records of the answer's initial data, the rights it wants as rows of the
// staging table PermisosTemp; the local rights then become exactly the
// staged ones (revoked, kept and new counted in the activity text), except
// that the administrators' group "ADMIN" never loses a right. It may also
// give the default user "DEF" a new password (kept as its hash, never as
// sent) and move the users of local groups into a group of the service.
//
// Everything runs in the processor's one transaction: the staging table is
// emptied first so only this answer's rows count, and any statement that
// fails fails the answer, which then leaves nothing behind. Only an online
// answer over TLS may do any of it.
class RecibirPerfilesSeguridad {
 public:
  RecibirPerfilesSeguridad() = delete;

  // The administrators' group and the default user.
  static constexpr const char* kGrupoAdministradores = "ADMIN";
  static constexpr const char* kUsuarioPredeterminado = "DEF";

  // The handler: true when the answer was applied (also when `proceder` is
  // not "1": then nothing changes).
  static bool Ejecutar(SincronizacionXML& r);
  // Registers the handler on the processor under its action name.
  static void Registrar(SincronizacionXML& r);
};
