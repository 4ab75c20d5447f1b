#pragma once
#include <QImage>
#include <QString>
#include <QtGlobal>

class QWidget;

// The pictures of the touch panel: the clip-art gallery of the user-
// interface resources and the image store's pictures kept under origin and
// record 300. Until those are installed a button shows no picture, and
// choosing one tells the user it is not available.
class IImagenesBotonera {
 public:
  static constexpr int kOrigen = 300;
  static constexpr int kRegistro = 300;

  virtual ~IImagenesBotonera() = default;
  // The local cache of every panel picture (at start and after each edit).
  virtual void PrepararImagenCache() {}
  // The cached file of a stored picture; empty when there is none.
  virtual QString NombreArchivoCache(qint32 idImagen);
  // A clip-art picture in a size step (0 normal, 1 the next larger).
  virtual QImage ImagenGaleria(qint32 numero, int tamano);
  // The gallery picker: the number chosen, 0 when none.
  virtual qint32 SeleccionarGaleria(QWidget* dueno);
  // The image-store browser over the panel pictures in a picture mode: the
  // id chosen, 0 when none.
  virtual qint32 ExaminarImagen(int modo, QWidget* dueno);
  static QString TextoNoDisponible();
};
