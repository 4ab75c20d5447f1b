/*
 * Keeps four replaceable functions through which search windows reach layout storage, text loading
 * and help. The Establecer calls fill them and the others forward to them; the globals have no
 * lock, so they are to be set before windows use them.
 */
#include "busqueda/ui/EnlacesVentanaBusqueda.h"

#include <QString>

#include "ServicioVecino.h"

namespace {
std::function<void(QWidget&)> g_cargar;
std::function<void(QWidget&)> g_guardar;
std::function<void(QWidget&)> g_textos;
std::function<void(QWidget&, qint32)> g_ayuda;
}  // namespace

void EnlacesVentanaBusqueda::EstablecerMemoriaVentana(std::function<void(QWidget&)> cargar,
                                                      std::function<void(QWidget&)> guardar) {
  g_cargar = std::move(cargar);
  g_guardar = std::move(guardar);
}

void EnlacesVentanaBusqueda::EstablecerCargaTextos(std::function<void(QWidget&)> cargar) {
  g_textos = std::move(cargar);
}

void EnlacesVentanaBusqueda::EstablecerAyuda(std::function<void(QWidget&, qint32)> mostrar) {
  g_ayuda = std::move(mostrar);
}

void EnlacesVentanaBusqueda::CargarVentana(QWidget& ventana) {
  // Calling an empty std::function throws std::bad_function_call, so a window created before
  // installation just skips the step.
  if (g_cargar) g_cargar(ventana);
}

void EnlacesVentanaBusqueda::GuardarVentana(QWidget& ventana) {
  if (g_guardar) g_guardar(ventana);
}

void EnlacesVentanaBusqueda::CargarTextos(QWidget& ventana) {
  if (g_textos) g_textos(ventana);
}

void EnlacesVentanaBusqueda::MostrarAyuda(QWidget& ventana, qint32 contexto) {
  if (g_ayuda)
    g_ayuda(ventana, contexto);
  else
    ServicioVecino::avisarNoDisponible(QStringLiteral("La ayuda"));
}
