#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

// The clinic's windows as the other clinic windows open them: each creates
// its window, prepares it, shows it modally over `dueno` and unloads it.
namespace VentanasClinica {

// The dental chart of the patient: version `codigoCargar`, or the latest
// (a new chart when there is none) when it is below 1. The version shown or
// saved last when the window closed; 0 for none.
qint32 AbrirOdontograma(const QString& idCliente, const QString& idPaciente, qint32 codigoCargar, QWidget* dueno);

// The dialog that adds a state to the chart's catalogue.
void NuevoEstadoOdontograma(QWidget* dueno);

// The patient's clinical record; true when it was saved.
bool AbrirFichaClinica(const QString& idCliente, const QString& idPaciente, QWidget* dueno);

// The patient's clinical history (services, annotations, files).
void AbrirHistorialClinico(const QString& idCliente, const QString& idPaciente, QWidget* dueno);

// The specialist's appointments of a day.
void AbrirCitasEsp(QWidget* dueno);

}  // namespace VentanasClinica
