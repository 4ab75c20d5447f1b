#include "ordenes/ui/BuscadorServiciosQt.h"

#include "clsDB.h"

BuscadorServiciosQt::BuscadorServiciosQt(clsDB& db) : db_(db) {}

qint32 BuscadorServiciosQt::Elegir(QWidget*, BusquedaServicio, ContextoBusquedaServicio&, bool) { return 0; }
