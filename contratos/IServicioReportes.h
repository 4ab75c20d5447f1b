#pragma once
#include <memory>

#include <QString>
#include <QtGlobal>

#include "RegistroServicios.h"
#include "SolicitudReporte.h"

// What the services of this layer ask of the report engine, a later library
// of the system: run report Numero with the typed values given, each by
// name (ids as integers, codes, dates, amounts, flags). A caller never hands
// a query: the report's data builder composes its own from these values,
// and the engine refuses a value the report does not take.
// Until the engine plugs in its own, the process-wide service is one that
// answers that reports are not available.
class IServicioReportes {
 public:
  struct Solicitud {
    qint16 Numero = 0;
    QString Titulo;
    // The company texts stay empty: the engine fills its own header.
    QString NombreCompania, DireccionCompania, TelefonosCompania, RifCompania;
    bool VistaPrevia = true;
    // The report's typed values.
    ParametrosReporte Parametros;
    QString ImpresoraForzada;
    bool EmailGerencial = false;
    QString PlantillaTextoForzada, PlantillaGraficaForzada;
  };

  virtual ~IServicioReportes() = default;
  virtual bool Disponible() const = 0;
  // True when the report ran.
  virtual bool Reporte(const Solicitud& solicitud) = 0;

  // What answers while nobody installed the report service: not available.
  static std::shared_ptr<IServicioReportes> CrearRespaldo();
};
