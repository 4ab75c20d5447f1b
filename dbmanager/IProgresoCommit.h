#pragma once

#include <QString>

// What the user sees while the connection manager's database object
// commits: the window layer installs one (RegistroServicios) that puts a
// progress caption on the active window. Without one nothing is shown
// (batch runs).
class IProgresoCommit {
 public:
  virtual ~IProgresoCommit() = default;
  virtual void Iniciar(const QString& descripcion) = 0;
  virtual void Terminar() = 0;
};
