/*
 * Posts a copy that gains the opposite lines and gives it back only on success, so that trying
 * again after a failure does not start from a document that already holds those lines.
 */
#include "PosteoOpuestosYCapas.h"

#include "DocumentoEntradaSalida.h"
#include "clsRenglonESInventario.h"
#include "mercancia/PosteoSesionMercancia.h"

bool PosteoOpuestosYCapas::ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget* dueno,
                                                          clsDB& db, QString& numeroPedido, QString& error) {
  DocumentoEntradaSalida d = documento;
  renglones_.AgregarRenglonesOpuestos(d);
  PosteoSesionMercancia::Opciones o;
  o.Posteo = posteo_;
  o.Liquidacion = liquidacion_;
  PosteoSesionMercancia posteo(std::move(o));
  if (!renglones_.ValidarConCapasNuevas(d, posteo, dueno, db, numeroPedido, error)) return false;
  documento = d;
  return true;
}
