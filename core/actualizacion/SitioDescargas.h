#pragma once
#include <QString>
#include <QUrl>

class clsZelVuzazir;

// The maker's download site, a setting of the installation: registry value
// "SitioDescargas" (machine hive, under the program's key). A plain host
// name is reached over HTTPS; plain HTTP is used only when the setting
// itself is an address that says "http://".
class SitioDescargas {
 public:
  static const QString kValorRegistro;  // "SitioDescargas"

  // Empty when none is configured.
  static QString Leer(const clsZelVuzazir& zel);

  // The address of a file of the site (ruta relative to its root, with or
  // without a leading "/"). Invalid when no site is configured, when the
  // setting names another scheme, has no host, or carries credentials.
  static QUrl Url(const QString& sitio, const QString& ruta);
};
