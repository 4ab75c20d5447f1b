/*
 * Lets a sale pick a service instalment to charge, and passes the other order operations on to the
 * service that was installed before it. Picking goes from customer to patient to the selection
 * window, and the accepted answer is turned into an InfoCuotaServicio. Instalar wraps the current
 * service and Retirar puts it back.
 */
#include "ordenes/ui/CuotasServicioVentaQt.h"

#include <QApplication>

#include "RegistroServicios.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ordenes/IHistoriaPaciente.h"
#include "ordenes/SelectorCuotasServicio.h"
#include "ordenes/ui/frmSeleccionarCuota.h"
#include "renglones/EntornoRenglonServicio.h"

namespace {

// The customers the sale may take the instalment for.
bool buscarCliente(clsDB& db, QString& idCliente) {
  PeticionVentanaBusqueda p;
  p.vSQL = QStringLiteral("SELECT idCliente, Descripcion FROM Clientes WHERE Activo = 1 ORDER BY Descripcion");
  p.db = &db;
  QString elegido;
  qint32 total = 0;
  // The key of the chosen row is the customer code; a blank one counts as no choice.
  if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, elegido, total)) return false;
  idCliente = elegido.trimmed();
  return !idCliente.isEmpty();
}

// The patient: the one the clinic's history window gives, else the first
// of the customer's patients with financed lines, else the first one.
QString elegirPaciente(const QString& idCliente, SelectorCuotasServicio& s) {
  const QStringList pacientes = s.Pacientes(idCliente);
  if (pacientes.isEmpty()) {
    IHistoriaPaciente::Historia h;
    h.idCliente = idCliente;
    // The answer is taken only if it is still for the same customer, since the patient would
    // otherwise belong to someone else.
    if (Servicio<IHistoriaPaciente>()->Solicitar(h, true, false) && h.idCliente == idCliente) return h.idPaciente;
    return {};
  }
  for (const QString& p : pacientes) {
    // Each pass loads one patient into s, and the first with something to show wins.
    s.CargarServiciosFinanciados(idCliente, p);
    if (s.HayMovimiento()) return p;
  }
  return pacientes.front();
}

}  // namespace

// restoInstalado_ is settled before the default is created, so Retirar can tell a wrapped service
// from a mere filler. With the filler in place, the forwarding methods need no null check.
CuotasServicioVentaQt::CuotasServicioVentaQt(std::shared_ptr<IOrdenesServicio> resto)
    : resto_(std::move(resto)), restoInstalado_(resto_ != nullptr) {
  if (!resto_) resto_ = std::make_shared<IOrdenesServicio>();
}

// Calling this twice wraps the first wrapper, and each Retirar then takes off one layer.
void CuotasServicioVentaQt::Instalar() {
  RegistroServicios::Instalar<IOrdenesServicio>(
      std::make_shared<CuotasServicioVentaQt>(RegistroServicios::instalado<IOrdenesServicio>()));
}

// Does nothing when another service has been installed on top. The local pointer keeps the wrapper
// alive while it is being replaced.
void CuotasServicioVentaQt::Retirar() {
  auto actual = std::dynamic_pointer_cast<CuotasServicioVentaQt>(RegistroServicios::instalado<IOrdenesServicio>());
  if (!actual) return;
  if (actual->restoInstalado_)
    RegistroServicios::Instalar<IOrdenesServicio>(actual->resto_);
  else
    RegistroServicios::Retirar<IOrdenesServicio>();
}

InfoCuotaServicio CuotasServicioVentaQt::SeleccionarCuotaServicio(
    clsDB& db, QString& idCliente, std::shared_ptr<EntornoRenglonServicio> entorno,
    const std::function<void(frmSeleccionarCuota&)>& mostrar) {
  if (!entorno) entorno = std::make_shared<EntornoRenglonServicio>();
  // A customer picked here is written to the caller's variable, and stays there even if the
  // instalment is then cancelled.
  if (idCliente.isEmpty() && !buscarCliente(db, idCliente)) return {};
  // A separate selector used only to find the patient; the window is then given the customer and
  // patient codes.
  SelectorCuotasServicio previo(db, entorno);
  const QString paciente = elegirPaciente(idCliente, previo);
  frmSeleccionarCuota f(db, entorno, QApplication::activeWindow());
  f.CodigoCliente(idCliente);
  if (!paciente.isEmpty()) f.CodigoPaciente(paciente);
  if (!f.HayMovimiento()) {
    ServicioMensajes::MsgBox(SelectorCuotasServicio::TextoSinMovimientos(), vb::Exclamation,
                             entorno->NombreProducto());
    return {};
  }
  // A caller can drive the window through mostrar instead of exec; either way SeAcepto decides
  // whether there is an answer.
  if (mostrar)
    mostrar(f);
  else
    f.exec();
  if (!f.SeAcepto()) return {};
  return SelectorCuotasServicio::InfoCuota(f.Respuesta());
}

InfoCuotaServicio CuotasServicioVentaQt::SeleccionarCuotaServicio(const QString& idCliente) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return {};
  // The other overload writes to its customer argument, so it gets a copy; a customer picked in
  // the search does not reach this caller through idCliente.
  QString cliente = idCliente;
  return SeleccionarCuotaServicio(*db, cliente, nullptr);
}

// This and the methods below only forward to resto_, with its result and razon handed back
// unchanged.
bool CuotasServicioVentaQt::CargarRenglones(clsDB& db, qint32 idOrden, std::vector<LineaOrdenServicio>& lineas,
                                            QString& razon) {
  return resto_->CargarRenglones(db, idOrden, lineas, razon);
}
bool CuotasServicioVentaQt::CompletarRenglonServicio(clsRenglonFactura& renglones, qint32 id,
                                                     const QString& servidor, QString& razon) {
  return resto_->CompletarRenglonServicio(renglones, id, servidor, razon);
}
void CuotasServicioVentaQt::PrecargarCliente(clsRenglonFactura& renglones, const QString& idCliente) {
  resto_->PrecargarCliente(renglones, idCliente);
}
qint32 CuotasServicioVentaQt::RenglonesServicio(const clsRenglonFactura& renglones) const {
  return resto_->RenglonesServicio(renglones);
}
bool CuotasServicioVentaQt::MarcarVentaServiciosSalida(clsDB& db, const clsRenglonFactura& renglones, qint32 idVenta,
                                                       QString& razon) {
  return resto_->MarcarVentaServiciosSalida(db, renglones, idVenta, razon);
}
bool CuotasServicioVentaQt::InfoCuotaComisionDesdeRenglon(const clsRenglonFactura& renglones, qint32 indiceServicio,
                                                          InfoCuotaServicio& info) {
  return resto_->InfoCuotaComisionDesdeRenglon(renglones, indiceServicio, info);
}
