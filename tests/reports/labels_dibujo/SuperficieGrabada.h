#pragma once
// A label surface over a white picture that records what is drawn on it:
// every text with its position and font size, every outline box and every
// barcode box in device pixels, each with the job and page it fell on.
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <utility>

#include "labels/LabelSurface.h"

class SuperficieGrabada : public LabelSurface {
 public:
  struct Texto {
    QString texto;
    double x, y, tamano;
    int trabajo, pagina;
  };
  struct Barras {
    QString valor;
    QRectF destino;
    int barras;
    int trabajo, pagina;
  };
  struct Caja {
    double x1, y1, x2, y2;
  };

  // A picture of `ancho` × `alto` pixels at `dpi` dots per inch.
  explicit SuperficieGrabada(int dpi = 96, int ancho = 1200, int alto = 800)
      : SuperficieGrabada(crear(dpi, ancho, alto)) {}

  // Asked before every drawing: which job and page it lands on.
  std::function<std::pair<int, int>()> hoja = [] { return std::pair<int, int>(1, 1); };

  bool Imprimir(const QString& texto) override {
    const auto [t, p] = hoja();
    textos.append({texto, CurrentX(), CurrentY(), TamanoFuente(), t, p});
    return LabelSurface::Imprimir(texto);
  }
  void Caja(double x1, double y1, double x2, double y2) override {
    cajas.append({x1, y1, x2, y2});
    LabelSurface::Caja(x1, y1, x2, y2);
  }
  void PintarBarras(const QString& valor, const QRectF& destino, const QList<QRectF>& b) override {
    const auto [t, p] = hoja();
    barras.append({valor, destino, int(b.size()), t, p});
    LabelSurface::PintarBarras(valor, destino, b);
  }

  // The texts drawn that are not empty.
  QList<Texto> Visibles() const {
    QList<Texto> r;
    for (const Texto& t : textos)
      if (!t.texto.trimmed().isEmpty()) r.append(t);
    return r;
  }
  void Limpiar() {
    textos.clear();
    barras.clear();
    cajas.clear();
  }

  QImage& Imagen() { return *imagen_; }

  QList<Texto> textos;
  QList<Barras> barras;
  QList<struct Caja> cajas;

 private:
  explicit SuperficieGrabada(QImage* imagen) : LabelSurface(imagen), imagen_(imagen) {}
  static QImage* crear(int dpi, int ancho, int alto) {
    auto* i = new QImage(ancho, alto, QImage::Format_RGB32);
    i->fill(Qt::white);
    const int ppm = int(dpi / 0.0254 + 0.5);
    i->setDotsPerMeterX(ppm);
    i->setDotsPerMeterY(ppm);
    return i;
  }
  // Owned here, outlived by nothing the surface draws.
  struct Dueno {
    QImage* i;
    ~Dueno() { delete i; }
  };
  QImage* imagen_;
  Dueno dueno_{imagen_};

 public:
  ~SuperficieGrabada() override { Terminar(); }
};
