// The document actions of the office sales window: validate, close, annul,
// discount, lines, withholdings, advance or clone, the customer's branch,
// issue, the numbering labels and the information panel, review, hold,
// return, clone, the customer, the page keys and the notes. Each action
// asks what it must first, then calls the document, the posting engine or
// a correction of the stored sale, and only afterwards changes the window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QString>
#include <QToolButton>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosCuentas.h"
#include "ServiciosFichas.h"
#include "backoffice/CorreccionesVentaOficina.h"
#include "backoffice/DescuentoGlobalOficina.h"
#include "backoffice/GuardadoEnEsperaOficina.h"
#include "backoffice/NavegacionVentasOficina.h"
#include "abonados/AbonadosVenta.h"
#include "abonados/ui/CajaSerialesAbonado.h"
#include "caja/IVentanasCaja.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cobros/ProcedimientosCobro.h"
#include "comunes/PermisosDocumentoVenta.h"
#include "preguntas/PreguntasDocumento.h"
#include "documentos/ConsultasDocumentosVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "existencia/ExistenciaRenglones.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "numeracion/ui/frmAsignarCorrelativo.h"
#include "pos/AccionDescuentoPos.h"
#include "pos/ClienteVentaPos.h"
#include "pos01/EntornoPos01.h"
#include "precios/CargoActivacionAbonado.h"
#include "precios/PreciosVenta.h"
#include "texto/TablaCadenas.h"
#include "comunes/ui/FiltroClicEtiqueta.h"
#include "backoffice/ui/frmVenta.h"
#include "ui/AltaClienteTecleado.h"
#include "venta/IPosteoVenta.h"
#include "venta/ServiciosValidacionVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// Falls back to porDefecto, read as UTF-8, when the string table answers with an empty text for
// the id, so a caller gets something to show even when the table has no entry.
QString texto(int id, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(id);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// A null, disabled or hidden widget is skipped without a word, so callers can chain several moves
// and the last widget able to take the focus keeps it. Visibility is judged relative to the
// widget's own window, which means a control still qualifies while the window itself is not on
// screen yet.
void enfocar(QWidget* w) {
  if (w && w->isEnabled() && w->isVisibleTo(w->window())) w->setFocus(Qt::OtherFocusReason);
}

// Ignores case but not surrounding spaces. The same test serves customer codes, the salesperson
// box and the session user's name.
bool esDEF(const QString& t) { return t.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0; }

// The first four numbers are keys into the string table, used with texto(); the ones after them
// are rights passed to Permiso() and a record card number.
constexpr qint32 kSinRenglones = 10022;
constexpr qint32 kNoSeAplica = 10030;
constexpr qint32 kGuardadaEnEspera = 37168;
constexpr qint32 kTituloNotas = 35541;
constexpr qint32 kPermisoAdelanto = 546;
constexpr qint32 kFichaEstadoCuenta = 34;
constexpr qint32 kPermisoCopiaFactura = 526;

// The numbering labels' kinds, in their order.
constexpr qint32 kTipoLabel[4] = {2, 4, 0, 1};

}  // namespace

// ---- reload, conflicts and unloading

void frmVenta::DescargarVentana() {
  // Callers must treat the sale as gone after this: Descargar() releases the document, so
  // VentaActual has to be tested again before any further use.
  ++descargas_;
  hide();
  Descargar();
}

// Reads the stored sale again and shows it; a missing document counts as a failed reading. Avisar
// controls only the message: the window is hidden after a failure either way.
void frmVenta::RecargarVentaOCerrar(bool Avisar) {
  if (VentaActual && VentaActual->ReAbrirOK()) {
    MostrarVentaCargada();
    return;
  }
  if (Avisar)
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo cargar el registro de venta actual, se cerrará esta ventana"),
                             vb::Exclamation, entorno_->NombreProducto());
  // Hidden, not unloaded: the document is not released here and the unload is not counted. A
  // caller that goes on afterwards has to look at isVisible(), as mnuAsignarFiscal_Click does.
  hide();
}

// The returned object keeps a callback that holds this window, and it works on the db passed in,
// so it is meant to be a short-lived local of one action. The callback ignores its text argument
// and asks the right through the environment.
CorreccionesVentaOficina frmVenta::Correcciones(clsDB& db) {
  return CorreccionesVentaOficina(
      db, [this](qint32 p, QString&) { return entorno_->Permiso(p, true, true); }, entorno_->Usuario());
}

// Common ending of the stored-sale corrections. The result reports whether the correction was
// kept, not whether the sale could be shown again: it is true even when the reload fails and hides
// the window. A refusal without a reason is silent and leaves the window as it was.
bool frmVenta::TrasCorreccion(const CorreccionesVentaOficina& k, CorreccionesVentaOficina::Resultado r,
                              const QString& exito) {
  if (r == CorreccionesVentaOficina::Resultado::Guardado) {
    if (!exito.isEmpty()) ServicioMensajes::MsgBox(exito, vb::Information, entorno_->NombreProducto());
    // The callers do not use the value they receive in `nuevo`; this reload is what brings the
    // document in line with the corrected sale, so that the next correction starts from the stored
    // state.
    RecargarVentaOCerrar(true);
    return true;
  }
  if (r == CorreccionesVentaOficina::Resultado::Conflicto) {
    ServicioMensajes::MsgBox(k.Motivo(), vb::Information, CorreccionVentaGuardada::TituloConflicto());
    // After a conflict the sale on screen no longer matches the stored one, so it is dropped
    // instead of being offered for another attempt.
    DescargarVentana();
  } else if (!k.Motivo().isEmpty()) {
    ServicioMensajes::MsgBox(k.Motivo(), vb::Exclamation, entorno_->NombreProducto());
  }
  return false;
}

// Does nothing without a document or when its last save met no conflict, so it can follow any
// failed save, whatever the reason of the failure.
void frmVenta::VerificarConflictoConcurrencia() {
  if (!VentaActual || !VentaActual->HuboConflictoConcurrenciaAlGuardar()) return;
  ServicioMensajes::MsgBox(CorreccionVentaGuardada::TextoConflicto(), vb::Information,
                           CorreccionVentaGuardada::TituloConflicto());
  DescargarVentana();
}

// ---- validate, close, annul

void frmVenta::bValidar_Click() { ValidarVentaVentana(false); }

