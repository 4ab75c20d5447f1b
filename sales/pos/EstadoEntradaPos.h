#pragma once
#include <QString>
#include <QtGlobal>

// What the keyboard sale window remembers about the line being typed: which
// box was typed in since it got the focus, which values were accepted by
// hand (the next addition asks the rights for them), whether the line came
// from the list, and what the document handed back when it resolved the
// article code. Each box clears its own flags when it gets the focus.
struct EstadoEntradaPos {
  bool CantidadEditada = false;
  bool PrecioEditado = false;
  bool DescuentoEditado = false;
  // The discount (or price) in the box was computed from a percentage and
  // is not converted again when the box is left.
  bool DescuentoDePorcentaje = false;
  // Accepted by hand for the current line; they live until the article box
  // gets the focus again, so the addition's rights see them.
  bool PrecioCambiadoManual = false;
  bool DescuentoCambiadoManual = false;
  // The current line is a listed one taken back for editing.
  bool EditandoLineaListada = false;

  // Filled by the document when it resolves the article code.
  QString SerialObtenido;
  bool AgregandoLinea = false;
  qint32 PosicionPatron = 0;
  bool SeleccionProductoPorBarcode = false;
  QString cache_idLista;
  // Handed to the document with every code; this window never sets it.
  bool ClienteExento = false;

  // The article box got the focus: the loaded line is dropped.
  void AlEnfocarArticulo() {
    SerialObtenido.clear();
    PrecioCambiadoManual = false;
    DescuentoCambiadoManual = false;
  }
  void AlEnfocarCantidad() { CantidadEditada = false; }
  void AlEnfocarPrecio() { PrecioEditado = false; }
  void AlEnfocarDescuento() {
    DescuentoEditado = false;
    DescuentoDePorcentaje = false;
  }
  // After every addition (appended, merged or a listed line replaced).
  void TrasAgregar() { EditandoLineaListada = false; }
  // A new sale, or the window set up again.
  void Limpiar() { *this = EstadoEntradaPos{}; }
};
