#include "clinica/ui/VentanasClinica.h"

#include <memory>

#include "clinica/ui/EntornoOdontograma.h"
#include "clinica/ui/frmOdontograma.h"

qint32 VentanasClinica::AbrirOdontograma(const QString& idCliente, const QString& idPaciente, qint32 codigoCargar,
                                         QWidget* dueno) {
  auto entorno = std::make_shared<EntornoOdontograma>();
  frmOdontograma f(entorno->BaseDatos(), entorno, dueno);
  f.PrepararForm(idCliente, idPaciente, codigoCargar);
  f.exec();
  return f.NumeroCC();
}
