#include "PosteoOpuestosYCapas.h"

#include "DocumentoEntradaSalida.h"
#include "clsRenglonESInventario.h"

bool PosteoOpuestosYCapas::ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget* dueno,
                                                          clsDB& db, QString& numeroPedido, QString& error) {
  DocumentoEntradaSalida d = documento;
  renglones_.AgregarRenglonesOpuestos(d);
  std::shared_ptr<ServiciosEntradaSalidaInventario> instalado;
  ServiciosEntradaSalidaInventario* posteo = posteo_;
  if (!posteo) {
    instalado = Servicio<ServiciosEntradaSalidaInventario>();
    posteo = instalado.get();
  }
  if (!renglones_.ValidarConCapasNuevas(d, *posteo, dueno, db, numeroPedido, error)) return false;
  documento = d;
  return true;
}
