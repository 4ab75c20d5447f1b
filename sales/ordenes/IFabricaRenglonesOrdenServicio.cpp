/*
 * Returns null, so callers must test the collection before using it.
 */
#include "ordenes/IFabricaRenglonesOrdenServicio.h"

std::unique_ptr<IRenglonesOrdenServicio> IFabricaRenglonesOrdenServicio::Crear(clsDB&) { return nullptr; }
