// What the window offers on a loaded order through its menus and
// double clicks: delete, marks, servers, price, instalments, clone and the
// budget's conditions.
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include "RegistroServicios.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/AccionesOrdenServicio.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/basServicios.h"
#include "ordenes/ui/frmServicio.h"
#include "renglones/clsRenglonServicio.h"

// Passes the commands on a loaded order to basServicios or AccionesOrdenServicio and keeps here
// the selection checks and the repainting. Line commands start from the row chosen in the services
// list, an instalment from the double key of the financing list. Cloning turns the loaded order
// into a new one inside the same window, without reading anything again.
void frmServicio::mnuEliminarServicio_Click() { operaciones().EliminarServicio(*this); }

void frmServicio::MarcarServicio(qint32 Marca, bool Valor) { operaciones().MarcarServicio(Marca, Valor, *this); }

void frmServicio::CambiarServidores() {
  const qint32 r = RenglonServicioSeleccionado();
  // The user has already been told to select a row when the index is 0.
  if (r <= 0) return;
  if (!operaciones().PuedeModificarServicio(*this, false)) return;
  if (Agregar() || !permisoCambiarServidores_) return;
  AccionesOrdenServicio acciones(db_, entorno_);
  if (acciones.CambiarServidoresRenglon(*this, *renglones_, r)) RepintarLV(kInsumos, false);
  // Runs even when no server changed, to rebuild the details text of the selected line.
  lvServicio_ItemClick();
}

void frmServicio::AjustarPrecioRenglon() {
  const qint32 r = RenglonServicioSeleccionado();
  if (r <= 0 || Agregar()) return;
  AccionesOrdenServicio acciones(db_, entorno_);
  acciones.AjustarPrecioRenglon(*this, *renglones_, r);
}

void frmServicio::AccionCuotaSeleccionada() {
  if (TipoRenglonActual() != kFinanciamiento) return;
  qint32 renglon = -1, cuota = -1;
  if (!DobleClaveLV(renglon, cuota) || renglon <= 0) return;
  const typeLineaServicio* l = renglones_->Linea(renglon);
  if (!l || cuota < 0 || cuota >= static_cast<qint32>(l->Financiamiento.Cuotas.size())) return;
  const typeCuotaServicio c = l->Financiamiento.Cuotas[static_cast<size_t>(cuota)];
  // With neither a sale nor an account movement the instalment can be paid, provided the payment
  // panel is showing and editing is allowed. One with a movement but no sale does nothing.
  if (c.idVenta == 0 && c.idMovimientoCuenta == 0) {
    if (pBotoneraRenglon(1)->isVisible() && numeroCC_ > 0 && CampoMostrar() && PermitirEdicion()) bPagarCuota_Click();
    return;
  }
  if (c.idVenta != 0) operaciones().MostrarVentaCuota(*this, c.idVenta, basServicios::MotivoVentaCuota::Consulta);
}

void frmServicio::ClonarServicio() {
  if (Agregar()) return;
  AccionesOrdenServicio acciones(db_, entorno_);
  if (!acciones.ConfirmarClonServicio(*this)) return;
  // Number, header and registry link are all detached before the repaint. With the number at 0
  // PintarLVEventos leaves the list empty, so the clone does not show the events of the order it
  // came from.
  numeroCC_ = 0;
  AccionesOrdenServicio::PrepararClonServicio(datos_);
  renglones_->QuitarVinculoRegistro();
  servicioFacturado_ = false;
  // An item still pending from the availability window belongs to the previous order and must not
  // enter the clone's first added line.
  itemPendiente_.clear();
  itemPendienteEsElemento_ = false;
  Agregar(true);
  RepintarLV(0, true);
  local_MostrarCampos(true);
  MostrarPestanasRenglones();
  ponerPestanaVisible(kEventos, false);
  tab_->setCurrentIndex(kServicio);
  ServicioMensajes::MsgBox(QStringLiteral("Nueva Orden de Servicios creada con éxito a partir de la anterior"),
                           vb::Question | vb::OKOnly, QStringLiteral("Orden de Servicios Clonada"));
}

bool frmServicio::PedirCondicionesServicio() {
  AccionesOrdenServicio acciones(db_, entorno_);
  return acciones.PedirCondicionesServicio(*this, datos_);
}
