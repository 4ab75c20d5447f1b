/*
 * Places the banks' cash register windows in front of those already registered. Duplicate
 * references and deposit slips are handled here, while a sale's payments go on to the earlier
 * windows.
 */
#include "bancos/ui/VentanasCajaBancos.h"

#include <QApplication>

#include "RegistroServicios.h"
#include "bancos/ui/frmBancosElementosDuplicados.h"
#include "bancos/ui/frmPlanillaDeposito.h"
#include "caja/SesionCaja.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

// A null argument is replaced by the interface's fallback, because MostrarPagosVenta calls through
// anteriores_ without checking it.
VentanasCajaBancos::VentanasCajaBancos(std::shared_ptr<IVentanasCaja> anteriores)
    : anteriores_(anteriores ? std::move(anteriores) : IVentanasCaja::CrearRespaldo()) {}

void VentanasCajaBancos::Instalar() {
  std::shared_ptr<IVentanasCaja> actuales = RegistroServicios::instalado<IVentanasCaja>();
  // Already in front: wrapping again would only chain one VentanasCajaBancos behind another.
  if (std::dynamic_pointer_cast<VentanasCajaBancos>(actuales)) return;
  RegistroServicios::Instalar<IVentanasCaja>(std::make_shared<VentanasCajaBancos>(std::move(actuales)));
}

bool VentanasCajaBancos::ConfirmarReferenciaDuplicada(QWidget* dueno, const QString& referencia,
                                                      const std::vector<MovimientoBanco>& encontrados) {
  return frmBancosElementosDuplicados::Confirmar(dueno ? dueno : QApplication::activeWindow(), referencia,
                                                 encontrados);
}

void VentanasCajaBancos::MostrarPlanillaDeposito(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  frmPlanillaDeposito ventana(*db, SesionCaja::DeLaAplicacion(), dueno);
  // The permission is asked of the slip inside the window, so the window is built first and
  // dropped unshown when access is denied.
  if (!ventana.Planilla().Permitido()) {
    ServicioMensajes::MsgBox(
        QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador del sistema."),
        vb::Exclamation, ventana.windowTitle());
    return;
  }
  ventana.exec();
}

void VentanasCajaBancos::MostrarPagosVenta(qint32 idVenta, const Monto& granTotal) {
  anteriores_->MostrarPagosVenta(idVenta, granTotal);
}
