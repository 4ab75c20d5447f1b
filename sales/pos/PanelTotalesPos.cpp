#include "pos/PanelTotalesPos.h"

#include "formato/FormatoValores.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/TotalesVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "numeros/TasaImpuesto.h"
#include "retenciones/TextosRetencionVenta.h"
#include "texto/TablaCadenas.h"
#include "encabezado/EncabezadoVenta.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

constexpr int kRetencion = 61300;  // "Retención"
constexpr int kEmision = 90363;    // "Emisión:"

EtiquetaEmisionFiscal Etiqueta(const DatosDocumento& d, const QString& mascaraFecha) {
  EtiquetaEmisionFiscal e;
  if (!d.Existe) return e;
  e.Texto = d.TextoNumero();
  e.Ayuda = Cadena(kEmision) + QLatin1Char(' ') + FormatoValores::formatear(d.Fecha, mascaraFecha);
  return e;
}

// A percentage as the user gave it, in the locale's decimals: "(7,5%) ".
QString TextoPorcentajeDado(const Monto& porcentaje) {
  QString texto = FormatoValores::formatear(porcentaje, QStringLiteral("0.####"));
  // A whole percentage keeps no decimal separator of its own ("10", not "10,").
  while (!texto.isEmpty() && !texto.back().isDigit()) texto.chop(1);
  return QStringLiteral("(") + texto + QStringLiteral("%) ");
}

QString AyudaDescuento(const TotalesVenta& t, const QString& m, const QString& porcentaje) {
  return QStringLiteral("Descuento de los renglones: ") + FormatoValores::formatear(t.TotalDescuento, m) +
         QStringLiteral(" / Descuento sobre el total: ") + porcentaje + FormatoValores::formatear(t.DescuentoGlobal, m);
}

}  // namespace

TextosTotalesPos PanelTotalesPos::Textos(const TotalesVenta& t, const QString& m, const QString& siglasImpuesto,
                                         const QString& siglasISLR) {
  TextosTotalesPos x;
  x.Subtotal = FormatoValores::formatear(t.TotalImporte, m);
  x.Descuento = t.TextoPorcentajeDescuento + FormatoValores::formatear(t.DescuentoTotal, m);
  if (!t.DescuentoGlobal.esCero()) {
    // (discount x 100) / what the lines leave, to a whole percent, half to
    // even, as the discount's own percentage reads.
    const Monto aplica = t.TotalImporte - t.TotalDescuento;
    QString porcentaje;
    const auto cociente = aplica.esCero() ? std::nullopt : t.DescuentoGlobal.multiplicar(100);
    const auto parte = cociente ? cociente->dividir(aplica) : std::nullopt;
    if (const auto p = parte ? parte->redondearComprobado(0) : std::nullopt)
      porcentaje = QStringLiteral("(") + QString::number(p->diezmilesimas() / Monto::kEscala) + QStringLiteral("%) ");
    x.AyudaDescuento = AyudaDescuento(t, m, porcentaje);
  }
  x.Neto = FormatoValores::formatear(t.BaseImponible, m);
  x.Impuesto = FormatoValores::formatear(t.Impuesto, m);
  x.Retenciones = FormatoValores::formatear(t.RetencionIVA.sumar(t.RetencionISLR).value_or(t.RetencionIVA), m);
  x.AyudaRetenciones = Cadena(kRetencion) + QLatin1Char(' ') + siglasImpuesto + QStringLiteral(": ") +
                       FormatoValores::formatear(t.RetencionIVA, m) + QStringLiteral(" / ") + siglasISLR +
                       QStringLiteral(": ") + FormatoValores::formatear(t.RetencionISLR, m);
  x.TotalGeneral = FormatoValores::formatear(t.NetoAPagar, m);
  x.ResumenRetenciones = TextosRetencionVenta::TextoRetenciones(t.RetencionIVA, t.RetencionISLR, siglasISLR,
                                                                siglasImpuesto);
  x.TotalAPagar = t.NetoAPagar;
  return x;
}

