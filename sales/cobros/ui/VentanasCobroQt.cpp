/*
 * Runs payment entry in steps: PrepararFormaDePago builds a window on the caller's lines,
 * MostrarFormaDePago runs it modally, and cerrarVentana detaches and deletes it. The steps share
 * one QPointer, which turns null by itself when the owner deletes the window. Questions with no
 * window here go on to anterior_.
 */
#include "cobros/ui/VentanasCobroQt.h"

#include <QApplication>
#include <QWidget>

#include "diseno/ZelC_ConfiguracionesVentana_Touch.h"
#include "nucleo/Core.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "cobros/ui/frmFormaDePago.h"
#include "cobros/ui/frmAccionDespuesDeGuardar.h"
#include "cobros/ui/frmFormaDePagoTouch.h"

// anterior_ is never null: a missing one is replaced by a plain IVentanasCobro, so the forwarding
// methods need no check.
VentanasCobroQt::VentanasCobroQt(std::shared_ptr<IVentanasCobro> anterior, clsDB* db, std::optional<SesionCaja> sesion)
    : anterior_(anterior ? std::move(anterior) : std::make_shared<IVentanasCobro>()),
      db_(db),
      sesion_(std::move(sesion)) {}

VentanasCobroQt::~VentanasCobroQt() { cerrarVentana(); }

frmFormaDePago* VentanasCobroQt::Ventana() const { return ventana_.data(); }

void VentanasCobroQt::cerrarVentana() {
  if (ventana_) {
    ventana_->RenglonesF(nullptr);
    delete ventana_.data();
  }
  ventana_ = nullptr;
}

bool VentanasCobroQt::SoportaTouch() const { return ZelC_ConfiguracionesVentana_Touch::SoportaTouch(); }

bool VentanasCobroQt::PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta& lineas) {
  cerrarVentana();
  QWidget* dueno = QApplication::activeWindow();
  SesionCaja sesion = sesion_ ? *sesion_ : SesionCaja::DeLaAplicacion();
  if (a.touch)
    ventana_ = new frmFormaDePagoTouch(dueno, db_, std::move(sesion));
  else
    ventana_ = new frmFormaDePago(dueno, db_, std::move(sesion));
  frmFormaDePago& f = *ventana_;
  if (a.soloLectura) f.SoloLectura(true);
  lineas.SetAPagar(a.aPagar);
  lineas.SetModoBanco(a.modoBanco);
  f.ModoBanco(a.modoBanco);
  f.SinEfectivo(a.sinEfectivo);
  f.Origen(a.origen);
  f.RenglonesF(&lineas);
  f.APagar(a.aPagar);
  // LlenarCodigo filters by bank mode, cash exclusion, amount and origin, and Local_LlenarForm
  // paints the lines, so the setters above must run first.
  if (!f.LlenarCodigo() || !f.Local_LlenarForm(QString(), true)) {
    cerrarVentana();
    return false;
  }
  if (!a.titulo.isEmpty()) f.setWindowTitle(a.titulo);
  return true;
}

bool VentanasCobroQt::MostrarFormaDePago(const AperturaFormaDePago&, PagosVenta& lineas) {
  if (!ventana_) return false;
  // The window lays itself out and takes the focus as it is shown.
  ventana_->exec();
  // Gone with its owner: nothing was confirmed.
  if (!ventana_) return false;
  // Read before cerrarVentana deletes the window. Both tests are needed: an accepted window whose
  // lines are not complete does not count as paid.
  const bool aceptado = !ventana_->SeCancelo() && lineas.Listo();
  cerrarVentana();
  return aceptado;
}

bool VentanasCobroQt::PosteoCredito(const PreguntaPosteoCredito& p, RespuestaPosteoCredito& r) {
  return anterior_->PosteoCredito(p, r);
}
bool VentanasCobroQt::CargarPagosVenta(qint32 idVenta, PagosVenta& pagos) {
  // A stored sale's recorded payments, for its read-only view or to pay
  // what is still owed.
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  // An id of 0 or less, or no database at all, falls through to anterior_.
  if (idVenta > 0 && db) return pagos.CargarRenglonesVenta(*db, idVenta);
  return anterior_->CargarPagosVenta(idVenta, pagos);
}
bool VentanasCobroQt::DatosTransferencia(QString& cuenta, QString& referencia, QString& beneficiario) {
  return anterior_->DatosTransferencia(cuenta, referencia, beneficiario);
}
bool VentanasCobroQt::AccionDespuesDeGuardar(qint32 inicial, bool abandonar, bool espera, qint32& opcion,
                                             bool& predeterminar) {
  const ProcedimientosCobro::Accion a =
      frmAccionDespuesDeGuardar::Preguntar(inicial, QApplication::activeWindow(), abandonar, espera);
  // On a cancel `opcion` and `predeterminar` keep the caller's values.
  if (a.Cancelado) return false;
  opcion = a.Opcion;
  predeterminar = a.Predeterminar;
  return true;
}
