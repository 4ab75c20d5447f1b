/*
 * Fallback for the touch panel: shows the not-available message and returns an empty code, the
 * same result as closing the panel.
 */
#include "SeleccionItemBotonera.h"

#include "ServicioVecino.h"
#include "mensajes/ServicioMensajes.h"

QString SeleccionItemBotonera::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("La selección de items en la botonera"));
}

QString SeleccionItemBotonera::SeleccionarItemBotonera(bool, QWidget*) {
  ServicioMensajes::actual().MsgBox(TextoNoDisponible(), vb::Exclamation, QStringLiteral("Velmora"));
  return {};
}
