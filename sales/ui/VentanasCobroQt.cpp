/*
 * Runs the payment window in two steps: Preparar builds and fills it over a set of payment lines,
 * and Mostrar executes it and tells whether the payment was accepted. PrepararFormaDePago and
 * MostrarFormaDePago wrap these steps for callers that hold a PagosVenta, converting it to lines_
 * before and back after. The other questions go to the service in anterior_. ventana_ becomes null
 * if its owner destroys the window, so it is tested again after the modal run.
 */
#include "ui/VentanasCobroQt.h"

#include <QApplication>
#include <QWidget>

#include "diseno/ZelC_ConfiguracionesVentana_Touch.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "ui/frmFormaDePago.h"
#include "ui/frmFormaDePagoTouch.h"

namespace {

// The simplified payments of the posting and the payment lines, both ways.
void aLineas(const PagosVenta& pagos, clsRenglonFormaDePago& lineas) {
  lineas.LimpiarRenglones();
  for (const PagoVenta& p : pagos.Pagos) {
    ValoresLineaFormaDePago v;
    v.idFormaDePago = p.idFormaPago;
    v.Numero = p.Referencia;
    v.idBanco = p.Banco;
    if (!p.Moneda.isEmpty()) {
      v.MonedaExtranjera = p.Moneda;
      v.MonedaExtranjeraTasaDeCambio = p.FactorCambio;
    }
    // The line's amount is in local currency: 10 at a rate of 36.5 becomes 365. The product is
    // also taken without a currency, where only a factor of 1 keeps the amount.
    v.Monto = p.MontoPago * p.FactorCambio;
    lineas.Agregar(v);
  }
}

void aPagos(const clsRenglonFormaDePago& lineas, PagosVenta& pagos) {
  pagos.Pagos.clear();
  for (const LineaFormaDePago& l : lineas.Lineas()) {
    PagoVenta p;
    p.idFormaPago = l.idFormaDePago;
    p.Referencia = l.Numero;
    p.Banco = l.RequiereBanco ? l.idCBDestino : l.idBanco;
    // Foreign only with both a currency and a positive rate: 10 at 36.5 goes back as MontoPago 10
    // and FactorCambio 36.5, which aLineas turns into 365 again. Other lines hand over their local
    // amount.
    if (!l.MonedaExtranjera.isEmpty() && l.MonedaExtranjeraTasaDeCambio > Monto()) {
      p.Moneda = l.MonedaExtranjera;
      p.FactorCambio = l.MonedaExtranjeraTasaDeCambio;
      p.MontoPago = l.MontoMonedaExtranjera;
    } else {
      p.MontoPago = l.Monto;
    }
    pagos.Pagos.push_back(p);
  }
}

}  // namespace

VentanasCobroQt::VentanasCobroQt(std::shared_ptr<IVentanasCobro> anterior, clsDB* db, std::optional<SesionCaja> sesion)
    : anterior_(anterior ? std::move(anterior) : std::make_shared<IVentanasCobro>()),
      db_(db),
      sesion_(std::move(sesion)) {}

VentanasCobroQt::~VentanasCobroQt() { cerrarVentana(); }

frmFormaDePago* VentanasCobroQt::Ventana() const { return ventana_.data(); }

void VentanasCobroQt::cerrarVentana() {
  if (ventana_) {
    // The lines are not the window's own, so it is detached from them before it is deleted.
    ventana_->RenglonesF(nullptr);
    delete ventana_.data();
  }
  ventana_ = nullptr;
}

bool VentanasCobroQt::SoportaTouch() const { return ZelC_ConfiguracionesVentana_Touch::SoportaTouch(); }

bool VentanasCobroQt::Preparar(const AperturaFormaDePago& a, clsRenglonFormaDePago& lineas) {
  cerrarVentana();
  QWidget* dueno = QApplication::activeWindow();
  // Without a session given at construction, the application's is fetched at each opening rather
  // than once.
  SesionCaja sesion = sesion_ ? *sesion_ : SesionCaja::DeLaAplicacion();
  if (a.touch)
    ventana_ = new frmFormaDePagoTouch(dueno, db_, std::move(sesion));
  else
    ventana_ = new frmFormaDePago(dueno, db_, std::move(sesion));
  frmFormaDePago& f = *ventana_;
  if (a.soloLectura) f.SoloLectura(true);
  // The lines get the amount due and the bank mode before the window receives them, so it does not
  // meet them half set.
  lineas.SetAPagar(a.aPagar);
  lineas.SetModoBanco(a.modoBanco);
  f.ModoBanco(a.modoBanco);
  f.Origen(a.origen);
  f.RenglonesF(&lineas);
  f.APagar(a.aPagar);
  // A failed fill closes the window, so a later Mostrar returns false instead of showing it
  // incomplete.
  if (!f.LlenarCodigo() || !f.Local_LlenarForm(QString(), true)) {
    cerrarVentana();
    return false;
  }
  if (!a.titulo.isEmpty()) f.setWindowTitle(a.titulo);
  return true;
}

bool VentanasCobroQt::Mostrar(clsRenglonFormaDePago& lineas) {
  if (!ventana_) return false;
  ventana_->local_FocoPrimerCampo();
  ventana_->exec();
  // Gone with its owner: nothing was confirmed.
  if (!ventana_) return false;
  // Read before cerrarVentana deletes the window. Not cancelling is not enough: the lines must
  // also report themselves ready.
  const bool aceptado = !ventana_->SeCancelo() && lineas.Listo();
  cerrarVentana();
  return aceptado;
}

bool VentanasCobroQt::PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta& pagos) {
  // Held in a member because the window refers to these lines until MostrarFormaDePago has run.
  lineas_ = std::make_unique<clsRenglonFormaDePago>();
  aLineas(pagos, *lineas_);
  return Preparar(a, *lineas_);
}

bool VentanasCobroQt::MostrarFormaDePago(const AperturaFormaDePago&, PagosVenta& pagos) {
  if (!lineas_) return false;
  const bool aceptado = Mostrar(*lineas_);
  // On a cancel pagos keeps what the caller passed in.
  if (aceptado) aPagos(*lineas_, pagos);
  lineas_.reset();
  return aceptado;
}

bool VentanasCobroQt::PosteoCredito(const PreguntaPosteoCredito& p, RespuestaPosteoCredito& r) {
  return anterior_->PosteoCredito(p, r);
}
bool VentanasCobroQt::Efectivo(const Monto& monto, Monto& recibido, bool& coma) {
  return anterior_->Efectivo(monto, recibido, coma);
}
bool VentanasCobroQt::CargarPagosVenta(qint32 idVenta, PagosVenta& pagos) {
  return anterior_->CargarPagosVenta(idVenta, pagos);
}
bool VentanasCobroQt::DatosTransferencia(QString& cuenta, QString& referencia, QString& beneficiario) {
  return anterior_->DatosTransferencia(cuenta, referencia, beneficiario);
}
bool VentanasCobroQt::AccionDespuesDeGuardar(qint32 inicial, bool abandonar, bool espera, qint32& opcion,
                                             bool& predeterminar) {
  return anterior_->AccionDespuesDeGuardar(inicial, abandonar, espera, opcion, predeterminar);
}
