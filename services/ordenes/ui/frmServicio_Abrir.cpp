// Finding an order and loading it whole.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "aplicacion/AplicacionActual.h"
#include "formato/FormatoValores.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/CargarDatosServicio.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/ui/BuscadorServiciosQt.h"
#include "ordenes/ui/frmServicio.h"
#include "renglones/clsRenglonServicio.h"
#include "ui/CamposFormulario.h"

// Brings a stored order into the window, from a search or from a known number. buscar checks the
// review right, AbrirServicio turns the search type into an order number, and cargar reads that
// order and fills the controls. The collection, datos_ and numeroCC_ are replaced before the lines
// are painted, because RepintarLV and the events list read them. Tabs and button panels come last,
// since they depend on the lines loaded and on the tab selected.
bool frmServicio::buscar(qint32 TipoBusqueda) {
  // Every way to a saved order needs the right to review them.
  if (!p_.Revisar) {
    avisar(QStringLiteral("No tiene permiso para revisar servicios guardados"), vb::Exclamation);
    return false;
  }
  return AbrirServicio(TipoBusqueda, -1);
}

bool frmServicio::AbrirServicio(qint32 TipoBusqueda, qint32 NumeroServicio) {
  // A single-record window never moves to another order: the request closes it if it is visible
  // and reports failure.
  if (RegistroUnico()) {
    if (isVisible()) bCerrar_Click();
    return false;
  }
  // Only -1 asks for a search. Any other number goes to cargar, which refuses 0 and negatives, so
  // 0 does not open the finder.
  if (NumeroServicio != -1) return cargar(NumeroServicio, TipoBusqueda);

  const std::optional<BusquedaServicio> b = BuscadorServicios::TipoCompleta(TipoBusqueda);
  if (!b) return false;
  ContextoBusquedaServicio ctx;
  ctx.numeroActual = numeroCC_;
  ctx.conCorrelativo = ajustes_.ActivarCorrelativos;
  if (*b == BusquedaServicio::FinanciadosPreset) {
    ctx.idCliente = precargado_.idCliente;
    ctx.idPaciente = precargado_.idPaciente;
  }
  qint32 elegido = 0;
  // The buscador_ callback, when set, takes the place of the search dialog.
  if (buscador_) {
    elegido = buscador_(*b, ctx);
  } else {
    BuscadorServiciosQt finder(db_);
    elegido = finder.Elegir(this, *b, ctx, ajustes_.AplicaActor);
  }
  if (elegido <= 0) return false;
  return cargar(elegido, TipoBusqueda);
}

