#include "aplicacion/ui/ModulosSesion.h"

#include "aplicacion/Aplicacion.h"
#include "companias/Compania.h"
#include "companias/ui/VentanasCompania.h"
#include "clsDB.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "nucleo/Core.h"
#include "nucleo/IVentanasCore.h"
#include "nucleo/ui/VentanasCoreQt.h"
#include "opciones/ui/PaginaOpciones.h"
#include "seguridad/Seguridad.h"
#include "seguridad/ui/VentanaCredencialesQt.h"
#include "seguridad/ui/VentanasModulosSeguridadQt.h"
#include "seguridad/ui/VentanasSeguridadQt.h"
#include "ServiciosCredenciales.h"
#include "ServiciosVentanasModulos.h"
#include "ServiciosCompania.h"

struct ModulosSesion::Partes {
  Partes(Aplicacion& a, const ContextoOpciones& c)
      : seguridad(*a.clsDB(), a.clsOpcionManager()),
        ventanasSeguridad(seguridad),
        credenciales(seguridad),
        ventanasModulos(seguridad, nullptr),
        ventanasCore(c),
        compania(*a.clsDB()) {}
  Seguridad seguridad;
  VentanasSeguridadQt ventanasSeguridad;
  VentanaCredencialesQt credenciales;
  VentanasModulosSeguridadQt ventanasModulos;
  VentanasCoreQt ventanasCore;
  Compania compania;
};

ModulosSesion::ModulosSesion(Aplicacion& aplicacion, bool interactivo) {
  ContextoOpciones c;
  c.zel = aplicacion.Zel();
  c.opciones = aplicacion.clsOpcionManager();
  c.db = aplicacion.clsDB();
  c.estacion = aplicacion.clsEstacionDeTrabajo();
  p_ = std::make_unique<Partes>(aplicacion, c);
  if (interactivo) {
    p_->seguridad.EstablecerVentanas(&p_->ventanasSeguridad);
    ServiciosCredenciales::establecer(&p_->credenciales);
    ServiciosVentanasModulos::establecer(&p_->ventanasModulos);
    IVentanasCore::establecer(&p_->ventanasCore);
    VentanasCompania::Instalar(p_->compania);
  }
  p_->seguridad.Instalar();
  ServiciosCompania::establecer(&p_->compania);
  ServiciosMantenimiento::EstablecerRelojServidor(&p_->seguridad.Reloj());
  Core::EstablecerAplicacion(c.db, c.estacion);
}

ModulosSesion::~ModulosSesion() {
  ServiciosVentanasModulos::establecer(nullptr);
  ServiciosCredenciales::establecer(nullptr);
  ServiciosCompania::establecer(nullptr);
  Core::EstablecerAplicacion(nullptr, nullptr);
  ServiciosMantenimiento::EstablecerRelojServidor(nullptr);
  IVentanasCore::establecer(nullptr);
}
