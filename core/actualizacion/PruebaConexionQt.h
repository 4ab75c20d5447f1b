#pragma once
#include "actualizacion/IPruebaConexion.h"

// Opens the connection string on a connection of its own, exactly as the
// program opens its database, and closes it again. An embedded database
// file that does not exist is reported as missing and never created by the
// test.
class PruebaConexionQt : public IPruebaConexion {
 public:
  bool Probar(const QString& cadenaConexion, QString& motivo) override;

  // The text with every secret of the connection string masked.
  static QString SinSecretos(const QString& texto, const QString& cadenaConexion);
};
