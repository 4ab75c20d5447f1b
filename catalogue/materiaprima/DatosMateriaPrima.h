#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// The item whose raw materials the card shows: its principal presentation
// and that presentation's current cost in the inventory in use.
struct ItemConMateriaPrima {
  QString idItem;
  QString Descripcion;
  QString idUnidad;
  Monto CostoActual;
};

// One raw material of an item: Cantidad of idItemMP, counted in idUnidadMP,
// goes into one idUnidad of the item.
struct LineaMateriaPrima {
  QString idItemMP;
  QString idUnidadMP;
  QString idUnidad;
  QString Descripcion;
  QString Tipo;
  Monto Cantidad;
  Monto CostoUnitario;
  Monto CostoTotal;
};

struct TipoMateriaPrima {
  qint32 idTipoMateriaPrima = 0;
  QString Descripcion;
};
