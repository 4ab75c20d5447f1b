/*
 * Maps the window's state, or a choice number from the hub dialog, to an action the window carries
 * out; both functions read nothing but their arguments, and the order of the tests decides which
 * flag wins.
 */
#include "mercancia/SalidaVentanaMercancia.h"

SalidaVentanaMercancia::Accion SalidaVentanaMercancia::Decidir(const Estado& e) {
  if (!e.Descargar) {
    if (e.BotonPulsado || !e.CampoMostrar) return Accion::Cerrar;
    return e.Agregar ? Accion::DialogoHub : Accion::LimpiarSinPreguntar;
  }
  if (e.BotonPulsado) return Accion::ConfirmarCerrar;
  if (!e.CampoMostrar) return Accion::Cerrar;
  if (!e.Agregar) return Accion::DejarDocumento;
  // Only Escape on a document being composed gets this far, so an unfinished line is dropped
  // before abandoning the document is asked about.
  if (e.RenglonCargado || e.EditandoRenglon) return Accion::AbandonarRenglon;
  return Accion::PreguntarAbandonar;
}

SalidaVentanaMercancia::AccionHub SalidaVentanaMercancia::Elegida(qint32 eleccion, bool componiendo,
                                                                  bool registroUnico) {
  switch (eleccion) {
    case 0:
      return componiendo ? AccionHub::Validar : AccionHub::Pitido;
    case 1:
      return registroUnico ? AccionHub::Ocultar : AccionHub::Limpiar;
    case 2:
      return AccionHub::EnEspera;
    case 3:
      return AccionHub::Cerrar;
    default:
      return AccionHub::Nada;
  }
}
