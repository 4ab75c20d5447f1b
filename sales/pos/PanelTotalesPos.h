#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

#include "numeros/Monto.h"
#include "retenciones/EtiquetaEmisionFiscal.h"

struct TotalesVenta;
struct EncabezadoVenta;
class clsRegistroVenta;
class clsRenglonFactura;

// The captions of the keyboard sale window's totals panel.
struct TextosTotalesPos {
  QString Subtotal;
  // The percentage text, then the total discount: "(10%) 25.00". Its tool
  // tip tells a discount on the total apart from the lines' own: the
  // amount typed and its percentage of what the lines leave.
  QString Descuento;
  QString AyudaDescuento;
  QString Neto;
  QString Impuesto;
  // The tax withheld plus the income tax withheld, each in the tool tip.
  QString Retenciones;
  QString AyudaRetenciones;
  // Also the large total label.
  QString TotalGeneral;
  // What the withholdings summary label says.
  QString ResumenRetenciones;
  Monto TotalAPagar;
};

// What the totals panel of the keyboard sale window shows, from the totals
// the sale document computes (the same ones the save stores): the panel
// keeps nothing of its own and every repaint starts again from the
// document. Without a document discount the tax is the lines' own taxes;
// with one, each line's share is taxed at the line's own rate (nothing for
// an exempt line), as the document's tax engine totals it.
class PanelTotalesPos {
 public:
  // Colours of the large total (0xRRGGBB); option 53 at 1 asks for a
  // monochrome screen.
  static constexpr quint32 kVerde = 0x00FF00;
  static constexpr quint32 kBlanco = 0xFFFFFF;
  static constexpr qint32 kOpcionMonocromatico = 53;
  // The most a rounding of the total may take off.
  static constexpr qint32 kMaximoRedondeo = 1000;
  // A rounded total is lowered to a multiple of this.
  static constexpr qint32 kMultiploRedondeo = 500;

  static TextosTotalesPos Textos(const TotalesVenta& totales, const QString& mascara, const QString& siglasImpuesto,
                                 const QString& siglasISLR);
  static TextosTotalesPos Textos(const clsRegistroVenta& documento, const QString& mascara,
                                 const QString& siglasISLR);

  // The default tax's abbreviation of the lines' tax engine.
  static QString SiglasImpuesto(const clsRenglonFactura& lineas);

  static quint32 ColorTotal(std::optional<qint32> opcionMonocromatico);

  // The issued invoice (element 0) and credit note (element 1): prefix and
  // number, the issue date as tool tip; empty and black when not issued.
  static std::array<EtiquetaEmisionFiscal, 2> Numeracion(const EncabezadoVenta& encabezado,
                                                         const QString& mascaraFecha);

  // The total offered when the user asks to round it: the total to a whole
  // number (halves to even), lowered to a multiple of 500.
  static Monto TotalRedondeadoOfrecido(const Monto& totalAPagar);

  // The document discount (without tax) of an accepted global discount d.
  // An amount or a percentage is the discount as the totals show it, kept
  // as typed beside the lines' own discounts; only a discount that comes
  // from a total typed with tax is taken off at the sale's one rate
  // (alicuota, a fraction), on a taxed sale.
  static Monto DescuentoDocumento(const Monto& d, bool exento, const Monto& alicuota, bool derivadoDeTotal);

  // A rounding may take off at most kMaximoRedondeo.
  static bool RedondeoAceptable(const Monto& descuento) { return descuento <= Monto(kMaximoRedondeo); }
};
