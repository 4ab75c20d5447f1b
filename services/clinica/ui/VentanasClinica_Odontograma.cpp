/*
 * Runs the dental chart modally for one patient and returns the form's NumeroCC after it closes,
 * or 0 when there is no database.
 */
#include "clinica/ui/VentanasClinica.h"

#include <memory>

#include "ServicioVecino.h"
#include "clinica/ui/EntornoOdontograma.h"
#include "clinica/ui/frmOdontograma.h"

qint32 VentanasClinica::AbrirOdontograma(const QString& idCliente, const QString& idPaciente, qint32 codigoCargar,
                                         QWidget* dueno) {
  // The form shares this environment, so both use the same database source.
  auto entorno = std::make_shared<EntornoOdontograma>();
  clsDB* db = entorno->BaseDatos();
  if (!db) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("El odontograma"));
    return 0;
  }
  frmOdontograma f(db, entorno, dueno);
  f.PrepararForm(idCliente, idPaciente, codigoCargar);
  f.exec();
  return f.NumeroCC();
}
