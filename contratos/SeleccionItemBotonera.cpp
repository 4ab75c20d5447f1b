#include "SeleccionItemBotonera.h"

#include "mensajes/ServicioMensajes.h"

QString SeleccionItemBotonera::TextoNoDisponible() {
  return QStringLiteral("La selección de items en la botonera no está disponible en esta instalación.");
}

QString SeleccionItemBotonera::SeleccionarItemBotonera(bool, QWidget*) {
  ServicioMensajes::actual().MsgBox(TextoNoDisponible(), vb::Exclamation, QStringLiteral("Velmora"));
  return {};
}
