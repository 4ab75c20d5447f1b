/*
 * Formats the text of what() once at construction, so later changes to the public fields do not
 * reach it.
 */
#include "errores/ErrorVB.h"

#include <utility>

ErrorVB::ErrorVB(int n, QString f, QString d)
    : numero(n), fuente(std::move(f)), descripcion(std::move(d)) {
  texto_ = QStringLiteral("%1 (%2): %3").arg(numero).arg(fuente, descripcion).toStdString();
}

const char* ErrorVB::what() const noexcept { return texto_.c_str(); }
