#pragma once
#include <QString>

// One named connection of the installation.
struct typeConexion {
  QString Nombre;
  // CadenaConexion is not empty.
  bool Valida = false;
  // The connection string as the file stores it, its secrets sealed.
  QString CadenaConexionGuardada;
  QString CatalogoGuardado;
  // The connection string with its secrets in the clear (memory only).
  QString CadenaConexion;
  QString Catalogo;
  bool OptimizarConexionRemota = false;
};
