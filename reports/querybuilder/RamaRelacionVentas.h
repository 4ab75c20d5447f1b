#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;
struct AlcanceCompania;

// The sales relations of the report's company over a period of validation
// dates, completed and not annulled sales only.
//
// Report 22, "Ventas - Relación de Ventas por movimiento": one row per sale
// with the number of its first invoice or credit note (empty when it has
// none), of the kind of sales asked (invoiced, not yet invoiced, all) and
// of the operations asked (sales, returns, both); one customer (idCliente)
// when the caller sends one, the last three months offered then.
//
// Report 33, "Ventas - Relación de Ventas por día": one row per validation
// day with the count and sums of its sales of the kind asked.
//
// Both add cost and profit columns for a user with right 336.
class RamaRelacionVentas : public ConstructorDatosReporte {
 public:
  static constexpr const char* kCliente = "idCliente";

  // The kinds of sales of question 1.
  enum class TipoVentas { Facturadas = 1, SinFacturar = 2, Todas = 3 };
  // The operations of question 3.
  enum class Operaciones { Todas = 1, SoloVentas = 2, SoloDevoluciones = 3 };

  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The condition of the kind of sales on the sale id column given (empty
  // for every sale): a sale is invoiced when an invoice (0) or a credit
  // note (6) was issued for it.
  static QString CondicionTipoVentas(TipoVentas tipo, const QString& campoVenta);
  static QString CondicionOperaciones(Operaciones o);

 private:
  static bool PorMovimiento(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
  static bool PorDia(clsZelReportes& reportes, ContextoCorridaReporte& contexto);
};
