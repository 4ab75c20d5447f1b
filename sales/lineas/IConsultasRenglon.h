#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "numeros/Monto.h"
#include "patrones/DatosPatron.h"

// What adding a line reads of the item master. ConsultasRenglonDB reads it
// from the database; without it every item is a plain item of tax class 0
// without cost, so a collection built in memory still works.
class IConsultasRenglon {
 public:
  virtual ~IConsultasRenglon() = default;

  struct Costo {
    Monto Ultimo;
    Monto Promedio;
    Monto PorcentajeCAP;
  };

  // The item's tax class (0 general, 1 reduced, 2 additional).
  virtual qint32 ClaseImpuestoItem(const QString& /*idItem*/) { return 0; }
  // The item is a service (its lines are never merged and ask for a
  // service line).
  virtual bool EsServicio(const QString& /*idItem*/) { return false; }
  // The cost record of the item's unit and lot; false when there is none.
  virtual bool CostoItem(const QString& /*idItem*/, const QString& /*idUnidad*/, const QString& /*capa*/,
                         Costo& /*costo*/) {
    return false;
  }
  // The line category stored for a serial number (empty for none);
  // `capturado` when its row was marked captured, `siguiente` the serial
  // expected next.
  virtual QString CategoriaSerial(const QString& /*serial*/, bool& capturado, QString& siguiente) {
    capturado = false;
    siguiente.clear();
    return {};
  }
  // The components of a composite item that require serials.
  struct ComponenteSerial {
    QString idItem;
    Monto Cant;  // in one unit of the composite
    QString Descripcion;
  };
  virtual std::vector<ComponenteSerial> ComponentesConSerial(const QString& /*idItem*/) { return {}; }
  // The text of a size pattern's cells.
  virtual QString DescripcionPatron(const DatosPatron& /*patron*/) { return {}; }
};
