#include "archivos/ErroresArchivo.h"

#include "errores/CatalogoErroresVB.h"
#include "errores/ErrorVB.h"

namespace errores_archivo {

QString descripcion(int numero) { return CatalogoErroresVB::descripcion(numero); }

void lanzar(int numero, const QString& fuente) { throw ErrorVB(numero, fuente, descripcion(numero)); }

}  // namespace errores_archivo
