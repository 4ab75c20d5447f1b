#include "ServiciosIdentidadFiscal.h"

QString ServiciosIdentidadFiscal::FormatoImpreso(const QString&, const QString& texto) { return texto; }

std::unique_ptr<IInfoFiscalCliente> ServiciosIdentidadFiscal::Crear(const QString&) { return nullptr; }
