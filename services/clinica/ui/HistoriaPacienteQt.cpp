/*
 * Answers history requests through the history dialog, or without it where none is needed.
 * Instalar puts a shared instance in the service registry; Solicitar writes to the caller's
 * history only when it returns true.
 */
#include "clinica/ui/HistoriaPacienteQt.h"

#include <QApplication>
#include <QPushButton>

#include "RegistroServicios.h"
#include "clinica/EntornoClinica.h"
#include "clinica/ui/frmNuevaHistoria.h"

HistoriaPacienteQt::HistoriaPacienteQt(std::shared_ptr<EntornoClinica> entorno)
    : entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoClinica>()) {}

void HistoriaPacienteQt::Instalar() {
  RegistroServicios::Instalar<IHistoriaPaciente>(std::make_shared<HistoriaPacienteQt>());
}

void HistoriaPacienteQt::Retirar() {
  // Withdraws only an instance of this class, so another provider installed meanwhile stays.
  if (std::dynamic_pointer_cast<HistoriaPacienteQt>(RegistroServicios::instalado<IHistoriaPaciente>()))
    RegistroServicios::Retirar<IHistoriaPaciente>();
}

bool HistoriaPacienteQt::Solicitar(Historia& historia, bool puedeCambiarPaciente, bool mostrarCerrarHistoria) {
  // Only customer and patient are carried over; a history code the caller passed in is dropped.
  Historia h{QString(), historia.idCliente, historia.idPaciente};
  if (!entorno_->CapHistoria()) {
    historia = h;
    return true;
  }
  clsDB* db = entorno_->BaseDatos();
  if (!db) return false;
  frmNuevaHistoria f(*db, entorno_, QApplication::activeWindow());
  f.Historia(h);
  f.bCerrarHistoriaActiva()->setVisible(mostrarCerrarHistoria);
  if (!f.CargadoOK()) return false;
  f.PuedeCambiarPacienteSiExiste(puedeCambiarPaciente);
  const auto mostrarDialogo = [&] {
    if (mostrar)
      mostrar(f);
    else
      f.exec();
  };
  if (puedeCambiarPaciente) {
    mostrarDialogo();
  } else if (f.HistoriasListadas() == 1 && f.Verificar(false, false)) {
    f.RespuestaOK = true;
  } else {
    mostrarDialogo();
  }
  if (!f.RespuestaOK) return false;
  historia = f.Historia();
  return true;
}
