#pragma once
// What the drop and download tests share: picture files on disk, dragged
// data as a file manager offers it, and an acquisition window that only
// counts how often it was opened (and may hand a picture back).
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include "IVentanasImagenes.h"
#include "RegistroServicios.h"

inline std::unique_ptr<QMimeData> archivosArrastrados(const QStringList& rutas) {
  auto d = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& r : rutas) urls << QUrl::fromLocalFile(r);
  d->setUrls(urls);
  return d;
}

inline std::unique_ptr<QMimeData> textoArrastrado(const QString& texto) {
  auto d = std::make_unique<QMimeData>();
  d->setText(texto);
  return d;
}

class AdquisicionContada : public IVentanasImagenes {
 public:
  int abiertas = 0;
  QImage entregar;  // handed back as a change when not null
  bool FormularioImagen(IVentanaConImagen*, QImage& imagen) override {
    ++abiertas;
    if (entregar.isNull()) return false;
    imagen = entregar;
    return true;
  }
};

// Installs an acquisition window for the test's lifetime.
class AdquisicionInstalada {
 public:
  AdquisicionInstalada() : ventanas_(std::make_shared<AdquisicionContada>()) {
    RegistroServicios::Instalar<IVentanasImagenes>(ventanas_);
  }
  ~AdquisicionInstalada() { RegistroServicios::Retirar<IVentanasImagenes>(); }
  AdquisicionContada& operator*() { return *ventanas_; }
  AdquisicionContada* operator->() { return ventanas_.get(); }

 private:
  std::shared_ptr<AdquisicionContada> ventanas_;
};

// A folder with a picture, a text file and a picture file that is cut short.
class ArchivosDePrueba {
 public:
  ArchivosDePrueba() {
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(Qt::red);
    i.save(foto(), "PNG");
    escribir(texto(), "no soy una imagen");
    QFile f(foto());
    f.open(QIODevice::ReadOnly);
    escribir(cortada(), f.read(30));
  }
  QString foto() const { return dir_.filePath(QStringLiteral("foto.png")); }
  QString texto() const { return dir_.filePath(QStringLiteral("nota.txt")); }
  QString cortada() const { return dir_.filePath(QStringLiteral("cortada.png")); }
  QString carpeta() const { return dir_.path(); }

 private:
  static void escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }
  QTemporaryDir dir_;
};
