/*
 * Copies the description into the base class before moving it, so what() carries it too.
 */
#include "errores/ErrorNumerado.h"

#include <utility>

ErrorNumerado::ErrorNumerado(int numero, QString fuente, QString descripcion)
    : std::runtime_error(descripcion.toStdString()),
      numero_(numero),
      fuente_(std::move(fuente)),
      descripcion_(std::move(descripcion)) {}
