#include "errores/ErrorNumerado.h"

ErrorNumerado::ErrorNumerado(long numero, const QString& fuente, const QString& descripcion)
    : std::runtime_error(QStringLiteral("%1 (%2): %3").arg(numero).arg(fuente, descripcion).toStdString()),
      numero_(numero),
      fuente_(fuente),
      descripcion_(descripcion) {}
