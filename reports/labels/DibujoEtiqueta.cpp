/*
 * Draws one graphic label on a surface from the top down, choosing by format which of title, size,
 * barcode and prices appear. The base font size is read back from the surface, and the line height
 * measured with it places the later parts, so a step that changes the size sets it back. One
 * fitting helper shrinks the price to its width and another enlarges text until it fills its room.
 * Before several steps the label engine gets the chance to move the vertical position, so later
 * steps work from the updated one.
 */
#include "DibujoEtiqueta.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "BarcodeRenderer.h"
#include "IAplicacion.h"
#include "IDatosMonedas.h"
#include "LabelSurface.h"
#include "clsEtiquetas.h"
#include "formato/FormatoValores.h"

namespace {

// One function shared by every object of the class, built on first use. Until one is set it is
// empty, and pitar does nothing.
std::function<void()>& pitido() {
  static std::function<void()> f;
  return f;
}

const QString kMascaraPrecio = QStringLiteral("#,###.00");

// Fonts grow or shrink at most this far while a text is fitted.
constexpr double kTamanoMaximo = 1600;
constexpr double kTamanoMinimo = 1;

}  // namespace

DibujoEtiqueta::DibujoEtiqueta(clsEtiquetas& motor) : motor_(motor) {}

void DibujoEtiqueta::EstablecerPitido(std::function<void()> f) { pitido() = std::move(f); }

void DibujoEtiqueta::pitar() {
  if (pitido()) pitido()();
}

QString DibujoEtiqueta::TextoPrecio(bool conSimbolo, const Monto& precio, bool conConversion) const {
  IAplicacion* app = motor_.Aplicacion();
  QString simbolo;
  if (conSimbolo && app && app->clsDatosMonedas()) simbolo = app->clsDatosMonedas()->Simbolo();
  const QString sep = app && !app->SepDecimal().isEmpty() ? app->SepDecimal() : QStringLiteral(",");
  // Whole amounts lose their ",00".
  const auto sinCeros = [&](QString t) {
    // The cut needs the separator and both zeros to be the last three characters: with "," as
    // separator "12,00" becomes "12", while "12,50" stays whole.
    const qsizetype i = t.indexOf(sep + QStringLiteral("00"));
    if (i >= 0 && i == t.size() - 3) t.chop(3);
    return t;
  };
  QString p = sinCeros(simbolo + QLatin1Char(' ') + FormatoValores::formatear(precio, kMascaraPrecio));
  if (conConversion) {
    const QString q = sinCeros(motor_.SimboloBsF() + QLatin1Char(' ') +
                               FormatoValores::formatear(motor_.MontoBsF(precio), kMascaraPrecio));
    p = (p + QStringLiteral(" / ") + q).trimmed();
  }
  return p;
}

// Lets the engine act on a pending page break and takes over the vertical position it gives back;
// a changed x is dropped. The result is compared with the float copy, not with Y itself, so that
// an untouched position keeps its full double precision.
void DibujoEtiqueta::revisarPagina(LabelSurface& s, bool pendiente, double& Y) {
  if (!pendiente) return;
  float x = float(s.CurrentX()), y = float(Y);
  const float antes = y;
  motor_.PendienteNuevaPagina(x, y);
  if (y != antes) Y = y;
}

