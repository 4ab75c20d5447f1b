/*
 * Gives the interface's virtual destructor its single definition.
 */
#include "ordenes/IVentanaServicio.h"

IVentanaServicio::~IVentanaServicio() = default;
