#pragma once
#include "RegistroServicios.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

class QObject;
class clsDB;

// What inter-database synchronisation answers about the database itself.
// Until that part installs its own, the cloud edition is told from the
// server's edition text, which only SQL Server gives.
class ServiciosSincronizacion {
 public:
  virtual ~ServiciosSincronizacion() = default;

  // SQLAzure.EsSQLAzure: the database server's edition is the cloud edition
  // (its edition text contains "Azure"). The embedded database and MariaDB
  // never are. A successful answer is kept for the process.
  virtual bool EsSQLAzure(clsDB& db);

  // The processes of the synchronisation window the other parts start, by
  // their code.
  static constexpr qint32 kTrasladoIngreso = 6;
  static constexpr qint32 kCambioGarantia = 11;
  static constexpr qint32 kGruposPermisos = 13;
  static constexpr qint32 kExportarTablaSimple = 14;
  static constexpr qint32 kHomologarVCloud = 20000;
  static constexpr qint32 kMontarHistoricoVCloud = 20001;
  static constexpr qint32 kRecalcularMinimos = 20002;
  static constexpr qint32 kInstantaneaInventario = 20003;
  static constexpr qint32 kRefrescarSaldosCuentas = 20004;

  // What a process's body told besides its result, for a caller that
  // tells its outcomes apart.
  struct Desenlace {
    // The body ran (the window and the body are installed, and the
    // destination, when the process names one, opened).
    bool ejecutado = false;
    // An outcome of the body's own (each body that gives one says which
    // values it uses); 0 when it gives none.
    qint32 codigo = 0;
    // Why the process failed, as the body put it; empty when it did not say.
    QString motivo{};
  };

  // One process and what it is given.
  struct Proceso {
    qint32 codigo = 0;
    // The title over the log; empty: none.
    QString titulo;
    bool modoExpreso = false;
    // The destination database (a code of DBExterna); empty for a process
    // on this database alone.
    QString idDBExterna;
    qint32 origen = 0;
    bool mensual = false;
    bool porCambioDeFecha = false;
    QString tabla;
    QVariant claves;
    qint32 idDocumento = 0;
    bool transferirPrecios = false;
    bool transferirPreciosBorrarExistente = false;
    // The window the process window is shown over (null: none).
    QObject* propietario = nullptr;
    // Nobody is at the screen: no window, the log to the trace file and
    // a summary line to the system log.
    bool desatendido = false;
    // Filled in once the process has ended (null: not wanted).
    Desenlace* desenlace = nullptr;
  };
  // Runs the process, in the synchronisation window or, unattended,
  // without one; its result. `disponible` (when given) tells whether the
  // window and the process's body are installed at all: while they are
  // not, nothing runs and the answer is false.
  virtual bool EjecutarProceso(const Proceso& proceso, bool* disponible = nullptr) {
    (void)proceso;
    if (disponible) *disponible = false;
    return false;
  }
};
