#pragma once
#include <QString>

#include "arranque/ParNombresMutex.h"

// Presence marks of the running programs: the program's own pair, the fiscal
// print queue server ("ColaFiscal"), the unattended database maintenance
// ("VelmoraMantenimientoDB") and the one running transmission of the web
// exchange ("VelmoraWeb", held only while it runs). Each mark is a lock held
// by this process until it ends (or, for a mark taken for one task, until
// the task lets it go); other processes only look for it by name. A mark
// left by a process that died does not count.
class MuteX {
 public:
  // Takes the marks of the suffix: the local one and, with `global`, the one
  // of the whole machine as well. With `comprobarExistencia`, false when
  // another holder has either mark already; the look and the taking are one
  // step, so two instances started at the same moment cannot both pass.
  // Without it, a mark that another process holds is left to that process
  // and the call still succeeds. False whenever the marks' folder is not
  // safe to use (see ultimoError).
  static bool CrearMutexAplicacion(const QString& sufijo, bool global, bool comprobarExistencia);

  // True when a live holder (this process included) has the global mark of
  // the suffix or, with `global`, its local mark.
  static bool ExisteMutexAplicacion(const QString& sufijo, bool global);

  static ParNombresMutex NombresMutex(const QString& sufijo);
  // "VelmoraSystems-9E2B64A8-EF85-46D1-9561-11A2FF589935", with the
  // "Global\" prefix when asked.
  static QString NombreBaseMutex(bool conGlobal);

  // Why the last call refused the marks' folder; empty when it did not.
  static QString ultimoError();

  // Lets go of the local and global marks of one suffix that this process
  // holds, for a mark meant for one task rather than the process's life.
  static void SoltarMutexAplicacion(const QString& sufijo);

  // Lets go of every mark this process holds. Only the end of the process
  // (and a test that plays several processes in one) has a reason to.
  static void SoltarMarcas();
};
