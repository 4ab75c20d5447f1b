#pragma once

// The picture viewer's window sized to its picture and centred on the
// screen, in any one unit (the viewer works in twips): the picture plus the
// window's frame, no larger than the screen, centred with room for the task
// bar below it. The window never starts above or left of the screen.
class GeometriaVerImagen {
 public:
  // The room kept below the window for the task bar.
  static constexpr int kMargenInferior = 500;

  struct Rectangulo {
    int izquierda = 0;
    int arriba = 0;
    int ancho = 0;
    int alto = 0;
  };

  // marcoAncho, marcoAlto: what the window's frame and title bar add to its
  // client area.
  static Rectangulo Centrar(int anchoImagen, int altoImagen, int marcoAncho, int marcoAlto, int anchoPantalla,
                            int altoPantalla);
};
