// Saving a new order, the one-field saves of a stored one, closing,
// invoicing and the printed sheets.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "cobros/CuentaConsumidorFinal.h"
#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "ServiciosCuentas.h"
#include "ServiciosFichas.h"
#include "ui/AltaClienteTecleado.h"
#include "clsDB.h"
#include "fichas/ui/AperturaFichas.h"
#include "fichas/ui/CambiosFicha.h"
#include "fichas/ui/CajaCodigo.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/EtiquetaServicio.h"
#include "ordenes/FacturacionServicio.h"
#include "ordenes/VentanaFacturacionServicio.h"
#include "ordenes/basServicios.h"
#include "ordenes/ui/frmServicio.h"
#include "renglones/clsRenglonServicio.h"
#include "ui/CamposFormulario.h"

namespace {
constexpr qint32 kPermisoAbonar = 547;
constexpr qint32 kFichaCliente = 0;
constexpr qint32 kFichaClienteCorta = 2;
}  // namespace

typeDatosServicio frmServicio::LlenarEncabezado() {
  // What the window does not show of the header it keeps: a clone's down
  // payment, delivery time and notes, and those asked for the budget of a
  // new order, are stored with it.
  const typeDatosServicio antes = datos_;
  typeDatosServicio h;
  h.idCliente = CodigoCliente();
  h.idPersonal = cmbVendedor_->currentText();
  h.FechaCreacion = entorno_->FechaHoraServidor();
  h.Abierto = false;
  QString actor = entorno_->ActorServicioSinDosPuntos();
  actor.remove(u':');
  h.Referencia = QStringLiteral("(") + actor.toUpper().left(25) + QStringLiteral(")");
  if (chkPaciente_->isChecked() && cmbPaciente_->currentIndex() >= 0) {
    h.Referencia = cmbPaciente_->currentText().left(25);
    h.idPaciente = cmbPaciente_->currentText();
  }
  h.FacturarSimple = false;
  h.Agenda = chkAgenda_[0]->isChecked();
  if (h.Agenda) h.AgendaFecha = QDateTime(dtAgenda_[0]->date(), QTime(0, 0));
  h.AgendaFin = chkAgenda_[1]->isChecked();
  if (h.AgendaFin) h.AgendaFinFecha = QDateTime(dtAgenda_[1]->date(), QTime(0, 0));
  h.Descripcion = txtDescripcion_->text().trimmed().toUpper();
  h.Observaciones = txtObservaciones_->toPlainText().trimmed().toUpper();
  h.EsGarantia = chkGarantia_->isChecked();
  if (h.EsGarantia) h.NumeroGarantia = txtPorGarantia_->text().trimmed().toUpper();
  h.CodigoDia = operaciones().SiguienteCodigoDia().toInt();
  h.ADomicilio = cmbDomicilio_->currentIndex();
  if (h.ADomicilio != 0) {
    h.FechaVisitaADomicilio = QDateTime(dtFechaVisita_->date(), dtHoraVisita_->time());
    h.ServidorAsignadoVisitaDomicilio = cmbVendedor_->currentText();
  }
  if (antes.PctAbono > Monto() && antes.PctAbono <= Monto(1)) h.PctAbono = antes.PctAbono;
  h.TiempoDeEntrega = antes.TiempoDeEntrega;
  h.PieDocumento = antes.PieDocumento;
  return h;
}

void frmServicio::bValidar_Click() {
  if (!Agregar()) {
    CamposFormulario::PopupMenuBoton_STD(bValidar_, mnuAcciones_, this);
    return;
  }
  guardarNuevo();
}

bool frmServicio::guardarNuevo() {
  basServicios ops = operaciones();
  if (!ops.ValidarClienteDEFServicio(false, *this)) return false;
  // An order that may not be stored says why.
  if (!renglones_->TieneRenglonesParaValidarOK(true)) return false;
  const typeDatosServicio h = LlenarEncabezado();
  auto decir = [this] {
    if (!renglones_->Motivo().isEmpty()) avisar(renglones_->Motivo(), vb::Exclamation);
  };
  if (!renglones_->PrepararValidacionServicioFichaServicios(h)) {
    decir();
    return false;
  }
  if (!renglones_->ValidarServicios(true, false)) {
    decir();
    return false;
  }
  const DatosOrdenServicio guardado = renglones_->PrimerEncabezadoServicio();
  static_cast<DatosOrdenServicio&>(datos_) = guardado;
  numeroCC_ = guardado.idOrden;
  ReAbrir(false);

  if (FichaRegistro::CerrarAlGuardar()) {
    terminarDespuesDeGuardar();
    return true;
  }
  bool hecho = false;
  if (ajustes_.EmitirReciboDespuesDeValidar) {
    mnuAccionesEmitirM_Click(5);
    hecho = true;
  }
  // The final consumer's account takes no advance: nothing is offered.
  if (ajustes_.AbonarDespuesDeValidar && !CuentaConsumidorFinal::Es(datos_.idCliente) &&
      entorno_->Permiso(kPermisoAbonar, false)) {
    Servicio<ServiciosCuentas>()->AdelantoCliente(datos_.idCliente, Monto(),
                                                  QStringLiteral("ABONO A SERVICIO #") +
                                                      QString::number(datos_.idServicio()),
                                                  this);
    hecho = true;
  }
  if (!hecho) avisar(QStringLiteral("Servicio guardado con éxito"), vb::Information);
  return true;
}

