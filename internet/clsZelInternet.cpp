#include "clsZelInternet.h"

clsZelInternet::clsZelInternet(QObject* parent) : QObject(parent) {}

clsZelInternet::~clsZelInternet() = default;

bool clsZelInternet::Obtener_HTTP(const QString&, const QString&, qint32, bool, bool, bool) {
  rutaArchivoDescargado_.clear();
  datos_.clear();
  respuestaHTTP_.clear();
  postData_.clear();
  return false;
}

bool clsZelInternet::LeerCaptcha(const QString&, const QString&, QString& CaptchaResultado, qint32, bool, bool) {
  CaptchaResultado.clear();
  return false;
}
