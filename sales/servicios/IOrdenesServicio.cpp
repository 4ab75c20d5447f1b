/*
 * Stands in for the service orders: calls that take a reason fail with the same text, while the
 * others give back an empty, zero or false result and explain nothing.
 */
#include "servicios/IOrdenesServicio.h"

#include "ObservadorRespaldos.h"

QString IOrdenesServicio::NoDisponible() {
  const QString texto = QStringLiteral("Las órdenes de servicio no están disponibles en esta instalación.");
  // Asking for the text also notes it, so each refused call leaves its own note.
  ObservadorRespaldos::anotar(texto);
  return texto;
}

bool IOrdenesServicio::CargarRenglones(clsDB&, qint32, std::vector<LineaOrdenServicio>&, QString& razon) {
  razon = NoDisponible();
  return false;
}

InfoCuotaServicio IOrdenesServicio::SeleccionarCuotaServicio(const QString&) { return {}; }

bool IOrdenesServicio::CompletarRenglonServicio(clsRenglonFactura&, qint32, const QString&, QString& razon) {
  razon = NoDisponible();
  return false;
}

void IOrdenesServicio::PrecargarCliente(clsRenglonFactura&, const QString&) {}

qint32 IOrdenesServicio::RenglonesServicio(const clsRenglonFactura&) const { return 0; }

bool IOrdenesServicio::MarcarVentaServiciosSalida(clsDB&, const clsRenglonFactura&, qint32, QString& razon) {
  razon = NoDisponible();
  return false;
}

// False without a reason makes CostearRenglonesServicioOK skip the line instead of failing the
// sale.
bool IOrdenesServicio::InfoCuotaComisionDesdeRenglon(const clsRenglonFactura&, qint32, InfoCuotaServicio&) {
  return false;
}
