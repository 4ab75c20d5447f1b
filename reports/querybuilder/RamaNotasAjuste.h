#pragma once
#include <QString>

#include "engine/ConstructorDatosReporte.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Reports 12, "Inventario - Nota de Ajuste de Inventario", and 55,
// "Inventario - Nota Chequeo Inventario": one inventory adjustment or stock
// check with its totals and a row per line and serial: the book quantity
// before, the counted one, the difference and the cost, the line's size
// pattern of quantity kind 1 (a line with pattern rows of other kinds only
// still prints) and the missing serials marked. On the check, a missing
// serial shows its last four characters unless a user with right 337 asks
// for them in full. The window sends the document's number as a whole
// number; selected by its own id, no company condition.
class RamaNotasAjuste : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, without its number.
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The note's query; serialesCompletos shows a check's missing serials in
  // full (an adjustment always shows them so).
  static void Consulta(bool ajuste, bool serialesCompletos, qint64 documento, const clsSQLSyntaxEngine& s,
                       ConsultaListadoReporte& q);
  // The last four characters of a text expression, in the dialect.
  static QString UltimosCuatro(const QString& expresion, const clsSQLSyntaxEngine& s);
};
