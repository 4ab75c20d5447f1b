#pragma once
#include <QList>
#include <QPair>
#include <QString>

// What the report engine offers the settings windows. Until it is installed
// there are no text-printer emulations to choose from.
class ServiciosReportes {
 public:
  virtual ~ServiciosReportes() = default;

  // clsZelReportes.LlenarListBoxEmulacion: each emulation's name and number.
  virtual QList<QPair<QString, int>> EmulacionesTextoPlano() const { return {}; }

  static ServiciosReportes& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosReportes* servicio);
};