// Takes one of three ways. A completed sale that is not annulled opens the customer's receivables;
// a sale the document allows to be validated is charged and saved; any other is saved on hold and
// the window unloaded.
void frmVenta::ValidarVentaVentana(bool SoloEfectivo) {
  if (!VentaActual) return;
  const EncabezadoVenta e = VentaActual->Encabezado();
  if (e.VentaRealizada && !e.Anulado) {
    // Nothing to validate: the customer's receivables instead.
    PeticionFicha f;
    f.numero = kFichaEstadoCuenta;
    f.clave = e.idCliente;
    f.extra1 = QStringLiteral("CXCOBRAR");
    f.padre = this;
    // Without a registered card service the button simply does nothing for a completed sale.
    if (auto fichas = RegistroServicios::obtener<ServiciosFichas>()) fichas->AbrirFichaPorNumero(f);
    return;
  }
  if (VentaActual->PermitirValidar()) {
    ActualizarVisor();
    bool contado = SoloEfectivo;
    bool preguntarContadoOCredito = true;
    // Example: lines adding up to -50 without an advance charge give contado = true and no
    // question about cash or credit. With CobroAdelantado set, the first test already fails, so
    // RepintarTotal is not even called and the user's choice stays open.
    if (!e.CobroAdelantado && RepintarTotal(false).esNegativo()) {
      // A return is settled in cash, without asking.
      contado = true;
      preguntarContadoOCredito = false;
    }
    // The add mode travels through a local variable because the document may change it during
    // validation; it is written back to the window after the call.
    bool agregar = Agregar();
    bool definirCobroAdelantado = false;
    // Held for the call: after the save the document has the window show
    // the stored sale (a new document) and may issue it (the window lets
    // its sale go), and it still runs its own last steps.
    const std::shared_ptr<clsRegistroVenta> venta = VentaActual;
    venta->ValidarNuevaVenta(PagosVenta_, *this, agregar, true, contado, SoloEfectivo, definirCobroAdelantado,
                             preguntarContadoOCredito, false);
    // The mode is restored before the conflict check, which looks at VentaActual as it is by then.
    // That may be another document than `venta`, or none, and the check copes with both.
    Agregar(agregar);
    VerificarConflictoConcurrencia();
    return;
  }
  // Reabrir is false because the window is unloaded right after a successful save; showing the
  // stored sale again would be wasted work.
  if (GuardarVentaEnEspera(false, false)) {
    ServicioMensajes::MsgBox(texto(kGuardadaEnEspera, "Venta guardada y puesta en espera"), vb::Information,
                             CaptionVentana());
    DescargarVentana();
  } else {
    VerificarConflictoConcurrencia();
  }
}

// Four conditions together: a sale is shown, it is a new one, the document exists and it has at
// least one line. Both ways of closing the window rely on this test before they let a sale go.
bool frmVenta::VentaSinGuardar() const {
  return CampoMostrar() && Agregar() && VentaActual && VentaActual->Renglones().Renglones() >= 1;
}

void frmVenta::bCancelar_Click() {
  // Clicked: the window goes, unless a new sale with lines would go with
  // it unsaved: that is asked about first.
  if (bCancelar_->hasFocus() || !CampoMostrar()) {
    if (VentaSinGuardar())
      PreguntarAccionAlCerrar();
    else
      DescargarVentana();
    return;
  }
  if (!Agregar()) {
    LimpiarParaNuevaVenta();
    return;
  }
  // A line in progress is left first, without touching the sale; the question about the whole sale
  // comes only when no line is being entered or modified.
  if (mEstadoEntrada.AgregandoLinea || ModificandoRenglon) {
    cmbItem_->setEnabled(true);
    enfocar(cmbItem_);
    return;
  }
  PreguntarAccionAlCerrar();
}

void frmVenta::CerrarPorCaja() {
  // The close box only hides the window; a new sale with lines would be
  // out of reach there (the menu opens a window of its own), so what to do
  // with it is asked first.
  if (VentaSinGuardar())
    PreguntarAccionAlCerrar();
  else
    hide();
}

void frmVenta::PreguntarAccionAlCerrar() {
  // Tells the prompt whether holding may be offered: a sale without lines cannot be put on hold.
  const bool espera = VentaActual && VentaActual->Renglones().Renglones() >= 1;
  qint32 respuesta = -1;
  if (PreguntarAccionCierre) {
    respuesta = PreguntarAccionCierre(espera);
  } else {
    const ProcedimientosCobro::Accion a = ProcedimientosCobro::PreguntarAccionDespuesDeGuardar(4, espera, true);
    // Cancelling becomes -1, which falls into the default branch below and leaves the window and
    // the sale untouched.
    respuesta = a.Cancelado ? -1 : a.Opcion;
  }
  switch (respuesta) {
    case 0:
      // With the validate button disabled the answer has no effect and the sale stays on screen.
      if (bValidar_->isEnabled()) {
        enfocar(bValidar_);
        bValidar_Click();
      }
      break;
    case 1:
      LimpiarParaNuevaVenta();
      break;
    case 2:
      // The window is unloaded only once the sale is stored. After a failed save the typed sale
      // stays, unless the failure was a conflict, in which case VerificarConflictoConcurrencia
      // unloads the window.
      if (GuardarVentaEnEspera(false, false))
        DescargarVentana();
      else
        VerificarConflictoConcurrencia();
      break;
    case 3:
      DescargarVentana();
      break;
    default:
      break;
  }
}

// The document decides what annulling means for this sale and reports it through the flags: a
// return has to be prepared instead, the sale was deleted outright, or neither.
void frmVenta::bAnular_Click() {
  if (!VentaActual || !VentaActual->BotonAnularEnabled()) return;
  bool devolucion = false, parcial = false, eliminada = false;
  // Held for the length of the call, as in ValidarVentaVentana, because the document may call the
  // window back and have itself replaced.
  const std::shared_ptr<clsRegistroVenta> venta = VentaActual;
  const bool ok = venta->Anular(devolucion, parcial, *this, eliminada, false);
  if (!ok && devolucion) {
    bool confirmar = false;
    PrepararDevolucion(confirmar, parcial);
  } else if (eliminada) {
    LimpiarParaNuevaVenta();
  } else {
    // Also reached when the annulment was refused or given up, so the window ends up showing what
    // is really stored.
    RecargarVentaOCerrar(true);
  }
}

// ---- discount

void frmVenta::bDescuento_Click() {
  if (!VentaActual) return;
  const bool global = VentaActual->PDesG();
  // The authorisation is requested only when PDesP() is false; someone who already has the right
  // is not put through it.
  const bool porLinea = VentaActual->PDesP() || VentaActual->AutorizacionDescuentoRenglonOK();
  // With both kinds allowed the user picks one from the menu; with a single kind it starts at
  // once, and with none the button does nothing.
  if (global && porLinea) {
    mnuDescuentoDescuento_[0]->setEnabled(true);
    mnuDescuentoDescuento_[1]->setEnabled(true);
    MostrarMenuBajo(mnuDescuento_, bDescuento_);
  } else if (global) {
    AplicarDescuento(false, false);
  } else if (porLinea) {
    AplicarDescuento(true, false);
  }
}

