#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// What the database says about one user's rights: membership of the
// administrators' group (every right, no grant needed), grants of the user's
// group and grants of the groups delegated to it, one level deep. Only grants
// and delegations of the installation's own group of points ("DEF") count.
// A query that fails counts as no grant.
class VerificadorPermisos {
 public:
  static const QString kModuloPrincipal;       // "VELMORA"
  static const QString kGrupoAdministradores;  // "ADMIN"
  static const QString kGrupoPuntosPropio;     // "DEF"

  explicit VerificadorPermisos(clsDB& db) : db_(db) {}

  // Answered from the cache for the user it last answered; a failed query
  // leaves the cache empty, so the next check asks again.
  bool EsUsuarioAdministrador(const QString& Usuario);
  void ReiniciarCacheAdministrador();

  bool ConcesionDirecta(qint32 Permiso, const QString& Usuario, const QString& Modulo);
  bool ConcesionDelegada(qint32 Permiso, const QString& Usuario, const QString& Modulo);

  // " \\ MODULE \ ancestor \ ... \ name", at most five levels from the
  // permission up; empty when the permission has no tree row.
  QString RutaPermiso(qint32 Permiso, const QString& Modulo);
  // What the permission allows, as the tree describes it; empty when the
  // tree has no description for it.
  QString DescripcionPermiso(qint32 Permiso, const QString& Modulo);

  // Whether group Grupo holds permission Permiso of Modulo by a grant of
  // its own (own group of points); false on error.
  bool ConcesionDeGrupo(const QString& Grupo, qint32 Permiso, const QString& Modulo);

  // The user's group; empty when unknown, without a group or on error.
  QString GrupoDeUsuario(const QString& Usuario);
  // Inserts the grant of permission Permiso of Modulo to Grupo (own group of
  // points); the caller holds the transaction.
  bool InsertarConcesion(const QString& Grupo, qint32 Permiso, const QString& Modulo, bool AvisarError = true);

 private:
  clsDB& db_;
  bool cacheValida_ = false;
  bool cacheRespuesta_ = false;
  QString cacheUsuario_;
};