TextosTotalesPos PanelTotalesPos::Textos(const clsRegistroVenta& documento, const QString& mascara,
                                         const QString& siglasISLR) {
  // The figures the sale is stored with, so the tax shown is the one charged.
  const TotalesVenta calculados = documento.TotalesVentaParaRepintar();
  const TotalesVenta t = TotalesDocumentoVenta::Redondeados(calculados);
  TextosTotalesPos x = Textos(t, mascara, SiglasImpuesto(documento.Renglones()), siglasISLR);
  x.TotalAPagar = calculados.NetoAPagar;
  // A percentage the user gave the whole sale reads as given (7,5 stays
  // 7,5): on the discount's box when it is the whole discount, and on the
  // document discount's tip when it is that one.
  if (const auto dado = documento.PorcentajeDescuento(calculados)) {
    const QString porcentaje = TextoPorcentajeDado(dado->Porcentaje);
    if (dado->SobreRenglones ? t.DescuentoGlobal.esCero() : t.TotalDescuento.esCero())
      x.Descuento = porcentaje + FormatoValores::formatear(t.DescuentoTotal, mascara);
    if (!dado->SobreRenglones && !t.DescuentoGlobal.esCero()) x.AyudaDescuento = AyudaDescuento(t, mascara, porcentaje);
  } else if (t.TotalDescuento.esCero() && !t.DescuentoGlobal.esCero() && !t.TotalImporte.esCero()) {
    // A saved sale no longer knows the percentage typed: the whole sale's
    // discount reads to a tenth (7,5 given, 3,45 of 46,04 stored, reads 7,5
    // again), not rounded to a whole percent.
    const auto cociente = t.DescuentoGlobal.multiplicar(100);
    const auto parte = cociente ? cociente->dividir(t.TotalImporte) : std::nullopt;
    if (const auto p = parte ? parte->redondearComprobado(1) : std::nullopt) {
      const QString porcentaje = TextoPorcentajeDado(*p);
      x.Descuento = porcentaje + FormatoValores::formatear(t.DescuentoTotal, mascara);
      x.AyudaDescuento = AyudaDescuento(t, mascara, porcentaje);
    }
  }
  return x;
}

QString PanelTotalesPos::SiglasImpuesto(const clsRenglonFactura& lineas) {
  if (const auto* motor = dynamic_cast<const ImpuestoLineasMotor*>(&lineas.IVARenglon())) {
    const QString s = motor->Motor().SiglasPredeterminadas();
    if (!s.isEmpty()) return s;
  }
  return QStringLiteral("IVA");
}

quint32 PanelTotalesPos::ColorTotal(std::optional<qint32> opcion) {
  return opcion && *opcion == 1 ? kBlanco : kVerde;
}

std::array<EtiquetaEmisionFiscal, 2> PanelTotalesPos::Numeracion(const EncabezadoVenta& e,
                                                                 const QString& mascaraFecha) {
  return {Etiqueta(e.Documentos[EncabezadoVenta::DocFactura], mascaraFecha),
          Etiqueta(e.Documentos[EncabezadoVenta::DocNotaCredito], mascaraFecha)};
}

Monto PanelTotalesPos::TotalRedondeadoOfrecido(const Monto& total) {
  const std::optional<Monto> entero = total.redondearComprobado(0);
  if (!entero) return total;
  const qint64 unidades = entero->aEntero64();
  return Monto::desdeEntero(unidades - unidades % kMultiploRedondeo);
}

Monto PanelTotalesPos::DescuentoDocumento(const Monto& d, bool exento, const Monto& alicuota, bool derivadoDeTotal) {
  if (d.esCero() || !derivadoDeTotal || exento || alicuota.esCero()) return d;
  return TasaImpuesto::desdeMonto(alicuota).sinImpuesto(d).value_or(d);
}
