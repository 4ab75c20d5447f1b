#pragma once
// The captcha dialog's stand-in: answers as scripted and notes the picture
// it was shown while the file still existed.
#include <QByteArray>
#include <QFile>
#include <QString>

#include "ServiciosCaptcha.h"

class CaptchaGuionado : public ServiciosCaptcha {
 public:
  bool aceptar = true;
  QString texto;
  int veces = 0;
  QString ruta;
  QByteArray imagen;

  bool LeerCaptcha(const QString& rutaImagen, QString& t) override {
    ++veces;
    ruta = rutaImagen;
    QFile f(rutaImagen);
    imagen = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (!aceptar) return false;
    t = texto;
    return true;
  }
};
