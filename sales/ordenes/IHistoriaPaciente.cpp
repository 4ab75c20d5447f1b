/*
 * Reports no accepted history and leaves the given record untouched.
 */
#include "ordenes/IHistoriaPaciente.h"

bool IHistoriaPaciente::Solicitar(Historia&, bool, bool) { return false; }
