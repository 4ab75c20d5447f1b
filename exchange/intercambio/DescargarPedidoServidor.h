#pragma once

class SincronizacionXML;

// Answer type "6", "Descargar Pedido realizado en el Servidor": an order
// placed through the service, with its supplier, put into the goods-entry
// lines the request handed over (nothing is posted here: the goods-entry
// window shows and posts it). Runs in the answer's transaction; the initial
// data it applies first stays only when the whole answer applies.
class DescargarPedidoServidor {
 public:
  DescargarPedidoServidor() = delete;

  static bool Ejecutar(SincronizacionXML& r);
  // Registers the handler on the processor.
  static void Registrar(SincronizacionXML& r);

  // The point's capabilities refreshed and the answer's initial data applied
  // with maintenance (prices deleted first when the point takes only the
  // service's price lists); shared with the sale's download.
  static bool PrecargarDatos(SincronizacionXML& r);
};
