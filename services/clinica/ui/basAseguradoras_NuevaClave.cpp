/*
 * Runs the new authorisation dialog modally and returns the number it reports as the last one, or
 * 0 when there is no database.
 */
#include "clinica/ui/basAseguradoras.h"

#include <QPointer>

#include "ServicioVecino.h"
#include "clinica/ui/frmNuevaClave.h"
#include "nucleo/Core.h"

qint32 basAseguradoras::NuevaClaveAseguradora(const QString& idCliente, const QString& idPaciente, QWidget* dueno,
                                              bool asignada) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("El registro de autorizaciones de la aseguradora"));
    return 0;
  }
  QPointer<frmNuevaClave> f = new frmNuevaClave(*db, nullptr, dueno);
  // Closing must not delete the dialog: ultimaClave is read from it after exec.
  f->setAttribute(Qt::WA_DeleteOnClose, false);
  f->PrepararForm(idCliente, idPaciente, asignada);
  f->exec();
  // The owner may have gone while the window was up, taking it along.
  if (!f) return 0;
  const qint32 ultima = f->ultimaClave();
  delete f;
  return ultima;
}
