/*
 * Puts a numbered picture from ImagenesCinta on a button, its square size worked out from the base
 * size and the screen's scale.
 */
#include "ui/ventanas/CodeJockDrawable.h"

#include <QAbstractButton>
#include <QtMath>

#include "ui/cinta/ImagenesCinta.h"

// Without a control 96 dpi is assumed, which gives 100; 120 dpi gives 125.
int CodeJockDrawable::EscalaPantalla(const QAbstractButton* control) {
  const qreal ppp = control ? control->logicalDpiX() : 96.0;
  return qRound(ppp * 100.0 / 96.0);
}

void CodeJockDrawable::AsignarIconoControl(QAbstractButton* control, qint32 numeroIcono, TamanoBaseIcono base) {
  if (!control) return;
  const int ancho = TamanoIcono::AnchoImagen(base, EscalaPantalla(control));
  control->setIcon(ImagenesCinta::icono(numeroIcono, base == TamanoBaseIcono32));
  control->setIconSize(QSize(ancho, ancho));
}
