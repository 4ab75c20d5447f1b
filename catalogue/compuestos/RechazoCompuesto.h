#pragma once
#include <QString>

// Why a composite, or a change to it, was refused. Ninguno: done. FalloBD:
// a statement failed; the database object tells the user once the
// transaction has ended.
enum class RechazoCompuesto {
  Ninguno,
  FalloBD,
  ItemConSeriales,
  ItemServicio,
  ItemMultiplesUnidades,
  ItemConExistencia,
  ItemEsComponente,
  ComponenteVacio,
  ComponenteNoExiste,
  ComponentePropio,
  ComponenteCompuesto,
  ComponenteContieneItem,
  CantidadInvalida,
};

// The message the card shows for it; empty for Ninguno and FalloBD.
QString TextoRechazoCompuesto(RechazoCompuesto r);
