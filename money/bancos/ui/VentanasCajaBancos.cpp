#include "bancos/ui/VentanasCajaBancos.h"

#include "RegistroServicios.h"
#include "bancos/ui/frmPlanillaDeposito.h"
#include "caja/SesionCaja.h"
#include "nucleo/Core.h"

VentanasCajaBancos::VentanasCajaBancos(std::shared_ptr<IVentanasCaja> anteriores)
    : anteriores_(anteriores ? std::move(anteriores) : IVentanasCaja::CrearRespaldo()) {}

void VentanasCajaBancos::Instalar() {
  RegistroServicios::Instalar<IVentanasCaja>(
      std::make_shared<VentanasCajaBancos>(RegistroServicios::obtener<IVentanasCaja>()));
}

bool VentanasCajaBancos::ConfirmarReferenciaDuplicada(QWidget* dueno, const QString& referencia,
                                                      const std::vector<MovimientoBanco>& encontrados) {
  return anteriores_->ConfirmarReferenciaDuplicada(dueno, referencia, encontrados);
}

void VentanasCajaBancos::MostrarPlanillaDeposito(QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  frmPlanillaDeposito ventana(*db, SesionCaja::DeLaAplicacion(), dueno);
  ventana.exec();
}

void VentanasCajaBancos::MostrarPagosVenta(qint32 idVenta, const Monto& granTotal) {
  anteriores_->MostrarPagosVenta(idVenta, granTotal);
}
