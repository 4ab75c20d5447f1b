/*
 * Builds the caption for withheld amounts and the numbering label for issued documents, taking its
 * fixed words from the string table. The label is passed in and changed in place, so a window
 * showing several documents calls TextoEmisionFiscal first without anexar and then with it, once
 * per further document.
 */
#include "retenciones/TextosRetencionVenta.h"

#include "formato/FormatoValores.h"
#include "lineas/TotalesVenta.h"
#include "taxes/clsImpuesto.h"
#include "texto/TablaCadenas.h"
#include "encabezado/DatosDocumento.h"

namespace {

QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

}  // namespace

QString TextosRetencionVenta::TextoRetenciones(const Monto& impuestoRetenido, const Monto& islrRetenido,
                                               const QString& nombreISLR, const QString& siglasImpuesto) {
  const QString retenido = QLatin1Char(' ') + Cadena(90362);
  // The test is for difference from zero, so a negative amount, too, counts as withheld.
  const bool impuesto = impuestoRetenido != Monto();
  const bool islr = islrRetenido != Monto();
  QString t;
  if (impuesto && islr)
    t = siglasImpuesto + QStringLiteral(" e ") + nombreISLR + retenido;
  else if (impuesto)
    t = siglasImpuesto + retenido;
  else if (islr)
    t = nombreISLR + retenido;
  else
    t = Cadena(90361);
  // The dots go last, over the finished caption, so "I.S.L.R." comes out as "ISLR" and a dot in
  // the string table's own words would go as well.
  return t.remove(QLatin1Char('.'));
}

QString TextosRetencionVenta::TextoRetenciones(const TotalesVenta& totales, const QString& nombreISLR,
                                               const clsImpuesto& impuestos) {
  return TextoRetenciones(totales.RetencionIVA, totales.RetencionISLR, nombreISLR, impuestos.SiglasPredeterminadas());
}

void TextosRetencionVenta::TextoEmisionFiscal(const DatosDocumento& d, EtiquetaEmisionFiscal& etiqueta, bool anexar,
                                              bool marcarRojo, bool marcarAzul, const QString& mascaraFecha) {
  QString separador;
  if (anexar) {
    // Both caption and tooltip get this separator, so their parts stay in step: two documents read
    // as "first / second" in each.
    separador = QStringLiteral(" / ");
  } else {
    etiqueta.Texto.clear();
    etiqueta.Ayuda.clear();
    etiqueta.ColorTexto = EtiquetaEmisionFiscal::Color::Negro;
  }
  if (d.Existe) {
    // Red wins when both flags are set. With neither set the colour is left alone, so an appended
    // document keeps the colour an earlier one gave.
    if (marcarRojo)
      etiqueta.ColorTexto = EtiquetaEmisionFiscal::Color::Rojo;
    else if (marcarAzul)
      etiqueta.ColorTexto = EtiquetaEmisionFiscal::Color::Azul;
    etiqueta.Texto += separador + d.TextoNumero();
    etiqueta.Ayuda += separador + Cadena(90363) + QLatin1Char(' ') + FormatoValores::formatear(d.Fecha, mascaraFecha);
    if (!d.SerialImpresoraFiscal.isEmpty())
      etiqueta.Ayuda += QStringLiteral(", ") + Cadena(90364) + QLatin1Char(' ') + d.SerialImpresoraFiscal +
                        QStringLiteral(", Z: ") + d.Z;
  }
  if (d.TieneControl)
    etiqueta.Ayuda +=
        QStringLiteral(", ") + Cadena(90365) + QLatin1Char(' ') + d.TextoNumeroControl();
}
