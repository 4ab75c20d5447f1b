/*
 * Opens a patient's clinical record and returns what the form's SeGuardo reports once it has been
 * shown. The keys, the right and the database are checked in that order before the form exists; a
 * failure at any of these points gives false.
 */
#include "clinica/ui/VentanasClinica.h"

#include <QApplication>
#include <QWidget>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clinica/EntornoClinica.h"
#include "clinica/ui/FichaClinicaQt.h"
#include "clinica/ui/frmClientePacienteHistoria.h"

bool VentanasClinica::AbrirFichaClinica(const QString& idCliente, const QString& idPaciente, QWidget* dueno) {
  if (idCliente.isEmpty() || idPaciente.isEmpty()) return false;
  // The record holds medical data: opening it takes its own right, asked
  // here where every opener passes.
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(frmClientePacienteHistoria::kPermiso, QString(), QString(),
                                                        false, true))
    return false;
  auto entorno = FichaClinicaQt::Entorno();
  clsDB* db = entorno->BaseDatos();
  if (!db) return false;
  // The form hangs from the top-level window of `dueno`, or from the active window when no owner
  // is given.
  frmClientePacienteHistoria f(*db, entorno, dueno ? dueno->window() : QApplication::activeWindow());
  if (!f.CargarForm(idCliente, idPaciente)) return false;
  if (const auto& mostrar = FichaClinicaQt::Mostrar())
    mostrar(f);
  else
    f.exec();
  return f.SeGuardo();
}
