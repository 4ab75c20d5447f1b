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
};
