/*
 * Default card: registers nobody, answers false and leaves idPaciente as received.
 */
#include "ordenes/IVentanaPaciente.h"

bool IVentanaPaciente::Registrar(const QString&, const QString&, QString&, QObject*) { return false; }
