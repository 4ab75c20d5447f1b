#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

#include "LineaTraslado.h"
#include "patrones/DatosPatron.h"

class clsDB;

// The size-pattern cells of a transfer line against its source: what the
// source's stock row holds cell by cell, and the add-time check that each
// cell the line moves, added to what the document's other lines of the
// same item, unit, lot and source move in that cell, fits in it exactly.
class CeldasTraslado {
 public:
  // The cells of the stock row of that item, unit and lot in the warehouse
  // (an empty lot is "DEF"); all 0 when there is no row. No value when the
  // reading failed.
  static std::optional<DatosPatron::Celdas> Existencia(clsDB& db, const QString& inv, const QString& idDeposito,
                                                       const QString& idItem, const QString& idUnidad,
                                                       const QString& ItemCapaCodigo);

  // Cell by cell, what the lines of `lineas` moving the item, unit and lot
  // of `l` from its source move together, line `excluir` apart (from 1; 0:
  // none apart). Codes compare without regard to case; an empty lot is
  // "DEF". In 64 bits: 32-bit cells of many lines do not overflow.
  static std::array<qint64, DatosPatron::kCeldas> EnDocumento(const std::vector<LineaTraslado>& lineas,
                                                              const LineaTraslado& l, qint32 excluir);

  // Empty when line `l` may move its cells: no cell below 0 and every cell,
  // with the other lines' (EnDocumento), no more than the source holds in
  // it; equal passes. Otherwise the reason, one sentence a short cell,
  // named by its caption in `titulos` (cell n at n - 1; "Cnn" when there is
  // none). A line without pattern always passes.
  static QString Verificar(const std::vector<LineaTraslado>& lineas, const LineaTraslado& l, qint32 excluir,
                           const DatosPatron::Celdas& existencia, const QStringList& titulos);

  // The sum of the cells; no value past 32 bits.
  static std::optional<qint32> Total(const DatosPatron::Celdas& celdas);
};
