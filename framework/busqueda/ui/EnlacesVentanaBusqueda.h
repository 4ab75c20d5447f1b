#pragma once
#include <QtGlobal>
#include <functional>

class QWidget;

// What the search window asks of the window-layout memory and of the help
// while those are installed elsewhere: the integration hands over its
// functions at start-up. Until then the window keeps its own size, its
// texts are its own, and F1 says the help is not available.
class EnlacesVentanaBusqueda {
 public:
  // Restores and saves a window's size and position.
  static void EstablecerMemoriaVentana(std::function<void(QWidget&)> cargar, std::function<void(QWidget&)> guardar);
  // Loads a window's texts from the string table by the numbers in its
  // "Tag" properties.
  static void EstablecerCargaTextos(std::function<void(QWidget&)> cargar);
  // Shows the help topic of a context number for a window.
  static void EstablecerAyuda(std::function<void(QWidget&, qint32)> mostrar);

  static void CargarVentana(QWidget& ventana);
  static void GuardarVentana(QWidget& ventana);
  static void CargarTextos(QWidget& ventana);
  static void MostrarAyuda(QWidget& ventana, qint32 contexto);
};
