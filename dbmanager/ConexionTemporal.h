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
  // left out: a server's refusal the program knows is told in the shop's
  // words alone, and the driver's own text is kept for the system log
  // (TextoDelServidor).
  bool Abrir(const QString& cadena, const QString& catalogo, QString* error = nullptr);
  void Cerrar();
  // The driver's words of the last failed opening, secrets left out.
  const QString& TextoDelServidor() const { return textoServidor_; }

  QSqlDatabase& db() { return db_; }
  enumSintaxisSQL Sintaxis() const;
  bool EsServidor() const { return Sintaxis() == esSQL_MySQL; }

 private:
  QString nombre_;
  QSqlDatabase db_;
  QString textoServidor_;
};
