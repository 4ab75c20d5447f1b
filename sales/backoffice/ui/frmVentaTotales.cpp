// The office sales window's totals, document labels, the header written
// from the window, its function keys and its minor fields.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "cambios/UsuarioActual.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "lineas/TotalesVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "pos/CamposEntradaPos.h"
#include "pos/PanelTotalesPos.h"
#include "pos01/EntornoPos01.h"
#include "precios/PreciosVenta.h"
#include "retenciones/EtiquetaEmisionFiscal.h"
#include "retenciones/TextosRetencionVenta.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "listas/ui/DelegadoCodigoNombre.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "backoffice/ui/frmVenta.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

QString MascaraLocal() { return AjustesCampos().sDefaultMascaraMoneda; }
// Foreign amounts keep the currency's finer fractions.
QString MascaraExtranjera() { return QStringLiteral("#,##0.00##"); }
QString MascaraFecha() { return QStringLiteral("dd/MM/yyyy"); }

// Black is the fallback for Negro and for any colour without its own case, so a new enum value
// shows as plain text until it gets a case here.
QString ColorEtiqueta(EtiquetaEmisionFiscal::Color c) {
  switch (c) {
    case EtiquetaEmisionFiscal::Color::Rojo:
      return QStringLiteral("color: #C00000;");
    case EtiquetaEmisionFiscal::Color::Azul:
      return QStringLiteral("color: #0000C0;");
    default:
      return QStringLiteral("color: black;");
  }
}

