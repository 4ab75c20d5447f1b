#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One supply of a service line: an item consumed while the service is
// done. Within a line an entry is told apart by item, unit and warehouse,
// compared exactly.
struct typeInsumoServicio {
  QString idItem;
  QString idUnidad;
  QString idDeposito;
  Monto Cant;
  Monto CostoUnitario;
  // The item is kept in stock: its cost counts as supplies, else as labour.
  bool EsInsumo = false;
  // The item's own description, for the lists; never stored.
  QString Descripcion;
  // The unit cost is final; a supply still to be costed holds back the
  // invoicing of its line.
  bool CostoFinal = false;
  // The goods exit that issued it, 0 while none has.
  qint32 idSalida = 0;
  // Loaded with a goods exit: it may no longer change nor go.
  bool TieneSalida = false;
  // Key of its stored row, 0 while it has none. A stored supply is written
  // again in its own row, so what others marked on it stays.
  qint32 id = 0;
  // The payment to the supply's provider that settled it, 0 while unpaid;
  // only the providers' payments write it.
  qint32 idPagoInsumo = 0;

  bool operator==(const typeInsumoServicio&) const = default;
};
