#pragma once
#include <QString>

#include "numeros/Monto.h"

// One line of an item's presentations as the presentations card lists
// them for one inventory.
struct FilaPresentacion {
  QString idUnidad;
  QString Descripcion;              // of the unit of measure; empty when it has none
  QString NombreCompletoPrincipal;  // the name given to the principal one
  Monto Multiplicador = Monto(1);
  Monto CostoActual;
  bool EsPrincipal = false;
  bool DisponibleEntrada = false;
  bool DisponibleSalida = false;
  bool DisponibleTraslado = false;
  bool DisponibleVenta = false;
  bool DisponibleAjuste = false;

  // "Caja" or, for a named principal one, "Unidad (Kilogramo)".
  QString TextoDescripcion() const {
    return NombreCompletoPrincipal.isEmpty() ? Descripcion
                                             : Descripcion + QStringLiteral(" (") + NombreCompletoPrincipal +
                                                   QLatin1Char(')');
  }
  // The operations it is offered for, by their letters in this order:
  // Entrada, Salida, Traslado, Venta, Ajuste.
  QString TextoDisponible() const {
    QString t;
    if (DisponibleEntrada) t += QLatin1Char('E');
    if (DisponibleSalida) t += QLatin1Char('S');
    if (DisponibleTraslado) t += QLatin1Char('T');
    if (DisponibleVenta) t += QLatin1Char('V');
    if (DisponibleAjuste) t += QLatin1Char('A');
    return t;
  }
};
