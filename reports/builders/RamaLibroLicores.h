#pragma once
#include <QDateTime>
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;
struct AlcanceCompania;

// Report 131, "Fiscal - Libro de Licores": the monthly register of the
// liquor a shop received, one line per fiscal purchase and kind of liquor
// (department, national or imported production, alcohol grade), with its
// litres split into national and imported, under the two headings of the
// company's liquor licence. The month is asked; purchases count by the day
// they were entered. A legal register: its lines follow the entry date,
// then the purchase, then the kind of liquor.
class RamaLibroLicores : public RamaReporte1 {
 public:
  static constexpr int kLibroLicores = 131;

  // Nothing from the caller: the month is asked.
  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // The register of the purchases entered from the first day of desde to
  // the last of hasta, on the run's company scope (an empty one restricts
  // nothing), the company's name bound into the first heading.
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QDateTime& desde,
                       const QDateTime& hasta, ConsultaListadoReporte& q);
  // The register's caption for the month the dialog described.
  static QString Descriptor(const QString& mes);
};
