#pragma once
#include <functional>
#include <memory>

class EntornoClinica;
class frmClientePacienteHistoria;

// How VentanasClinica::AbrirFichaClinica shows the clinical record: over
// the running application's database and clock, modally. Tests set their
// own surroundings and showing.
namespace FichaClinicaQt {

// The surroundings the record is opened with (the application's by default).
std::shared_ptr<EntornoClinica> Entorno();
void EstablecerEntorno(std::shared_ptr<EntornoClinica> entorno);

// Shows the loaded window instead of exec() when set.
std::function<void(frmClientePacienteHistoria&)>& Mostrar();

}  // namespace FichaClinicaQt
