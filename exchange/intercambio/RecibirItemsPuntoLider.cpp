#include "intercambio/RecibirItemsPuntoLider.h"

#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/SincronizacionXML.h"

void RecibirItemsPuntoLider::Registrar(SincronizacionXML& r) {
  r.RegistrarManejador(QStringLiteral("Recibir Items del Punto Líder"), &RecibirItemsPuntoLider::Ejecutar);
}

bool RecibirItemsPuntoLider::Ejecutar(SincronizacionXML& r) {
  qint32 cantidad = 0;
  return r.Entorno().PrecargarDatosIniciales(r, true, cantidad, false);
}
