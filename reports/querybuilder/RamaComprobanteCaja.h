#pragma once
#include <QStringList>

#include "engine/ConstructorDatosReporte.h"

// Report 21, "Caja - Comprobante Entrada/Salida": the voucher of one cash or
// account movement. The caller sends the voucher's texts as constant
// columns (cpoTituloRecibo ... cpoDetallesRecibo) and the amount as a typed
// Monto; the query is one row of literals, the caller's columns in their
// fixed order and, last, the amount written in words with the currency
// name (cpoMontoEnLetras). No table, condition or order.
class RamaComprobanteCaja : public ConstructorDatosReporte {
 public:
  static constexpr const char* kMonto = "Monto";

  // The voucher's columns, in the order the select list holds them.
  static const QStringList& Columnas();

  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, when the amount is missing or a constant
  // column is not one of the voucher's.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;
};
