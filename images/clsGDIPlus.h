#pragma once
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>

#include "InterpolationMode.h"

// The picture work of the image store: a picture made into a JPEG of a
// given quality, scaled down to fit and optionally centred on a white
// square canvas, and a picture drawn to fit a picture box. Pictures from
// outside (files, dropped data, downloads, rows written by other programs)
// are decoded under Qt's allocation limit, so a small file that claims a
// huge size is refused instead of exhausting memory.
class clsGDIPlus {
 public:
  // The largest decoded picture accepted from outside, in megabytes.
  static constexpr int kLimiteAsignacionMB = 256;

  // The result of fitting a picture into limits.
  struct Ajuste {
    QSize tamano;
    // The picture kept its proportions (no side was cut to its limit on
    // its own).
    bool proporcional = true;
  };

  // Kept for the callers that ask: the conversion needs nothing outside Qt.
  bool GdiPlusIniciado() const { return iniciado_; }
  void GdiPlusIniciado(bool v) { iniciado_ = v; }

  // The size a w x h picture gets within X x Y: the longer side is brought
  // to its limit with a single-precision factor, the other side follows,
  // then each side is cut to its own limit. Products round half to even;
  // pictures are never enlarged. Limits below 1 count as 1.
  static Ajuste Ajustar(int w, int h, int X, int Y);
  // A halving (the centring of a picture), rounded half to even.
  static int Mitad(int diferencia);

  // The file Entrada as a JPEG file salida. True when it was written, false
  // when the source cannot be read or the file cannot be written, empty
  // when the object is not started.
  QVariant ArchivoBMP_a_JPEG(const QString& Entrada, const QString& salida, int Calidad, bool Escalar, int MaxX,
                             int MaxY, int ModoEscala, bool CuadrarElCanvas) const;

  // The picture scaled as ArchivoBMP_a_JPEG scales it (the same picture
  // when Escalar is off or it fits already).
  static QImage Escalada(const QImage& imagen, bool Escalar, int MaxX, int MaxY, int ModoEscala, bool CuadrarElCanvas);
  // The scaled picture centred on a white square as wide as its longer side.
  static QImage EnLienzoCuadrado(const QImage& escalada);
  // The picture as JPEG bytes at the quality (clamped to 0-100); nothing when
  // it cannot be encoded.
  static std::optional<QByteArray> JPEG(const QImage& imagen, int Calidad);

  // A box-sized drawing of the picture fitted and centred in it, with a
  // frame of that width and colour around the picture when the width is
  // above 0. A null picture or box gives a null drawing (the box empties).
  QImage DrawTHNPB(const QImage& imagen, QSize caja, int modo, float anchoMarco, QRgb colorMarco) const;

  // Pictures from outside, under the allocation limit; null when the bytes
  // are no picture Qt reads or the picture is too large. Bytes whose header
  // is read (CabeceraImagen) go to that format's decoder only, and are
  // refused at once when the header is broken or claims more than the limit
  // in 32-bit pixels.
  static QImage LeerImagenExterna(const QByteArray& datos);
  static QImage LeerArchivoExterno(const QString& ruta);

 private:
  bool iniciado_ = true;
};
