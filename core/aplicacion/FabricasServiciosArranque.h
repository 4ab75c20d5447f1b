#pragma once
#include <functional>
#include <memory>

#include "aplicacion/IExtensionesArranque.h"
#include "IAyudaHTML.h"
#include "IDatosMonedas.h"
#include "IImpuesto.h"
#include "IVWEB.h"
#include "ServicioArranque.h"

class Aplicacion;

// How the start-up creates the services that other parts of the program
// own. Each part fills its factory; an empty factory (or one that gives
// nothing) leaves the place empty, and the application object's getter then
// returns nothing. The start-up calls each factory in its fixed place, so
// filling one never changes the order of the others.
struct FabricasServiciosArranque {
  template <class T>
  using Fabrica = std::function<std::unique_ptr<T>(Aplicacion&)>;

  Fabrica<IAyudaHTML> ayuda;                 // HTMLHelp
  Fabrica<ServicioArranque> galeriaIconos;   // clsDrawableGaleria
  Fabrica<ServicioArranque> dispositivosOPOS;  // clsDispositivosOPOS
  Fabrica<ServicioArranque> gaveta;          // clsGaveta
  Fabrica<IVWEB> vweb;                       // clsVWEB
  Fabrica<IImpuesto> impuesto;               // clsImpuesto
  Fabrica<IDatosMonedas> datosMonedas;       // clsDatosMonedas
  Fabrica<ServicioArranque> visor;           // clsVisor
  Fabrica<IExtensionesArranque> extensiones;  // clsExtensiones
  // Security, companies and the shared windows of this program, on the
  // database object once the workstation is known; released before the
  // database object.
  Fabrica<ServicioArranque> sesion;
};
