#pragma once
#include <QColor>
#include <QImage>
#include <QString>

#include "recursos/TablaImagenes.h"

class QObject;

// The touch buttons' clip arts. Clip art k has the base number 5k-4; its
// pictures are base+0 (48 pixels), base+1 (64) and base+2 (96); base+3 and
// base+4 hold none. 55 are kept and the first 54 offered in the picker; a
// caller keeps the base number and picks the size when loading.
class clsClipArtBotones {
 public:
  // Added to the base number.
  enum eTamanoClipArt { eTClp48x48 = 0, eTClp64x64 = 1, eTClp96x96 = 2 };

  static constexpr int kGuardadas = 55;
  static constexpr int kOfrecidas = 54;

  // Kept for the old callers: changes nothing and answers false.
  bool CargarImagenTransparente(int ID, QObject* PB, QColor MascaraColor = QColor(Qt::white),
                                eTamanoClipArt Tamano = eTClp48x48, bool EsIcono = false);
  // Puts picture ID + Tamano on PB: its "icon" property when EsIcono (a
  // window without one takes it as "windowIcon"), else its "pixmap" (a
  // QLabel), or, on a button, its "icon" at the picture's size. Without such
  // a picture or property the picture property is cleared and the answer is
  // false.
  bool CargarImagenSimple(int ID, QObject* PB, eTamanoClipArt Tamano = eTClp48x48, bool EsIcono = false);
  // Shows the picker; the base number of the chosen clip art, or 0.
  int SeleccionarImagen();
  int TotalImagenes() const { return kOfrecidas; }

  // The numbering, apart from the pictures.
  static int Base(int k) { return 5 * k - 4; }
  // The side of picture `id`; 0 when the number holds no picture.
  static int Lado(int id);
  // Picture `id`; null when the number holds none.
  static QImage Imagen(int id);
  // The table of the clip arts by base number.
  static const TablaImagenes& Tabla();

  // The windows' library installs the picker here.
  using Selector = int (*)();
  static void RegistrarSelector(Selector selector);
};
