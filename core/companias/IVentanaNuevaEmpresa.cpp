/*
 * Gives the window interface's virtual destructor its single out-of-line definition.
 */
#include "companias/IVentanaNuevaEmpresa.h"

IVentanaNuevaEmpresa::~IVentanaNuevaEmpresa() = default;
