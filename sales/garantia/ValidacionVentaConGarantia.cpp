/*
 * Answers the warranty step of a sale by building the document on the connection given or the
 * application's, and with false when there is neither.
 */
#include "garantia/ValidacionVentaConGarantia.h"

#include "garantia/DocumentoGarantia.h"
#include "nucleo/Core.h"

ValidacionVentaConGarantia::ValidacionVentaConGarantia(std::shared_ptr<ServiciosValidacionVenta> anterior, clsDB* db)
    : ServiciosValidacionVentaDelegada(std::move(anterior)), db_(db) {}

bool ValidacionVentaConGarantia::EmitirDocumentoGarantia(qint32 idVenta) {
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  if (!db) return false;
  DocumentoGarantia g(*db);
  return g.EmitirDocumentoGarantia(idVenta);
}
