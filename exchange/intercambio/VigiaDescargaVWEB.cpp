/*
 * Forwards the transfer's state and percentage signals to the answer, and polls the answer for
 * cancellation from construction until the timer stops.
 */
#include "intercambio/VigiaDescargaVWEB.h"

#include "clsZelInternet.h"
#include "intercambio/SincronizacionXML.h"

VigiaDescargaVWEB::VigiaDescargaVWEB(clsZelInternet& red, SincronizacionXML& respuesta) {
  QObject::connect(&red, &clsZelInternet::EstadoDescargaCambiado, &respuesta,
                   &SincronizacionXML::EstadoDescargaCambiado);
  QObject::connect(&red, &clsZelInternet::PorcentajeDescargadoCambiado, &respuesta,
                   &SincronizacionXML::PorcentajeDescargadoCambiado);
  // With the transfer as context object, the connection ends if the transfer is destroyed; the
  // answer must outlive the timer.
  QObject::connect(&vigia_, &QTimer::timeout, &red, [&respuesta, &red] {
    if (respuesta.Cancelado()) red.Cancelar();
  });
  vigia_.start(kIntervaloMs);
}
