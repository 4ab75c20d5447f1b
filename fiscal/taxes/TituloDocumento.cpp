/*
 * Chooses a sales document's title by its numeric kind and takes the wording from the identity
 * object it is given.
 */
#include "taxes/TituloDocumento.h"

#include "IInfoFiscalCliente.h"

QString TituloDocumento::SegunTipo(qint32 tipo, const IInfoFiscalCliente& identidad) {
  switch (tipo) {
    case 0: return identidad.TituloDocumentoFactura();
    case 1: return identidad.TituloDocumentoNE();
    case 2: return identidad.TituloDocumentoPresupuesto();
    case 4: return identidad.TituloDocumentoPedido();
    case 5:
    case 7: return identidad.TituloDocumentoNotaDebito();
    case 6:
    case 8: return identidad.TituloDocumentoNotaCredito();
    // Kind 3 also ends here, with a fixed text.
    default: return QStringLiteral("Nota de Venta");
  }
}
