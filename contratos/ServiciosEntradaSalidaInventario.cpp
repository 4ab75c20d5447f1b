/*
 * Refuses to post a document and hands the reason back in error, leaving it to the caller to show.
 */
#include "ServiciosEntradaSalidaInventario.h"

#include "DocumentoEntradaSalida.h"
#include "ServicioVecino.h"

bool ServiciosEntradaSalidaInventario::ValidarEntradaSalidaInventario(DocumentoEntradaSalida&, QWidget*, clsDB&,
                                                                     QString& numeroPedido, QString& error) {
  // Cleared so that a number left from an earlier posting can't be taken for this document's.
  numeroPedido.clear();
  error = ServicioVecino::textoNoDisponible(QStringLiteral("La validación de entradas y salidas de inventario"));
  return false;
}
