#pragma once
#include <QDateTime>
#include <QString>

#include "engine/ConstructorDatosReporte.h"
#include "querybuilder/FragmentoConsultaReporte.h"

struct AlcanceCompania;
class clsSQLSyntaxEngine;
class ConsultaListadoReporte;

// Reports 23 "Ventas - Artículos mas Vendidos" and 24 "Ventas - Artículos
// menos Vendidos": the items sold by the run's company in a period (every
// date when the period dialog is answered "No Filtrar"), one row each with
// the quantity, net amount, taxes and total of the lines neither annulled
// nor removed of completed, not annulled sales, ranked by quantity (23
// largest first, 24 smallest first, equal quantities by item), with the
// item's stock in warehouse and unit "DEF" summed apart over the stock rows
// of the run's inventory (every inventory when the scope names none), so
// that several stock rows never multiply the sums. The amounts carry each
// sale's discount and taxes spread over its lines.
class RamaMasMenosVendidos : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // Takes no value: the period is asked.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The sales the listing takes, over alias V: those whose lines' figures
  // it reads.
  static FragmentoConsultaReporte Ventas(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                         const QDateTime& desde, const QDateTime& hasta);
  // The query; no period (invalid dates) lists every date. The lines'
  // amounts come from run `figuras` of the sale lines' figures.
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, bool masVendidos,
                       const QDateTime& desde, const QDateTime& hasta, const QString& figuras,
                       ConsultaListadoReporte& q);
};
