#pragma once
// A scanner layer of the test's own: SANE_CONFIG_DIR points at a folder of
// the test program whose dll.conf names only the backends given (SANE's
// "test" backend is a virtual scanner), with that backend's settings in
// test.conf. Made before the scanner layer starts.
//
// SANE reads SANE_CONFIG_DIR once a process and keeps the folder: every
// test of the program shares that one folder, and each writes the files
// anew (they are read again whenever the layer starts).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class ConfiguracionSANE {
 public:
  explicit ConfiguracionSANE(const QStringList& backends, const QStringList& opcionesPrueba = {}) {
    static QTemporaryDir dir;
    static const bool puesto = [] {
      qputenv("SANE_CONFIG_DIR", QFile::encodeName(dir.path()));
      return true;
    }();
    (void)puesto;
    dir_ = QDir(dir.path());
    escribir(QStringLiteral("dll.conf"), backends);
    QFile::remove(dir_.filePath(QStringLiteral("test.conf")));
    if (!opcionesPrueba.isEmpty()) escribir(QStringLiteral("test.conf"), opcionesPrueba);
  }
  ConfiguracionSANE(const ConfiguracionSANE&) = delete;
  ConfiguracionSANE& operator=(const ConfiguracionSANE&) = delete;
  // Two virtual devices, test:0 and test:1, scanning 80 x 100 mm at 50 dpi:
  // 157 pixels by 196 lines; `mas` adds or overrides settings.
  static QStringList Prueba(const QStringList& mas = {}) {
    return QStringList{QStringLiteral("number_of_devices 2"), QStringLiteral("resolution 50.0"),
                       QStringLiteral("tl_x 0.0"),           QStringLiteral("tl_y 0.0"),
                       QStringLiteral("br_x 80.0"),          QStringLiteral("br_y 100.0"),
                       QStringLiteral("geometry_min 0.0"),   QStringLiteral("geometry_max 200.0")} +
           mas;
  }
  static constexpr int kAncho = 157;
  static constexpr int kAlto = 196;

 private:
  void escribir(const QString& nombre, const QStringList& lineas) {
    QFile f(dir_.filePath(nombre));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write((lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  }

  QDir dir_;
};
