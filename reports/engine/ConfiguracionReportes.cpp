/*
 * Fills the library-wide collection of report configurations from a built-in table and resets it
 * on request. PrepararEstado drives the start-up: rights and render mode first, then the built-in
 * entries, then the stored file and the global values. The order matters because registration
 * never replaces an entry that is already there.
 */
#include "ConfiguracionReportes.h"

#include <QVariant>

#include "ArchivoConfiguracionReportes.h"
#include "CadenasReportes.h"
#include "ConfiguracionesPredeterminadas.h"
#include "EstadoReportes.h"
#include "IAplicacion.h"
#include "ValoresGlobales.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/clsOpcionManager.h"

// The table must be filled before its entries are read. Without an application the country is
// empty, which selects the settings used for countries with no special case.
void ConfiguracionReportes::InicializarConfiguracionReportes(EstadoReportes& estado,
                                                             ConfiguracionesPredeterminadas& tabla) {
  const IAplicacion* app = estado.Aplicacion();
  const QString pais = app ? app->Compania_Pais() : QString();
  clsZelVuzazir vuzazir;
  tabla.Llenar(pais, vuzazir.RutaArchivoDatos(true));
  // Without replacement: what is already stored (the file, other modules)
  // keeps its place and its values.
  for (int n = 0; n < ConfiguracionesPredeterminadas::NumeroReportes; ++n)
    estado.Configuraciones().Registrar(tabla.Entrada(n), false);
}

// Module "CAJA" and report "Cierre" give the key "CAJA_Cierre".
void ConfiguracionReportes::PrepararTipoConfiguracionReportes(const QString& nombreModulo, const QString& claveReporte,
                                                              typeConfiguracionReporte& t) {
  ConfiguracionesPredeterminadas::ValoresIniciales(t);
  t.Clave = nombreModulo + QLatin1Char('_') + claveReporte;
  t.Modulo = nombreModulo;
  t.NombreReporte = claveReporte;
}

// Returns a copy, so changing it does not touch the table.
typeConfiguracionReporte ConfiguracionReportes::DevolverConfigReportes(const ConfiguracionesPredeterminadas& tabla,
                                                                       qint32 tipo) {
  return tabla.Entrada(tipo);
}

// Emptying comes first because registration keeps existing entries; without it the user's values
// would survive the reset. Records that other modules registered are dropped as well.
void ConfiguracionReportes::RestablecerPredeterminadas(EstadoReportes& estado, ConfiguracionesPredeterminadas& tabla) {
  estado.Configuraciones().Vaciar();
  InicializarConfiguracionReportes(estado, tabla);
}

bool ConfiguracionReportes::PermitirVentanaOpciones(bool permisoConfigReportes, bool avisar,
                                                    const QString& tituloProducto) {
  // The right of the report configuration is what opens the window; the
  // operating system's administrator has nothing to do with it.
  if (permisoConfigReportes) return true;
  if (avisar) ServicioMensajes::MsgBox(CadenasReportes::texto(10006), vb::Exclamation, tituloProducto);
  return false;
}

void ConfiguracionReportes::PrepararEstado(EstadoReportes& estado, bool estadoNuevo,
                                           ConfiguracionesPredeterminadas& tabla, const QString& rutaArchivo) {
  IAplicacion* app = estado.Aplicacion();
  if (app) estado.Permisos(PermisosCompania::Cargar(*app));
  // The render mode a live object may have set is kept; a new state takes
  // the stored option.
  if (auto* opciones = estadoNuevo ? estado.clsOpcionManager() : nullptr) {
    QString texto;
    QVariant numero;
    // When the option cannot be read, the state keeps the mode it has.
    if (opciones->GetOpcionA(eOpcionesReporte_ARPTRenderMode, texto, numero)) estado.RenderMode(numero.toInt());
  }
  if (estadoNuevo) {
    estado.Configuraciones().Vaciar();
    estado.ConfiguracionModificada(false);
  }
  InicializarConfiguracionReportes(estado, tabla);
  // Read after the built-in entries are in place; an empty path skips the file.
  if (estadoNuevo && !rutaArchivo.isEmpty()) ArchivoConfiguracionReportes::Leer(rutaArchivo, estado.Configuraciones());
  ValoresGlobales::CargarValoresGlobales(estado);
}