// Works on a sale being composed only. It removes discounts, sets one amount on the whole
// document, or sets a percentage line by line; each way ends by repainting the total so that the
// screen follows the document.
void frmVenta::AplicarDescuento(bool PorcentajeRenglones, bool Quitar) {
  if (!Agregar() || !VentaActual) return;
  clsDB* db = BaseDatos();
  clsRenglonFactura& lineas = VentaActual->Renglones();
  // Answers false without a database, which callers treat like a discount that was not applied.
  // The number passed is the starting percentage.
  const auto porRenglones = [&](int entero, bool pedir) {
    Monto porcentaje(entero);
    return db && PreciosVenta(lineas, *db).DescuentoGlobal(porcentaje, pedir, false);
  };
  // Both places where a discount can live are set to zero: the document's own amount and the
  // lines' percentages. Clearing one of them would leave part of the discount in the total.
  if (Quitar) {
    VentaActual->DescuentoGlobal(Monto());
    Monto cero;
    if (db) PreciosVenta(lineas, *db).DescuentoGlobal(cero, false, false);
    RepintarRenglones(0, true);
    RepintarTotal(false);
    return;
  }
  if (lineas.Renglones() == 0) {
    ServicioMensajes::MsgBox(texto(kSinRenglones, "Esta operación no tiene renglones"), vb::Exclamation,
                             entorno_->NombreProducto());
    return;
  }
  const std::optional<AccionDescuentoPos::TasaUnica> unica = AccionDescuentoPos::UnicaTasa(lineas);
  // An amount on the total needs a single tax rate shared by the lines. When the rates differ, the
  // request does not stop here: it goes on to the percentage per line below, even though the total
  // was asked for.
  if (!PorcentajeRenglones && unica) {
    const EncabezadoVenta e = VentaActual->Encabezado();
    // A discount on the total keeps the lines' own discounts: it comes off
    // what they leave, and the amount typed is the discount shown.
    DescuentoGlobalOficina::Venta v;
    v.descuentoGlobal = VentaActual->DescuentoGlobal();
    v.importe = lineas.TotalImporte(false);
    // In the foreign-currency view the lines' discounts are passed as zero; the flag and the
    // factor set below tell the calculation which currency it works in.
    v.descuentosLineas = MostrarDivisa ? Monto() : lineas.TotalDescuento();
    v.enDivisa = e.ModoMostrarDivisa == 1;
    v.factorCambio = FactorCambio;
    // Display modes other than 0 and 1 have no rule here, so the command ends before anything is
    // asked.
    if (e.ModoMostrarDivisa != 0 && e.ModoMostrarDivisa != 1) return;
    const Monto base = DescuentoGlobalOficina::Base(v);
    Monto aceptado;
    bool esPorcentaje = false;
    const Monto ofrecido = DescuentoGlobalOficina::Ofrecido(v);
    bool aceptada = false;
    // From the prompt only acceptance and the amount are used afterwards; the flags about
    // percentage and total play no further part.
    if (PedirDescuentoGlobal) {
      aceptada = PedirDescuentoGlobal(aceptado, esPorcentaje, base, ofrecido);
    } else {
      bool esTotal = false;
      aceptada = PreguntasDocumento().PedirDescuentoGlobal(base, aceptado, esPorcentaje, ofrecido, false, esTotal,
                                                           TasaImpuesto::desdeMonto(unica->Alicuota), Monto(), false);
    }
    if (!aceptada) return;
    // The amount as typed is converted into the document's terms first. When no conversion is
    // possible the discount already on the sale stays, without a message.
    const std::optional<Monto> d = DescuentoGlobalOficina::DescuentoDocumento(v, aceptado);
    if (!d) return;
    VentaActual->DescuentoGlobal(*d);
    RepintarTotal(false);
    enfocar(cmbItem_);
    return;
  }
  if (MostrarDivisa) {
    ServicioMensajes::MsgBox(texto(kNoSeAplica, "No se puede aplicar descuento"), vb::Exclamation, CaptionVentana());
    return;
  }
  // The percentage starts at 10. A refusal changes nothing on screen, since lines and total are
  // repainted only after it was applied.
  if (porRenglones(10, true)) {
    RepintarRenglones(0, true);
    RepintarTotal(false);
    enfocar(cmbItem_);
  }
}

// ---- lines, withholding, advance or clone

void frmVenta::bElim_Click() {
  // Lines can be removed only from a sale being composed; on a stored one the command just beeps.
  if (!Agregar() || !VentaActual) {
    Pitar();
    return;
  }
  // Zero means that not exactly one row is selected. The list's own warning is turned off because
  // this method gives its own.
  const qint32 linea = RenglonSeleccionado(false);
  if (linea == 0) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation,
                             CaptionVentana());
    enfocar(cmbItem_);
    return;
  }
  // The item box is emptied before the removal is tried, so it is empty even when the document
  // refuses to remove the line.
  PrepararCampoArticulo();
  clsRenglonFactura& lineas = VentaActual->Renglones();
  if (!lineas.EliminarItem(linea)) return;
  mEstadoEntrada.cache_idLista.clear();
  // The line loaded for modification is gone: left in the entry row,
  // "Modificar" would add it back as a new line.
  LimpiarRenglonEnEdicion();
  // The whole list is repainted and not just one row, because the lines after the removed one may
  // show differently.
  RepintarRenglones(0, true);
  // With the last line gone the document discount goes too. Otherwise a discount of 20 given on
  // the removed goods would still be taken off the next item typed into the same sale.
  if (lineas.RenglonesNoQuitados() == 0) VentaActual->DescuentoGlobal(Monto());
  RepintarTotal(false);
  enfocar(cmbItem_);
  ActualizarVisor();
}

// The focus goes through the salesperson box on purpose: setting it on a field that already has it
// raises no event, while coming from another one makes the item box receive it anew. A refusal
// without a reason is silent.
void frmVenta::bSeriales_Click() {
  if (!VentaActual) return;
  enfocar(cmbVendedor_);
  enfocar(cmbItem_);
  QString motivo;
  if (!VentaActual->Renglones().MostrarSeriales(motivo) && !motivo.isEmpty())
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, CaptionVentana());
}

void frmVenta::bRetenciones_Click() {
  if (VentaActual && VentaActual->AplicarRetencionISLR()) RepintarTotal(false);
}

// One button does two jobs, depending on what the document allows: an advance from the customer,
// or a copy of the sale. The advance is tried first, and a refused right ends the command without
// going on to the copy.
void frmVenta::bAbonoCliente_Click() {
  if (!VentaActual) return;
  if (VentaActual->BotonAbonoClienteEnabled()) {
    // The button is never offered for the final consumer, and the accounts
    // refuse money on its account themselves.
    const QString cliente = VentaActual->Encabezado().idCliente;
    if (!entorno_->Permiso(kPermisoAdelanto, true, true)) return;
    // The accounts' payment window proposes the sale's total.
    // The window is cleared only once the advance was stored: one given
    // up keeps what was typed.
    if (Servicio<ServiciosCuentas>()
            ->AdelantoCliente(cliente, VentaActual->Encabezado().GranTotal,
                              QStringLiteral("ABONO DESDE CAJA CLIENTE ") + cliente + QLatin1Char(' ') +
                                  txtNombreCliente_->text(),
                              this)
            .Guardado())
      LimpiarVentana();
    return;
  }
  if (VentaActual->BotonClonarEnabled()) ClonarVenta();
}

