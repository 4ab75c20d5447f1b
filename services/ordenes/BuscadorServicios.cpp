#include "ordenes/BuscadorServicios.h"

#include "clsDB.h"

BuscadorServicios::BuscadorServicios(clsDB& db) : db_(db) {}

std::optional<BusquedaServicio> BuscadorServicios::TipoCompleta(qint32) { return std::nullopt; }

std::optional<BusquedaServicio> BuscadorServicios::TipoSimplificada(qint32) { return std::nullopt; }

QString BuscadorServicios::Consulta(BusquedaServicio, const ContextoBusquedaServicio&) const { return {}; }
