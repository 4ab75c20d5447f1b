#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Reports 0, "Inventario - Nota de Entrada de Mercancía", and 13,
// "Inventario - Nota de Salida de Mercancía": one goods entry or exit just
// posted, its supplier, header and totals, and a row per line and serial
// with the item, quantity, unit, warehouse, layer, size pattern (quantity
// kind 1 only), default price and cost. The window sends the document's
// number as a whole number and whether the note is in the document's
// foreign currency; an exit shows its amounts negated. Selected by its own
// id: no company condition, and no dialog.
class RamaNotasMercancia : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, without a number that fits, or when the
  // document does not exist (its totals cannot be read).
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The note's query after its totals' constant columns.
  static void Consulta(bool entrada, bool extranjera, qint32 documento, const QString& totales,
                       const clsSQLSyntaxEngine& s, ConsultaListadoReporte& q);
};
