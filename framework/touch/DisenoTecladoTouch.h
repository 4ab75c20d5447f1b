#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// How a dialog makes room for its touch keyboard, in twips: the numeric pad
// goes to the right of the dialog's content, the alphanumeric keyboard under
// it, with the window-layout margins (180 twips to the edge, 60 between
// neighbouring buttons).
class DisenoTecladoTouch {
 public:
  static constexpr int kMargen = 180;
  static constexpr int kEntreBotones = 60;

  struct Resultado {
    QRect teclado;  // the keyboard's box, in the dialog's client area
    QSize cliente;  // the dialog's new client size
  };

  // The pad at the dialog's right, 180 from the top; the dialog wider by the
  // pad and a margin, and at least as tall as the pad and both margins.
  static Resultado Numerico(QSize cliente);
  // The keyboard under the content, above the status bar (0 without one);
  // the dialog taller by the keyboard and a margin, at least as wide as the
  // keyboard and both margins, the keyboard centred across it.
  static Resultado Alfanumerico(QSize cliente, int altoBarraEstado);

  // The dialog's own buttons with the key look, right to left from the
  // bottom right corner of the area left of the pad.
  static QList<QRect> BotonesDialogo(int cantidad, QSize boton, int izquierdaTeclado, int altoCliente);

  // A window of that size centred on the screen.
  static QPoint Centrada(QSize pantalla, QSize ventana);
};
