// The office sales window's line entry fields and the commands of its line
// list.
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosRegistroFichas.h"
#include "ServiciosSeguridad.h"
#include "backoffice/CorreccionCostoVenta.h"
#include "backoffice/EntradaRenglonOficina.h"
#include "balanza/Balanza.h"
#include "cambios/UsuarioActual.h"
#include "cambios/clsRegTS.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "cobros/ChequeosVenta.h"
#include "contexto/DatosPreciosImpuestos.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "patrones/ui/frmDesglosarPatrones.h"
#include "pos/AgregadoLineaPos.h"
#include "pos/AutorizacionEntradaPos.h"
#include "pos/CamposEntradaPos.h"
#include "pos01/EntornoPos01.h"
#include "precios/PrecioRenglonVenta.h"
#include "servicios/CategoriaRenglonGuardado.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "backoffice/ui/frmVenta.h"
#include "preguntas/IDialogosVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// Runs the entry row of the sales window and the commands on its listed lines. TeclaEntrada
// receives the boxes' events and passes them to the handlers, which check the text through
// EntradaRenglonOficina and leave the result in LineaActual. bAgregar_Click moves the focus from
// box to box until AgregarRenglonIngresado validates the row again and AgregarRenglonPendiente
// puts it in the sale. ModificandoRenglon decides whether that adds a line or replaces the
// selected one, so the paths that start a new line have to clear it. mEstadoEntrada remembers what
// was edited between these steps.
QString cadena(int id, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(id);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

constexpr qint32 kFichaItems = 2;

// A hidden or disabled widget is skipped without notice, so callers enable a box before focusing
// it, or test hasFocus afterwards.
void Enfocar(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

// The mask drops other modifiers, such as the keypad one, before comparing. Shift alone or Ctrl
// alone passes; Shift and Ctrl together do not.
bool SoloShiftOCtrl(Qt::KeyboardModifiers m) {
  m &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return m == Qt::ShiftModifier || m == Qt::ControlModifier;
}
bool EsFlecha(int tecla) { return tecla == Qt::Key_Up || tecla == Qt::Key_Down; }
bool EsEnter(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }
bool Bloqueada(const QLineEdit* t) { return t->isReadOnly() || !t->isEnabled(); }

}  // namespace

// One two-decimal mask serves both the checking of typed prices and discounts and the formatting
// of the amount, so the boxes agree with each other.
QString frmVenta::MascaraCajas() { return ReglasCampos::mascaraMoneda(2); }

namespace {
// A result of the field rules on its box: the text, the beep, the message.
void Aplicar(frmVenta& v, const EntradaRenglonOficina::Resultado& r, QLineEdit* caja) {
  // An unset Texto leaves the box as the user typed it. Writing with setText does not emit
  // textEdited, so a corrected value is not taken for a new edit.
  if (r.Texto) {
    caja->setText(*r.Texto);
    caja->selectAll();
  }
  if (r.Pitido) v.Pitar();
  if (!r.Mensaje.isEmpty()) CamposFormulario::mostrarGlobo(caja, r.Mensaje);
}

// The flag and the factor belong to the window, the mode to the sale's header. The price and
// discount rules get all three together to tell which currency a typed figure is in.
EntradaRenglonOficina::Divisa DivisaDe(const frmVenta& v, const clsRegistroVenta& venta) {
  EntradaRenglonOficina::Divisa d;
  d.CotizarEnDivisa = v.MostrarDivisa;
  d.ModoMostrarDivisa = venta.Encabezado().ModoMostrarDivisa;
  d.FactorDeCambio = v.FactorCambio;
  return d;
}
}  // namespace

void frmVenta::PrepararCamposEntrada() {
  // The filter doubles as the mark that this was done; a second pass would connect the signals
  // again.
  if (mFiltroEntrada) return;
  mFiltroEntrada = new FiltroCampos(this);
  // This chain is what focusNextChild follows when Enter or the plus key moves on, so changing it
  // changes where those keys lead.
  QWidget::setTabOrder(cmbItem_, txtCantidad_);
  QWidget::setTabOrder(txtCantidad_, txtPU_);
  QWidget::setTabOrder(txtPU_, txtDescuento_);
  QWidget::setTabOrder(txtDescuento_, bAgregar_);
  mFiltroEntrada->resaltarAlEntrar(txtCantidad_);
  mFiltroEntrada->resaltarAlEntrar(txtDocumentoDeCompra_);
  mFiltroEntrada->alValidar(txtCantidad_, [this](QWidget*, bool& c) { txtCantidad_Validate(c); });
  mFiltroEntrada->alValidar(txtPU_, [this](QWidget*, bool& c) { txtPU_Validate(c); });
  mFiltroEntrada->alValidar(txtDescuento_, [this](QWidget*, bool& c) { txtDescuento_Validate(c); });
  mFiltroEntrada->alValidar(txtDocumentoDeCompra_, [this](QWidget*, bool&) { txtDocumentoDeCompra_Validate(); });
  // An empty customer code is not validated on leaving, so the user can pass through the box
  // without filling it.
  mFiltroEntrada->alValidar(cmbCodigo_, [this](QWidget*, bool& c) {
    if (!cmbCodigo_->currentText().isEmpty()) cmbCodigo_Validate(c);
  });
  mFiltroEntrada->alValidar(cmbItem_, [this](QWidget*, bool& c) {
    // A code already taken is not taken again when the box loses the focus. Without this test,
    // moving on to the quantity would send the same item through the sale a second time.
    if (cmbItem_->currentText().trimmed().isEmpty() || cmbItem_->currentText() == mCodigoResuelto) return;
    cmbItem_Validate(c);
  });
  // Typed, deleted or pasted: the box's value is taken when it is left.
  connect(txtCantidad_, &QLineEdit::textEdited, this, [this] { mEstadoEntrada.CantidadEditada = true; });
  // textEdited fires for the user's changes and not for setText, so repainting the row does not
  // mark its values as edited.
  connect(txtPU_, &QLineEdit::textEdited, this, [this] { mEstadoEntrada.PrecioEditado = true; });
  connect(txtDescuento_, &QLineEdit::textEdited, this, [this] { mEstadoEntrada.DescuentoEditado = true; });
  PrepararCamposMoneda();
  txtImporte_->setReadOnly(true);
}

// ---- the item box

void frmVenta::cmbItem_GotFocus() {
  // Coming into the item box starts the row over: remembered stock is dropped, the button goes
  // back to adding and the row is painted empty. ModificandoRenglon is not touched here; the paths
  // that accept a new code clear it.
  mExistencia.Olvidar();
  mEstadoEntrada.AlEnfocarArticulo();
  bAgregar_->setText(cadena(120, "A&gregar"));
  RepintarLineaVenta(LineaVacia, false, true);
}

// Turns the code in the box into LineaActual. Cancel comes back true when the sale or the stock
// refuses the item, and the caller must then keep the focus in the box.
void frmVenta::cmbItem_Validate(bool& Cancel) {
  Cancel = false;
  if (!VentaActual) return;
  EstadoEntradaPos& e = mEstadoEntrada;
  QString codigo = cmbItem_->currentText();
  VentaActual->AgregarLineaFormularioVenta(*this, e.ClienteExento, AgruparRenglones, e.cache_idLista, MostrarDivisa,
                                           cmbDivisa_->currentText(), FactorCambio, e.SeleccionProductoPorBarcode,
                                           e.PosicionPatron, e.SerialObtenido, e.AgregandoLinea, LineaActual, Agregar(),
                                           codigo, Cancel);
  // The sale may hand back a different code from the one typed; the box then shows that one.
  if (codigo != cmbItem_->currentText()) cmbItem_->setEditText(codigo);
  if (Cancel) return;
  // An item the stock cannot give is refused when it is taken, not when the
  // whole sale is validated: the row is cleared and the code stays in the
  // box.
  if (!ExistenciaLineaOK(LineaActual)) {
    Cancel = true;
    e.AgregandoLinea = false;
    RepintarLineaVenta(LineaVacia, false, true);
    cmbItem_->setEditText(codigo);
    if (QLineEdit* le = cmbItem_->lineEdit()) le->selectAll();
    return;
  }
  // Remembered only after the stock check, so a refused code is tried again when the box is next
  // left.
  mCodigoResuelto = codigo;
  // A newly taken item is not a returned line, so the sign kept for a line loaded from a return
  // must not carry over to it.
  RenglonDevuelto = false;
  RecalcularImporteRenglon();
}

// Without a sale, a database or an item there is nothing to compare, and the line passes.
// Otherwise the answer comes from mExistencia for the chosen deposit.
bool frmVenta::ExistenciaLineaOK(const LineaVenta& linea) {
  clsDB* db = BaseDatos();
  if (!VentaActual || !db || linea.idItem.isEmpty()) return true;
  // The number of the listed line being changed goes along with the check; 0 stands for a new
  // line.
  const qint32 editado = ModificandoRenglon ? RenglonSeleccionado(false) : 0;
  return mExistencia.LineaOK(*VentaActual, *db, linea, cmbDeposito_->currentText(), entorno_->InventarioActual(),
                             editado);
}

// Enter with a code takes it and moves on, while Enter in an empty box loads the selected line.
// Space opens the item search. Outside entry mode Enter beeps and Space does nothing.
void frmVenta::cmbItem_KeyPress(int tecla) {
  if (EsEnter(tecla)) {
    if (!Agregar()) {
      Pitar();
      return;
    }
    if (!cmbItem_->currentText().trimmed().isEmpty()) {
      bool cancelar = false;
      cmbItem_Validate(cancelar);
      if (!cancelar) {
        // A code entered here is a new line even if a listed one was being changed. If the flag
        // stayed set, AgregarRenglonPendiente would pass the selected row as the one to replace.
        ModificandoRenglon = false;
        mEstadoEntrada.EditandoLineaListada = false;
        bAgregar_Click();
      }
    } else if (RenglonSeleccionado(false) > 0) {
      // Entry mode was checked above, so this click loads the selected line for changing and not
      // just for viewing.
      rpVenta_Click(Qt::LeftButton);
    }
    return;
  }
  if (tecla != Qt::Key_Space || !Agregar()) return;
  const auto fichas = Servicio<ServiciosRegistroFichas>();
  const auto busqueda = Servicio<ServiciosBusquedaFichas>();
  if (!fichas || !busqueda) return;
  ServiciosRegistroFichas::BusquedaFicha b;
  b.ficha = kFichaItems;
  b.texto = cmbItem_->currentText();
  b.soloActivo = true;
  if (VentaActual && VentaActual->MostrarPreciosBusqueda) {
    b.infoAdic01 = cmbDeposito_->currentText();
    b.infoAdic02 = QStringLiteral("DEF");
    // The search receives one plus the default rate as a multiplier: a rate of 0.18 is passed as
    // 1.18.
    b.infoAdic03 = (Monto(1) + AlicuotaPredeterminada).toString();
  }
  ServiciosBusquedaFichas::PeticionBusqueda p;
  p.sql = fichas->CadenaBusquedaFicha(b);
  p.origen = this;
  QString elegido;
  // With no query, or when the search window is not accepted, the box keeps the text it had.
  if (p.sql.isEmpty() || !busqueda->MostrarVentanaBusqueda(p, elegido, nullptr)) return;
  cmbItem_->setEditText(elegido);
  if (elegido.isEmpty()) return;
  bool cancelar = false;
  cmbItem_Validate(cancelar);
  if (cancelar) return;
  // bAgregar_Click chooses its step by the focused widget, so the focus must be back in the item
  // box before it is called.
  Enfocar(cmbItem_);
  ModificandoRenglon = false;
  mEstadoEntrada.EditandoLineaListada = false;
  bAgregar_Click();
}

// ---- quantity

void frmVenta::txtCantidad_GotFocus() {
  // The item stays fixed while its row is filled in. Shift or Ctrl with an arrow enables the box
  // again, and so does finishing the line.
  cmbItem_->setEnabled(false);
  mEstadoEntrada.CantidadEditada = false;
  txtCantidad_->selectAll();
}

void frmVenta::txtCantidad_KeyDown(int tecla, Qt::KeyboardModifiers) {
  bool pitido = false;
  const qint32 v = CamposEntradaPos::PasoCantidad(txtCantidad_->text(), tecla == Qt::Key_Up, pitido);
  // The setText below does not emit textEdited, so a quantity stepped with the arrows has to be
  // marked as edited by hand.
  mEstadoEntrada.CantidadEditada = true;
  if (pitido) Pitar();
  txtCantidad_->setText(QString::number(v));
  txtCantidad_->selectAll();
}

// True means the key was used up or refused and must not reach the box; false lets the box insert
// it. The text must not be empty, which TeclaEntrada ensures.
bool frmVenta::txtCantidad_KeyPress(const QString& texto) {
  // The quantity mode decides the decimals; the minus sign needs the right
  // to negative lines in every mode.
  const bool decimales = Balanza::ModoCantidadPermiteDecimales(LineaActual.ModoCant.UtilizaBalanzaVenta);
  const bool negativo = VentaActual && VentaActual->PermisoRenglonNegativo();
  bool modificado = false;
  const int c = texto.at(0).unicode();
  if (c == '-' && !negativo) {
    Pitar();
    return true;
  }
  // The decimal rule takes no right to negatives, unlike the whole-number one, so the minus sign
  // had to be settled before this call. A result of 0 means the key is refused.
  const int r = decimales ? ReglasCampos::teclaMoneda(c, txtCantidad_->text(), txtCantidad_->selectedText(),
                                                      mFiltroEntrada->ajustes().sSepDecimal, modificado)
                          : ReglasCampos::teclaNumero(c, txtCantidad_->text(), txtCantidad_->selectedText(), negativo,
                                                      modificado);
  if (modificado) mEstadoEntrada.CantidadEditada = true;
  if (r == 0) {
    Pitar();
    return true;
  }
  return false;
}

void frmVenta::txtCantidad_Validate(bool& Cancel) {
  Cancel = false;
  if (!VentaActual) return;
  const bool decimales = Balanza::ModoCantidadPermiteDecimales(LineaActual.ModoCant.UtilizaBalanzaVenta);
  // ValidarCantidad writes the new quantity into LineaActual, so the old one is kept here in case
  // the stock refuses it.
  const Monto antes = LineaActual.Cant;
  const auto r =
      EntradaRenglonOficina::ValidarCantidad(txtCantidad_->text(), decimales, VentaActual->PermisoRenglonNegativo(),
                                             mEstadoEntrada, LineaActual, RenglonDevuelto);
  Aplicar(*this, r, txtCantidad_);
  Cancel = r.Cancelar;
  // Nothing was written to the line, so neither the stock nor the amount needs another look.
  if (!r.Aplicado) return;
  // A new quantity the stock cannot give is refused now: the box gets back
  // the quantity it had and keeps the focus.
  if (!ExistenciaLineaOK(LineaActual)) {
    // With 3 on the line and 10 typed, a refusal puts 3 back in both the line and the box.
    LineaActual.Cant = antes;
    txtCantidad_->setText(decimales ? antes.aTextoLocal() : QString::number(antes.aEntero64()));
    txtCantidad_->selectAll();
    Cancel = true;
  }
  // Runs after a refusal too, so that the amount matches the restored quantity.
  RecalcularImporteRenglon();
}

// ---- unit price

void frmVenta::txtPU_GotFocus() {
  mEstadoEntrada.PrecioEditado = false;
  cmbItem_->setEnabled(false);
  if (Bloqueada(txtPU_) && VentaActual && VentaActual->PermitirCambiarPrecio()) {
    Pitar();
    return;
  }
  // Mode 0 shows the local price and mode 1 the foreign one, both unformatted for editing. In
  // other modes the text already in the box is kept.
  const qint32 modo = VentaActual ? VentaActual->Encabezado().ModoMostrarDivisa : 0;
  if (modo == 0)
    txtPU_->setText(LineaActual.PrecioUnitario.aTextoLocal());
  else if (modo == 1)
    txtPU_->setText(LineaActual.Ext_PrecioUnitario.aTextoLocal());
  txtPU_->selectAll();
}

// Only the plus sign is handled here: it applies the typed price through PrecioConImpuesto with
// the line's tax rate, and is not itself inserted. Other keys go on to the box.
bool frmVenta::txtPU_KeyPress(const QString& texto) {
  if (texto != QStringLiteral("+") || !VentaActual) return false;
  clsDB* db = BaseDatos();
  // Rounding depends on the price list and needs the database; without one the price passes
  // through unrounded.
  const auto redondeo = [db](const QString& lista, const Monto& precio) {
    return db ? DatosPreciosImpuestos::RedondearPrecioLista(*db, lista, precio) : precio;
  };
  const Monto alicuota = CamposEntradaPos::AlicuotaLinea(LineaActual, VentaActual->Renglones().IVARenglon());
  const auto r = EntradaRenglonOficina::PrecioConImpuesto(
      txtPU_->text(), alicuota, redondeo, MascaraCajas(), DivisaDe(*this, *VentaActual),
      VentaActual->PermisoRenglonNegativo(), mEstadoEntrada, LineaActual);
  Aplicar(*this, r, txtPU_);
  if (r.Aplicado) {
    RecalcularImporteRenglon();
    // The focus moves on only when the price was both applied and accepted. Aplicado and Cancelar
    // are separate answers, so both are tested.
    if (!r.Cancelar) focusNextChild();
  }
  return true;
}

void frmVenta::txtPU_Validate(bool& Cancel) {
  Cancel = false;
  if (!VentaActual) return;
  const auto r =
      EntradaRenglonOficina::ValidarPrecio(txtPU_->text(), MascaraCajas(), DivisaDe(*this, *VentaActual),
                                           VentaActual->PermisoRenglonNegativo(), mEstadoEntrada, LineaActual);
  Aplicar(*this, r, txtPU_);
  // Cancelar decides whether the focus may leave, Aplicado whether LineaActual changed and the
  // amount has to follow.
  Cancel = r.Cancelar;
  if (r.Aplicado) RecalcularImporteRenglon();
}

// ---- discount

void frmVenta::txtDescuento_GotFocus() {
  cmbItem_->setEnabled(false);
  mEstadoEntrada.DescuentoEditado = false;
  // Each visit starts as a plain amount, so a percentage entered earlier does not colour the
  // figure typed now.
  mEstadoEntrada.DescuentoDePorcentaje = false;
  if (Bloqueada(txtDescuento_) && VentaActual && VentaActual->PermitirAplicarDescuento()) return;
  // The box shows the discount per unit, not the discount of the whole line.
  txtDescuento_->setText(LineaActual.DescuentoUnitario.aTextoLocal());
  txtDescuento_->selectAll();
}

bool frmVenta::txtDescuento_KeyPress(const QString& texto) {
  // The percent sign is a command, not text: typing 10 and then the sign hands "10" to
  // DescuentoPorcentaje, and the sign never reaches the box.
  if (texto.size() != 1 || !CamposEntradaPos::EsSignoPorcentaje(texto.at(0).unicode()) || !VentaActual) return false;
  // A price just typed counts before its percentage is taken.
  if (mEstadoEntrada.PrecioEditado) {
    bool c = false;
    txtPU_Validate(c);
  }
  const auto r =
      EntradaRenglonOficina::DescuentoPorcentaje(txtDescuento_->text(), MascaraCajas(), mEstadoEntrada, LineaActual);
  Aplicar(*this, r, txtDescuento_);
  if (r.Aplicado) {
    RecalcularImporteRenglon();
    // An accepted percentage completes the row. With the focus in the discount box, bAgregar_Click
    // has no further box to visit and adds the line.
    if (!r.Cancelar && bAgregar_->isEnabled()) bAgregar_Click();
  }
  return true;
}

void frmVenta::txtDescuento_Validate(bool& Cancel) {
  Cancel = false;
  if (!VentaActual) return;
  const Monto alicuota = CamposEntradaPos::AlicuotaLinea(LineaActual, VentaActual->Renglones().IVARenglon());
  const auto r = EntradaRenglonOficina::ValidarDescuento(txtDescuento_->text(), alicuota, MascaraCajas(),
                                                         DivisaDe(*this, *VentaActual), mEstadoEntrada, LineaActual);
  Aplicar(*this, r, txtDescuento_);
  Cancel = r.Cancelar;
  if (r.Aplicado) RecalcularImporteRenglon();
}

// The amount goes one way, from LineaActual to a read-only box. Any handler that changes quantity,
// price or discount must call this, or the box shows the old figure.
void frmVenta::RecalcularImporteRenglon() {
  const QString importe =
      FormatoValores::formatear(EntradaRenglonOficina::RecalcularImporte(LineaActual), MascaraCajas());
  if (txtImporte_->text() != importe) txtImporte_->setText(importe);
}

// ---- keys of the entry boxes

bool frmVenta::TeclaEntrada(QWidget* caja, QEvent* ev) {
  // A true result swallows the event and false leaves it to the box. Mouse and focus events return
  // false, so the widgets' own handling still takes place.
  if (ev->type() == QEvent::MouseButtonRelease) {
    if (caja == txtImpuesto_) txtImpuesto_Click();
    return false;
  }
  if (ev->type() == QEvent::FocusIn) {
    if (caja == cmbCodigo_)
      bAbrirCliente_->setEnabled(true);
    else if (caja == cmbDivisa_ && Agregar())
      RepintarLineaVenta(LineaActual, false, true);
    else if (caja == bVistaMoneda_ && Agregar())
      RepintarLineaVenta(LineaActual, true, true);
    else if (caja == cmbMostrar_) {
      // The open button is off while this box has the focus; the FocusOut branch below gives it
      // back unless RegistroUnico says otherwise.
      bAbrir_->setEnabled(false);
      if (Agregar()) RepintarLineaVenta(LineaActual, false, true);
    } else if (caja == cmbItem_)
      cmbItem_GotFocus();
    else if (caja == txtCantidad_)
      txtCantidad_GotFocus();
    else if (caja == txtPU_)
      txtPU_GotFocus();
    else if (caja == txtDescuento_)
      txtDescuento_GotFocus();
    return false;
  }
  if (ev->type() == QEvent::FocusOut) {
    if (caja == cmbMostrar_) bAbrir_->setEnabled(!RegistroUnico());
    return false;
  }
  if (ev->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(ev);
  const int tecla = k->key();
  const QString texto = k->text();

  // Enter in the currency boxes goes on to the purchase document.
  if ((caja == cmbDivisa_ || caja == cmbMostrar_) && EsEnter(tecla)) {
    // The currency box is a stop on the way only in the foreign view, since MostrarSelectorDivisa
    // hides it in the local one.
    Enfocar(caja == cmbMostrar_ && MostrarDivisa ? static_cast<QWidget*>(cmbDivisa_)
                                                 : static_cast<QWidget*>(txtDocumentoDeCompra_));
    return true;
  }

  if (caja == cmbCodigo_) {
    if (!EsEnter(tecla)) return false;
    // A subscriber's card stands for its customer.
    if (AbonadoPorCodigoBarra) {
      qint32 planilla = 0;
      const QString abonado = AbonadoPorCodigoBarra(cmbCodigo_->currentText().trimmed(), planilla);
      if (!abonado.isEmpty()) {
        // The customer's code replaces the card's before cmbCodigo_Validate runs, so it is treated
        // as if it had been typed. An empty answer leaves the typed text and CodigoPlanilla as
        // they are.
        cmbCodigo_->setEditText(abonado);
        CodigoPlanilla = planilla;
      }
    }
    bool cancelar = false;
    cmbCodigo_Validate(cancelar);
    if (!cancelar && Agregar()) local_FocoPrimerCampo();
    return true;
  }
  if (caja == txtDocumentoDeCompra_) {
    if (!EsEnter(tecla)) return false;
    txtDocumentoDeCompra_KeyPress();
    return true;
  }
  if (caja == cmbItem_) {
    // Both keys are swallowed whatever cmbItem_KeyPress does with them, so a space typed here does
    // not become part of the code.
    if (EsEnter(tecla) || tecla == Qt::Key_Space) {
      cmbItem_KeyPress(tecla);
      return true;
    }
    return false;
  }
  if (caja != txtCantidad_ && caja != txtPU_ && caja != txtDescuento_) return false;
  // Shift or Ctrl with an arrow goes back to the item box.
  if (EsFlecha(tecla) && SoloShiftOCtrl(k->modifiers())) {
    // Focusing the row's other boxes disabled the item box, and Enfocar skips a disabled one, so
    // it is enabled first.
    cmbItem_->setEnabled(true);
    Enfocar(cmbItem_);
    return true;
  }
  if (EsEnter(tecla)) {
    // The box is validated before the focus moves; a refused value swallows Enter and the user
    // stays where they are.
    if (mFiltroEntrada && !mFiltroEntrada->validar(caja)) return true;
    // Enter stops at the next box as long as price or discount can still be edited. With both
    // locked, Enter in the quantity goes straight to bAgregar_Click and the line is added.
    if (caja == txtCantidad_ && !(Bloqueada(txtPU_) && Bloqueada(txtDescuento_))) {
      focusNextChild();
      return true;
    }
    if (caja == txtPU_ && !Bloqueada(txtDescuento_)) {
      focusNextChild();
      return true;
    }
    if (bAgregar_->isEnabled()) bAgregar_Click();
    return true;
  }
  // Arrows with Shift or Ctrl alone have already returned above, so what arrives here steps the
  // quantity.
  if (caja == txtCantidad_ && EsFlecha(tecla)) {
    txtCantidad_KeyDown(tecla, k->modifiers());
    return true;
  }
  // Keys without text, control characters such as Backspace (0x08) and shortcuts go to the box
  // untouched. This also guarantees the handlers below a first character to read.
  if (texto.isEmpty() || texto.at(0).unicode() < 0x20 ||
      (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  if (caja == txtCantidad_) return txtCantidad_KeyPress(texto);
  if (caja == txtPU_) return txtPU_KeyPress(texto);
  return txtDescuento_KeyPress(texto);
}

// ---- adding the line

void frmVenta::bAgregar_Click() {
  if (!VentaActual) return;
  // The focused widget is read once and decides the step: item, quantity, price, discount, then
  // adding. Calling this from code therefore needs the focus in the right box beforehand.
  QWidget* f = focusWidget();
  // The focus of an editable combo box may be reported on its inner line edit, so both count as
  // the item box.
  const bool desdeArticulo = f == cmbItem_ || (cmbItem_->lineEdit() && f == cmbItem_->lineEdit());
  if (desdeArticulo) {
    // A serial or a barcode is the whole line.
    if (!mEstadoEntrada.SerialObtenido.isEmpty() || mEstadoEntrada.SeleccionProductoPorBarcode) {
      AgregarRenglonIngresado();
      return;
    }
    if (LineaActual.DescripcionModificable) {
      PedirDescripcionRenglon(false);
      return;
    }
    Enfocar(txtCantidad_);
    // If the quantity box is hidden or disabled, Enfocar did nothing. As f still names the item
    // box, the tests below fail and the line is added as it is.
    if (txtCantidad_->hasFocus()) return;
  }
  if (f == txtCantidad_ && !Bloqueada(txtPU_)) {
    Enfocar(txtPU_);
    return;
  }
  // Also reached from the quantity when the price is locked, so a row with only the discount open
  // goes from quantity to discount.
  if ((f == txtCantidad_ || f == txtPU_) && !Bloqueada(txtDescuento_)) {
    Enfocar(txtDescuento_);
    return;
  }
  AgregarRenglonIngresado();
}

// Validates the whole row again, since a button click or a barcode can arrive here without each
// box having been left, then asks for authorization and adds the line.
void frmVenta::AgregarRenglonIngresado() {
  if (!VentaActual) return;
  // The three boxes in their order: the first that refuses keeps the focus.
  for (auto [caja, validar] : std::initializer_list<std::pair<QLineEdit*, void (frmVenta::*)(bool&)>>{
           {txtCantidad_, &frmVenta::txtCantidad_Validate},
           {txtPU_, &frmVenta::txtPU_Validate},
           {txtDescuento_, &frmVenta::txtDescuento_Validate}}) {
    bool cancelar = false;
    (this->*validar)(cancelar);
    if (cancelar) {
      Enfocar(caja);
      return;
    }
  }
  // Without authorization the line is not added, but the steps below run all the same and the
  // window goes back to the item box.
  if (AutorizacionEntradaPos::Autorizar(mEstadoEntrada, VentaActual->PermitirCambiarPrecio(), VentaActual->PDesG(),
                                        *entorno_))
    AgregarRenglonPendiente();
  RepintarTotal(false);
  cmbItem_->setEditText(VentaActual->Renglones().SiguienteSerial());
  // Enabled before it is focused. When the focus comes from another box, cmbItem_GotFocus then
  // clears the row, so this belongs after the adding.
  cmbItem_->setEnabled(true);
  Enfocar(cmbItem_);
}

// Puts LineaActual in the sale. The order matters: the pattern dialog can change the quantity, the
// stock is then checked on the final figure, and only after that is the sale touched. An early
// return leaves the sale's lines as they were.
void frmVenta::AgregarRenglonPendiente() {
  if (!VentaActual) return;
  EstadoEntradaPos& e = mEstadoEntrada;
  clsDB* db = BaseDatos();
  // 1. The department's fixed quantity (a weighed line keeps its own).
  const qint32 maximo =
      !LineaActual.UtilizaBalanzaVenta && db ? ChequeosVenta(*db).MaxCantidadRenglonVenta(LineaActual.idItem) : 0;
  // 2. A pattern's cells.
  if (!LineaActual.Patron.idPatron.isEmpty()) {
    LineaActual.Patron.Cantidad = static_cast<qint32>(LineaActual.Cant.aEntero64());
    // Position 0 means no cell is known yet and the user is asked for them; any other position
    // skips the dialog.
    if (e.PosicionPatron == 0 && db) {
      if (!frmDesglosarPatrones::PedirCeldasLinea(*db, LineaActual.Patron, this)) return;
      // The cells have the last word on the quantity: if 5 was typed and the dialog leaves 6, both
      // the line and the box take 6. A total of zero adds nothing.
      LineaActual.Cant = Monto::desdeEntero(LineaActual.Patron.Cantidad);
      if (LineaActual.Cant.esCero()) return;
      txtCantidad_->setText(QString::number(LineaActual.Patron.Cantidad));
    }
    // Cleared so that the next patterned line does not inherit this one's cell.
    e.PosicionPatron = 0;
  }
  // 3.
  RepintarLineaVenta(LineaActual, true, false);
  // 4-6.
  const qint32 editado = ModificandoRenglon ? RenglonSeleccionado(false) : 0;
  // Both conditions are needed: with no row selected, a change counts as a new line.
  e.EditandoLineaListada = ModificandoRenglon && editado > 0;
  // A new or changed line drops a document discount computed on the lines
  // as they were; a negative one (a return's) stays with the sale.
  // The quantity the line will have once its department has fixed it.
  LineaVenta prueba = LineaActual;
  // The check works on a copy, so LineaActual keeps its own quantity; Agregar receives the
  // department's figure separately.
  prueba.Cant = CamposEntradaPos::CantidadDepartamento(prueba.Cant, maximo, prueba.UtilizaBalanzaVenta);
  if (!ExistenciaLineaOK(prueba)) return;
  // Read before the line is added, because adding may drop it.
  const Monto descuentoGlobal = VentaActual->DescuentoGlobal();
  const auto r = AgregadoLineaPos::Agregar(*VentaActual, LineaActual, e, cmbDeposito_->currentText(), AgruparRenglones,
                                           maximo, editado);
  // A discount of 50 stays dropped, while one of -50 is written back, even if the line was not
  // added.
  if (descuentoGlobal.esNegativo()) VentaActual->DescuentoGlobal(descuentoGlobal);
  // The stock figures held so far were taken before this change to the lines, so the next check
  // must read them afresh.
  mExistencia.Olvidar();
  // The modification flags stay as they are, because no listed line was replaced.
  if (!r.Agregada) return;
  // A changed line repaints its own row. For a new one the result says whether the whole list has
  // to be painted again.
  if (editado > 0)
    RepintarRenglones(editado, false);
  else
    RepintarRenglones(0, r.RepintarTodo);
  // 7.
  ModificandoRenglon = false;
  RenglonDevuelto = false;
  LocalHabilitarCamposGrupo(0, true);
}

// ---- loading a line, its description, more information

void frmVenta::CargarRenglonParaModificar(qint32 linea, bool SoloCargar) {
  // The copy into LineaActual happens before SoloCargar is tested, so a view-only call still fills
  // it and merely skips the editing state. A line that cannot be read stops here as well.
  if (!VentaActual || !VentaActual->Renglones().DevolverLineaVentaT(linea, LineaActual) || SoloCargar) return;
  ModificandoRenglon = true;
  // A returned line of a return keeps its sign, whatever is typed over it.
  RenglonDevuelto = VentaActual->Encabezado().idVentaAfectada > 0 && LineaActual.Cant.esNegativo();
  mEstadoEntrada.EditandoLineaListada = true;
  cmbDeposito_->setCurrentText(LineaActual.idDeposito);
  cmbItem_->setEditText(LineaActual.idItem);
  // The listed item counts as already taken; otherwise leaving the item box would take it again
  // over the loaded values.
  mCodigoResuelto = LineaActual.idItem;
  RepintarLineaVenta(LineaActual, true, false);
  bAgregar_->setText(cadena(119, "&Modificar"));
  Enfocar(txtCantidad_);
}

void frmVenta::PrepararCampoArticulo() {
  if (!Agregar()) return;
  cmbItem_->setEditText(QString());
  // Forgotten along with the text, so typing the same code again is taken as a new item.
  mCodigoResuelto.clear();
  cmbItem_->setEnabled(true);
  Enfocar(cmbItem_);
}

// Leaves the modification of a listed line without applying it. Clearing the flags makes the next
// line an addition instead of a replacement of the selected row.
void frmVenta::LimpiarRenglonEnEdicion() {
  ModificandoRenglon = false;
  RenglonDevuelto = false;
  mEstadoEntrada.EditandoLineaListada = false;
  mExistencia.Olvidar();
  bAgregar_->setText(cadena(120, "A&gregar"));
  RepintarLineaVenta(LineaVacia, false, true);
}

// Asks for the text when the item allows its own description; otherwise that part is skipped. In
// both cases it then adds the line, or goes to the quantity box.
void frmVenta::PedirDescripcionRenglon(bool AgregarDespues) {
  if (LineaActual.DescripcionModificable) {
    Enfocar(txtCantidad_);
    bool modificado = false;
    // The callback, when set, takes the place of the dialog; both report a change through
    // modificado.
    const QString texto = PreguntarDescripcion
                              ? PreguntarDescripcion(LineaActual.Descripcion, modificado)
                              : frmPromptDescripcion::PedirDescripcion(LineaActual.Descripcion, QString(), 0, this,
                                                                       false, &modificado, BaseDatos());
    if (modificado) {
      LineaActual.Descripcion = texto;
      // This flag is what later enables the description entry in the list's menu, so it is set
      // only when the text was really changed.
      LineaActual.TieneDescripcionPersonal = true;
      RepintarLineaVenta(LineaActual, true, false);
    }
  }
  if (AgregarDespues)
    AgregarRenglonIngresado();
  else
    Enfocar(txtCantidad_);
}

void frmVenta::MostrarMasInfoRenglon() {
  const qint32 i = RenglonSeleccionado(false);
  if (!VentaActual || i <= 0) return;
  EnfocarBotonAccion();
  VentaActual->Renglones().MasInfoRenglon(i);
}

// Both calls are meant to run: the validate button wins when it is visible and enabled, otherwise
// the focus stays on the issue button.
void frmVenta::EnfocarBotonAccion() {
  Enfocar(bEmitir_);
  Enfocar(bValidar_);
}

// ---- the list's mouse and menu commands

void frmVenta::rpVenta_Click(Qt::MouseButton boton) {
  if (boton != Qt::LeftButton) return;
  const qint32 i = RenglonSeleccionado(false);
  if (i <= 0) return;
  // In entry mode a click opens the line for modification; otherwise it only fills LineaActual,
  // without touching the entry boxes.
  if (Agregar()) {
    CargarRenglonParaModificar(i, false);
    LocalHabilitarCamposGrupo(0, true);
  } else {
    CargarRenglonParaModificar(i, true);
  }
}

void frmVenta::rpVenta_DobleClick() {
  if (bArticulo_->isEnabled()) bArticulo_Click();
}

// Entry mode needs no permission; outside it the user must hold one. The menu and the command
// share this test.
bool frmVenta::PermitirCambiarCategoria() { return Agregar() || TienePermiso(kPermisoCambiarCategoria); }

void frmVenta::rpVenta_MenuContextual(const QPoint& donde) {
  // The menu follows the mode: price, discount, editing and removal belong to entry, the unit cost
  // to a sale that is not being entered.
  const bool agregar = Agregar();
  for (QAction* a : {mnuEditarEstablecerPrecio_, mnuEditarEstablecerDescuento_, mnuEditarListaModificar_[0],
                     mnuEditarListaModificar_[1]})
    a->setEnabled(agregar);
  mnuEditarListaModificar_[3]->setEnabled(agregar && LineaActual.TieneDescripcionPersonal);
  mnuEditarCambiarCategoria_->setEnabled(PermitirCambiarCategoria());
  mnuEditarEstablecerCosto_->setEnabled(!agregar);
  if (MostrarMenu)
    MostrarMenu(mnuEditarLista_, donde);
  else
    mnuEditarLista_->exec(donde, mnuEditarListaModificar_[0]);
}

void frmVenta::mnuEditarListaModificar_Click(qint32 indice) {
  switch (indice) {
    case 0:
      // The line must be loaded first, because the description is asked for and changed on
      // LineaActual.
      CargarRenglonParaModificar(RenglonSeleccionado(false), false);
      PedirDescripcionRenglon(false);
      break;
    case 1:
      bElim_Click();
      break;
    case 2:
      if (bArticulo_->isEnabled()) bArticulo_Click();
      break;
    case 3:
      // Works on the line already in LineaActual and sends it straight on to be added.
      PedirDescripcionRenglon(true);
      break;
    default:
      break;
  }
}

void frmVenta::mnuEditarCambiarCategoria_Click() {
  const qint32 i = RenglonSeleccionado(false);
  clsDB* db = BaseDatos();
  // The permission is asked again here, so the command does not depend on the menu's enabled state
  // alone.
  if (i <= 0 || !db || !VentaActual || !PermitirCambiarCategoria()) return;
  QString razon;
  CategoriaRenglonGuardado::CambiarCategoriaGuardado(VentaActual->Renglones(), *db, i,
                                                     CategoriaRenglonGuardado::SelectorVentasPorOficina(), razon);
}

void frmVenta::mnuEditarEstablecerPrecio_Click() {
  const qint32 i = RenglonSeleccionado(false);
  clsDB* db = BaseDatos();
  if (!Agregar() || i <= 0 || !db || !VentaActual) return;
  // A false answer means nothing to repaint; a changed price affects both its row and the total.
  if (!PrecioRenglonVenta(VentaActual->Renglones(), *db)
           .EstablecerPrecio(i, VentaActual->PermitirCambiarPrecio(), true, true, false))
    return;
  RepintarRenglones(i, false);
  RepintarTotal(false);
}

void frmVenta::mnuEditarEstablecerDescuento_Click() {
  const qint32 i = RenglonSeleccionado(false);
  clsDB* db = BaseDatos();
  if (!Agregar() || i <= 0 || !db || !VentaActual) return;
  if (!PrecioRenglonVenta(VentaActual->Renglones(), *db).EstablecerDescuentoUnicoRenglon(i)) return;
  RepintarRenglones(i, false);
  RepintarTotal(false);
}

void frmVenta::mnuEditarEstablecerCosto_Click() {
  const qint32 i = RenglonSeleccionado(false);
  clsDB* db = BaseDatos();
  // The cost is corrected only on a sale loaded from the database, and below only on a line with a
  // stock movement.
  if (Agregar() || i <= 0 || !db || !VentaActual || !VentaActual->CargadoDB()) return;
  const LineaVenta linea = VentaActual->Renglones().Linea(i);
  if (linea.idMovimientoInventario <= 0) return;
  // The current cost is the starting value, and the prompt puts its answer in the same variable.
  Monto costo = linea.CostoUnitario;
  const bool aceptado = PedirCostoRenglon
                            ? PedirCostoRenglon(costo)
                            : RegistroServicios::obtener<IDialogosVenta>()->PedirMontoVenta(
                                  QStringLiteral("Favor introduzca el costo unitario de este renglón"), costo);
  if (!aceptado) return;
  // The correction asks for its permission through this callback and learns who authorized it.
  // Without a security service the answer is no.
  CorreccionCostoVenta correccion(*db, [](qint32 permiso, QString& autorizadoPor) {
    const auto s = Servicio<ServiciosSeguridad>();
    return s && s->VerificarPermiso(permiso, UsuarioActual::nombre(), QString(), true, true, &autorizadoPor);
  });
  CorreccionCostoVenta::Costos nuevos;
  qint64 selloNuevo = 0;
  QString error;
  // The sale's stamp goes with the correction. On a conflict the user is told and the window is
  // not repainted.
  const auto r = correccion.Corregir(VentaActual->Encabezado().idVenta, VentaActual->Sello().Sello().toLongLong(),
                                     linea, costo, nuevos, selloNuevo, &error);
  switch (r) {
    case CorreccionCostoVenta::Resultado::Guardado:
      // Committed: the window shows the stored sale again, stamp included.
      VentaActual->ReAbrirOK();
      RepintarRenglones(0, true);
      RepintarTotal(false);
      ServicioMensajes::MsgBox(QStringLiteral("Costo actual ajustado con éxito"), vb::Information,
                               TextosFichas::producto());
      break;
    case CorreccionCostoVenta::Resultado::Conflicto:
      VentaActual->Sello().MensajeNoSeGuardaranCambios();
      break;
    case CorreccionCostoVenta::Resultado::Fallido:
      ServicioMensajes::MsgBox(error, vb::Exclamation, CaptionVentana());
      break;
    // Other results end without a message and leave the window as it was.
    default:
      break;
  }
}

void frmVenta::mnuDescuentoDescuento_Click(qint32 indice) {
  // Entries 0, 1 and 3 each choose a pair of flags for AplicarDescuento; index 2 has no command
  // and falls to the default.
  switch (indice) {
    case 0:
      AplicarDescuento(false, false);
      break;
    case 1:
      AplicarDescuento(true, false);
      break;
    case 3:
      AplicarDescuento(false, true);
      break;
    default:
      break;
  }
}
