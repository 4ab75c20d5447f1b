/*
 * Defines the virtual destructor that lets a connection test be deleted through the interface.
 */
#include "actualizacion/IPruebaConexion.h"

IPruebaConexion::~IPruebaConexion() = default;
