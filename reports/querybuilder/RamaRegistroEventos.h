#pragma once
#include "engine/ConstructorDatosReporte.h"

class clsSQLSyntaxEngine;
class ConsultaListadoReporte;

// The business event log with the description of each event's type:
// - 67, "General - Registro de Eventos": every event of the whole days the
//   user chooses;
// - 10, "Ventas - SUB Registro de Eventos", the event log section of the
//   daily sales summary: the events of the summary's period, every one for
//   a period of up to seven days, one row per event code with its number
//   of events for longer periods.
// Events with a negative type are shown to the group "ADMIN" only (written
// exactly so). The log is listed by date and id; it has no company.
class RamaRegistroEventos : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // 67 takes nothing (it asks the period); 10 the summary's period and
  // day count.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // Longer periods are counted per event code.
  static constexpr qint64 kDiasDetallados = 7;

 private:
  static void Detallado(const clsSQLSyntaxEngine& s, ConsultaListadoReporte& q);
  static void Contado(ConsultaListadoReporte& q);
};
