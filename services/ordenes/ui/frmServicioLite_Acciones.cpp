// The whole-order actions of the simplified order window: saving a new
// order, the actions menu, the instalment buttons and invoicing.
#include <QTreeView>
#include <iterator>

#include "ServicioVecino.h"
#include "IServicioReportes.h"
#include "fichas/ui/AperturaFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/FacturacionServicio.h"
#include "ordenes/PresentacionServicioLite.h"
#include "ordenes/ui/frmServicioLite.h"
#include "ordenes/VentanaFacturacionServicio.h"
#include "renglones/clsRenglonServicio.h"
#include "ui/CamposFormulario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Same value as kListaFinanciamiento; paying, covering and undoing an instalment pass it to ops_,
// while DobleClaveLV takes the header's constant. Keep the two equal.
constexpr qint32 kPestanaFinanciamiento = 4;
constexpr qint32 kFichaEstadoCuenta = 34;

// A null titulo marks an entry that prints nothing. Titles are stored as UTF-8 and must be decoded
// with fromUtf8 because of their accents.
struct Hoja {
  qint32 reporte;
  const char* titulo;
};
// The entries of the "Emitir" submenu; entry 2 is a separator.
constexpr Hoja kHojas[] = {{78, "Hoja de Servicio"}, {79, "Cotización de Servicio"}, {0, nullptr},
                           {120, "Recepción de Servicio"}};

}  // namespace

// Overwrites datos_ in place, so a caller that may still fail has to keep its own copy first. The
// patient goes in only when the box is ticked and a list entry is selected; otherwise it is passed
// empty.
void frmServicioLite::llenarDatosServicio() {
  const QString paciente =
      chkPaciente_->isChecked() && cmbPaciente_->currentIndex() >= 0 ? cmbPaciente_->currentText().trimmed() : QString();
  PresentacionServicioLite::EncabezadoNuevo(datos_, CodigoCliente(), paciente, txtDescripcion_->text().trimmed(),
                                            actor_, entorno_->FechaHoraServidor(),
                                            ops_->SiguienteCodigoDia().toInt());
}

// The button has two roles: on a stored order it only drops down the actions menu, and on a new
// one it checks, saves and reloads the order.
void frmServicioLite::bValidar_Click() {
  if (!Agregar()) {
    CamposFormulario::PopupMenuBoton_STD(bValidar_, mnuAcciones_, this);
    return;
  }
  if (!CampoMostrar()) return;
  if (!ops_->ValidarClienteDEFServicio(false, *this)) return;
  if (!renglones_->TieneRenglonesServicio()) {
    avisar(QStringLiteral("Debe agregar al menos un renglón de servicio"));
    return;
  }
  // A failed step leaves the new order on screen as it was.
  const typeDatosServicio antes = datos_;
  llenarDatosServicio();
  // The order matters: the lines are validated only after they were prepared with the new header,
  // since || stops at the first failure. Either failure puts the old header back, and a message
  // appears only when the lines give a reason.
  if (!renglones_->PrepararValidacionServicioFichaServicios(datos_) || !renglones_->ValidarServicios(true, false)) {
    datos_ = antes;
    if (!renglones_->Motivo().isEmpty()) avisar(renglones_->Motivo());
    return;
  }
  const DatosOrdenServicio guardado = renglones_->PrimerEncabezadoServicio();
  // Only the DatosOrdenServicio part is replaced; whatever typeDatosServicio adds to it keeps the
  // value set above.
  static_cast<DatosOrdenServicio&>(datos_) = guardado;
  // The number and the end of add mode are set before ReAbrir, so that it finds the window already
  // on a stored order.
  numero_ = guardado.idOrden;
  Agregar(false);
  ReAbrir(false);
  // A window that closes on saving is hidden without the success message.
  if (CerrarAlGuardar()) {
    Ocultar();
    return;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Servicio guardado con éxito"), vb::Information, producto());
}

void frmServicioLite::mnuAccionesEmitirM_Click(int Entrada) {
  // Entry 3 gives report 120, while entry 2 (no title), -1 and 4 all return here.
  if (Entrada < 0 || Entrada >= static_cast<int>(std::size(kHojas)) || !kHojas[Entrada].titulo) return;
  if (numero_ <= 0) return;
  const QString titulo = QString::fromUtf8(kHojas[Entrada].titulo);
  if (imprimir) {
    imprimir(kHojas[Entrada].reporte, titulo, QString::number(numero_));
    return;
  }
  const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
  if (!reportes->Disponible()) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("El reporte \"") + titulo + u'"');
    return;
  }
  IServicioReportes::Solicitud s;
  s.Numero = static_cast<qint16>(kHojas[Entrada].reporte);
  s.Titulo = titulo;
  s.VistaPrevia = true;
  s.Parametros.Entero(QStringLiteral("idServicio"), numero_);
  reportes->Reporte(s);
}