bool frmServicio::cargar(qint32 n, qint32 TipoBusqueda) {
  if (n <= 0) return false;
  // Header and lines are read into temporaries: the window takes the order
  // only once all of it was read, so a failure never mixes two orders.
  typeDatosServicio d;
  if (!CargarServicio(db_, n, d)) return false;
  auto lineas = std::make_unique<clsRenglonServicio>(db_, entorno_);
  lineas->SetFPadre(this);
  clsRenglonServicio::IndicadoresOrden ind;
  if (!lineas->CargarRenglones(d, &ind)) return false;
  // These marks come from the lines, not from the header read, so they must be copied into d
  // before datos_ takes it.
  d.TieneCuotasFacturadas = ind.TieneCuotasFacturadas;
  d.TieneCuotasAbonadas = ind.TieneCuotasAbonadas;
  d.TieneInsumosCostoPorDefinir = ind.TieneInsumosCostoCero;

  // The server's date, not the workstation's, fills the agenda dates the order leaves unset.
  const QDate hoy = entorno_->FechaHoraServidor().date();
  cmbCodigo_->setEnabled(false);
  // The shared operations hold on to the window's collection across the
  // reloads they ask for: it stays the same object and takes the lines read.
  renglones_->TomarRenglonesDe(*lineas);
  datos_ = d;
  numeroCC_ = n;

  SeleccionTextoCombo::Seleccionar(cmbVendedor_, d.idPersonal, true, true);
  CodigoCliente(d.idCliente);
  txtDescripcion_->setText(d.Descripcion);
  chkGarantia_->setChecked(d.EsGarantia);
  txtPorGarantia_->setText(d.NumeroGarantia);
  chkGarantia_Click();
  lblFechaRecepcion_->setText(FormatoValores::formatear(d.FechaCreacion, AplicacionActual::mascaraFechaCorta()));
  txtObservaciones_->setPlainText(d.Observaciones);
  lblCorrelativoServicio_->setText(d.Correlativo);
  txtEstadoServicio_->setText(d.TituloEstadoActual);
  // The list is read for the customer set above and must be filled before the order's patient can
  // be selected in it.
  LlenarPacientesCliente();
  chkPaciente_->setChecked(!d.idPaciente.isEmpty());
  if (!d.idPaciente.isEmpty()) SeleccionTextoCombo::Seleccionar(cmbPaciente_, d.idPaciente, true, true);
  // The patient stays editable only while the order has no history linked and is not closed.
  HabilitarPaciente(d.idHistoria().isEmpty() && !d.Cerrado);
  {
    // Loading is not the user's click: no patient window opens from here.
    const bool campo = CampoMostrar();
    // The flag is put back to the value it had, which may already have been false.
    CampoMostrar(false);
    chkPaciente_Click();
    CampoMostrar(campo);
  }
  // A stored value outside the list falls back to entry 0: with three entries, a 5 selects 0, and
  // the visit fields are then hidden.
  cmbDomicilio_->setCurrentIndex(d.ADomicilio >= 0 && d.ADomicilio < cmbDomicilio_->count() ? d.ADomicilio : 0);
  if (d.ADomicilio != 0) {
    dtFechaVisita_->setDate(d.FechaVisitaADomicilio.date());
    dtHoraVisita_->setTime(d.FechaVisitaADomicilio.time());
  }
  MostrarCamposVisita(cmbDomicilio_->currentIndex());
  servicioFacturado_ = d.EstaFacturado;
  dtAgenda_[0]->setDate(d.Agenda ? d.AgendaFecha.date() : hoy);
  chkAgenda_[0]->setChecked(d.Agenda);
  chkAgenda_Click(0);
  dtAgenda_[1]->setDate(d.AgendaFin ? d.AgendaFinFecha.date() : hoy);
  chkAgenda_[1]->setChecked(d.AgendaFin);
  chkAgenda_Click(1);
  chkAbierto_->setChecked(d.Abierto);
  chkCerrado_->setChecked(d.Cerrado);
  for (QCheckBox* c : {chkAbierto_, chkCerrado_}) c->setEnabled(true);

  // The window must leave new-order mode before the repaint, because lvServicio_ItemClick loads a
  // line's notes only for a stored order.
  Agregar(false);
  lblNumeroServicio_->setText(QString::number(n));
  RepintarLV(0, true);
  local_MostrarCampos(true);
  mostrarContacto();

  // A section switched off in the settings still appears when the order has lines of that kind, so
  // existing lines stay reachable.
  ponerPestanaVisible(kElementos, ajustes_.SeccionElementosOcupar || renglones_->HayElementoOcupar());
  ponerPestanaVisible(kVenta, ajustes_.SeccionElementosVenta || renglones_->HayVenta());
  MostrarPestanasRenglones();
  ponerPestanaVisible(kEventos, true);
  // Tested after MostrarPestanasRenglones, which decides whether the instalments tab is visible;
  // without that tab these searches open on the services.
  if ((TipoBusqueda == 24 || TipoBusqueda == 25) && PestanaVisible(kFinanciamiento))
    tab_->setCurrentIndex(kFinanciamiento);
  else
    tab_->setCurrentIndex(kServicio);
  MostrarBotoneraRenglon();
  return true;
}
