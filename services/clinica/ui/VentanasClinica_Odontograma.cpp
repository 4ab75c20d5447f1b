#include "clinica/ui/VentanasClinica.h"

#include "ServicioVecino.h"

qint32 VentanasClinica::AbrirOdontograma(const QString&, const QString&, qint32, QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El odontograma"));
  return 0;
}
