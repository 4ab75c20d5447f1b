/*
 * Default answers for a station without a kitchen part: the two calls that write a ticket refuse
 * with the text of NoDisponible() as reason, while printing and retrying succeed because no ticket
 * can be waiting.
 */
#include "almacen/IComandas.h"

#include "ObservadorRespaldos.h"

QString IComandas::NoDisponible() {
  const QString texto = QStringLiteral("Las comandas de cocina no están disponibles en esta instalación.");
  ObservadorRespaldos::anotar(texto);
  return texto;
}

bool IComandas::CrearComanda(clsDB&, qint32, bool, qint32&, QString& razon) {
  razon = NoDisponible();
  return false;
}

bool IComandas::EstablecerNumeroRenglones(clsDB&, qint32, qint32, QString& razon) {
  razon = NoDisponible();
  return false;
}

void IComandas::ImprimirComanda(qint32) {}

// Without the kitchen part no ticket was made, so none waits.
bool IComandas::ImprimirComandasVenta(qint32) { return true; }

bool IComandas::ReintentarPendientes(QString&) { return true; }
