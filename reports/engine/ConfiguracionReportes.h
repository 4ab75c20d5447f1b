#pragma once
#include <QString>
#include <QtGlobal>

#include "typeConfiguracionReporte.h"

class ConfiguracionesPredeterminadas;
class EstadoReportes;

// The report configuration operations of the service object, on the
// library-wide state and the object's own built-in table.
class ConfiguracionReportes {
 public:
  // Fills the object's built-in table for the current company's country and
  // registers the 132 entries in number order without replacing anything
  // already stored.
  static void InicializarConfiguracionReportes(EstadoReportes& estado, ConfiguracionesPredeterminadas& tabla);

  // A record for a report of another module: Clave module "_" report,
  // Modulo, NombreReporte the report, the usual starting values; copies,
  // printer bins and collation keep what t held. Nothing is registered.
  static void PrepararTipoConfiguracionReportes(const QString& nombreModulo, const QString& claveReporte,
                                                typeConfiguracionReporte& t);

  // The built-in values of report tipo, whatever the user stored;
  // std::out_of_range outside 0-131.
  static typeConfiguracionReporte DevolverConfigReportes(const ConfiguracionesPredeterminadas& tabla, qint32 tipo);

  // The options window's factory reset: the collection is emptied and the
  // built-in entries registered again.
  static void RestablecerPredeterminadas(EstadoReportes& estado, ConfiguracionesPredeterminadas& tabla);

  // Whether the options window may open: only with the report-configuration
  // right (20055). Without it, and when avisar, the user is told "No se
  // tiene acceso a esta ventana..." with the exclamation icon.
  static bool PermitirVentanaOpciones(bool permisoConfigReportes, bool avisar, const QString& tituloProducto);

  // What a service object's creation does with the state, in order: the
  // company rights, the render mode (option 56, for a new state only), the
  // built-in entries, the configuration file (read only by the object that
  // made the state, so a later one never overwrites what the live ones
  // registered) and the library-wide values.
  static void PrepararEstado(EstadoReportes& estado, bool estadoNuevo, ConfiguracionesPredeterminadas& tabla,
                             const QString& rutaArchivo);
};
