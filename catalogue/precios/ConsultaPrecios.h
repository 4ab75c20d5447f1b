#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// What the price checker shows of one item in one inventory, read on the
// given connection and never written: the item's brand and description,
// its price in every price list (a list with no stored price of the item
// asks the price look-up, in the item's principal unit), the price with a
// fixed discount, and its stock per warehouse.
class ConsultaPrecios {
 public:
  struct Item {
    QString Descripcion;
    QString idMarca;
    qint32 ClaseI = 0;
    // "Brand: description", as the checker shows it.
    QString Texto() const { return idMarca + QStringLiteral(": ") + Descripcion; }
  };
  struct FilaPrecio {
    QString idLista;
    QString Unidad;
    Monto Neto;
    bool Exento = false;
    // One row per list and unit: "_" list, blank, unit.
    QString Clave() const { return QStringLiteral("_") + idLista + u' ' + Unidad; }
  };
  struct Existencia {
    QString idDeposito;
    Monto Cantidad;  // as stored, decimals kept
    QString Descripcion;
    QString Abreviatura;
  };

  // The discount the checker applies to the selected price: 10 %.
  static const Monto kDescuento;

  // An empty inventory is the selected branch's.
  ConsultaPrecios(clsDB& db, const QString& inventario = QString());
  const QString& Inventario() const { return inventario_; }

  // An active item that is not hidden.
  LecturaFicha LeerItem(const QString& codigo, Item& item);

  // The item's price rows, in the order the lists come, the second row of
  // a list and unit dropped; alicuota is the rate of the item's tax class.
  // False, with no row, when there is no general tax (class 0) or the
  // prices could not be read.
  bool Precios(const QString& codigo, qint32 claseImpuesto, QList<FilaPrecio>& filas, Monto& alicuota);

  // The item's stock rows of the inventory (one per warehouse, unit and
  // lot); false when they could not be read.
  bool Existencias(const QString& codigo, QList<Existencia>& filas);
  // The warehouses the checker offers: those of the inventory open to
  // office sales or the point of sale where the database keeps warehouses,
  // else those the item has stock in; "DEF" when there would be none.
  QStringList Depositos(const QList<Existencia>& filas);

  // The price the customer pays: an exempt price bears no tax.
  static Monto ConImpuesto(const Monto& neto, const Monto& alicuota, bool exento);
  // The same after the discount.
  static Monto ConDescuento(const Monto& neto, const Monto& descuento, const Monto& alicuota, bool exento);
  // "Existencia en depósito: 10UND, 2,5CJ" for the rows of the warehouse,
  // each row's description on a line of its own; empty when it has none.
  static QString TextoExistencia(const QList<Existencia>& filas, const QString& deposito);

 private:
  bool precioMotor(const QString& codigo, const QString& lista, const QString& unidad, Monto& precio, bool& exento);

  clsDB& db_;
  QString inventario_;
};
