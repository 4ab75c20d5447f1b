#include "clinica/ui/basAseguradoras.h"

#include "ServicioVecino.h"

qint32 basAseguradoras::NuevaClaveAseguradora(const QString&, const QString&, QWidget*, bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El registro de autorizaciones de la aseguradora"));
  return 0;
}
