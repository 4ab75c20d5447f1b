#pragma once
#include <QString>

// Where the database object takes its connection from: the connection
// manager's list of defined connections. The database layer only knows this
// interface, so it does not depend on the library that implements it.
class IFuenteConexion {
 public:
  virtual ~IFuenteConexion() = default;

  // Company and product names, and loading of the connection configuration.
  virtual void DatosCompania(const QString& NombreCompania, const QString& NombreProducto, bool Reservado = false,
                             const QString& NombreDB = QString()) = 0;

  // The connection to use: none defined gives false; one is taken; among
  // several the user chooses, except when IniciaComoVelmoraWeb, which takes
  // the first. ObligarPuntero -1 preselects none. Cadena is a connection
  // string (see CadenaConexion) with any secret already unsealed.
  virtual bool ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo, bool& OptimizarConexionRemota,
                              bool IniciaComoVelmoraWeb, int ObligarPuntero, int& PunteroResultanteConexion) = 0;
};
