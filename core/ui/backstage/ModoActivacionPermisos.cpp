/*
 * Holds one process-wide flag, false at start, read and overwritten here.
 */
#include "ui/backstage/ModoActivacionPermisos.h"

namespace {
bool g_activo = false;
}

bool ModoActivacionPermisos::activo() { return g_activo; }

void ModoActivacionPermisos::establecer(bool activo) { g_activo = activo; }
