#pragma once
#include <functional>
#include <memory>

#include "touch/IImagenesBotonera.h"

class clsDB;
class clsZelImagenes;

// The touch panel's pictures from this library: the stored ones (origin
// and record 300 of the image store) through one local cache of every
// panel picture, the clip arts of the user-interface resources, their
// picker, and the store's browser for choosing a stored one.
//
// The database is asked for on every call (the program's, once somebody
// has logged in), so a new login or company is followed; without one no
// stored picture is shown and nothing is browsed.
class ImagenesBotoneraZel : public IImagenesBotonera {
 public:
  using BaseDatos = std::function<clsDB*()>;
  static constexpr const char* kModulo = "VELMORA";

  explicit ImagenesBotoneraZel(BaseDatos baseDatos);
  ~ImagenesBotoneraZel() override;
  ImagenesBotoneraZel(const ImagenesBotoneraZel&) = delete;
  ImagenesBotoneraZel& operator=(const ImagenesBotoneraZel&) = delete;

  // Writes every panel picture to a new cache folder (the previous one
  // goes); the panels call it at start and after each edit.
  void PrepararImagenCache() override;
  // The cached file of a stored picture. The cache is made on the first
  // request when no panel has asked for it yet; an id it does not hold
  // gives an empty name without another look-up.
  QString NombreArchivoCache(qint32 idImagen) override;
  // Clip art `numero` (its base number) in size step `tamano`: 0 is 48
  // pixels, 1 is 64, 2 is 96; any other step or number gives no picture.
  QImage ImagenGaleria(qint32 numero, int tamano) override;
  // The clip-art picker over `dueno`: the base number chosen, 0 when none.
  qint32 SeleccionarGaleria(QWidget* dueno) override;
  // The store's browser over the panel pictures, new ones stored in
  // picture mode `modo` (8 small, 9 large, 12 the web's square one). The id
  // chosen, 0 when none; the cache is made again afterwards, so a picture
  // added in the browser is shown at once.
  qint32 ExaminarImagen(int modo, QWidget* dueno) override;

  // The folder of the current cache, empty when there is none.
  QString RutaCache() const;

 private:
  // The store on the current database; null without one.
  clsZelImagenes* tienda();

  BaseDatos baseDatos_;
  clsDB* db_ = nullptr;
  std::unique_ptr<clsZelImagenes> tienda_;
  bool cacheHecha_ = false;
};
