#include "ui/ImagenesBotoneraZel.h"

#include <QString>

#include "clsClipArtBotones.h"
#include "clsZelImagenes.h"
#include "eModoImagen.h"
#include "eOrigenImagen.h"
#include "ui/VentanaEditorBotonera.h"
#include "ui/frmSeleccionar.h"

ImagenesBotoneraZel::ImagenesBotoneraZel(BaseDatos baseDatos) : baseDatos_(std::move(baseDatos)) {}

ImagenesBotoneraZel::~ImagenesBotoneraZel() = default;

clsZelImagenes* ImagenesBotoneraZel::tienda() {
  clsDB* db = baseDatos_ ? baseDatos_() : nullptr;
  if (db != db_ || !tienda_) {
    // Another database: the pictures cached are not its own.
    tienda_.reset();
    cacheHecha_ = false;
    db_ = db;
    if (db) {
      tienda_ = std::make_unique<clsZelImagenes>(*db);
      tienda_->Preparar(nullptr, nullptr, QString::fromLatin1(kModulo), eOrigenImagenBotonera, eModoImagenBotonera48);
      tienda_->IgnorarFormularioAgregar(true);
    }
  }
  return tienda_.get();
}

void ImagenesBotoneraZel::PrepararImagenCache() {
  clsZelImagenes* t = tienda();
  if (!t) return;
  t->PrepararImagenCache(kOrigen, kRegistro);
  cacheHecha_ = true;
}

QString ImagenesBotoneraZel::NombreArchivoCache(qint32 idImagen) {
  if (idImagen <= 0) return {};
  clsZelImagenes* t = tienda();
  if (!t) return {};
  // A window that shows the panel without having asked for the cache (the
  // touch sale at start) still finds its pictures.
  if (!cacheHecha_) PrepararImagenCache();
  return t->NombreArchivoCache(idImagen);
}

QString ImagenesBotoneraZel::RutaCache() const { return tienda_ ? tienda_->RutaCache() : QString(); }

QImage ImagenesBotoneraZel::ImagenGaleria(qint32 numero, int tamano) {
  if (numero <= 0 || tamano < clsClipArtBotones::eTClp48x48 || tamano > clsClipArtBotones::eTClp96x96) return {};
  return clsClipArtBotones::Imagen(numero + tamano);
}

qint32 ImagenesBotoneraZel::SeleccionarGaleria(QWidget* dueno) { return frmSeleccionar::Seleccionar(dueno); }

qint32 ImagenesBotoneraZel::ExaminarImagen(int modo, QWidget* dueno) {
  clsDB* db = baseDatos_ ? baseDatos_() : nullptr;
  if (!db) return IImagenesBotonera::ExaminarImagen(modo, dueno);
  // A store of its own for the browser, set up for this choice alone: the
  // squaring of the web's picture does not stay for the next small one.
  clsZelImagenes examinar(*db);
  VentanaEditorBotonera editor;
  examinar.Preparar(&editor, nullptr, QString::fromLatin1(kModulo), eOrigenImagenBotonera, eModoImagenBotonera48);
  examinar.IgnorarFormularioAgregar(true);
  examinar.ModoImagen(modo);
  const bool web = modo == eModoImagenBotonera160;
  examinar.CuadrarLaImagen(web);
  examinar.CuadrarLaTHN(web);
  int elegida = 0;
  examinar.FormExaminarImagen(QString(), kRegistro, elegida);
  // The browser may have added, replaced or deleted panel pictures.
  PrepararImagenCache();
  return elegida > 0 ? elegida : 0;
}
