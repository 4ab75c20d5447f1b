#pragma once
#include <QString>
#include <QStringList>

// The report engine, as the maintenance windows run its reports.
class IServicioReportes {
 public:
  struct ParametrosReporte {
    qint16 Numero = 0;
    QString Titulo;
    bool VistaPrevia = false;
    // id1 to id9 for the report's data preparation; missing ones are empty.
    QStringList Ids;
    QString ImpresoraForzada;
    bool EmailGerencial = false;
    QString PlantillaTextoForzada;
    QString PlantillaGraficaForzada;
  };

  virtual ~IServicioReportes() = default;
  // True when the report ran. The engine fills the company header itself.
  virtual bool Reporte(const ParametrosReporte& Parametros) = 0;
};
