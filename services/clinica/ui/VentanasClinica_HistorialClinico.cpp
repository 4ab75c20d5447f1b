#include "clinica/ui/VentanasClinica.h"

#include <QPointer>
#include <QWidget>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clinica/ui/frmHistorialClinico.h"
#include "nucleo/Core.h"

namespace {
// Whoever may open the viewer sees every note and file of the patient, so
// it takes a right of its own, checked on every way in.
constexpr qint32 kPermisoHistorialClinico = 26173;
}  // namespace

void VentanasClinica::AbrirHistorialClinico(const QString& idCliente, const QString& idPaciente, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoHistorialClinico, QString(), QString(), false, true))
    return;
  QPointer<frmHistorialClinico> f = new frmHistorialClinico(*db, nullptr, dueno);
  f->PrepararForm(idCliente, idPaciente);
  f->exec();
  delete f.data();
}
