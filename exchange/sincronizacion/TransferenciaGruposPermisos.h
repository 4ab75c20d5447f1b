#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class IProgresoProceso;
class clsDB;

// Process 13: replaces the permission set-up of the destination database
// (its user groups, the delegations of the installation's own group of
// points "DEF", the grants of the client group "DEF") with this database's,
// in one transaction of the destination. Groups that have users in the
// destination stay, with their own description. Every user of the
// destination then has PermisosCambiados set, so that their rights are read
// again.
//
// It needs the right to edit external databases (26062) of the session
// user, checked here as well as on the card that starts it.
class TransferenciaGruposPermisos {
 public:
  static constexpr qint32 kPermisoEditarDBExterna = 26062;

  // The steps in the order they run; Finiquitar is the COMMIT.
  enum class Paso {
    LimpiarPermisos = 1,
    LimpiarGruposPermisos,
    LimpiarGrupos,
    CopiarGrupos,
    CopiarPermisosGrupo,
    CopiarPermisos,
    RefrescarUsuarios,
    Finiquitar,
  };

  TransferenciaGruposPermisos(clsDB& local, clsDB& destino, IProgresoProceso& progreso)
      : local_(local), destino_(destino), progreso_(progreso) {}

  // Called before each step, inside the destination's transaction; false
  // makes the step fail (a step that cannot run).
  std::function<bool(Paso)> AlPaso;

  // True only when the destination's transaction committed. Without the
  // right nothing is touched. On a failure or an exception the destination
  // is rolled back (an exception then goes on to the caller).
  bool TransferirGruposPermisos();

  // Puts the body under process code 13.
  static void Registrar();

 private:
  bool ejecutarPaso(Paso paso);
  bool copiarGrupos();
  bool copiarDelegaciones();
  bool copiarConcesiones();

  clsDB& local_;
  clsDB& destino_;
  IProgresoProceso& progreso_;
};