// Does nothing for a null, disabled or hidden widget, so callers can chain several calls and the
// last usable widget ends up with the focus. Visibility is asked relative to the window, so a
// field counts as visible even while the window itself is not shown yet.
void foco(QWidget* w) {
  if (w && w->isEnabled() && w->isVisibleTo(w->window())) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// Returns the net payable from the unrounded totals in both modes. SoloCalcular skips the amount
// boxes and their tool tips, but the withholdings label is still rewritten. Without a sale it
// returns an empty Monto and leaves the boxes as they were.
Monto frmVenta::RepintarTotal(bool SoloCalcular) {
  if (!VentaActual) return {};
  const TotalesVenta t = VentaActual->TotalesVentaParaRepintar();
  const QString siglas = PanelTotalesPos::SiglasImpuesto(VentaActual->Renglones());
  if (!SoloCalcular) {
    // Mode 0 means the company's money. Any other mode formats the unrounded totals with a mask of
    // two to four decimals, so 12.5 shows two decimals and 12.3456 shows all four.
    const bool local = VentaActual->Encabezado().ModoMostrarDivisa == 0;
    // In the company's money the window shows the figures the sale is
    // stored with: its tax is the one the rows and the printed invoice carry.
    const TextosTotalesPos x = PanelTotalesPos::Textos(local ? TotalesDocumentoVenta::Redondeados(t) : t,
                                                       local ? MascaraLocal() : MascaraExtranjera(), siglas, SiglasISLR);
    txtSubtotal_->setText(x.Subtotal);
    txtTDescuento_->setText(x.Descuento);
    txtTDescuento_->setToolTip(x.AyudaDescuento);
    txtTotalNeto_->setText(x.Neto);
    txtImpuesto_->setText(x.Impuesto);
    txtRetenciones_->setText(x.Retenciones);
    txtTotalGeneral_->setText(x.TotalGeneral);
    // The tool tip splits the withholdings in local money whatever the view.
    txtRetenciones_->setToolTip(
        (local ? x : PanelTotalesPos::Textos(t, MascaraLocal(), siglas, SiglasISLR)).AyudaRetenciones);
  }
  lbl_[10]->setText(TextosRetencionVenta::TextoRetenciones(t.RetencionIVA, t.RetencionISLR, SiglasISLR, siglas));
  return t.NetoAPagar;
}

void frmVenta::RepintarRenglones(qint32 linea, bool RepintarTodo) {
  const clsRenglonFactura* r = VentaActual ? &VentaActual->Renglones() : nullptr;
  // The line number reaches the model only while a line is being modified; otherwise it gets 0.
  // With no sale the pointer is null.
  modeloVenta_->Repintar(r, ModificandoRenglon ? linea : 0, RepintarTodo);
  lbl_[11]->setText(CamposEntradaPos::Contador(r ? r->Renglones() : 0, r ? r->Piezas() : Monto()));
  // F9 and F11 in Form_KeyUp test this button's enabled state, so this line also decides whether
  // those keys work. Without a sale the button keeps its last state.
  if (VentaActual) bValidar_->setEnabled(VentaActual->BotonValidarEnabled());
}

void frmVenta::RepintarDocumentosEmitidos() {
  // Every label is wiped before the sale is checked, so a window without a sale shows no numbers
  // left from the previous one.
  for (QLabel* l : lblNumeracion_) {
    l->clear();
    l->setToolTip(QString());
    l->setStyleSheet(ColorEtiqueta(EtiquetaEmisionFiscal::Color::Negro));
  }
  if (!VentaActual) return;
  const EncabezadoVenta e = VentaActual->Encabezado();
  const auto& d = e.Documentos;
  // One slot per label, in the order of lblNumeracion_: quote, order, invoice or notes, delivery
  // note. The final loop indexes both by position, so their order must match.
  std::array<EtiquetaEmisionFiscal, 4> x{};
  const QString f = MascaraFecha();
  TextosRetencionVenta::TextoEmisionFiscal(d[EncabezadoVenta::DocPresupuesto], x[0], false, false, true, f);
  TextosRetencionVenta::TextoEmisionFiscal(d[EncabezadoVenta::DocPedido], x[1], false, false, true, f);
  // The debit note takes the invoice's slot only when the header is flagged as a note and that
  // document exists; otherwise the invoice is used.
  const bool nota = e.EsNota && d[EncabezadoVenta::DocNotaDebito].Existe;
  TextosRetencionVenta::TextoEmisionFiscal(d[nota ? EncabezadoVenta::DocNotaDebito : EncabezadoVenta::DocFactura], x[2],
                                           false, false, true, f);
  // Shares slot 2 with the call above and must stay after it, since it receives whatever the
  // invoice or debit note left there.
  TextosRetencionVenta::TextoEmisionFiscal(d[EncabezadoVenta::DocNotaCredito], x[2], true, false, true, f);
  TextosRetencionVenta::TextoEmisionFiscal(d[EncabezadoVenta::DocNotaEntrega], x[3], false, false, true, f);
  for (size_t i = 0; i < x.size(); ++i) {
    lblNumeracion_[i]->setText(x[i].Texto);
    lblNumeracion_[i]->setToolTip(x[i].Ayuda);
    lblNumeracion_[i]->setStyleSheet(ColorEtiqueta(x[i].ColorTexto));
  }
}

// The list is cleared first, so a false result, whether from no database, a failed query or a
// customer without branches, leaves it empty. On true a branch is selected.
bool frmVenta::LlenarClienteSede(const QString& idCliente) {
  cmbSede_->clear();
  clsDB* db = BaseDatos();
  if (!db) return false;
  clsRecordset rs;
  if (!db->AbrirRsParam(rs,
                        QStringLiteral("SELECT idSede, Descripcion FROM ClientesSedes WHERE idCliente = ? ORDER BY idSede"),
                        {idCliente}, {.avisarError = false}))
    return false;
  QHash<QString, QString> nombres;
  for (; !rs.Eof(); rs.MoveNext()) {
    cmbSede_->addItem(rs.Texto(QStringLiteral("idSede")));
    nombres.insert(rs.Texto(QStringLiteral("idSede")), rs.Texto(QStringLiteral("Descripcion")).trimmed());
  }
  rs.Close();
  // The branch's name beside its code in the open list.
  DelegadoCodigoNombre::Nombrar(cmbSede_, nombres);
  if (cmbSede_->count() == 0) return false;
  cmbSede_->setCurrentIndex(0);
  // Branch DEF wins over the first code: with A1, DEF and Z9 the selection moves from index 0 to
  // 1. Without DEF the lowest code stays selected.
  const int def = cmbSede_->findText(QStringLiteral("DEF"));
  if (def >= 0) cmbSede_->setCurrentIndex(def);
  // A single branch is not a stop on the way through the fields.
  cmbSede_->setFocusPolicy(cmbSede_->count() > 1 ? Qt::StrongFocus : Qt::ClickFocus);
  return true;
}

void frmVenta::PrepararDatosVentaVentana(bool EsBorrador) {
  if (!VentaActual) return;
  // Works on a copy of the header, so fields not assigned below keep their values and the sale
  // sees nothing until the copy is handed back at the end.
  EncabezadoVenta e = VentaActual->Encabezado();
  e.ecPedido = PedidoWeb;
  e.idSede = cmbSede_->currentText();
  e.idCliente = CodigoDelCliente();
  e.idUsuario = cmbVendedor_->currentText();
  e.CotizarEn = MostrarDivisa ? 1 : 0;
  e.Borrador = EsBorrador;
  e.MonedaExtranjeraUtilizada = cmbDivisa_->currentText();
  e.OtroDescuento = VentaActual->DescuentoGlobal();
  e.DocumentoCompra = txtDocumentoDeCompra_->text();
  e.EsNota = false;
  if (MostrarDivisa) {
    // The list position is stored as the mode, and RepintarTotal reads 0 as local money.
    e.ModoMostrarDivisa = cmbMostrar_->currentIndex();
    // Lines at different factors leave the sale without one.
    Monto factor;
    // Zero is set beforehand, so a missing database, mixed factors or a sale without lines all
    // leave the factor at zero.
    e.FactorDeCambioUtilizado = Monto();
    if (clsDB* db = BaseDatos()) {
      const bool unico = PreciosVenta(VentaActual->Renglones(), *db).UnicoFactorDeCambio(factor);
      if (unico && VentaActual->Renglones().Renglones() > 0) e.FactorDeCambioUtilizado = factor;
    }
  } else {
    e.ModoMostrarDivisa = 0;
    e.FactorDeCambioUtilizado = Monto();
  }
  e.PuntoDeVenta = false;
  e.RealizadoPor = UsuarioActual::nombre().toUpper();
  VentaActual->Encabezado(e);
}

void frmVenta::PrepararCamposMoneda() {
  if (mFiltroEntrada)
    for (QLineEdit* caja : {txtImporte_, txtDescuento_, txtPU_}) mFiltroEntrada->moneda(caja, 2);
  // Clearing first keeps a second call from duplicating the entries. Their order matters: local
  // only must stay at index 0, because the index is saved as the display mode.
  cmbMostrar_->clear();
  for (const auto& [numero, texto] : {std::pair{35515, "Sólo Moneda Local"}, {35516, "Local y Extranjera"}}) {
    const QString t = TablaCadenas::zelVuzazir().texto(numero);
    cmbMostrar_->addItem(t.isEmpty() ? QString::fromUtf8(texto) : t);
  }
  cmbMostrar_->setCurrentIndex(0);
}

void frmVenta::MostrarTotalPrP(const Monto& monto) {
  // Only zero hides the box and its label; a negative amount is shown.
  const bool ver = !monto.esCero();
  txtTPrP_->setVisible(ver);
  lblTPrP_->setVisible(ver);
  txtTPrP_->setText(FormatoValores::formatear(monto, MascaraLocal()));
}

void frmVenta::txtImpuesto_Click() {
  if (VentaActual) VentaActual->FormularioDesglosarImpuesto(Agregar());
}

void frmVenta::txtDocumentoDeCompra_KeyPress() {
  // The item field is tried second, so it gets the focus when usable; otherwise the focus stays on
  // the issue button.
  foco(bEmitir_);
  foco(cmbItem_);
}

void frmVenta::txtDocumentoDeCompra_Validate() {
  txtDocumentoDeCompra_->setText(txtDocumentoDeCompra_->text().trimmed());
}

bool frmVenta::TienePermiso(qint32 permiso) { return entorno_->Permiso(permiso, false, false); }

// True means the key was dealt with, even when F2 finds its button disabled or F5 only beeps for
// lack of permission. False leaves the key to the caller.
bool frmVenta::Form_KeyUp(int tecla, Qt::KeyboardModifiers shift) {
  switch (tecla) {
    case Qt::Key_F2:
      if (bAbrirCliente_->isEnabled()) bAbrirCliente_Click();
      return true;
    case Qt::Key_F4:
      bArticulo_Click();
      return true;
    case Qt::Key_F5:
      if (TienePermiso(kPermisoRevisarTodo))
        AbrirRegistro(4, -1);
      else
        Pitar();
      return true;
    case Qt::Key_F6:
      AbrirRegistro(22, -1);
      return true;
    case Qt::Key_F7:
      AbrirRegistro(5, -1);
      return true;
    case Qt::Key_F12:
      AbrirRegistro(0, -1);
      return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
      // Paging through sales is refused while one is being added.
      if (Agregar()) return false;
      NavegarVenta(tecla == Qt::Key_PageDown, shift);
      return true;
    case Qt::Key_F9:
      if (!Agregar() || !bValidar_->isEnabled()) return false;
      // Taking the focus first makes the field being edited lose it before validation starts.
      foco(bValidar_);
      ValidarVentaVentana(false);
      return true;
    case Qt::Key_F11:
      // Stricter than F9: the sale must also exist and allow validating. The null test has to stay
      // first, as the next condition dereferences the sale.
      if (!VentaActual || !VentaActual->PermitirValidar() || !Agregar() || !bValidar_->isEnabled()) return false;
      foco(bValidar_);
      ValidarVentaVentana(true);
      return true;
    default:
      return false;
  }
}
