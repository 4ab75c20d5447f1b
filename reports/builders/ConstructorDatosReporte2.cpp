/*
 * Sets up the second builder by giving the shared base its stage, its table of tests and the
 * process's branches. The two true flags make it report a wrong module and pass unmatched keys on.
 * Repeated calls to Instalar register nothing more.
 */
#include "ConstructorDatosReporte2.h"

#include "RamasReporte2.h"
#include "TablaPruebasReporte2.h"

ConstructorDatosReporte2::ConstructorDatosReporte2(std::shared_ptr<RamasReporte2> ramas,
                                                   RegistroConstructoresReporte* registro)
    : ConstructorEntradasReporte({RegistroConstructoresReporte::Etapa::II, TablaPruebasReporte2::Tabla(), true, true},
                                 std::move(ramas), RamasReporte2::Global(), registro) {}

void ConstructorDatosReporte2::Instalar() {
  static std::shared_ptr<ConstructorDatosReporte2> instalado;
  if (instalado) return;
  instalado = std::make_shared<ConstructorDatosReporte2>();
  RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::II, instalado);
}
