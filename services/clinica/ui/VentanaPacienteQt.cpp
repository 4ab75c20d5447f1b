/*
 * Registers a patient through the clinic's patient card and hands back the saved key. Instalar and
 * Retirar manage its place in the service registry, and Retirar leaves another class's provider
 * alone.
 */
#include "clinica/ui/VentanaPacienteQt.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "RegistroServicios.h"
#include "clinica/ClavePaciente.h"
#include "clinica/EntornoClinica.h"
#include "clinica/ui/frmPaciente.h"

VentanaPacienteQt::VentanaPacienteQt(std::shared_ptr<EntornoClinica> entorno)
    : entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoClinica>()) {}

void VentanaPacienteQt::Instalar() {
  RegistroServicios::Instalar<IVentanaPaciente>(std::make_shared<VentanaPacienteQt>());
}

void VentanaPacienteQt::Retirar() {
  if (std::dynamic_pointer_cast<VentanaPacienteQt>(RegistroServicios::instalado<IVentanaPaciente>()))
    RegistroServicios::Retirar<IVentanaPaciente>();
}

bool VentanaPacienteQt::Registrar(const QString& idCliente, const QString& nombrePropuesto, QString& idPaciente,
                                  QObject* dueno) {
  clsDB* db = entorno_->BaseDatos();
  if (!db) return false;
  QWidget* padre = qobject_cast<QWidget*>(dueno);
  frmPaciente f(*db, entorno_, padre ? padre->window() : QApplication::activeWindow());
  f.CodigoCliente = idCliente;
  // Trimmed before cutting, so leading blanks do not use up the length allowed.
  const QString nombre = nombrePropuesto.trimmed().left(ClavePaciente::kLargoNombre);
  // A blank proposal leaves the card's own name values as they are; otherwise box and original
  // name get the same cut text.
  if (!nombre.isEmpty()) {
    f.txt(0)->setText(nombre);
    f.NombreOriginalCliente = nombre;
  }
  if (mostrar)
    mostrar(f);
  else
    f.exec();
  // Unless the card was accepted, idPaciente keeps the caller's value.
  if (!f.SeAcepto) return false;
  idPaciente = f.ClaveGuardada();
  return true;
}
