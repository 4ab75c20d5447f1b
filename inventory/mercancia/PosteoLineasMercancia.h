#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "DocumentoEntradaSalida.h"
#include "numeros/Monto.h"

class clsRenglonESInventario;

// What a goods line collection hands to the posting engine: the header
// given, completed with the collection's lines (DocumentoParaPosteo) and
// with everything the posting stores of them: the document's charges,
// discount and totals as TotalesDocumentoMercancia works them out, each
// line's tax rows from the collection's tax engine, its components, its
// import figures, its web-order identity and, when given, its serials. The
// posting itself (stock, costs, supplier rows, the ledger and the claims)
// is PosteoEntradaSalida's, in one transaction.
class PosteoLineasMercancia {
 public:
  // seriales[i] are the serials of line i + 1 (fewer entries: no serials
  // for the lines past them). Throws std::overflow_error when a total
  // leaves the range of money.
  static DocumentoEntradaSalida Documento(clsRenglonESInventario& coleccion, const DocumentoEntradaSalida& encabezado,
                                          const Monto& otroDescuento, const QList<QStringList>& seriales = {});
};
