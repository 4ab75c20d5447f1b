// The keyboard point of sale's totals panel.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "campos/AjustesCampos.h"
#include "preguntas/PreguntasDocumento.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "pos/AccionDescuentoPos.h"
#include "pos/PanelTotalesPos.h"
#include "precios/PreciosVenta.h"
#include "texto/TablaCadenas.h"
#include "pos01/ui/TeclasEntradaPos.h"
#include "pos01/ui/frmPos01.h"
#include "pos01/EntornoPos01.h"
#include "venta/clsRegistroVenta.h"

namespace {

// Paints the totals and numbering of the sale form and runs its discount action. PanelTotalesPos
// works out texts and colours from the document or its header, and the methods here put them on
// the widgets. The discount action passes its questions and warnings as callbacks to
// AccionDescuentoPos, then repaints the list and the total when it succeeds.
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// The common library's default money mask.
QString MascaraMoneda() { return AjustesCampos().sDefaultMascaraMoneda; }
QString MascaraFecha() { return QStringLiteral("dd/mm/yyyy"); }

// Padded with zeros to six hexadecimal digits: 0x0000FF gives "color: #0000ff;", where an unpadded
// "ff" would not be a valid colour.
QString ColorCss(quint32 rgb) { return QStringLiteral("color: #%1;").arg(rgb, 6, 16, QLatin1Char('0')); }

QString ColorEtiqueta(EtiquetaEmisionFiscal::Color c) {
  switch (c) {
    case EtiquetaEmisionFiscal::Color::Rojo: return ColorCss(0xFF0000);
    case EtiquetaEmisionFiscal::Color::Azul: return ColorCss(0x0000FF);
    default: return ColorCss(0x000000);
  }
}

}  // namespace

Monto frmPos01::RepintarTotal() {
  // Without a document the boxes keep their last texts and the caller gets a default amount.
  if (!mVenta) return {};
  const TextosTotalesPos t = PanelTotalesPos::Textos(*mVenta, MascaraMoneda(), mSiglasISLR);
  txtSubTotal_->setText(t.Subtotal);
  txtDescuentoTotal_->setText(t.Descuento);
  txtDescuentoTotal_->setToolTip(t.AyudaDescuento);
  txtNeto_->setText(t.Neto);
  txtImpuesto_->setText(t.Impuesto);
  txtRetenciones_->setText(t.Retenciones);
  txtRetenciones_->setToolTip(t.AyudaRetenciones);
  txtTotalPagar_->setText(t.TotalGeneral);
  lblTotal_->setText(t.TotalGeneral);
  // The withholdings summary goes with the withholding command.
  bRetenciones_->setToolTip(t.ResumenRetenciones);
  // The amount returned is TotalAPagar, a separate value from the TotalGeneral shown in the two
  // total widgets.
  return t.TotalAPagar;
}

void frmPos01::RepintarNumeracion() {
  // An empty header stands in when there is no document, so the labels are still rewritten and do
  // not keep the previous sale's numbers.
  const EncabezadoVenta e = mVenta ? mVenta->Encabezado() : EncabezadoVenta{};
  const auto etiquetas = PanelTotalesPos::Numeracion(e, MascaraFecha());
  // The loop follows the labels returned, so lblNumeracion_ must hold at least that many widgets.
  for (size_t i = 0; i < etiquetas.size(); ++i) {
    lblNumeracion_[i]->setText(etiquetas[i].Texto);
    lblNumeracion_[i]->setToolTip(etiquetas[i].Ayuda);
    lblNumeracion_[i]->setStyleSheet(ColorEtiqueta(etiquetas[i].ColorTexto));
  }
}

void frmPos01::ColoresTotal() {
  lblTotal_->setStyleSheet(
      ColorCss(PanelTotalesPos::ColorTotal(entorno_->NumeroOpcion(PanelTotalesPos::kOpcionMonocromatico))));
}

void frmPos01::MostrarTotalVisor() {
  // The customer display shows the running total of every line it is
  // given (the line collection's display); a display of its own for the
  // total comes with the devices.
}

void frmPos01::PrepararPanelTotales() {
  if (mTeclasEntrada) mTeclasEntrada->vigilar(txtImpuesto_);
}

void frmPos01::AccionDescuento(qint32 Tipo) {
  if (!mVenta) return;
  // The form's own connection comes first, then the application's. Either may be missing, which
  // the percentage callback checks before using it.
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  AccionDescuentoPos::Preguntas p;
  // Returning false without a database tells the action that no percentage was obtained.
  p.PorcentajeRenglones = [this, db](Monto& porcentaje, bool pedir) {
    if (!db) return false;
    return PreciosVenta(mVenta->Renglones(), *db).DescuentoGlobal(porcentaje, pedir, false);
  };
  // Forwards to the document's question window; the answers come back through the reference
  // parameters, with the percentage passed by address.
  p.DescuentoGlobal = [](const Monto& base, Monto& d, bool& esPorcentaje, const Monto& ofrecido, bool permitirTotal,
                         bool& esTotal, const TasaImpuesto& alicuota, const Monto& deduccion, bool redondeo,
                         Monto& porcentaje) {
    return PreguntasDocumento().PedirDescuentoGlobal(base, d, esPorcentaje, ofrecido, permitirTotal, esTotal,
                                                     alicuota, deduccion, redondeo, &porcentaje);
  };
  p.Avisar = [this](qint32 n) { ServicioMensajes::MsgBox(cadena(n), vb::Exclamation, entorno_->NombreProducto()); };
  // When the action reports false, the list, the total and the focus are left alone.
  if (!AccionDescuentoPos::Ejecutar(*mVenta, static_cast<AccionDescuentoPos::Tipo>(Tipo), Agregar(), p)) return;
  RepintarLista(0, true);
  RepintarTotal();
  // Focus returns to the item box so that entry can go on from the keyboard, unless the box is
  // hidden or disabled.
  if (cmbItem_->isVisible() && cmbItem_->isEnabled()) cmbItem_->setFocus(Qt::OtherFocusReason);
}