// Opens the item card for consultation only: editing, deleting and adding are all turned off.
void frmVenta::bArticulo_Click() {
  enfocar(Agregar() ? static_cast<QWidget*>(cmbItem_) : bEmitir_);
  const QString recordado = cmbItem_->currentText();
  ArgumentosAbrirFicha a;
  a.Ficha = 25;
  a.Clave = recordado;
  a.PermitirEdicion = a.PermitirEliminar = a.PermitirAgregar = false;
  a.FPadre = this;
  AbrirFicha(a);
  // The remembered text is put back because opening the card may disturb the item box. It is left
  // alone while a line is being modified or the box is disabled, where it would overwrite what
  // belongs to the loaded line.
  if (Agregar() && CampoMostrar() && !ModificandoRenglon && cmbItem_->isEnabled()) cmbItem_->setEditText(recordado);
}

// ---- the customer: card, branch, change

void frmVenta::bAbrirCliente_Click() { AbrirFichaCliente(false); }

// Opens the customer card and takes the code it gives back into the code box. When the card is
// opened blocked, it can be looked at but its answer is ignored. Depending on the state before
// opening, the returned customer starts a new sale or is applied to the one on screen.
void frmVenta::AbrirFichaCliente(bool IgnorarSiTieneDocumentoVenta) {
  bool bloqueada = false;
  ArgumentosAbrirFicha a = ArgumentosFichaCliente(IgnorarSiTieneDocumentoVenta, bloqueada);
  // "DEF", in any case, opens the card on no customer.
  if (!bloqueada && esDEF(a.Clave)) a.Clave.clear();
  // A code typed on the empty window that no customer has yet: the card
  // opens on it as a new customer.
  clsDB* db = BaseDatos();
  // Taken before the card opens, because the decision after it depends on how the window was then,
  // not on what happened meanwhile.
  const bool vacia = !CampoMostrar() && cmbCodigo_->isEnabled();
  const QString tecleado = a.Clave.trimmed();
  // Example: "4567" typed on the empty window with no such customer leaves Clave empty and sets
  // ClaveAgregar to "4567", so the card starts adding it and closes once saved. A code already on
  // file keeps Clave and opens that customer.
  if (!bloqueada && vacia && !tecleado.isEmpty() && db && !AltaClienteTecleado::Existe(*db, tecleado)) {
    a.ClaveAgregar = tecleado;
    a.AgregarClave = true;
    a.CerrarAlGuardar = true;
    a.Clave.clear();
  }
  const ResultadoAbrirFicha r = AbrirFicha(a);
  if (!r.Abierta || bloqueada) return;
  // An empty code means no customer came back, and the text already in the box is kept.
  if (!r.Clave.isEmpty()) cmbCodigo_->setEditText(r.Clave);
  if (vacia && !a.ClaveAgregar.isEmpty()) {
    // The customer saved there starts the sale.
    bool cancelar = false;
    if (!r.Clave.isEmpty()) cmbCodigo_Validate(cancelar);
    // The focus moves on only when the validation really started a new sale; a refused code leaves
    // the user at the code box.
    if (!cancelar && Agregar()) local_FocoPrimerCampo();
    return;
  }
  // Compared with the sale's own customer so that closing the card without a change does not
  // trigger a correction of a stored sale.
  if (CodigoDelCliente() != (VentaActual ? VentaActual->Encabezado().idCliente : QString())) AplicarClienteVenta();
}

// For stored sales only; while composing, the branch is simply chosen in its box.
void frmVenta::bCambiarSede_Click() {
  if (!VentaActual || Agregar() || !CampoMostrar()) return;
  enfocar(cmbSede_);
  const EncabezadoVenta e = VentaActual->Encabezado();
  clsDB* db = BaseDatos();
  if (!db) return;
  // The list prompt takes finished SQL text without parameters, so the customer code has to go
  // through the database's own quoting.
  const QString sql = QStringLiteral("SELECT idSede, Descripcion FROM ClientesSedes WHERE idCliente = ") +
                      db->Sintaxis().Strg(e.idCliente);
  const QString prompt = QStringLiteral("Favor establezca una nueva sede para esta venta");
  QString sede;
  const bool elegida = PedirElementoLista ? PedirElementoLista(sql, sede, prompt)
                                          : Core::PedirElementoLista(sql, sede, prompt, {}, false, {}, db);
  // A closed list and an empty choice both leave the sale as it is.
  if (!elegida || sede.isEmpty()) return;
  qint64 nuevo = 0;
  CorreccionesVentaOficina k = Correcciones(*db);
  // The stamp of the loaded sale and its old branch go along with the new branch, which is what
  // lets the correction answer Conflicto when the stored sale has changed since it was read. The
  // other corrections in this window are called the same way.
  const auto r = k.CambiarSede(e.idVenta, VentaActual->Sello().Sello().toLongLong(), e.idSede, sede, nuevo);
  TrasCorreccion(k, r, QStringLiteral("Sede cambiada con éxito"));
}

// Applies the code in the code box to the sale. A stored sale is changed through a correction and
// then read again; a sale being composed is changed in memory, with withholding, total, header,
// button and subscriber data refreshed in that order.
void frmVenta::AplicarClienteVenta() {
  if (!VentaActual) return;
  const QString codigo = CodigoDelCliente();
  clsDB* db = BaseDatos();
  // Cleared before the lookup, so a code without a customer shows no name instead of the previous
  // one.
  txtNombreCliente_->clear();
  if (db) {
    clsRecordset rs;
    if (db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"), {codigo}) &&
        !rs.Eof())
      txtNombreCliente_->setText(rs.Texto(QStringLiteral("Descripcion")));
  }
  EncabezadoVenta e = VentaActual->Encabezado();
  if (!Agregar() && e.idVenta > 0 && db) {
    // A stored sale: corrected in the database first; the window and the
    // document follow only once it is kept.
    CorreccionesVentaOficina k = Correcciones(*db);
    qint64 nuevo = 0;
    const auto r =
        k.CambiarCliente(e.idVenta, VentaActual->Sello().Sello().toLongLong(), e.idCliente, codigo, false, nuevo);
    if (!TrasCorreccion(k, r)) {
      // Refused: the box shows the customer the sale keeps.
      if (r != CorreccionesVentaOficina::Resultado::Conflicto) cmbCodigo_->setEditText(e.idCliente);
      return;
    }
    ActualizarBotonAbonoCliente();
    return;
  }
  // Composing: the withholding follows the customer before the totals
  // are shown again.
  if (db) ClienteVentaPos(*db).RefrescarRetencion(VentaActual->Renglones(), codigo);
  RepintarTotal(false);
  // `e` is a local copy of the header; the new customer reaches the document only through the
  // write on the next line.
  e.idCliente = codigo;
  VentaActual->Encabezado(e);
  ActualizarBotonAbonoCliente();
  CargarDatosAbonado();
}

