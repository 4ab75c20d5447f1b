/*
 * Defines the virtual destructor that lets a launcher be deleted through the interface.
 */
#include "actualizacion/ILanzadorActualizador.h"

ILanzadorActualizador::~ILanzadorActualizador() = default;