// Entry 0 passes true for the mark and any other index passes false; the closed mark below works
// the same way.
void frmServicioLite::mnuServicioAbiertoM_Click(int Entrada) {
  ops_->MarcarServicio(basServicios::kMarcaAbierto, Entrada == 0, *this);
}

void frmServicioLite::mnuServicioCerradoM_Click(int Entrada) {
  ops_->MarcarServicio(basServicios::kMarcaCerrado, Entrada == 0, *this);
}

void frmServicioLite::mnuEliminarServicio_Click() { ops_->EliminarServicio(*this); }

// Paying and covering share one operation; the last argument is false for a payment and true for
// the insurer's coverage.
void frmServicioLite::bPagarCuota_Click() {
  ops_->PagarCuotaServicio(*renglones_, kPestanaFinanciamiento, *this, false);
}

void frmServicioLite::bAplicarCoberturaCuota_Click() {
  ops_->PagarCuotaServicio(*renglones_, kPestanaFinanciamiento, *this, true);
}

void frmServicioLite::bDeshacerPago_Click() { ops_->RevertirPagoCuota(*renglones_, kPestanaFinanciamiento, *this); }

void frmServicioLite::bEstadoDeCuenta_Click() {
  if (!CampoMostrar()) return;
  PeticionFicha p;
  p.numero = kFichaEstadoCuenta;
  p.clave = CodigoCliente();
  p.extra1 = QStringLiteral("CXCOBRAR");
  p.padre = this;
  if (abrirFicha) abrirFicha(p, nullptr);
  else Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

// An instalment with neither sale nor account movement goes to payment, one with a sale shows that
// sale, and one with only an account movement does nothing.
void frmServicioLite::AccionCuotaSeleccionada() {
  qint32 renglon = -1, cuota = -1;
  if (!DobleClaveLV(renglon, cuota, kListaFinanciamiento) || renglon <= 0) return;
  const typeLineaServicio l = renglones_->DevolverLineaServicioT(renglon);
  // cuota is a zero-based index: with three instalments 0 to 2 pass and 3 returns.
  if (cuota < 0 || cuota >= static_cast<qint32>(l.Financiamiento.Cuotas.size())) return;
  const typeCuotaServicio c = l.Financiamiento.Cuotas[static_cast<size_t>(cuota)];
  if (c.idVenta == 0 && c.idMovimientoCuenta == 0) {
    // Repeats the conditions of the button row, so that this shortcut cannot pay while the row is
    // hidden or editing is not allowed.
    if (numero_ > 0 && CampoMostrar() && PermitirEdicion() && pBotonera_->isVisible()) bPagarCuota_Click();
    return;
  }
  if (c.idVenta != 0) {
    ops_->MostrarVentaCuota(*this, c.idVenta, basServicios::MotivoVentaCuota::Consulta);
    ReAbrir(true);
  }
}

void frmServicioLite::bFacturar_Click() {
  if (Agregar()) return;
  FacturacionServicio f(db_, entorno_);
  // Sends the cards that invoicing opens through this window's AbrirFicha, so the abrirFicha seam
  // applies to them too. The capture of this is held by f, which ends with this call.
  f.abrirFicha = [this](const ArgumentosAbrirFicha& a) { AbrirFicha(a); };
  f.FacturarServicio(*this, *renglones_);
}

void frmServicioLite::AbrirFicha(const ArgumentosAbrirFicha& a) {
  // The request is const, so a copy takes this window as parent when the caller named none.
  ArgumentosAbrirFicha b = a;
  if (!b.FPadre) b.FPadre = this;
  if (abrirFicha) {
    PeticionFicha p;
    p.numero = b.Ficha;
    p.clave = b.Clave;
    p.registroUnico = b.RegistroUnico;
    p.permitirEditar = b.PermitirEdicion;
    p.permitirEliminar = b.PermitirEliminar;
    p.permitirAgregar = b.PermitirAgregar;
    p.extra1 = b.InfoAdic01;
    p.extra2 = b.InfoAdic02;
    p.extra3 = b.InfoAdic03;
    p.padre = this;
    abrirFicha(p, nullptr);
    return;
  }
  AperturaFichas::AbrirFichaPorNumero(b);
}

// fichaFacturacion_ is not returned as it stands: Elegir learns only whether it is the touch card,
// and can ask for permissions through the callback.
qint32 frmServicioLite::FichaFacturacionDestino() const {
  return VentanaFacturacionServicio::Elegir(fichaFacturacion_ == VentanaFacturacionServicio::kFichaPuntoTouch,
                                            [this](qint32 permiso) { return entorno_->Permiso(permiso, false); });
}
