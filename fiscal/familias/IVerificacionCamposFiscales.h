#pragma once
#include <vector>

#include "impresora/TiposImpresoraFiscal.h"
#include "numeros/Monto.h"

// Drivers whose amount fields have a fixed width say, before anything is
// sent, whether the whole document fits them: a figure that would not fit
// refuses the document (false, the reason in UltimoErrorString) so that no
// half-printed document is left on the printer.
class IVerificacionCamposFiscales {
 public:
  virtual ~IVerificacionCamposFiscales() = default;
  virtual bool VerificarCampos(const EncabezadoDocumentoFiscal& Encabezado,
                               const std::vector<LineaDocumentoFiscal>& Lineas, const PagosFiscales& Pagos,
                               const Monto& PorcentajeDescuentoGlobal) = 0;
};
