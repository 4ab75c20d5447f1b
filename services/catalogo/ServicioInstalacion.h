#pragma once
#include <QString>

// The service item a template is kept for, as its card shows it.
struct ServicioInstalacion {
  QString idItem;
  QString Descripcion;
};
