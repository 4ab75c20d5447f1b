/*
 * Packs a request into a map and reads it back under the same keys, so a key renamed on one side
 * must be renamed on the other. Of Orden only the three identifiers travel; CargarServicioCuota
 * fills in the line and instalment.
 */
#include "servicios/ServicioCuotaSolicitud.h"

QVariantMap ServicioCuotaSolicitud::AMapa() const {
  return {{QStringLiteral("idOrden"), Orden.idOrden},
          {QStringLiteral("idCliente"), Orden.idCliente},
          {QStringLiteral("idPaciente"), Orden.idPaciente},
          {QStringLiteral("TodaLaOrden"), TodaLaOrden},
          {QStringLiteral("NumeroLinea"), NumeroLinea},
          {QStringLiteral("NumeroCuota"), NumeroCuota}};
}

ServicioCuotaSolicitud ServicioCuotaSolicitud::DesdeMapa(const QVariantMap& m) {
  ServicioCuotaSolicitud s;
  // A missing key reads as 0, which CargarServicioCuota refuses as an order number.
  s.Orden.idOrden = m.value(QStringLiteral("idOrden")).toInt();
  s.Orden.idCliente = m.value(QStringLiteral("idCliente")).toString();
  s.Orden.idPaciente = m.value(QStringLiteral("idPaciente")).toString();
  s.TodaLaOrden = m.value(QStringLiteral("TodaLaOrden")).toBool();
  s.NumeroLinea = m.value(QStringLiteral("NumeroLinea")).toInt();
  s.NumeroCuota = m.value(QStringLiteral("NumeroCuota")).toInt();
  return s;
}
