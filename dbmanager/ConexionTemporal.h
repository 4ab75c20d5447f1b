#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QSqlDatabase>
#include <QString>

#include "enumSintaxisSQL.h"

// A connection of the library's own for one run (an upgrade, a publication,
// a maintenance), opened from a connection string of the list and closed
// and dropped when the object goes, so no run leaves a connection behind;
// the named locks it took on a server are gone once it is closed.
class ZEL_DBCNXMANAGER_EXPORT ConexionTemporal {
 public:
  explicit ConexionTemporal(const QString& uso);
  ~ConexionTemporal();
  ConexionTemporal(const ConexionTemporal&) = delete;
  ConexionTemporal& operator=(const ConexionTemporal&) = delete;

  // Opens the connection; a server connection then moves to the catalogue
  // when one is given (a plain name only). False with the reason, secrets
  // left out.
  bool Abrir(const QString& cadena, const QString& catalogo, QString* error = nullptr);
  void Cerrar();

  QSqlDatabase& db() { return db_; }
  enumSintaxisSQL Sintaxis() const;
  bool EsServidor() const { return Sintaxis() == esSQL_MySQL; }

 private:
  QString nombre_;
  QSqlDatabase db_;
};
