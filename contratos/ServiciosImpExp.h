#pragma once
#include "RegistroServicios.h"

#include <QString>

class QWidget;

// The data import and export utility (clsImpExp.VentanaImpExp), as that
// library provides it. Until it is installed the utility says plainly that
// it is not available and nothing is imported or exported.
class ServiciosImpExp {
 public:
  virtual ~ServiciosImpExp() = default;

  // With an empty text, shows the import and export options window modally
  // and returns once it has closed; another text names a firm whose sales
  // file is exported without the window. False when nothing was shown or run.
  virtual bool VentanaImpExp(const QString& texto, QWidget* propietario);
};
