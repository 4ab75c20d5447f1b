#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class QWidget;

// The clinic's insurer authorisations as the order windows reach them to
// cover one instalment of a stored service line. Until the clinic installs
// its window the coverage is not available here.
class ICoberturaCuotaServicio {
 public:
  virtual ~ICoberturaCuotaServicio();

  // The patient's assigned authorisations, modal over `dueno`, to bind one
  // to instalment `numeroCuota` (0 the first) of line
  // `idOrdenServicioDetalle`, whose amount is `montoCuota`. False when it
  // is not available.
  virtual bool AsignarClaveAseguradora(const QString& idCliente, const QString& idPaciente, QWidget* dueno,
                                       qint32 idOrdenServicioDetalle, qint32 numeroCuota, const Monto& montoCuota);
};
