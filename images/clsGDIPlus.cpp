/*
 * Reads pictures, shrinks them to a box and writes them as JPEG or draws them as framed
 * thumbnails. Ajustar settles the size for both paths, Escalada for files and DrawTHNPB for
 * thumbnails, and it never enlarges a picture. Failure travels as a null image or an empty
 * optional, which the next step tests. File conversion and thumbnails also need iniciado_ to be
 * set; the sizing and JPEG helpers do not look at it.
 */
#include "clsGDIPlus.h"

#include "CabeceraImagen.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {
// Products round to the nearest whole number, an exact half to the even
// neighbour (the current rounding mode of the machine is to nearest).
int redondear(double v) { return static_cast<int>(std::nearbyint(v)); }

Qt::TransformationMode transformacion(int modo) {
  return (modo == InterpolationModeNearestNeighbor || modo == InterpolationModeLowQuality) ? Qt::FastTransformation
                                                                                           : Qt::SmoothTransformation;
}

QImage leer(QImageReader& lector) {
  lector.setAllocationLimit(clsGDIPlus::kLimiteAsignacionMB);
  lector.setAutoTransform(true);
  QImage imagen;
  if (!lector.read(&imagen)) return {};
  return imagen;
}

// JPEG keeps no transparency: what is transparent becomes white paper.
QImage sobreBlanco(const QImage& imagen) {
  if (!imagen.hasAlphaChannel()) return imagen;
  QImage r(imagen.size(), QImage::Format_RGB32);
  r.fill(Qt::white);
  QPainter p(&r);
  p.drawImage(0, 0, imagen);
  return r;
}
}  // namespace

clsGDIPlus::Ajuste clsGDIPlus::Ajustar(int w, int h, int X, int Y) {
  X = std::max(X, 1);
  Y = std::max(Y, 1);
  Ajuste a;
  int nw = w, nh = h;
  if (h < w) {
    if (w > X) {
      const float f = static_cast<float>(X) / static_cast<float>(w);
      nw = X;
      nh = redondear(static_cast<double>(f) * h);
    }
  } else if (h > Y) {
    const float f = static_cast<float>(Y) / static_cast<float>(h);
    nh = Y;
    nw = redondear(static_cast<double>(f) * w);
  }
  if (nh > Y) {
    nh = Y;
    a.proporcional = false;
  }
  if (nw > X) {
    nw = X;
    a.proporcional = false;
  }
  // A very thin picture can round to 0: 1000x1 in 100x100 gives a height of 0.1, kept at 1.
  a.tamano = QSize(std::max(nw, 1), std::max(nh, 1));
  return a;
}

// Halves go to the even neighbour: 5 gives 2 and 7 gives 4.
int clsGDIPlus::Mitad(int diferencia) { return redondear(diferencia / 2.0); }

QImage clsGDIPlus::Escalada(const QImage& imagen, bool Escalar, int MaxX, int MaxY, int ModoEscala,
                            bool CuadrarElCanvas) {
  if (!Escalar || imagen.isNull()) return imagen;
  const QSize n = Ajustar(imagen.width(), imagen.height(), MaxX, MaxY).tamano;
  // A picture that already fits returns unchanged, so the square canvas is applied only after a
  // real resize.
  if (n == imagen.size()) return imagen;
  QImage escalada = imagen.scaled(n, Qt::IgnoreAspectRatio, transformacion(ModoEscala));
  return CuadrarElCanvas ? EnLienzoCuadrado(escalada) : escalada;
}

QImage clsGDIPlus::EnLienzoCuadrado(const QImage& escalada) {
  const int lado = std::max(escalada.width(), escalada.height());
  QImage lienzo(lado, lado, QImage::Format_RGB32);
  lienzo.fill(Qt::white);
  QPainter p(&lienzo);
  p.drawImage(Mitad(lado - escalada.width()), Mitad(lado - escalada.height()), escalada);
  return lienzo;
}

std::optional<QByteArray> clsGDIPlus::JPEG(const QImage& imagen, int Calidad) {
  if (imagen.isNull()) return std::nullopt;
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  QImageWriter escritor(&b, "jpg");
  // Negative values become 0 here; QImageWriter would take -1 as its default quality.
  escritor.setQuality(std::clamp(Calidad, 0, 100));
  if (!escritor.write(sobreBlanco(imagen))) return std::nullopt;
  return bytes;
}

// Three outcomes: an invalid QVariant when iniciado_ is false, false when a step fails, true once
// the file is in place.
QVariant clsGDIPlus::ArchivoBMP_a_JPEG(const QString& Entrada, const QString& salida, int Calidad, bool Escalar,
                                       int MaxX, int MaxY, int ModoEscala, bool CuadrarElCanvas) const {
  if (!iniciado_) return {};
  const QImage fuente = LeerArchivoExterno(Entrada);
  if (fuente.isNull()) return false;
  const auto bytes = JPEG(Escalada(fuente, Escalar, MaxX, MaxY, ModoEscala, CuadrarElCanvas), Calidad);
  if (!bytes) return false;
  QSaveFile f(salida);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(*bytes);
  // A failed write makes commit return false too, and salida then keeps its earlier contents.
  return f.commit();
}

QImage clsGDIPlus::DrawTHNPB(const QImage& imagen, QSize caja, int modo, float anchoMarco, QRgb colorMarco) const {
  if (imagen.isNull() || !iniciado_ || caja.width() < 1 || caja.height() < 1) return {};
  const QSize n = Ajustar(imagen.width(), imagen.height(), caja.width(), caja.height()).tamano;
  QImage dibujo(caja, QImage::Format_ARGB32_Premultiplied);
  dibujo.fill(Qt::transparent);
  QPainter p(&dibujo);
  p.setRenderHint(QPainter::SmoothPixmapTransform, transformacion(modo) == Qt::SmoothTransformation);
  const int x = Mitad(caja.width() - n.width());
  const int y = Mitad(caja.height() - n.height());
  p.drawImage(QRect(QPoint(x, y), n), imagen);
  // Qt draws a pen of width 0 as one pixel, so asking for no frame needs this test.
  if (anchoMarco > 0) {
    QPen pluma(QColor::fromRgba(colorMarco));
    pluma.setWidthF(anchoMarco);
    pluma.setJoinStyle(Qt::MiterJoin);
    p.setPen(pluma);
    p.setBrush(Qt::NoBrush);
    // The outline of a rectangle drawn with a one-pixel pen covers one pixel more than its width
    // and height, hence the minus one.
    p.drawRect(x, y, n.width() - 1, n.height() - 1);
  }
  return dibujo;
}

QImage clsGDIPlus::LeerImagenExterna(const QByteArray& datos) {
  if (datos.isEmpty()) return {};
  const CabeceraImagen cabecera = CabeceraImagen::Leer(datos);
  // The size told by the header is tested before any pixel is decoded.
  if (cabecera.estado == CabeceraImagen::Estado::Invalida ||
      !CabeceraImagen::CabeEnLimite(cabecera.tamano, kLimiteAsignacionMB))
    return {};
  QBuffer b;
  b.setData(datos);
  b.open(QIODevice::ReadOnly);
  QImageReader lector(&b, CabeceraImagen::NombreFormato(cabecera.formato));
  return leer(lector);
}

QImage clsGDIPlus::LeerArchivoExterno(const QString& ruta) {
  QImageReader lector(ruta);
  return leer(lector);
}
