/*
 * Refuses each ticket with the NoDisponible text, on which ImpresionComandas hands the area's mark
 * back as pending.
 */
#include "restaurante/IImpresoraComandas.h"

#include "ServicioVecino.h"

QString IImpresoraComandas::NoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("La impresión de comandas"));
}

bool IImpresoraComandas::Imprimir(const ComandaCocina&, QString& razon) {
  razon = NoDisponible();
  return false;
}