bool DibujoEtiqueta::PintarEtiqueta(BarcodeRenderer& BCodeControl, LabelSurface& Objeto, double X, double Y,
                                    double AnchoMaximo, double AlturaMaxima, const QString& Titulo,
                                    const QString& bCode, const QString& /*bCodeOriginal*/, bool RectanguloPrueba,
                                    bool ConPrecio, const Monto& Precio, bool /*EsAlterno*/, bool PendienteNP,
                                    qint32 Formato, bool /*OptimizarCodigoBarrasNumericas*/, const QString& Talla,
                                    bool ConBsF, double TamanoFuenteNormal, double /*TamanoFuenteGrande*/,
                                    double /*TamanoFuenteMini*/, const QString& NombreFuente,
                                    const QString& /*Capa*/) {
  LabelSurface& s = Objeto;
  const double W = AnchoMaximo, H = AlturaMaxima;
  const bool generico = Formato == clsEtiquetas::eFormatoEtiquetasGenerico;
  const bool manufactura = Formato == clsEtiquetas::eFormatoEtiquetasManufactura;
  const bool soloPrecio = Formato == clsEtiquetas::eFormatoEtiquetasSoloPrecio;
  const bool hablador = Formato == clsEtiquetas::eFormatoEtiquetasHablador;

  // 1. Twips, the device's pixels, the font.
  s.EscalaTwips();
  double tpx = 0, tpy = 0;
  if (!s.TwipsPorPixel(tpx, tpy)) tpx = tpy = LabelSurface::kTwipsPorPulgada / LabelSurface::kDpiPantalla;
  if (!NombreFuente.isEmpty()) s.NombreFuente(NombreFuente);
  if (TamanoFuenteNormal > 0) s.TamanoFuente(TamanoFuenteNormal);
  // The size is read back because the surface may settle on another than the one asked for, or
  // none was given. N is what later steps return to.
  const double N = s.TamanoFuente();

  // 2, 3. The size column and the price text.
  const double T = Talla.isEmpty() ? 0 : 0.2 * W;
  // ConPrecio only decides about the currency symbol here. The text is built in either case, since
  // the shelf talker and price only layouts print it without asking for ConPrecio.
  const QString P = TextoPrecio(ConPrecio, Precio, ConBsF);

  // 4. The price is never cut: where it is wider than its room it is drawn
  // in a smaller font.
  const double anchoPrecio = (generico || manufactura) ? 0.7 * W : W;
  const double tamanoPrecio = TamanoQueCabe(s, P, N, anchoPrecio);

  // 5. Room for three lines of text.
  const double h = s.AltoTexto(QString());
  // With h = 240 the label needs at least 723 twips: three lines, the gap of 2 and 1 left over.
  // The test comes before the first drawing, so a refused label leaves no marks.
  if (H - 3 * h - 2 < 1) {
    pitar();
    return false;
  }

  // 6. The outline.
  s.CurrentX(X);
  s.CurrentY(Y);
  revisarPagina(s, PendienteNP, Y);
  if (RectanguloPrueba) s.Caja(X, Y, X + W, Y + H);
  s.CurrentX(X);
  s.CurrentY(Y);

  // 7. Title and size.
  if (!soloPrecio) {
    revisarPagina(s, PendienteNP, Y);
    // The title gets what the size column leaves: with W = 3000 and a size given, T is 600 and the
    // title 2400 wide. A height of 2.5 lines holds two lines.
    PutParagraph(s, X, Y, W - T, 2.5 * h, Titulo);
    if (!Talla.isEmpty()) {
      double paso = 0.1;
      AjustarTamanoFuente(s, Talla, N, T, 2 * h, paso);
      const double ancho = s.AnchoTexto(Talla);
      // Right aligned to the label's edge. A size text wider than its column starts at the
      // column's left instead, so it does not run back over the title.
      s.CurrentX(ancho > T ? X + W - T : X + W - ancho);
      s.CurrentY(Y);
      s.Imprimir(Talla);
      s.TamanoFuente(N);
    }
    s.CurrentX(X);
    s.CurrentY(Y + h);
    revisarPagina(s, PendienteNP, Y);
    s.CurrentX(X);
    s.CurrentY(Y + 2 * h + 2);
    revisarPagina(s, PendienteNP, Y);
  }

  // 8. The barcode, centred in the band below the title, in pixels.
  if (generico || manufactura) {
    BCodeControl.BarcodeType(BarcodeRenderer::kTipoEtiqueta);
    BCodeControl.Scaling(false);
    BCodeControl.Caption(bCode);
    // Twips become pixels here. With W = 3000, H = 1500, h = 240 and 15 twips to the pixel, F is
    // 200 and B about 181, which leaves 140 twips free on each side. A is 100 - 48 - 2 = 50 and D
    // about 33, so the box starts about 42 pixels below the label's top.
    const double F = W / tpx;
    const double B = std::min(std::max(0.0, F - 280 / tpx), 3500 / tpx);
    const double A = H / tpy - 3 * h / tpy - 2;
    const double D = std::min(A, 500 / tpy);
    const double x = X / tpx + (F - B) / 2;
    const double y = Y / tpy + 2 * h / tpy + 2 + (A - D) / 2;
    BCodeControl.PaintAt(s, x, y, B, D);
  }

  // 9. The price in large type.
  if (hablador || soloPrecio) {
    const double G = soloPrecio ? H - 2 : H - (3 * h + 2);
    double paso = 0.1;
    // Growth starts from the size that already fits the width, because the helper does not go
    // below its starting size.
    AjustarTamanoFuente(s, P, tamanoPrecio, W, G, paso);
    s.CurrentX(X);
    s.CurrentY(soloPrecio ? Y : Y + 2 * h + 2);
    s.Imprimir(P);
    s.TamanoFuente(N);
  }

  // 10. The code line.
  s.CurrentX(X);
  s.CurrentY(Y + H - h);
  revisarPagina(s, PendienteNP, Y);
  s.Imprimir(bCode);

  // 11. The price at the bottom right.
  if (ConPrecio && generico) {
    s.TamanoFuente(tamanoPrecio);
    // The width is measured after the price size is set; measured at N, a shrunken price would not
    // end at the right edge.
    s.CurrentX(X + W - s.AnchoTexto(P));
    s.CurrentY(Y + H - h);
    revisarPagina(s, PendienteNP, Y);
    s.Imprimir(P);
    s.TamanoFuente(N);
  }
  return true;
}

