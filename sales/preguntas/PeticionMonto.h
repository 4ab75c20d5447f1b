#pragma once
#include <QString>

#include "numeros/Monto.h"

// One question for an amount (or a whole number) as the document windows
// ask it: what the window is told, and what the user typed back.
struct PeticionMonto {
  // ---- in
  QString Titulo;  // the caption; empty keeps the window's own
  QString Prompt;
  QString Etiqueta;  // the label of the box; empty keeps the window's own
  Monto MontoPredeterminado;
  // Whole numbers only (mask "0", no negatives, no percentage).
  bool ModoEntero = false;
  // A "%" or "+" typed after the number makes it a percentage (1 to 100).
  bool PermitirPorcentaje = false;
  // A "t" or "T" typed after the number makes it a final tax-inclusive total.
  bool PermitirTotal = false;
  bool PermitirContarDinero = true;
  // Open the cash-counting window at once instead of the prompt; its total,
  // when above 0, becomes the amount.
  bool AbrirContarDinero = false;
  bool ForzarTouch = false;

  // ---- out
  Monto Valor;
  bool EsPorcentaje = false;
  bool EsTotal = false;
};