// Silent when there is no sale being composed or no database. It uses the sheet in CodigoPlanilla,
// so that has to be set for this customer before the call.
void frmVenta::CargarDatosAbonado() {
  if (!Agregar() || !VentaActual) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  const QString codigo = CodigoDelCliente();
  AbonadosVenta abonados(db);
  CajaSerialesAbonado::LlenarSerialesAbonado(abonados, codigo, *cmbItem_, CodigoPlanilla);
  CargoActivacionAbonado cargo(VentaActual->Renglones(), *db);
  // The lines are repainted only when the check reports success; where the charge is not available
  // the check is not made at all.
  if (cargo.Disponible() && cargo.VerificarServiciosHalvex(codigo, CodigoPlanilla)) RepintarRenglones(0, true);
}

// ---- issue

EmisionDocumentoOficina::Venta frmVenta::VentaEmision() {
  // Gathers what the issue rules need to know about the sale at this moment. It is a copy, so it
  // has to be built again after anything that may change the customer, the mode or the document.
  // Without a sale the default values are returned.
  EmisionDocumentoOficina::Venta v;
  if (!VentaActual) return v;
  const EncabezadoVenta e = VentaActual->Encabezado();
  v.idVenta = e.idVenta;
  v.idCliente = e.idCliente;
  v.agregar = Agregar();
  v.ventaRealizada = e.VentaRealizada;
  v.cobroAdelantado = e.CobroAdelantado;
  v.tieneFactura = e.Documentos[EncabezadoVenta::DocFactura].Existe;
  v.documentoEnDivisa = e.ModoMostrarDivisa == 1;
  v.vistaEnDivisa = MostrarDivisa;
  v.divisa = cmbDivisa_->currentText();
  // Only calculates: passing true leaves the totals on screen alone.
  v.total = RepintarTotal(true);
  const QString pais =
      Servicio<ServiciosCompania>() ? Servicio<ServiciosCompania>()->DatosCompania().idPais : QString();
  // Without company data the country is empty and the sale is handled as not Mexican.
  v.esMexico = pais.compare(QStringLiteral("MX"), Qt::CaseInsensitive) == 0;
  v.variableIDEX = VariableIDEX;
  v.emitirFacturaAuto = VentaActual->EmitirFacturaAuto();
  v.notaAvisada = notaAvisada_;
  v.esDevolucion = VentaActual->EsDevolucion();
  return v;
}

// Answers whether the charge may go ahead. It is false only when a delivery note would replace the
// invoice and the user declines after being told; a missing sale or a normal invoice answers true.
bool frmVenta::AvisarEmisionAntesDelCobro() {
  // Cleared before the question, because VentaEmision() copies this mark: one left from an earlier
  // attempt would make the rules believe the user had been told already.
  notaAvisada_ = false;
  if (!VentaActual || !EmisionDocumentoOficina::NotaEnLugarDeFactura(VentaEmision(), ServiciosEmision())) return true;
  if (!ConsultasDocumentosVenta::ConfirmarCFDINoConfigurado()) return false;
  notaAvisada_ = true;
  return true;
}

// Connects the issue rules to this window, the database and the registered services. The callbacks
// read VentaActual when they run, not when they are built, so they follow a document replaced in
// between; that is also why several of them test it for null.
EmisionDocumentoOficina::Servicios frmVenta::ServiciosEmision() {
  EmisionDocumentoOficina::Servicios s;
  // Looks the service up at each use. Where it is not registered, the callbacks below answer
  // false, which reads as "not printed" or "no fiscal printer".
  const auto rutas = [] { return Servicio<IRutasEmisionFactura>(); };
  s.PermisoEmitirFactura = [this](qint32 idVenta) {
    clsDB* db = BaseDatos();
    return db && PermisosDocumentoVenta(*db).PermisoEmitirDocumentoVenta(0, idVenta);
  };
  // The fiscal issue checks again on the stored rows before it prints.
  s.DocumentoFiscalEmitido = [this](qint32) {
    if (!VentaActual) return false;
    const EncabezadoVenta e = VentaActual->Encabezado();
    for (const auto slot : {EncabezadoVenta::DocFactura, EncabezadoVenta::DocNotaCredito})
      if (e.Documentos[slot].Existe && e.Documentos[slot].EsFiscal) return true;
    return false;
  };
  s.ImpresoraFiscalHabilitada = [rutas] { return rutas() && rutas()->ImpresoraFiscalHabilitada(); };
  s.ImprimirVentaFiscal = [rutas](qint32 idVenta) { return rutas() && rutas()->ImprimirVentaFiscal(idVenta); };
  s.ImprimirFacturaReporte = [rutas](qint32 idVenta, const EmisionDocumentoOficina::Reporte& r) {
    return rutas() && rutas()->ImprimirFacturaReporte(idVenta, r.tipo);
  };
  s.AvisarCFDINoConfigurado = [] { ConsultasDocumentosVenta::AvisarCFDINoConfigurado(); };
  s.Avisar = [this](qint32 n) {
    ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(n), vb::Exclamation, CaptionVentana());
  };
  s.AvisarTexto = [this](const QString& t) { ServicioMensajes::MsgBox(t, vb::Exclamation, CaptionVentana()); };
  s.VistaMonedaLocal = [this] { CambiarModoDivisa(0); };
  // Charges a sale and then issues its invoice in one go. It follows ValidarVentaVentana, but
  // needs the right to charge in advance and passes `definir` as true.
  s.ValidarYEmitirFactura = [this] {
    if (!VentaActual || !VentaActual->PermisoCobroAdelantado()) return false;
    // The note issued after the charge is told before it.
    if (!VentaActual->EmitirFacturaAuto() && !AvisarEmisionAntesDelCobro()) return false;
    ActualizarVisor();
    bool agregar = Agregar(), contado = false, definir = true, preguntar = true;
    const std::shared_ptr<clsRegistroVenta> venta = VentaActual;
    const bool ok = venta->ValidarNuevaVenta(PagosVenta_, *this, agregar, true, contado, false, definir, preguntar, false);
    Agregar(agregar);
    if (!ok) {
      // The charge did not happen, so a new attempt has to tell the user again about the delivery
      // note.
      notaAvisada_ = false;
      VerificarConflictoConcurrencia();
      return false;
    }
    // The automatic invoice may have issued it and let the sale go.
    if (VentaActual && !VentaActual->EmitirFacturaAuto()) mnuEmitirEmitir_Click(EmisionDocumentoOficina::kFactura);
    return true;
  };
  s.GuardarEnEspera = [this](bool pedido, qint32& idVenta) {
    // Reabrir is true here because the next step needs the stored sale in the window: its number
    // is read from the reopened document. `pedido` travels as NoBorrador.
    if (!GuardarVentaEnEspera(true, pedido)) {
      VerificarConflictoConcurrencia();
      return false;
    }
    idVenta = VentaActual ? VentaActual->Encabezado().idVenta : 0;
    // A save that succeeded but could not be shown again with a valid number counts as a failure,
    // since there would be nothing to issue.
    return idVenta > 0;
  };
  s.EmitirCopiaFactura = [this, rutas](qint32 idVenta) {
    if (!VentaActual) return false;
    const EncabezadoVenta e = VentaActual->Encabezado();
    // A copy requires a completed sale and a first issue of the invoice or credit note. The right
    // is checked last, so nobody is asked for an authorisation for a copy that could not be made
    // anyway.
    if (!e.VentaRealizada) return false;
    if (!e.Documentos[EncabezadoVenta::DocFactura].Existe && !e.Documentos[EncabezadoVenta::DocNotaCredito].Existe) {
      ServicioMensajes::MsgBox(
          QStringLiteral("La factura no ha sido emitida por primera vez. Favor emita primero la factura"),
          vb::Exclamation, entorno_->NombreProducto());
      return false;
    }
    if (!entorno_->Permiso(kPermisoCopiaFactura, true, true)) return false;
    return rutas() && rutas()->ImprimirFacturaReporte(idVenta, 0);
  };
  s.EmitirDocumentoGarantia = [](qint32 idVenta) {
    auto servicios = RegistroServicios::obtener<ServiciosValidacionVenta>();
    return servicios && servicios->EmitirDocumentoGarantia(idVenta);
  };
  // Done last, so that a test can replace any of the outputs set above.
  if (AjustarServiciosEmision) AjustarServiciosEmision(s);
  return s;
}

