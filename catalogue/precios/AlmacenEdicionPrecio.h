#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"
#include "precios/EstadoEdicionPrecio.h"
#include "precios/FilaPrecio.h"
#include "precios/ParametrosEdicionPrecio.h"

class clsDB;

// What the item price card reads and writes: the lists it offers, the
// item's units and lots, the cost of a unit and lot, the stored price it
// opens, the list's parameters, and the save of one price. Nothing here
// shows a message while a transaction is open; a failed save hands back the
// explanation string and the database's reason for the card to show.
class AlmacenEdicionPrecio {
 public:
  static constexpr qint32 kPermisoAumentar = 20032;
  static constexpr qint32 kPermisoReducir = 550;
  static constexpr qint32 kTipoEvento = 10;
  static constexpr qint32 kErrorAgregar = 15002;
  static constexpr qint32 kErrorActualizar = 15003;
  static const QString kEvento;    // "CPVP"
  static const QString kConcepto;  // "Precio de Venta"

  // The stored price the card opens: the lot it belongs to comes with it.
  struct PrecioGuardado {
    QString ItemCapaCodigo;
    Monto Precio;
    Monto PrecioExt;
    bool Exento = false;
  };

  // One save: the row to write, whether the card shows a new price, and
  // the prices with tax when it was filled and now, for the event.
  struct Guardado {
    FilaPrecio fila;
    bool agregar = false;
    Monto precioMasImpuestoInicial;
    Monto precioMasImpuesto;
  };

  explicit AlmacenEdicionPrecio(clsDB& db) : db_(db) {}

  // Every inventory's code (the web-exchange server prices them all).
  QStringList InventariosTodos();
  // Codes of the lists that are not virtual, in their order; empty when
  // there is none or they cannot be read.
  QStringList ListasNoVirtuales();
  // The item's units, the principal one first.
  QStringList UnidadesItem(const QString& idItem);
  // The lots of the unit in the inventory; a unit without lots gets the
  // default one ("DEF"), with its per-inventory row when it lacks it.
  QStringList CapasUnidad(const QString& inventario, const QString& idItem, const QString& idUnidad);
  // The cost of the unit and lot with the department's surcharge, the tax
  // class and the decimals; false when there is no such row.
  bool LeerCostos(const QString& inventario, const QString& idItem, const QString& idUnidad, const QString& capa,
                  qint16 decimalesMoneda, EstadoEdicionPrecio& e);
  // The first stored price of the item in the list for the unit, whatever
  // its lot (the lot asked for when it has one); no value when there is
  // none or it cannot be read.
  std::optional<PrecioGuardado> LeerPrecio(const QString& inventario, const QString& idLista, const QString& idItem,
                                           const QString& idUnidad, const QString& capaPreferida = QString());
  // The price stored under the full key, when there is one.
  std::optional<Monto> PrecioClave(const FilaPrecio& f);
  // The list's parameters, its department's for the item when it has them.
  ParametrosEdicionPrecio ParametrosLista(const QString& idLista, const QString& idItem);
  // The item is exempt of tax.
  bool ItemExento(const QString& idItem);

  // The rights to change the stored price: against the price the card
  // loaded when it edits one, and against the price stored under the key
  // it writes when that differs. Asked before any transaction; a refusal
  // is told to the user and leaves nothing written.
  bool PermiteCambio(const Guardado& g, const Monto& precioCargado);

  // The row, its change-tracking row and the "CPVP" event in one
  // transaction. Inserted tells whether the row was new.
  bool Guardar(const Guardado& g, bool* insertado = nullptr);

  qint32 CodigoExplicacion() const { return explicacion_; }
  QString Error() const { return error_; }

  // The event's text: both prices with tax and the list the price was
  // saved under.
  static QString DescripcionEvento(const Guardado& g);

 private:
  bool fallar(qint32 explicacion);

  clsDB& db_;
  qint32 explicacion_ = 0;
  QString error_;
};
