#pragma once
#include "RegistroServicios.h"

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

// What the report engine offers the settings windows and the main window.
// Until it is installed there are no text-printer emulations to choose
// from, and its windows say they are not available.
class ServiciosReportes {
 public:
  virtual ~ServiciosReportes() = default;

  // clsZelReportes.LlenarListBoxEmulacion: each emulation's name and
  // number, those of the text-printing library while the report engine is
  // not installed.
  virtual QList<QPair<QString, int>> EmulacionesTextoPlano() const;

  // clsZelReportes.LanzadorReporte: the report launcher over dueno, with
  // every report offered.
  virtual void LanzadorReporte(QWidget* dueno);
  // clsZelReportes.VentanaOpcionesReporte(-1, "", True): the report options
  // window, warning when a report's right is missing.
  virtual void VentanaOpcionesReporte(QWidget* dueno);
};