bool DibujoEtiqueta::PutParagraph(LabelSurface& Objeto, double ParagraphLeft, double ParagraphTop,
                                  double ParagraphWidth, double ParagraphHeight, const QString& Text) {
  LabelSurface& s = Objeto;
  const double alto = s.AltoTexto(QStringLiteral("H"));
  // Trailing blanks and line breaks go; one blank ends the last word.
  QString texto = Text;
  while (!texto.isEmpty() && texto.back().isSpace()) texto.chop(1);
  // The added blank guarantees that indexOf finds an end for every word, the last one included.
  texto += QLatin1Char(' ');
  QString linea;
  double posicion = ParagraphTop;
  for (;;) {
    if (texto.isEmpty()) {
      s.CurrentX(ParagraphLeft);
      s.CurrentY(posicion);
      s.Imprimir(linea);
      return true;
    }
    const qsizetype blanco = texto.indexOf(QLatin1Char(' '));
    QString palabra = texto.left(blanco);
    // Only the copy is shortened. The full word stays in texto until it is placed, so on a new
    // line it is measured and cut again.
    if (s.AnchoTexto(palabra) > ParagraphWidth) RecortarTextoConPuntos(s, palabra, ParagraphWidth);
    if (s.AnchoTexto(linea + palabra + QLatin1Char(' ')) <= ParagraphWidth) {
      linea += palabra + QLatin1Char(' ');
      texto.remove(0, blanco + 1);
    } else {
      // 2 and 3 select neither shift, so the line starts at the left edge with its top at
      // posicion.
      ImprimirTextoAlineado(s, ParagraphLeft, posicion, linea, 2, 3);
      linea.clear();
      posicion += alto;
      // Stops when another whole line would not fit: at 2.5 lines of height the second line is
      // printed and the third is not. This also ends the loop for a word that fits on no line, as
      // each failed try moves posicion down.
      if (ParagraphTop + ParagraphHeight < posicion + alto) return true;
    }
  }
}

