#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "RenglonEntradaSalida.h"
#include "numeros/Monto.h"
#include "typeCostoImportacion.h"

// A goods entry (IngresoMercancia) or exit (EgresoMercancia) document built
// by another part and handed whole to the posting engine, which checks,
// numbers, totals and posts it.
struct DocumentoEntradaSalida {
  qint32 idDocumento = 0;  // 0: a new document
  QString idProveedor = QStringLiteral("DEF");
  qint32 TipoEntrada = 1;
  bool EsEntrada = true;
  QDateTime FechaDoc;
  QDateTime Vence;
  QString Documento;
  QString NumeroPedido;  // empty: the engine numbers it for a point
  Monto AlicuotaUnica;
  typeCostoImportacion CostoImportacion;
  // Empty: the engine finds them from the point or the destination
  // inventory.
  QString idCompania;
  QString idSedeCompania;
  QString Inv;
  // The lines come from a transfer.
  bool DesdeTraslado = false;
  QList<RenglonEntradaSalida> Renglones;
  // How the engine posts it.
  QString PuntoDestino;
  QString InventarioDestino;
  qint32 idTrasladoOrigen = 0;  // stored when above 0
  bool UbicarPorInventarioDestino = false;
};
