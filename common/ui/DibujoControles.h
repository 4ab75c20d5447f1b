#pragma once
#include "ZelVuzazirExport.h"

#include <QPixmap>

#include "graficos/Graficos.h"

class QWidget;

// The picture services the common-functions object offers windows: one of
// the library's numbered pictures on a control, a picture drawn with one
// colour transparent onto a picture box, and the screen's colour depth.
class ZEL_VUZAZIR_EXPORT DibujoControles {
 public:
  // Puts the library's picture `ID` on the control: its "PictureNormal"
  // property when it has one (picture buttons), else "Picture" (picture
  // boxes), else a label's pixmap or a button's icon. An unknown number
  // leaves the control without a picture. Never raises.
  static void CargarPictureControles(qint32 ID, QWidget* Objeto);

  // Clears the box's picture and draws bitmap `ID` at (0, 0) with
  // MascaraColor transparent, from the module hModulo (a ModulosRecursos
  // handle) or, with 0, from this library. Raises ErrorVB when
  // the bitmap cannot be loaded; drawing failures are silent.
  static void GDI_CargarResImagenTransparente(QWidget* pb, qint32 ID,
                                              qint32 MascaraColor = Graficos::kColorTransparente,
                                              qint32 hModulo = 0);

  // Draws srcBmp onto the picture box's surface at (destX, destY), leaving
  // the box's pixels where srcBmp has TransColor (0x00BBGGRR). Anything but
  // a picture box is left alone; srcBmp is never changed.
  static void GDI_TransparentBlt(QWidget* dest, const QPixmap& srcBmp, qint32 destX, qint32 destY,
                                 qint32 TransColor);

  // The window's screen shows at least BPP bits per pixel (exactly BPP when
  // SoloEsteModo).
  static bool VideoColoresOK(QWidget* F, qint32 BPP, bool SoloEsteModo = false);
};
