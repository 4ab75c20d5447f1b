/*
 * Sets up the last builder by giving the shared base its stage, its table of tests and the
 * process's branches. The two false flags make it refuse a wrong module silently and end the
 * search at unmatched keys. Instalar registers a single instance.
 */
#include "ConstructorDatosReporte3.h"

#include "RamasReporte3.h"
#include "TablaPruebasReporte3.h"

ConstructorDatosReporte3::ConstructorDatosReporte3(std::shared_ptr<RamasReporte3> ramas,
                                                   RegistroConstructoresReporte* registro)
    : ConstructorEntradasReporte({RegistroConstructoresReporte::Etapa::III, TablaPruebasReporte3::Tabla(), false, false},
                                 std::move(ramas), RamasReporte3::Global(), registro) {}

void ConstructorDatosReporte3::Instalar() {
  static std::shared_ptr<ConstructorDatosReporte3> instalado;
  if (instalado) return;
  instalado = std::make_shared<ConstructorDatosReporte3>();
  RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::III, instalado);
}
