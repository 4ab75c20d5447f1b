/*
 * Builds the session's security, company and window objects over the application's open database,
 * then installs them as the services other code looks up. The constructor first gathers the
 * application's pointers, builds Partes, and installs windows only for an interactive start. The
 * destructor withdraws the installations while the objects behind them still exist. The
 * application's database and workstation must outlive this object.
 */
#include "aplicacion/ui/ModulosSesion.h"

#include <optional>

#include "aplicacion/Aplicacion.h"
#include "companias/Compania.h"
#include "companias/ui/VentanasCompania.h"
#include "clsDB.h"
#include "IRelojServidor.h"
#include "nucleo/Core.h"
#include "nucleo/IVentanasCore.h"
#include "nucleo/ui/VentanasCoreQt.h"
#include "opciones/ui/PaginaOpciones.h"
#include "seguridad/Seguridad.h"
#include "seguridad/ui/VentanaCredencialesQt.h"
#include "seguridad/ui/VentanasModulosSeguridadQt.h"
#include "seguridad/ui/VentanasSeguridadQt.h"
#include "InstalacionTemporal.h"
#include "ServiciosCredenciales.h"
#include "ServiciosVentanasModulos.h"
#include "ServiciosCompania.h"

// Member order matters: members are built from top to bottom and destroyed in reverse. Security
// comes first because the window objects keep working on it, and the installations come last so
// they go before what they point to.
struct ModulosSesion::Partes {
  Partes(Aplicacion& a, const ContextoOpciones& c)
      : seguridad(*a.clsDB(), a.clsOpcionManager()),
        ventanasSeguridad(seguridad),
        credenciales(seguridad),
        modulosAnteriores(RegistroServicios::instalado<ServiciosVentanasModulos>()),
        ventanasModulos(seguridad, modulosAnteriores.get()),
        ventanasCore(c),
        compania(*a.clsDB()) {}
  Seguridad seguridad;
  VentanasSeguridadQt ventanasSeguridad;
  VentanaCredencialesQt credenciales;
  // The module windows the program installed before the session (the
  // point-of-sale hub among them): security answers its own and hands
  // them the rest.
  std::shared_ptr<ServiciosVentanasModulos> modulosAnteriores;
  // Receives a plain pointer to the earlier windows, so the shared pointer above must be declared
  // first to outlive it.
  VentanasModulosSeguridadQt ventanasModulos;
  VentanasCoreQt ventanasCore;
  Compania compania;
  // The parts above are this session's; while it lasts they are the
  // installed services.
  std::optional<InstalacionTemporal<ServiciosCredenciales>> credencialesInstaladas;
  std::optional<InstalacionTemporal<ServiciosVentanasModulos>> modulosInstalados;
  std::optional<InstalacionTemporal<ServiciosCompania>> companiaInstalada;
  std::optional<InstalacionTemporal<IVentanasCore>> ventanasCoreInstaladas;
  std::optional<InstalacionTemporal<IRelojServidor>> relojInstalado;
};

ModulosSesion::ModulosSesion(Aplicacion& aplicacion, bool interactivo) {
  ContextoOpciones c;
  c.zel = aplicacion.Zel();
  c.opciones = aplicacion.clsOpcionManager();
  c.db = aplicacion.clsDB();
  c.estacion = aplicacion.clsEstacionDeTrabajo();
  p_ = std::make_unique<Partes>(aplicacion, c);
  // An unattended start builds the same window objects but leaves them uninstalled, so their
  // optionals stay empty and resetting them later does nothing.
  if (interactivo) {
    p_->seguridad.EstablecerVentanas(&p_->ventanasSeguridad);
    p_->credencialesInstaladas.emplace(p_->credenciales);
    p_->modulosInstalados.emplace(p_->ventanasModulos);
    p_->ventanasCoreInstaladas.emplace(p_->ventanasCore);
    VentanasCompania::Instalar(p_->compania);
  }
  p_->seguridad.Instalar();
  p_->companiaInstalada.emplace(p_->compania);
  p_->relojInstalado.emplace(p_->seguridad.Reloj());
  // Core receives the bare pointers, which is why the destructor sets them back to null.
  Core::EstablecerAplicacion(c.db, c.estacion);
}

ModulosSesion::~ModulosSesion() {
  p_->modulosInstalados.reset();
  p_->credencialesInstaladas.reset();
  p_->companiaInstalada.reset();
  Core::EstablecerAplicacion(nullptr, nullptr);
  p_->relojInstalado.reset();
  p_->ventanasCoreInstaladas.reset();
}