bool DibujoEtiqueta::ImprimirTextoAlineado(LabelSurface& s, double X, double Y, const QString& texto, int horizontal,
                                           int vertical) {
  double x = X, y = Y;
  if (horizontal == 0)
    x = X - s.AnchoTexto(texto);
  else if (horizontal == 1)
    x = X - s.AnchoTexto(texto) / 2;
  if (vertical == 1)
    y = Y - s.AltoTexto(texto) / 2;
  else if (vertical == 4)
    y = Y - s.AltoTexto(texto);
  s.CurrentX(x);
  s.CurrentY(y);
  return s.Imprimir(texto);
}

void DibujoEtiqueta::RecortarTextoConPuntos(LabelSurface& s, QString& texto, double anchoMaximo) {
  const QString puntos = QStringLiteral("....");
  QString p;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    // Measuring with four dots but adding three keeps the result under the limit. If not even one
    // character fits, the text becomes "..." alone.
    if (!(s.AnchoTexto(p + texto[i] + puntos) < anchoMaximo)) break;
    p += texto[i];
  }
  texto = p + QStringLiteral("...");
}

void DibujoEtiqueta::RecortarTextoAncho(LabelSurface& s, QString& texto, double izquierda, double derecha) {
  // Tries the whole text first and drops one character at a time, down to the empty text. If even
  // that is too wide, the text stays unchanged.
  for (qsizetype n = texto.size(); n >= 0; --n) {
    if (s.AnchoTexto(texto.left(n)) <= derecha - izquierda) {
      texto = texto.left(n);
      return;
    }
  }
}

// Tries one step at a time and finally sets the last size that fitted: from 10 with a step of 0.1,
// if 10.3 is too large, the font ends at 10.2. The starting size itself is not tested. The step
// may grow on the way and the caller sees the new value, so callers here begin each fit with a
// fresh one.
void DibujoEtiqueta::AjustarTamanoFuente(LabelSurface& s, const QString& texto, double inicial, double anchoMaximo,
                                         double altoMaximo, double& paso) {
  s.TamanoFuente(inicial);
  double mejor = s.TamanoFuente();
  for (;;) {
    const double previo = s.TamanoFuente();
    if (previo + paso > kTamanoMaximo) break;
    s.TamanoFuente(previo + paso);
    if (!(s.TamanoFuente() > previo)) {
      // The size did not move: a larger step, up to a limit.
      if (paso >= 8) {
        mejor = s.TamanoFuente();
        break;
      }
      // A surface that rounds font sizes can swallow a small step. Widening it until the size
      // moves keeps the loop from repeating the same size for ever.
      paso += 0.1;
      continue;
    }
    if (s.AltoTexto(texto) > altoMaximo || s.AnchoTexto(texto) > anchoMaximo) break;
    mejor = s.TamanoFuente();
  }
  s.TamanoFuente(mejor);
}

double DibujoEtiqueta::TamanoQueCabe(LabelSurface& s, const QString& texto, double inicial, double anchoMaximo) {
  const double guardado = s.TamanoFuente();
  s.TamanoFuente(inicial);
  double tamano = s.TamanoFuente();
  double ancho = s.AnchoTexto(texto);
  if (ancho > anchoMaximo && anchoMaximo > 0) {
    // Widths grow with the size: start near the answer, then step down.
    tamano = std::max(kTamanoMinimo, std::floor(tamano * anchoMaximo / ancho * 20) / 20);
    s.TamanoFuente(tamano);
    while (s.AnchoTexto(texto) > anchoMaximo && tamano > kTamanoMinimo) {
      tamano = std::max(kTamanoMinimo, tamano - 0.05);
      s.TamanoFuente(tamano);
    }
    tamano = s.TamanoFuente();
  }
  // The fit only measures, so the surface gets back the size it had on entry.
  s.TamanoFuente(guardado);
  return tamano;
}
