#pragma once
#include <QString>

// The connection test of the checklist shown when the database server
// cannot be reached: one attempt to open a connection string.
class IPruebaConexion {
 public:
  virtual ~IPruebaConexion();
  // True when the connection opened; otherwise the reason, without any
  // password of the connection string.
  virtual bool Probar(const QString& cadenaConexion, QString& motivo) = 0;
};
