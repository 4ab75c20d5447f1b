#pragma once
#include <QString>

#include <functional>

#include "numeros/Monto.h"

class BarcodeRenderer;
class LabelSurface;
class clsEtiquetas;

// The drawing of one graphic label into a rectangle of a label surface, in
// one of the four layouts of the label engine (generic, shelf talker,
// manufacturing, price only): the title word-wrapped, the size at the top
// right, the barcode, the code under it and the price. Positions and sizes
// are twips; the barcode box is in device pixels. The engine's
// `PintarEtiqueta` and `PutParagraph` forward here.
class DibujoEtiqueta {
 public:
  explicit DibujoEtiqueta(clsEtiquetas& motor);

  // The arguments of clsEtiquetas::PintarEtiqueta. False when nothing was
  // drawn (a label too low for three lines of text: a beep).
  bool PintarEtiqueta(BarcodeRenderer& BCodeControl, LabelSurface& Objeto, double X, double Y, double AnchoMaximo,
                      double AlturaMaxima, const QString& Titulo, const QString& bCode, const QString& bCodeOriginal,
                      bool RectanguloPrueba, bool ConPrecio, const Monto& Precio, bool EsAlterno, bool PendienteNP,
                      qint32 Formato, bool OptimizarCodigoBarrasNumericas, const QString& Talla, bool ConBsF,
                      double TamanoFuenteNormal, double TamanoFuenteGrande, double TamanoFuenteMini,
                      const QString& NombreFuente, const QString& Capa);

  // Writes the text word-wrapped into the rectangle, top left aligned, as
  // many lines as fit; a word wider than the rectangle is cut with "...".
  bool PutParagraph(LabelSurface& Objeto, double ParagraphLeft, double ParagraphTop, double ParagraphWidth,
                    double ParagraphHeight, const QString& Text);

  // The price as a label prints it: the symbol (when `conSimbolo`), a
  // blank and the amount with thousands and two decimals, whole amounts
  // without their decimals; with `conConversion` the converted price after
  // " / ".
  QString TextoPrecio(bool conSimbolo, const Monto& precio, bool conConversion) const;

  // The text fitting operations.
  // Horizontal 0: the text ends at X, 1: centred on X, else starts at X;
  // vertical 1: centred on Y, 4: its bottom at Y, else its top at Y.
  static bool ImprimirTextoAlineado(LabelSurface& s, double X, double Y, const QString& texto, int horizontal,
                                    int vertical);
  // The longest start of the text that, with the next character and four
  // dots, stays narrower than the width, followed by "...".
  static void RecortarTextoConPuntos(LabelSurface& s, QString& texto, double anchoMaximo);
  // The longest start of the text not wider than right − left.
  static void RecortarTextoAncho(LabelSurface& s, QString& texto, double izquierda, double derecha);
  // Grows the font from `inicial` by `paso` while the text still fits the
  // width and height; the font never gets smaller than `inicial`.
  static void AjustarTamanoFuente(LabelSurface& s, const QString& texto, double inicial, double anchoMaximo,
                                  double altoMaximo, double& paso);
  // The largest size not above `inicial` at which the text is not wider
  // than the width (down to a point: a price is never cut).
  static double TamanoQueCabe(LabelSurface& s, const QString& texto, double inicial, double anchoMaximo);

  // The beep of a label too low to draw (the windows' library sets the
  // program's beep; none by default).
  static void EstablecerPitido(std::function<void()> pitido);

 private:
  void revisarPagina(LabelSurface& s, bool pendiente, double& Y);
  static void pitar();

  clsEtiquetas& motor_;
};
