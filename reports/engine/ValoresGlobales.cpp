#include "ValoresGlobales.h"

#include "EstadoReportes.h"

void ValoresGlobales::CargarValoresGlobales(EstadoReportes&) {}
OpcionesDocumento ValoresGlobales::LeerOpcionesDocumento(clsDB&) { return {}; }
QString ValoresGlobales::TextoTelefonosCompania(const QString&, const QString&) { return {}; }
QString ValoresGlobales::TextoRIFCompania(const QString&, const QString&) { return {}; }
