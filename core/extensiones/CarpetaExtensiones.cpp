#include "extensiones/CarpetaExtensiones.h"

#include "entorno/EntornoVelmora.h"

QString CarpetaExtensiones::Ruta() { return EntornoVelmora::carpetaPrograma() + QStringLiteral("/extensiones"); }