void frmVenta::MostrarMenuBajo(QMenu* menu, QWidget* boton) {
  // The lower left corner of the button in screen coordinates, which is what a pop-up menu
  // expects. exec() returns only after the menu has closed.
  const QPoint donde = boton->mapToGlobal(QPoint(0, boton->height()));
  if (MostrarMenu)
    MostrarMenu(menu, donde);
  else
    menu->exec(donde);
}

void frmVenta::bEmitir_Click() {
  MostrarMenuBajo(mnuEmitir_, bEmitir_);
}

// Runs one entry of the issue menu and then decides what becomes of the window. Emitir() may
// itself validate, hold or reopen the sale through the callbacks, so VentaActual may be a
// different document, or null, afterwards.
bool frmVenta::mnuEmitirEmitir_Click(qint32 indice) {
  if (!VentaActual) return false;
  if (indice == EmisionDocumentoOficina::kFacturaCaja || indice == EmisionDocumentoOficina::kFactura) {
    // Without the right to invoice, the walk-in customer is a reason to
    // choose a real one first; the entry goes on either way.
    const EncabezadoVenta e = VentaActual->Encabezado();
    const EmisionDocumentoOficina::Servicios s = ServiciosEmision();
    // Only the customer code "DEF" without the right to invoice leads to the customer card, and
    // only while its button is enabled.
    if (esDEF(e.idCliente) && bAbrirCliente_->isEnabled() && s.PermisoEmitirFactura &&
        !s.PermisoEmitirFactura(e.idVenta))
      AbrirFichaCliente(false);
  }
  // The sale's data are collected again here, after the customer card, so a customer chosen there
  // is the one the document is issued to.
  const bool emitido = EmisionDocumentoOficina::Emitir(indice, VentaEmision(), ServiciosEmision());
  // Told once, for the charge it came before.
  notaAvisada_ = false;
  // Entries beyond kPedido answer false even when their output succeeded: they do not count as a
  // document issued, and the window stays as it is.
  if (!emitido || indice > EmisionDocumentoOficina::kPedido) return false;
  DocumentoEmitido = true;
  entorno_->VisorEnReposo();
  enfocar(bEmitir_);
  // A quote keeps its sale on screen with the new number shown; the other documents up to kPedido
  // let the sale go.
  if (indice == EmisionDocumentoOficina::kPresupuesto) {
    MostrarNumeracion();
    return true;
  }
  // Running on its own, the window is cleared and stays for the next sale; otherwise it is
  // unloaded.
  if (Core::EjecucionIndependiente(false)) {
    // The close button's Escape step: a stored sale leaves the window.
    if (Agregar()) Agregar(false);
    LimpiarParaNuevaVenta();
  } else {
    DescargarVentana();
  }
  return true;
}

void frmVenta::mnuEstablecerComprobante_Click() {
  if (VentaActual && VentaActual->AplicarRetencionIVA()) MostrarVentaCargada();
}

// Reserved for the user "DEF"; for any other it does nothing and gives no message.
void frmVenta::mnuAsignarFiscal_Click() {
  if (!esDEF(entorno_->Usuario())) return;
  if (!VentaActual) return;
  // Read again first so that the number is assigned on the sale as stored. A failed reading only
  // hides the window and may leave the document in place, hence the visibility test that follows.
  RecargarVentaOCerrar(true);
  if (!VentaActual || !isVisible()) return;
  {
    // The inner block ends the dialog's life before the sale is reloaded. The reload happens
    // whether the dialog was accepted, closed or could not load.
    frmAsignarCorrelativo asignar(BaseDatos(), this);
    if (asignar.CargarForm(VentaActual->Encabezado().idVenta)) asignar.exec();
  }
  RecargarVentaOCerrar(true);
}

// ---- numbering labels and the information panel

void frmVenta::ConectarEtiquetasAcciones() {
  // Call it once, after the labels and menus exist: a second call would connect the menu entries
  // again and run their commands twice. The first function given to a label filter answers a
  // click, the second a double click, and the numbers must match those tested in the handlers.
  for (qint32 i = 0; i < 4; ++i)
    new FiltroClicEtiqueta(lblNumeracion_[static_cast<size_t>(i)], {}, [this, i] { lblNumeracion_DblClick(i); });
  new FiltroClicEtiqueta(lblInfoFormaPago_, [this] { lblPanel_Click(4); }, {});
  new FiltroClicEtiqueta(lblInfoCategoria_, {}, [this] { lblPanel_DblClick(5); });
  new FiltroClicEtiqueta(lblInfoNotas_, [this] { lblPanel_Click(8); }, {});
  connect(mnuEstablecerComprobante_, &QAction::triggered, this, [this] { mnuEstablecerComprobante_Click(); });
  connect(mnuAsignarFiscal_, &QAction::triggered, this, [this] { mnuAsignarFiscal_Click(); });
}

