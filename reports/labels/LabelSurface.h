#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class QPaintDevice;
class QPainter;

// The drawing surface labels are drawn on: a painter over any paint device
// (a picture for a preview, a PDF writer, a printer the windows' library
// hands in). Positions and sizes are twips (1440 an inch) through the
// painter's transform; barcodes are painted in the device's own pixels.
//
// It keeps what the label drawing needs of a printer: the font name and
// size, the width and height of a text, the current position, text output
// at the current position, an outline box and barcode bars. Every drawing
// call is virtual so a test or a page device can see or redirect it.
class LabelSurface {
 public:
  // The device is measured at once; the painter begins on the first drawing.
  explicit LabelSurface(QPaintDevice* dispositivo);
  virtual ~LabelSurface();
  LabelSurface(const LabelSurface&) = delete;
  LabelSurface& operator=(const LabelSurface&) = delete;

  static constexpr double kTwipsPorPulgada = 1440.0;
  // The screen's resolution, used when a device gives none.
  static constexpr double kDpiPantalla = 96.0;

  // Positions in twips from now on (the label drawing always asks so).
  void EscalaTwips() { escalaTwips_ = true; }
  bool EnTwips() const { return escalaTwips_; }
  // Twips in one pixel of the device (15 on a 96-dpi picture, 2.4 on a
  // 600-dpi printer); false when the device gives no resolution.
  bool TwipsPorPixel(double& tpx, double& tpy) const;

  // The font. A family the system knows under another name (Calibri) is
  // drawn with its metric twin (Carlito). False when refused (an empty
  // name, a size not above 0); the current font then stays.
  bool NombreFuente(const QString& nombre);
  QString NombreFuente() const { return nombre_; }
  bool TamanoFuente(double puntos);
  // The size in effect, as the surface keeps it (a twentieth of a point).
  double TamanoFuente() const;
  // The family drawn for a name.
  static QString FamiliaPara(const QString& nombre);

  // Width and height of a text in the current font, in twips; the height of
  // an empty text is the height of a line.
  double AnchoTexto(const QString& texto) const;
  double AltoTexto(const QString& texto) const;

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void CurrentX(double x) { x_ = x; }
  void CurrentY(double y) { y_ = y; }

  // Writes the text with its top left corner at the current position; the
  // position then goes to the start of the next line.
  virtual bool Imprimir(const QString& texto);
  // The outline of the box between two corners; the position ends at the
  // second corner.
  virtual void Caja(double x1, double y1, double x2, double y2);
  // Fills barcode bars, given in device pixels (`destino` is the whole
  // symbol's box, `barras` the dark bars inside it); `valor` is what they
  // encode.
  virtual void PintarBarras(const QString& valor, const QRectF& destino, const QList<QRectF>& barras);

  // Ends the painter (a picture is then complete).
  void Terminar();

 protected:
  // The painter drawing goes through, begun on the device when needed. A
  // page device overrides it to open the page or job that was asked for
  // only once something is drawn on it.
  virtual QPainter* Pintor();
  QPaintDevice* Dispositivo() const { return dispositivo_; }
  // Ends the painter of this device (a page device's job end).
  void CerrarPintor();
  bool PintorAbierto() const { return pintor_ != nullptr; }

 private:
  // The current font in twips and its metrics, made again only when the
  // name or the size changes (labels measure the same font many times).
  const QFont& fuenteTwips() const;
  const QFontMetricsF& metricas() const;
  // The painter in twips with the current font, set only when they changed.
  void prepararPintor(QPainter& p, bool conFuente);

  QPaintDevice* dispositivo_;
  std::unique_ptr<QPainter> pintor_;
  double dpiX_ = kDpiPantalla, dpiY_ = kDpiPantalla;
  bool conResolucion_ = true;
  bool escalaTwips_ = false;
  QString nombre_;
  QString familia_;
  // The size in twips (a point is 20).
  int twips_ = 180;
  double x_ = 0, y_ = 0;
  mutable std::optional<QFont> fuente_;
  mutable std::optional<QFontMetricsF> metricas_;
  // What the painter was last given.
  bool pintorEnTwips_ = false;
  bool pintorConTransformacion_ = false;
  QString familiaPintor_;
  int twipsPintor_ = 0;
};
