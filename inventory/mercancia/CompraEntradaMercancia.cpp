/*
 * Packs the purchase options with a callback that loads the entry's taxes when the posting calls
 * it.
 */
#include "mercancia/CompraEntradaMercancia.h"

#include "compras/ImpuestosEntradaCompra.h"

PosteoEntradaSalida::Entorno::CompraDeEntrada CompraEntradaMercancia::Crear(PosteoCompra::Opciones opciones) {
  PosteoEntradaSalida::Entorno::CompraDeEntrada c;
  c.Opciones = std::move(opciones);
  c.Impuestos = [](clsDB& db, qint32 idEntrada, const QString& idProveedor,
                   QString& motivo) -> std::unique_ptr<IImpuestosCompra> {
    auto t = std::make_unique<ImpuestosEntradaCompra>();
    if (!t->Cargar(db, idEntrada, idProveedor)) {
      // The reason is copied out before the tax object is destroyed with this scope; a null result
      // signals the failure.
      motivo = t->Motivo();
      return nullptr;
    }
    return t;
  };
  return c;
}
