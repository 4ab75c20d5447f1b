#include "clinica/ui/basAseguradoras.h"

#include "ServicioVecino.h"

void basAseguradoras::MostrarClavesPaciente(const QString&, const QString&, QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("Las autorizaciones de la aseguradora"));
}

void basAseguradoras::AsignarClaveAseguradora(const QString&, const QString&, QWidget*, qint32, qint32,
                                              const Monto&) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("Las autorizaciones de la aseguradora"));
}
