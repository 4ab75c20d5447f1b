#pragma once
#include <memory>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "RegistroServicios.h"
#include "SolicitudReporte.h"

// What the services of this layer ask of the report engine, a later library
// of the system: run report Numero with the data-preparation ids given.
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
    QStringList ids = QStringList(9);  // id1 to id9
    // The report's typed values (replaces ids).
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
