#pragma once
#include <QIcon>
#include <QString>
#include <QtGlobal>

// The ribbon's pictures by number: the theme icon the number stands for, or
// a plain drawing when the theme lacks it, so every button has a picture.
class ImagenesCinta {
 public:
  // grande: 32 pixels, else 16. glifo marks the drawn stand-in of a number
  // that no table knows.
  static QIcon icono(qint32 numero, bool grande, const QString& glifo = QString());
  // The theme icon the number stands for (empty when none is named).
  static QString nombreIcono(qint32 numero);
  // Whether the number's picture comes from the icon theme, not the drawing.
  static bool delTema(qint32 numero);
};