// Deletes an issued document together with its number, from a double click on its label. Stored
// sales and the user "DEF" only; an empty label means there is no document to delete.
void frmVenta::lblNumeracion_DblClick(qint32 indice) {
  if (!VentaActual || Agregar() || indice < 0 || indice > 3) return;
  const QString numero = lblNumeracion_[static_cast<size_t>(indice)]->text();
  if (numero.isEmpty() || !esDEF(entorno_->Usuario())) return;
  // "No" is the default button, so a stray Enter deletes nothing.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar este documento y su correlativo?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               QStringLiteral("Confirmar eliminación de correlativo")) != vb::Yes)
    return;
  clsDB* db = BaseDatos();
  if (!db) return;
  const EncabezadoVenta e = VentaActual->Encabezado();
  CorreccionesVentaOficina k = Correcciones(*db);
  qint64 nuevo = 0;
  // The label's position is translated to the document kind: label 1 gives 4, label 2 gives 0. The
  // number shown goes along too, so the order of kTipoLabel must follow the order of the labels.
  const auto r = k.EliminarDocumentoYCorrelativo(e.idVenta, VentaActual->Sello().Sello().toLongLong(),
                                                 kTipoLabel[indice], numero, nuevo);
  TrasCorreccion(k, r, QStringLiteral("Correlativo quitado con  éxito"));
}

// Answers for stored sales only: 4 shows the payments, if the cash windows are registered, and 8
// edits the notes unless the sale is annulled.
void frmVenta::lblPanel_Click(qint32 indice) {
  if (!VentaActual || Agregar()) return;
  if (indice == 4) {
    const EncabezadoVenta e = VentaActual->Encabezado();
    if (auto ventanas = RegistroServicios::obtener<IVentanasCaja>())
      ventanas->MostrarPagosVenta(e.idVenta, e.GranTotal);
  } else if (indice == 8 && !chkAnulado_->isChecked()) {
    EditarNotasVenta();
  }
}

void frmVenta::lblPanel_DblClick(qint32 indice) {
  if (indice != 5 || !VentaActual || Agregar()) return;
  // Starts as the present category and is overwritten by the choice, while the old value is read
  // again from the header for the correction.
  QString categoria = VentaActual->Encabezado().Categoria;
  Core::FiltrosCategoria filtros;
  filtros.ventasPorOficina = true;
  const bool elegida =
      PedirCategoria ? PedirCategoria(categoria) : Core::SeleccionarCategoriaTransaccion(categoria, filtros);
  // A closed list is no choice: the category stays as it was.
  if (!elegida) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  const EncabezadoVenta e = VentaActual->Encabezado();
  CorreccionesVentaOficina k = Correcciones(*db);
  qint64 nuevo = 0;
  const auto r =
      k.CambiarCategoria(e.idVenta, VentaActual->Sello().Sello().toLongLong(), e.Categoria, categoria, nuevo);
  TrasCorreccion(k, r);
}

// Edits the notes of a stored sale. The correction receives both the notes as loaded and the text
// as typed, and the window is refreshed from the database afterwards, not from the typed text.
void frmVenta::EditarNotasVenta() {
  if (!VentaActual || Agregar()) return;
  const EncabezadoVenta e = VentaActual->Encabezado();
  bool modificado = false;
  QString tecleada = e.Notas;
  if (PreguntarDescripcion) {
    tecleada = PreguntarDescripcion(e.Notas, modificado);
  } else {
    QString valor = e.Notas;
    modificado = ServicioMensajes::actual().InputBox(texto(kTituloNotas, "Nota relacionada a la venta"),
                                                     CaptionVentana(), valor);
    tecleada = valor;
  }
  if (!modificado) return;
  // Compared after normalising, so a text that ends up equal to the stored notes causes no write
  // and no reload.
  if (CorreccionesVentaOficina::NotaNormalizada(tecleada) == e.Notas) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  CorreccionesVentaOficina k = Correcciones(*db);
  qint64 nuevo = 0;
  QString guardada;
  const auto r =
      k.CambiarNotas(e.idVenta, VentaActual->Sello().Sello().toLongLong(), e.Notas, tecleada, nuevo, guardada);
  TrasCorreccion(k, r);
}

// ---- review and the header boxes

bool frmVenta::PuedeRevisarVentas() { return entorno_->Permiso(kPermisoRevisarTodo, false, false); }

void frmVenta::bAbrir_Click() {
  // Opening another sale from here is possible only when the program allows this window to work
  // independently; otherwise the button is silent.
  if (!Core::EjecucionIndependiente(true)) return;
  if (CampoMostrar()) local_MostrarCampos(false);
  // The menu is filled on first use and kept, so the right is asked again on each opening and
  // applied to the entries marked "revisar"; the others keep their state.
  if (mnuRevisar_->actions().isEmpty()) LlenarMenuRevisar();
  const bool revisar = PuedeRevisarVentas();
  for (QAction* a : mnuRevisar_->actions())
    if (a->property("revisar").toBool()) a->setEnabled(revisar);
  MostrarMenuBajo(mnuRevisar_, bAbrir_);
}

void frmVenta::mnuRevisar_Click(qint32 indice) { AbrirRegistro(indice, -1); }

// Proposes the warehouse whose text equals the salesperson's: salesperson "07" selects warehouse
// "07". The match ignores case; without one, or with "DEF", the warehouse stays.
void frmVenta::SeleccionarDepositoVendedor() {
  if (!Agregar() || esDEF(cmbVendedor_->currentText())) return;
  const int i = cmbDeposito_->findText(cmbVendedor_->currentText(), Qt::MatchFixedString);
  if (i >= 0) cmbDeposito_->setCurrentIndex(i);
}

// Only key presses are looked at. True tells the event filter that the key is used up, so the
// control itself does not act on it as well.
bool frmVenta::TeclaEncabezado(QWidget* caja, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  const auto enOrden = [](std::initializer_list<QWidget*> destinos) {
    // Each move that can be made is made: the last that can take the
    // focus keeps it.
    for (QWidget* w : destinos) enfocar(w);
  };
  // Later moves win. With a single branch and no currency box to focus, the focus ends in the item
  // box; with two or more branches it goes on to the branch box, and an available currency box
  // takes it in the end.
  const auto enterDeposito = [&] {
    enOrden({bEmitir_, cmbItem_});
    if (cmbSede_->count() >= 2) enfocar(cmbSede_);
    enfocar(cmbMostrar_);
  };
  if (enter && caja == cmbVendedor_) {
    // With fewer than two warehouses there is nothing to choose, so Enter skips that box and acts
    // as if pressed in it.
    if (cmbDeposito_->count() < 2) {
      enterDeposito();
    } else {
      SeleccionarDepositoVendedor();
      enfocar(cmbDeposito_);
    }
    return true;
  }
  if (enter && caja == cmbDeposito_) {
    enterDeposito();
    return true;
  }
  if (enter && caja == cmbSede_) {
    enOrden({bEmitir_, cmbItem_});
    return true;
  }
  // Delete in the empty item box, or in the list on its selected line,
  // removes that line.
  if (k->key() == Qt::Key_Delete &&
      ((caja == cmbItem_ && cmbItem_->currentText().isEmpty()) || caja == static_cast<QWidget*>(rpVenta_))) {
    // Alt and the keypad mark are masked out, so they do not affect the test below.
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    // Shift alone or Ctrl alone edit; none, Alt, or both together remove.
    if (m == Qt::ShiftModifier || m == Qt::ControlModifier) return false;
    bElim_Click();
    return true;
  }
  return false;
}

