#include "intercambio/DescargaDocumentosVWEB.h"

#include "intercambio/DescargarPedidoServidor.h"
#include "intercambio/DescargarVentaServidor.h"
#include "intercambio/ProcesarTrasladosAprobados.h"

void DescargaDocumentosVWEB::Registrar(SincronizacionXML& r) {
  DescargarPedidoServidor::Registrar(r);
  DescargarVentaServidor::Registrar(r);
  ProcesarTrasladosAprobados::Registrar(r);
}
