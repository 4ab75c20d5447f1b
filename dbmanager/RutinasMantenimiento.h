#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>

class EjecutorAccionesSQL;

// The maintenance run of one database on the computer that holds it: the
// integrity check, the statistics and the rebuild of fragmented tables, the
// full backup into the main folder with copies in the mirror folders, and
// the removal of backups older than the days to keep.
//
//   MariaDB: CHECK TABLE, ANALYZE TABLE, OPTIMIZE TABLE (the tables whose
//            free space passes 30 %, or all of them to recover disk space);
//   SQLite:  PRAGMA integrity_check, ANALYZE and PRAGMA optimize, VACUUM to
//            recover disk space.
//
// The backup goes through the backup manager (IRespaldoBaseDatos). A step
// that cannot run (an engine too old, a routine refused, no backup
// manager) ends the run with a failure: a database that was not maintained
// is never reported as maintained. The log lines go to the runner's log.
class ZEL_DBCNXMANAGER_EXPORT RutinasMantenimiento {
 public:
  struct Parametros {
    bool Interactivo = false;
    // Every step whatever the schedule.
    bool ForzarMantenimientoCompleto = false;
    bool RecuperarEspacio = false;
    // Inside working hours: only what is cheap runs.
    bool SoloLog = false;
    // The full backup of the day was made already.
    bool OmitirCompleto = false;
    int HorasLimpieza = 72;
    std::array<QString, 3> Carpetas;
  };

  // Fragmentation (free space over used space) above which a table is rebuilt.
  static constexpr double kFragmentacionReconstruir = 0.30;

  RutinasMantenimiento(EjecutorAccionesSQL& ejecutor, QString cadena, QString catalogo, QString nombre);

  bool Realizar(const Parametros& p);

  // Set when the run made a full backup: its archive and when it ended.
  const QString& ArchivoRespaldo() const { return archivo_; }
  const QDateTime& FinRespaldoCompleto() const { return finRespaldo_; }
  // The steps that ran, in order (their log texts, without the result).
  const QStringList& Pasos() const { return pasos_; }

  // Removes from a folder the backup archives of database `base`
  // ("Respaldo_..._<base>_...") older than `horas`, leaving `conservar`
  // alone. The number removed.
  static int LimpiarRespaldos(const QString& carpeta, const QString& base, int horas, const QString& conservar = {});

 private:
  bool paso(const QString& texto, const QString& comando);
  bool pasoConFilas(const QString& texto, const QString& comando);
  bool versionSuficiente();
  bool leerTablas();
  bool verificarIntegridad();
  bool optimizar(bool todas);
  bool respaldoCompleto(const Parametros& p);
  QString lista(const QStringList& tablas) const;

  EjecutorAccionesSQL& e_;
  QString cadena_;
  QString catalogo_;
  QString nombre_;
  bool servidor_ = false;
  QStringList tablas_;
  QStringList fragmentadas_;
  QString archivo_;
  QDateTime finRespaldo_;
  QStringList pasos_;
};
