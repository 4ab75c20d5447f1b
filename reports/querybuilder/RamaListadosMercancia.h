#pragma once
#include "engine/ConstructorDatosReporte.h"

// The goods documents listings of a period in the application's current
// company, one row per line (and per size-pattern row of kind 1), with the
// header's supplier, numbers and totals repeated on each:
// - 39, "Inventario - Listado de Entradas a Inventario": the posted goods
//   entries, line amounts as stored;
// - 40, "Inventario - Listado de Salidas de Inventario": the posted goods
//   exits, line amounts with their sign turned.
// Annulled documents are listed and marked "( A N U L A D O )"; documents
// not yet posted never are. Only the period is asked; an unattended run
// takes its day.
class RamaListadosMercancia : public ConstructorDatosReporte {
 public:
  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The day of an unattended run.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

  // The period of a run: the period dialog, or the run's day (its
  // "Desde", else today) without a window when unattended. False when the
  // dialog was declined (or would be asked inside a transaction).
  static bool Periodo(clsZelReportes& reportes, ContextoCorridaReporte& contexto, const QString& campo,
                      QDateTime& desde, QDateTime& hasta, QString& descriptor);
  // The application's current company as the listings filter it: its code,
  // or false with the reason in the context when the program has none.
  static bool CompaniaActual(clsZelReportes& reportes, ContextoCorridaReporte& contexto, QString& compania);
};
