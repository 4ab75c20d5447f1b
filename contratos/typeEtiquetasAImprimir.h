#pragma once
#include <QString>
#include <QtGlobal>

// One label request for the label engine: which item, lot and unit, with
// which price list and format, which cell of a size pattern (0 for none)
// and how many copies. The engine fills the rest (description, barcode,
// prices, taxes) when it completes the request.
struct typeEtiquetasAImprimir {
  QString idItem;
  QString idCapa;
  QString idUnidad;
  QString idListaPrecios;
  qint32 Formato = 0;
  qint32 CodigoPatron = 0;
  qint32 Repetir = 0;
  // Filled by the engine.
  QString Descripcion;
  QString CodigoBarras;
};
