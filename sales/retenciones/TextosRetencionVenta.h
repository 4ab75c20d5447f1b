#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "retenciones/EtiquetaEmisionFiscal.h"

class clsImpuesto;
struct DatosDocumento;
struct TotalesVenta;

// The texts sales windows show about a sale's withholdings and about the
// documents it was issued as.
class TextosRetencionVenta {
 public:
  // The caption of the withheld amounts in a totals panel: "IVA e ISLR
  // retenido:", "IVA retenido:", "ISLR retenido:" or "Retenciones:", by
  // which of the tax withheld and the income tax withheld are not 0, with
  // every dot taken out of the names.
  static QString TextoRetenciones(const Monto& impuestoRetenido, const Monto& islrRetenido,
                                  const QString& nombreISLR, const QString& siglasImpuesto);
  // The same from the window's totals and the document's default tax.
  static QString TextoRetenciones(const TotalesVenta& totales, const QString& nombreISLR, const clsImpuesto& impuestos);

  // Writes one issued document into the label: its prefix and number into
  // the caption, its issue date (in mascaraFecha), fiscal printer and daily
  // closing into the tooltip, then its control number when it has one.
  // Appending adds to what the label holds, after " / "; otherwise the
  // label starts empty and black. A document that exists turns the text
  // red when asked, else blue when asked.
  static void TextoEmisionFiscal(const DatosDocumento& documento, EtiquetaEmisionFiscal& etiqueta, bool anexar,
                                 bool marcarRojo, bool marcarAzul, const QString& mascaraFecha);
};
