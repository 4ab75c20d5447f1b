#include "recursos/ErrorRecursosExternos.h"

ErrorRecursosExternos::ErrorRecursosExternos(int numero, const QString& origen, const QString& descripcion)
    : std::runtime_error(descripcion.toStdString()), numero_(numero), origen_(origen), descripcion_(descripcion) {}

ErrorRecursosExternos::~ErrorRecursosExternos() = default;
