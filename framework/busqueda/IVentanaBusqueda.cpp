/*
 * Defines the interface's virtual destructor out of line, in one source file.
 */
#include "busqueda/IVentanaBusqueda.h"

IVentanaBusqueda::~IVentanaBusqueda() = default;
