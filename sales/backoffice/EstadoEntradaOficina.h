#pragma once
#include <QString>
#include <QtGlobal>

// What the office sales window remembers about the line being typed: which
// box was typed in since it got the focus, which values were taken by hand
// (the addition asks the rights for them), and what the sale document
// handed back when it resolved the item code. Each box clears its own
// marks when it gets the focus.
struct EstadoEntradaOficina {
  bool CantidadTecleada = false;
  bool PrecioTecleado = false;
  bool DescuentoTecleado = false;
  // The discount in the box was just computed from a percentage.
  bool DescuentoEnPorcentaje = false;
  // A typed price or discount was taken for the current line; they live
  // until the item box gets the focus again.
  bool PrecioEditado = false;
  bool DescuentoEditado = false;

  // Filled by the sale document when it resolves the item code.
  QString SerialObtenido;
  bool AgregandoLinea = false;
  qint32 PosicionPatron = 0;
  bool SeleccionProductoPorBarcode = false;
  QString cache_idLista;

  void AlEnfocarArticulo() {
    PrecioEditado = false;
    DescuentoEditado = false;
    AgregandoLinea = false;
    SerialObtenido.clear();
  }
  void Limpiar() { *this = EstadoEntradaOficina{}; }
};
