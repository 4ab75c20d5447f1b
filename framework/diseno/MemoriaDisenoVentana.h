#pragma once
#include <QString>

#include "diseno/ClavesDiseno.h"
#include "diseno/DisenoVentana.h"

// Window layouts in the registry, section "Ventanas" under the program's key
// of this machine (HKEY_LOCAL_MACHINE, not the shared "Base" key).
class MemoriaDisenoVentana {
 public:
  // What was read back, each value with its default already applied: the
  // place -1 when missing, the size the window's current one, the state -1.
  // A stored -1 counts as missing.
  struct Lectura {
    int izquierda = -1;
    int arriba = -1;
    int ancho = 0;
    int alto = 0;
    int estado = -1;
    bool operator==(const Lectura&) const = default;
  };

  explicit MemoriaDisenoVentana(const QString& modulo = ClavesDiseno::kModuloPrincipal);

  // The state always (as text); a window in normal state also its place,
  // and a sizable one its size. A minimised or maximised window keeps the
  // place and size of its last normal placement.
  void Guardar(const QString& tag, const DisenoVentana& diseno) const;
  // actual: the window as it is now, whose size is the default size.
  Lectura Leer(const QString& tag, const DisenoVentana& actual) const;

 private:
  int leerNumero(const QString& tag, const QString& item, int porDefecto) const;

  QString modulo_;
};