void frmServicio::terminarDespuesDeGuardar() {
  if (renglones_->HayFinanciamiento() &&
      ServicioMensajes::MsgBox(QStringLiteral("¿El cliente va a realizar algún abono en este momento?"),
                               vb::YesNo | vb::Question, QStringLiteral("Nuevo servicio con financiamiento")) ==
          vb::Yes) {
    ponerPestanaVisible(kFinanciamiento, true);
    tab_->setCurrentIndex(kFinanciamiento);
    return;
  }
  hide();
}

bool frmServicio::HayOrdenSinGuardar() const {
  return Agregar() && CampoMostrar() && (renglones_->Renglones() > 0 || (cambios_ && cambios_->HayCambios()));
}

void frmServicio::bCerrar_Click() {
  const bool ocultar = RegistroUnico() || focusWidget() == bCerrar_ || !CampoMostrar();
  // A new order lives only in this window: however it is left, the user
  // says first whether it is stored, dropped or kept on screen.
  if (HayOrdenSinGuardar()) {
    // Nothing is asked while the connection is inside a transaction.
    if (db_.NivelTransaccion() > 0) return;
    switch (CambiosFicha::Preguntar(this)) {
      case CambiosFicha::Respuesta::Quedarse:
        return;
      case CambiosFicha::Respuesta::Guardar:
        if (!guardarNuevo()) return;
        // Stored with close-after-save: the save hid the window or kept it
        // for the payment it offered.
        if (FichaRegistro::CerrarAlGuardar()) return;
        break;
      case CambiosFicha::Respuesta::Descartar:
        break;
    }
    if (ocultar) {
      LimpiarVentana();
      hide();
      return;
    }
    LimpiarVentana();
    return;
  }
  // A new order started but left untouched goes as the close was asked;
  // reached from another control its clearing is confirmed.
  if (!ocultar && Agregar() &&
      ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea abandonar esta operación?"),
                               vb::OKCancel | vb::Question | vb::DefaultButton2, windowTitle()) != vb::OK)
    return;
  if (ocultar) {
    hide();
    return;
  }
  LimpiarVentana();
}

void frmServicio::bRevisar_Click() {
  if (!p_.Revisar) {
    avisar(QStringLiteral("No tiene permiso para revisar servicios guardados"), vb::Exclamation);
    return;
  }
  CamposFormulario::PopupMenuBoton_STD(bRevisar_, mnuRevisar_, this);
}

void frmServicio::bGuardarDescripcion_Click() {
  txtDescripcion_->setText(txtDescripcion_->text().trimmed().toUpper());
  if (!operaciones().ActualizarDescripcionServicio(*this, txtDescripcion_->text())) ReAbrir(false);
}

void frmServicio::bGuardarObservaciones_Click() {
  const QString t = txtObservaciones_->toPlainText().trimmed().toUpper();
  if (!operaciones().ActualizarObservacionesServicio(*this, t)) ReAbrir(false);
}

void frmServicio::bGuardarDomicilio_Click() {
  const QDateTime visita(dtFechaVisita_->date(), dtHoraVisita_->time());
  if (!operaciones().ActualizarVisitaDomicilio(*this, cmbDomicilio_->currentIndex(), visita,
                                               cmbVendedor_->currentText()))
    ReAbrir(false);
}

void frmServicio::bGuardarGarantia_Click() {
  txtPorGarantia_->setText(txtPorGarantia_->text().trimmed().toUpper());
  if (!operaciones().ActualizarGarantiaServicio(*this, chkGarantia_->isChecked(), txtPorGarantia_->text()))
    ReAbrir(false);
}

