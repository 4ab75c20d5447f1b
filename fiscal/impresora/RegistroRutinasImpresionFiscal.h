#pragma once
#include <QtGlobal>

#include <functional>

#include "impresora/IEntornoImpresionFiscal.h"
#include "impresora/PedidoImpresionFiscal.h"
#include "impresora/ResultadoImpresionFiscal.h"

// The sale routines of the older printer families (Epson, NPF542,
// Bematech, VMAX), each with its own driver. Each family fills its entry
// when the program starts; the controller runs the routine on the printer's
// worker thread. A type without a routine is not available.
class RegistroRutinasImpresionFiscal {
 public:
  using Rutina = std::function<ResultadoImpresionFiscal(const PedidoImpresionFiscal&, IEntornoImpresionFiscal&)>;

  // An empty routine removes the entry.
  static void Registrar(qint32 tipo, Rutina rutina);
  static Rutina Buscar(qint32 tipo);
};
