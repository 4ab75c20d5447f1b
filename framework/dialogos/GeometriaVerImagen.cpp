#include "dialogos/GeometriaVerImagen.h"

GeometriaVerImagen::Rectangulo GeometriaVerImagen::Centrar(int anchoImagen, int altoImagen, int marcoAncho,
                                                           int marcoAlto, int anchoPantalla, int altoPantalla) {
  Rectangulo r;
  r.ancho = anchoImagen + marcoAncho;
  r.alto = altoImagen + marcoAlto;
  if (r.ancho > anchoPantalla) r.ancho = anchoPantalla;
  if (r.alto > altoPantalla) r.alto = altoPantalla - kMargenInferior;
  r.izquierda = (anchoPantalla - r.ancho) / 2;
  r.arriba = (altoPantalla - r.alto - kMargenInferior) / 2;
  // A picture nearly as high as the screen would put the title bar above
  // it, out of the user's reach.
  if (r.izquierda < 0) r.izquierda = 0;
  if (r.arriba < 0) r.arriba = 0;
  return r;
}