void frmServicio::bFacturar_Click() {
  FacturacionServicio f(db_, entorno_);
  f.abrirFicha = [this](const ArgumentosAbrirFicha& a) { AbrirFicha(a); };
  f.FacturarServicio(*this, *renglones_);
}

qint32 frmServicio::FichaFacturacionDestino() const {
  return VentanaFacturacionServicio::Elegir(ajustes_.FacturarEnTouch,
                                            [this](qint32 permiso) { return entorno_->Permiso(permiso, false); });
}

void frmServicio::AbrirFicha(const ArgumentosAbrirFicha& a) {
  ArgumentosAbrirFicha b = a;
  if (!b.FPadre) b.FPadre = this;
  AperturaFichas::AbrirFichaPorNumero(b);
}

void frmServicio::bAbrirCliente_Click() {
  if (Agregar()) {
    PeticionFicha p;
    p.numero = kFichaCliente;
    // The counter customer is not edited from here: the card opens blank
    // for a new customer.
    p.clave = CodigoCliente();
    if (p.clave.compare(CajaCodigo::ElementoPrincipal(), Qt::CaseInsensitive) == 0) p.clave.clear();
    // A code typed that no customer has yet: the card opens on it as a new
    // customer.
    if (!p.clave.isEmpty() && !CampoMostrar() && !AltaClienteTecleado::Existe(db_, p.clave)) {
      p.claveAgregar = p.clave;
      p.agregarClave = true;
      p.clave.clear();
    }
    p.padre = this;
    p.modoLigero = ajustes_.FichaClienteCorta;
    // A customer saved in the card is the new order's.
    p.cerrarAlGuardar = true;
    QString clave;
    if (Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &clave) && !clave.isEmpty()) {
      CodigoCliente(clave);
      // On the empty window the customer starts the order.
      if (!CampoMostrar()) validarCodigoEnter();
    }
    if (CampoMostrar()) mostrarContacto();
    return;
  }
  FocoCerrar();
  if (!operaciones().PuedeModificarServicio(*this, false)) return;
  PeticionFicha p;
  p.numero = kFichaCliente;
  p.clave = CodigoCliente();
  p.registroUnico = true;
  p.permitirEliminar = false;
  p.permitirAgregar = false;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  mostrarContacto();
}

void frmServicio::imprimir(qint16 reporte, const QString& titulo) {
  IServicioReportes::Solicitud s;
  s.Numero = reporte;
  s.Titulo = titulo;
  s.VistaPrevia = true;
  s.Parametros.Entero(QStringLiteral("idServicio"), numeroCC_);
  RegistroServicios::obtener<IServicioReportes>()->Reporte(s);
}

void frmServicio::mnuAccionesEmitirM_Click(qint32 Index) {
  if (Index == 8) {
    // One service label of the order, and nothing else.
    EtiquetaServicio::Imprimir(db_, numeroCC_, this);
    return;
  }
  qint16 reporte = 0;
  QString titulo;
  switch (Index) {
    case 0: reporte = 78, titulo = QStringLiteral("Hoja de Servicio"); break;
    case 1: reporte = 79, titulo = QStringLiteral("Cotización de Servicio"); break;
    case 3: reporte = 114, titulo = QStringLiteral("Presupuesto de Instalación"); break;
    case 5: reporte = 120, titulo = QStringLiteral("Ticket de Recepción"); break;
    case 6: reporte = 121, titulo = QStringLiteral("Hoja de Visita"); break;
    default: return;
  }
  if (Index == 5 && ajustes_.ObligarPacienteAlImprimirNota && datos_.idPaciente.isEmpty()) {
    if (chkPaciente_->isVisible() && chkPaciente_->isEnabled()) chkPaciente_->setFocus();
    avisar(QStringLiteral("Para emitir esta nota debe introducir primero los datos de ") +
               entorno_->ActorServicioSinDosPuntos() + QStringLiteral("\r\n\r\n") +
               QStringLiteral("Favor complete esta orden con los datos que faltan e intente nuevamente"),
           vb::Exclamation);
    return;
  }
  // Nothing is asked nor stored for a sheet that cannot be printed.
  auto reportes = RegistroServicios::obtener<IServicioReportes>();
  if (!reportes || !reportes->Disponible()) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de \"") + titulo + QStringLiteral("\""));
    return;
  }
  if (Index == 3 && !PedirCondicionesServicio()) return;
  if (Index == 5 && operaciones().EstablecerMontoEstimado(*this, renglones_->NumeroRenglonesFacturables()))
    ReAbrir(false);
  imprimir(reporte, titulo);
}
