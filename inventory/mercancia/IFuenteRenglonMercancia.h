#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "fichas/CodigoItemResuelto.h"
#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"
#include "precios/RegistroCosto.h"
#include "typeCostoImportacion.h"

// What the line entry of the goods window reads while an item is loaded
// into a line: the code's resolution, the item row, its units, its cost
// and import-cost records and the quantity its unit's mode gives.
// FuenteRenglonMercanciaDB reads them from the database.
class IFuenteRenglonMercancia {
 public:
  virtual ~IFuenteRenglonMercancia() = default;

  // The item row of a line: a simple, inventoried, visible item that is not
  // a serial-tracked composite.
  struct Item {
    QString idItem;
    QString Descripcion;
    QString idPatron;
    bool RequiereSeriales = false;
  };
  enum class Lectura { Encontrado, NoEncontrado, Error };

  // Layer label, item code, barcode, serial number, in that order; r.Codigo
  // holds the text on entry.
  virtual void ResolverCodigo(CodigoItemResuelto& r, const QString& inventario) = 0;
  // The code as an item code is normally written (its length and case).
  virtual QString AcomodarCodigo(const QString& codigo) { return codigo.trimmed().toUpper(); }
  virtual Lectura LeerItem(const QString& idItem, Item& item) = 0;
  // The item's units, the principal one first.
  virtual QStringList Unidades(const QString& idItem) = 0;
  // The item unit's cost record (CostosItem::CostoItem); false for none.
  virtual bool Costo(RegistroCosto& r) = 0;
  virtual typeCostoImportacion CostoImportacion(const QString& idItem, const QString& unidad, const QString& capa,
                                                const QString& inventario) = 0;
  // The quantity by the mode of the item unit; false when the mode could
  // not give one (no weight read, no dimensions).
  virtual bool CantidadSegunModo(const QString& idItem, const QString& unidad, Monto& cantidad,
                                 DatosModoCantidad& modo) = 0;
};
