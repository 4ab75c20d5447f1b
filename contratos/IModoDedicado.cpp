#include "IModoDedicado.h"

const QString IModoDedicado::kVariableWallPaper = QStringLiteral("DEDWP");

IModoDedicado::~IModoDedicado() = default;

QString IModoDedicado::CaptionModo() const {
  return Activado() ? QStringLiteral("Activado") : QStringLiteral("Desactivado");
}

QString IModoDedicado::CaptionModoCambiar() const {
  return Activado() ? QStringLiteral("Desactivar") : QStringLiteral("Activar");
}
