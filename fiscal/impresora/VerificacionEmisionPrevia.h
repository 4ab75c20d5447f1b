#pragma once
#include "impresora/IEntornoImpresionFiscal.h"
#include "impresora/IImpresoraFiscal.h"
#include "impresora/PedidoImpresionFiscal.h"
#include "impresora/ResultadoImpresionFiscal.h"

// A former attempt failed after the printer started the document: before
// printing it again, the printer's own counter says whether it was issued
// after all. Every printing routine asks it the same way, right after the
// port opened.
class VerificacionEmisionPrevia {
 public:
  VerificacionEmisionPrevia(IImpresoraFiscal& driver, IEntornoImpresionFiscal& entorno);

  // True when the routine must not print: the document was issued (a
  // counter above the number before it; r then holds its numbers and the
  // printer's date), or the printer could not be read to know (r says the
  // attempt is still pending with its number before). A credit note is
  // looked for on the printer's credit-note counter.
  bool YaEmitido(const PedidoImpresionFiscal& pedido, ResultadoImpresionFiscal& r);

 private:
  IImpresoraFiscal& d_;
  IEntornoImpresionFiscal& e_;
};