// ---- hold, continue, clear, return, clone

bool frmVenta::GuardarVentaEnEspera(bool Reabrir, bool NoBorrador) {
  // Supplies the facts and the steps; GuardadoEnEsperaOficina decides which steps run and in what
  // order. Only Guardado gives true, so callers follow a false with VerificarConflictoConcurrencia
  // to tell a lost save from a refusal.
  if (!VentaActual) return false;
  const EncabezadoVenta e = VentaActual->Encabezado();
  // Filled by position: the order has to follow the fields of the structure, where two swapped
  // values could still compile.
  GuardadoEnEsperaOficina::Venta v{e.CobroAdelantado, e.idVenta, Agregar(), VentaActual->Renglones().Renglones()};
  GuardadoEnEsperaOficina::Pasos p;
  clsDB* db = BaseDatos();
  p.PrecioPorDebajoDelCostoOK = [this] {
    auto servicios = RegistroServicios::obtener<ServiciosValidacionVenta>();
    // A missing service lets the price check pass, whereas a missing database makes the stock
    // check below fail.
    return !servicios || servicios->PrecioPorDebajoDelCostoOK(VentaActual->Renglones());
  };
  p.ExistenciaInventarioOK = [this, db] {
    return db && ExistenciaRenglones(VentaActual->Renglones(), *db).ExistenciaInventarioVentaOK(true);
  };
  p.ClienteYVendedorOK = [this] { return VentaActual->ClienteYVendedorOK(*this, false); };
  p.Avisar = [this](qint32 n) {
    ServicioMensajes::MsgBox(texto(n, "Esta operación no tiene renglones"), vb::Exclamation, CaptionVentana());
  };
  p.PrepararDatos = [this](bool borrador) { PrepararDatosVentaVentana(borrador); };
  p.Guardar = [this] { return VentaActual->Guardar(*this); };
  p.Reabrir = [this] { RecargarVentaOCerrar(true); };
  return GuardadoEnEsperaOficina::Guardar(v, Reabrir, NoBorrador, p) == GuardadoEnEsperaOficina::Resultado::Guardado;
}

// Prepares the window to go on with a sale that was on hold: customer name shown, entry row
// emptied and disabled, add button back to its caption.
void frmVenta::ContinuarVentaEnEspera() {
  txtNombreCliente_->clear();
  if (clsDB* db = BaseDatos()) {
    clsRecordset rs;
    // The database's own error message is turned off because one is given here. A failed lookup
    // leaves the name empty but does not stop the rest.
    if (!db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"),
                          {CodigoDelCliente()}, {.avisarError = false}))
      ServicioMensajes::MsgBox(texto(10002, "Error al intentar mostrar registro"), vb::Exclamation, CaptionVentana());
    else if (!rs.Eof())
      txtNombreCliente_->setText(rs.Texto(QStringLiteral("Descripcion")));
  }
  RepintarLineaVenta(LineaActual, false, true);
  // The code box is locked so that typing cannot start another sale over this one; the customer
  // can still be changed through the card.
  cmbCodigo_->setEnabled(false);
  bAbrirCliente_->setEnabled(true);
  bAgregar_->setText(texto(120, "A&gregar"));
}

void frmVenta::LimpiarParaNuevaVenta() {
  // With no sale shown, or in a window meant for a single record, there is nothing to clear for:
  // the window is hidden and its contents stay.
  if (!CampoMostrar() || RegistroUnico()) {
    hide();
    return;
  }
  // The sheet belongs to the customer just left; kept, it would be used when the next customer's
  // subscriber data are loaded.
  CodigoPlanilla = 0;
  LimpiarVentana();
  cmbMostrar_->setEnabled(true);
  cmbCodigo_->setEnabled(true);
}

// Turns the stored sale into its return. Mode and discount pass through local variables and are
// written back only when the preparation succeeded; given up, the sale stays as shown.
void frmVenta::PrepararDevolucion(bool& Confirmar, bool Parcial) {
  if (!VentaActual) return;
  Monto descuento = VentaActual->DescuentoGlobal();
  bool agregar = Agregar();
  if (!VentaActual->VentanaPrepararDevolucion(agregar, descuento, Confirmar, PagosVenta_)) return;
  Agregar(agregar);
  VentaActual->DescuentoGlobal(descuento);
  MostrarVentaCargada();
  // A full return goes straight to validation, where a negative total without an advance charge is
  // settled in cash without asking. A partial one stops here so that the user can first remove
  // lines.
  if (!Parcial) {
    bValidar_Click();
    return;
  }
  ServicioMensajes::MsgBox(
      QStringLiteral("Quite los artículos que desee excluir de la devolución y haga clic en \"Validar\""),
      vb::Information, QStringLiteral("Devolución Parcial"));
}

// The document builds the copy and may switch the window to adding; the fields are then shown
// again from it. A refusal leaves the stored sale on screen.
void frmVenta::ClonarVenta() {
  if (!VentaActual || !VentaActual->BotonClonarEnabled()) return;
  bool agregar = Agregar();
  if (!VentaActual->VentanaPrepararClonar(agregar, PagosVenta_)) return;
  Agregar(agregar);
  MostrarVentaCargada();
  bAbrirCliente_->setEnabled(true);
  enfocar(cmbItem_);
}

// ---- page keys

void frmVenta::NavegarVenta(bool Adelante, Qt::KeyboardModifiers shift) {
  if (!bAbrir_->isEnabled()) return;
  // The focus leaves the current field even when the next test ends the command, as it does while
  // a sale is being composed.
  enfocar(bAbrir_);
  if (Agregar() || !VentaActual) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  const EncabezadoVenta e = VentaActual->Encabezado();
  // Ctrl has to be alone: Ctrl with Shift or Alt moves through all customers, just like no
  // modifier.
  const bool soloCtrl = (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
  // The sales of the company and branch the session works in.
  const auto compania = Servicio<ServiciosCompania>();
  if (!compania) return;
  const auto datos = compania->DatosCompania();
  qint32 hallada = 0;
  // The search starts from the present sale's number. An empty customer code means no restriction;
  // Ctrl limits it to the sales of the same customer.
  const auto r = NavegacionVentasOficina(*db).Siguiente(e.idVenta, Adelante, datos.idCompania, datos.idCompaniaSede,
                                                        soloCtrl ? e.idCliente : QString(), hallada);
  // Reaching the end beeps and keeps the present sale; any result other than these two has no
  // effect.
  if (r == NavegacionVentasOficina::Resultado::Ninguna) Pitar();
  if (r == NavegacionVentasOficina::Resultado::Hallada) AbrirRegistro(-1, hallada);
}
