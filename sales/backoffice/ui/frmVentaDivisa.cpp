// The office sales window's foreign-currency view.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "backoffice/ModoDivisaVenta.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "precios/PreciosVenta.h"
#include "backoffice/ui/frmVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {
// Switches a sale between its local and foreign-currency views. cmbMostrar_Click turns the foreign
// view on or off and cmbDivisa_Click refreshes the lines' prices for the chosen currency.
// bVistaMoneda_Click steps to the next mode, writing it to the database first when the sale was
// loaded from there. All three end in CambiarModoDivisa, which sets the same mode on header and
// lines before repainting.
void bloquear(QWidget* w, bool b) {
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->lineEdit()) c->lineEdit()->setReadOnly(b);
  }
  w->setProperty("Locked", b);
}
}  // namespace

void frmVenta::LocalHabilitarCamposGrupo(qint32 grupo, bool Habilitado) {
  if (grupo != 0 || !VentaActual) return;
  cmbMostrar_->setEnabled(false);
  cmbDivisa_->setEnabled(Habilitado);
  bVistaMoneda_->setEnabled(Habilitado);
  const bool bloqueado = !(Habilitado && Agregar()) || VentaActual->Encabezado().Anulado;
  bloquear(cmbMostrar_, bloqueado);
  bloquear(cmbDivisa_, bloqueado);
}

void frmVenta::MostrarSelectorDivisa(bool visible) {
  for (QWidget* w : std::initializer_list<QWidget*>{subLbl_[1], subLbl_[0], cmbDivisa_, bVistaMoneda_})
    w->setVisible(visible);
  // Shown and enabled go together here; LocalHabilitarCamposGrupo may later disable the boxes
  // without hiding them.
  cmbDivisa_->setEnabled(visible);
  bVistaMoneda_->setEnabled(visible);
}

void frmVenta::CambiarModoDivisa(qint32 modo) {
  if (!VentaActual) return;
  EncabezadoVenta e = VentaActual->Encabezado();
  e.ModoMostrarDivisa = modo;
  VentaActual->Encabezado(e);
  VentaActual->Renglones().EstablecerModo(modo);
  RepintarRenglones(0, true);
  RepintarTotal(false);
  RepintarLineaVenta(LineaVacia, true, true);
}

void frmVenta::cmbMostrar_Click() {
  const bool divisa = cmbMostrar_->currentIndex() == 1;
  // A call that finds the box and MostrarDivisa in agreement does nothing, so a repeated one
  // causes no second repaint.
  if (divisa == MostrarDivisa) return;
  MostrarDivisa = divisa;
  if (MostrarDivisa)
    cmbDivisa_Click();
  else
    CambiarModoDivisa(0);
  // The member is read again on purpose: when no factor is given, cmbDivisa_Click has already
  // called back here and set it to false.
  MostrarSelectorDivisa(MostrarDivisa);
}

void frmVenta::cmbDivisa_Click() {
  if (!MostrarDivisa || !Agregar() || !VentaActual) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  QString moneda = cmbDivisa_->currentText();
  QString error;
  // Prices come before the mode, so the lines are not shown in foreign currency until their prices
  // are refreshed.
  if (PreciosVenta(VentaActual->Renglones(), *db)
          .RefrescarPrecioExt(moneda, PreciosVenta::kPedirFactor, FactorCambio, &error)) {
    CambiarModoDivisa(1);
    return;
  }
  if (!error.isEmpty()) {
    // The currency's factor could not be read: the view stays as it was.
    ServicioMensajes::MsgBox(error, vb::Exclamation, CaptionVentana());
    return;
  }
  // The factor was not given: back to the local view.
  cmbMostrar_->setFocus(Qt::OtherFocusReason);
  cmbMostrar_->setCurrentIndex(0);
  cmbMostrar_Click();
}

void frmVenta::bVistaMoneda_Click() {
  if (!MostrarDivisa || !VentaActual) return;
  const qint32 modo = ModoDivisaVenta::Siguiente(VentaActual->Encabezado().ModoMostrarDivisa);
  if (!VentaActual->CargadoDB()) {
    CambiarModoDivisa(modo);
    return;
  }
  // A stored sale keeps its view: the window follows once it is written.
  clsDB* db = BaseDatos();
  if (!db) return;
  qint64 selloNuevo = 0;
  QString error;
  const EncabezadoVenta& e = VentaActual->Encabezado();
  // The sale's stamp and current mode go with the new one. On a conflict or failure the window
  // keeps its present view.
  const auto r = ModoDivisaVenta::Guardar(*db, e.idVenta, VentaActual->Sello().Sello().toLongLong(),
                                          e.ModoMostrarDivisa, modo, selloNuevo, &error);
  if (r == ModoDivisaVenta::Resultado::Conflicto) {
    VentaActual->Sello().MensajeNoSeGuardaranCambios();
    return;
  }
  if (r != ModoDivisaVenta::Resultado::Guardado) {
    ServicioMensajes::MsgBox(error, vb::Exclamation, CaptionVentana());
    return;
  }
  // The sale is reopened first, so the mode is set and the rows are painted on what is now stored.
  VentaActual->ReAbrirOK();
  CambiarModoDivisa(modo);
}
