#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "engine/AlcanceCompania.h"
#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Reports 87 "Inventario - Seriales Ingresados", 88 "Inventario - Seriales
// Vendidos", 89 "Inventario - Seriales Devueltos" and 90 "Inventario -
// Seriales por Salida": the serial numbers moved in a period by one kind of
// stock document (goods entries, sales, sales returns, goods exits), one
// row per serial of a ledger row, on the documents of the report's company
// that were carried out and not annulled. Report 89 keeps the sale lines
// of negative quantity and first asks which returned serials to show. The
// period, then the items filter (range, brand, department, class, one
// warehouse and the order); declining any question prepares nothing.
class RamaSerialesDocumento : public RamaReporte1 {
 public:
  static constexpr int kIngresados = 87;
  static constexpr int kVendidos = 88;
  static constexpr int kDevueltos = 89;
  static constexpr int kPorSalida = 90;

  // The returned-serials choice of report 89.
  enum class Devueltos { EnInventario = 1, Salieron = 2, Todos = 3 };

  // What the items filter chose, as the listing reads it.
  struct Filtro {
    bool libre = true;
    // The nine list values of the items filter (order, first and last
    // code, warehouse, brand, department, supplier, stock, class).
    QStringList valores;
  };

  bool Preparar(LlamadaReporte1& llamada) override;

  // The listing of report `numero` over the documents validated from desde
  // to hasta (whole days), on the company of the scope (none: every
  // company). devueltos is read for report 89 only. Every value is bound.
  static void Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, int numero,
                       Devueltos devueltos, const QDateTime& desde, const QDateTime& hasta, const Filtro& filtro,
                       ConsultaListadoReporte& q);
  // The line report 89's choice adds to the filter description.
  static QString DescripcionDevueltos(Devueltos devueltos);
};
