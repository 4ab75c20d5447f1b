#pragma once
#include <QString>

#include <functional>

#include "actualizacion/VersionPrograma.h"
#include "aplicacion/FabricasServiciosArranque.h"

class EjecutorModosLote;
class IActualizacionArranque;
class IActualizadorBaseDeDatos;
class IFuenteConexion;
class IModoShellArranque;
class IVentanasArranque;

// What the application object's start-up is given by whoever creates it.
// Every member may stay empty: the start-up then uses the program's own
// part where it exists (the connection manager, the presence marks) and the
// "nothing installed" default where it does not. None is owned; each must
// outlive the application object.
struct DependenciasAplicacion {
  // The command line as the program received it.
  QString lineaComandos;
  // This program's version (the update checks compare with it).
  VersionPrograma version;

  FabricasServiciosArranque fabricas;
  IVentanasArranque* ventanas = nullptr;
  IActualizacionArranque* actualizacion = nullptr;
  IModoShellArranque* modoShell = nullptr;
  // Where the database connection comes from; empty: the connection manager.
  IFuenteConexion* fuenteConexion = nullptr;
  // The connection manager's database update run for a pending script.
  IActualizadorBaseDeDatos* actualizadorBaseDeDatos = nullptr;
  // The batch jobs of this build; empty: none.
  const EjecutorModosLote* modosLote = nullptr;
  // The connection assistant; empty: the connection manager's.
  std::function<bool()> mostrarAsistenteConexion;
  // Whether another copy of the program runs; empty: its presence mark.
  std::function<bool()> otraCopiaEnEjecucion;
  // Told of every service the application object creates or releases, as
  // its Bitacora records them (also after the object is gone).
  std::function<void(const QString&)> observador;
};
