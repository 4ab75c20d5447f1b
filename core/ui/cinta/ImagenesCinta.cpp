#include "ui/cinta/ImagenesCinta.h"

#include <QPixmap>

#include "clsDrawableGaleria.h"
#include "recursos/TablaImagenes.h"
#include "recursos/TemaIconos.h"

namespace {
// The program's one table of numbered icons: every ribbon button, the
// sales-area pictures and the card buttons that take a number name a Breeze
// icon there (TemaIconos); the size is replaced by the button's.
const TablaImagenes& tabla() { return clsDrawableGaleria::Tabla(); }
}  // namespace

namespace {
TablaImagenes::Entrada entradaDe(qint32 numero, const QString& glifo) {
  TablaImagenes::Entrada e;
  if (tabla().contiene(numero)) {
    e = tabla().entrada(numero);
  } else if (TablaImagenes::zelVuzazir().contiene(numero)) {
    e = TablaImagenes::zelVuzazir().entrada(numero);
  } else {
    e.color = QColor(0x55, 0x57, 0x53);
    e.glifo = glifo.left(1).toUpper();
  }
  return e;
}
}  // namespace

QIcon ImagenesCinta::icono(qint32 numero, bool grande, const QString& glifo) {
  const int lado = grande ? 32 : 16;
  TablaImagenes::Entrada e = entradaDe(numero, glifo);
  e.tamano = QSize(lado, lado);
  return QIcon(QPixmap::fromImage(TablaImagenes::componer(e, TablaImagenes::Forma::Alfa)));
}

QString ImagenesCinta::nombreIcono(qint32 numero) { return entradaDe(numero, QString()).icono; }

bool ImagenesCinta::delTema(qint32 numero) { return TemaIconos::Resuelve(nombreIcono(numero)); }
