#include "ServiciosIdentidadFiscal.h"

QString ServiciosIdentidadFiscal::FormatoImpreso(const QString&, const QString& texto) { return texto; }
