#include "restaurante/IImpresoraComandas.h"

QString IImpresoraComandas::NoDisponible() {
  return QStringLiteral("La impresión de comandas no está disponible en esta instalación.");
}

bool IImpresoraComandas::Imprimir(const ComandaCocina&, QString& razon) {
  razon = NoDisponible();
  return false;
}
