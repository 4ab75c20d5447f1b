#pragma once
#include <optional>

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 96, "Servicios - Listado General": the valid service orders with
// their service lines and lines of supplies for sale, each order with its
// customer, patient and the patient's enabled and active clinical history
// (a row per such history). It may be limited to a period of creation
// ("No Filtrar" lists every date), to the items of one department class
// and to a stage of the orders' life (EstadoServiciosReporte). Cancelling
// the class or the stage question cancels the report. Ordered by order,
// then line, then history.
class RamaListadoGeneralServicios : public RamaReporte1 {
 public:
  static constexpr int kListadoGeneral = 96;

  bool Preparar(LlamadaReporte1& llamada) override;

  struct Periodo {
    QDateTime desde;
    QDateTime hasta;
  };
  // The query of the choices; descriptor gains the class's and the stage's
  // lines.
  static ConsultaListadoReporte Consulta(const clsSQLSyntaxEngine& s, const std::optional<Periodo>& periodo,
                                         const QString& clase, qint32 estado, QString& descriptor);
};
