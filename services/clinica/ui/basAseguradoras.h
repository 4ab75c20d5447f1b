#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class QWidget;

// The insurer windows as the rest of the program opens them: each creates
// its window, prepares it, shows it modally over `dueno` and unloads it.
namespace basAseguradoras {

// New authorisations for the patient (already assigned when `asignada`);
// the number of the last one created, 0 when none.
qint32 NuevaClaveAseguradora(const QString& idCliente, const QString& idPaciente, QWidget* dueno, bool asignada);

// The patient's authorisations: requested, assigned and executed.
void MostrarClavesPaciente(const QString& idCliente, const QString& idPaciente, QWidget* dueno);

// The patient's assigned authorisations, to bind one to instalment
// `numeroCuota` of service line `idOrdenServicioDetalle`.
void AsignarClaveAseguradora(const QString& idCliente, const QString& idPaciente, QWidget* dueno,
                             qint32 idOrdenServicioDetalle, qint32 numeroCuota, const Monto& montoCuota);

}  // namespace basAseguradoras
