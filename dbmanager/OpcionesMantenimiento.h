#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <array>

// The settings of the unattended maintenance of one database, kept in its
// own table VelmoraMantenimiento (one row per database name), and the
// questions the scheduled run asks of them: is the server's clock inside
// the working hours, and was the full backup made since the last working
// day ended.
class ZEL_DBCNXMANAGER_EXPORT OpcionesMantenimiento {
 public:
  // Before any row is read the window shows 8 to 22; a new row holds 8 to 20.
  int Desde = 8;
  int Hasta = 22;
  int Dias = 3;
  std::array<QString, 3> Carpetas;
  bool ApagarAlTerminar = false;
  QDateTime UltimoRespaldoCompleto;

  // Reads the database's row, adding the default row when there is none.
  // False at the first statement that fails; nothing is shown.
  bool Leer(QSqlDatabase& db, const QString& nombreDB);
  // Writes the row as a whole (last save wins), after Normalizar.
  bool Guardar(QSqlDatabase& db);
  // Records the end of a full backup.
  bool RegistrarRespaldoCompleto(QSqlDatabase& db, const QDateTime& fin);

  // Equal hours become a one-hour day (22-23 when both are 23), folders are
  // compacted and fewer than one day becomes one.
  void Normalizar();
  // Trims the folders and moves the filled ones up, keeping their order.
  static void Compactar(std::array<QString, 3>& carpetas);
  // "00:00 am" .. "11:00 am", "12:00 pm" .. "11:00 pm".
  static QString TextoHora(int hora);

  struct Jornada {
    bool dentro = false;
    // The end of the last working day: a full backup counts as made when
    // it finished at or after this moment.
    QDateTime referencia;
  };
  // The working day from `desde` to `hasta` (crossing midnight when hasta
  // is smaller) seen at `ahora`.
  static Jornada CalcularJornada(const QDateTime& ahora, int desde, int hasta);

  // The scheduled run's questions, on the server's clock (the local one on
  // an embedded database, or when the server does not answer).
  void EstablecerFecha(QSqlDatabase& db, bool& dentroDeJornada, bool& respaldoCompletoHecho, int& diasPreservar);

  const QString& NombreDB() const { return nombre_; }

 private:
  QString nombre_;
};
