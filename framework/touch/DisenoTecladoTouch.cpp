/*
 * Works out, with integer arithmetic and no state, the rectangles and sizes that place a touch
 * keyboard, its dialog's buttons and the window itself.
 */
#include "touch/DisenoTecladoTouch.h"

#include <algorithm>

#include "touch/TeclasTouch.h"

DisenoTecladoTouch::Resultado DisenoTecladoTouch::Numerico(QSize cliente) {
  const int w = TeclasTouch::kAnchoNumerico;
  const int h = TeclasTouch::kAltoNumerico;
  Resultado r;
  // The pad starts exactly at the old right edge; the margin added to the width below falls on its
  // far side.
  r.teclado = QRect(cliente.width(), kMargen, w, h);
  r.cliente = QSize(cliente.width() + w + kMargen, std::max(cliente.height(), h + 2 * kMargen));
  return r;
}

DisenoTecladoTouch::Resultado DisenoTecladoTouch::Alfanumerico(QSize cliente, int altoBarraEstado) {
  const int w = TeclasTouch::kAnchoAlfanumerico;
  const int h = TeclasTouch::kAltoAlfanumerico;
  Resultado r;
  // The new width must come first, because the keyboard is centred across it.
  r.cliente = QSize(std::max(cliente.width(), w + 2 * kMargen), cliente.height() + h + kMargen);
  r.teclado = QRect((r.cliente.width() - w) / 2, cliente.height() - altoBarraEstado, w, h);
  return r;
}

QList<QRect> DisenoTecladoTouch::BotonesDialogo(int cantidad, QSize boton, int izquierdaTeclado, int altoCliente) {
  QList<QRect> r;
  // With the pad at 5000 and buttons 1000 wide, the first spans 3820 to 4820 and the second ends
  // at 3760.
  int derecha = izquierdaTeclado - kMargen;
  const int arriba = altoCliente - kMargen - boton.height();
  for (int i = 0; i < cantidad; ++i) {
    r.append(QRect(QPoint(derecha - boton.width(), arriba), boton));
    derecha -= boton.width() + kEntreBotones;
  }
  return r;
}

QPoint DisenoTecladoTouch::Centrada(QSize pantalla, QSize ventana) {
  return QPoint((pantalla.width() - ventana.width()) / 2, (pantalla.height() - ventana.height()) / 2);
}
