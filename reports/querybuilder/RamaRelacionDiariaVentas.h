#pragma once
#include <QDateTime>
#include <QString>

#include "engine/ConstructorDatosReporte.h"

struct AlcanceCompania;
class clsSQLSyntaxEngine;
class ConsultaListadoReporte;

// Report 43, "Fiscal - Relación Diaria de Ventas": for each day of the
// chosen months the invoices and credit notes issued for the completed
// sales and advance collections of the run's company: how many of each,
// their first and last numbers, and the fiscal sums of subtotal, discounts,
// net amount, taxes and grand total. An annulled invoice that no fiscal
// printer issued counts and keeps its number but adds nothing; an annulled
// credit note adds its amounts with the opposite sign.
class RamaRelacionDiariaVentas : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // Takes no value: the months are asked.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False when the month dialog was declined.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The query over the whole days from desde to hasta.
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QDateTime& desde,
                       const QDateTime& hasta, ConsultaListadoReporte& q);
};
