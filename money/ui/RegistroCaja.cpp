#include "ui/RegistroCaja.h"

#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "ServiciosVentanasModulos.h"
#include "fichas/FabricaFichas.h"
#include "ui/frmCaja.h"
#include "ventana/OperacionesVentanaCaja.h"

namespace {

using Op = OperacionesVentanaCaja::Operacion;

// An operation the window reaches through a service of its own, unless the
// program installed another first.
void predeterminada(Op op, OperacionesVentanaCaja::Accion accion) {
  if (!OperacionesVentanaCaja::Instalada(op)) OperacionesVentanaCaja::Registrar(op, std::move(accion));
}

}  // namespace

void RegistrarCaja() {
  // The register window: the hub's and the main window's cash commands
  // open card 22.
  FabricaFichas::Registrar(frmCaja::kFicha, [](qint32) -> FichaRegistro* { return new frmCaja; });
  // The fiscal printer's window for reports and maintenance.
  predeterminada(Op::ImpresoraFiscal, [](const OperacionesVentanaCaja::Contexto& c) {
    Servicio<ServiciosVentanasModulos>()->MostrarVentanaImpresoraFiscal(c.dueno);
    return false;
  });
  // The money count, modal over the window; it writes nothing.
  predeterminada(Op::ContarDinero, [](const OperacionesVentanaCaja::Contexto& c) {
    Servicio<ServiciosCaja>()->ContarDinero(c.dueno);
    return false;
  });
}
