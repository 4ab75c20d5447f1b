#pragma once
#include <QString>
#include <QVector>

#include <functional>

#include "importar/typeRenglonMovilnet.h"
#include "numeros/Monto.h"

class clsDB;

// The writing of the operator's reviewed rows, in one transaction on the
// connection it is given (the worker's own): rows linked to an item get
// their cost and fixed price, new rows create the item, its brand, its
// unit rows, its cost and its price, the others are only counted. Asks
// nothing and shows nothing: every question was asked before, and what
// failed is left in Motivo() for the caller to tell.
class PosteoPreciosMovilnet {
 public:
  struct Parametros {
    QString inventario;
    // The currency flagged as foreign (the current one when none) and its
    // conversion factor, never 0: the "_Ext" amounts are divided by it.
    QString moneda;
    Monto factor = Monto(1);
    bool zonaLibre = false;
    // Right 454: without it new rows are passed over.
    bool crearItems = true;
  };
  // After each row: rows done, rows in all.
  using Avance = std::function<void(int hechos, int total)>;

  static const QString kCodigoDEF;  // list, lot, user and unit of a new item

  PosteoPreciosMovilnet(clsDB& db, Parametros p) : db_(db), p_(std::move(p)) {}

  // Every row inside one transaction (SQLite's begins IMMEDIATE); true when
  // it was committed. Rows are taken by their Estado.
  bool Ejecutar(const QVector<typeRenglonMovilnet>& filas, const Avance& avance = {});

  int Nuevos() const { return nuevos_; }
  int Actualizados() const { return actualizados_; }
  int NoProcesados() const { return noProcesados_; }
  // Why the posting failed, for the user; empty when it did not.
  const QString& Motivo() const { return motivo_; }

  // The steps, each inside the open transaction.
  bool ActualizarRenglon(const typeRenglonMovilnet& r);
  bool CrearItem(const typeRenglonMovilnet& r);
  bool AsegurarMarca(const typeRenglonMovilnet& r);
  // The cost of the item's unit on lot "DEF", through the stock core.
  bool ActualizarCosto(const QString& item, const QString& unidad, const Monto& costo, bool loteNuevo);
  // The fixed price of list "DEF" on lot "DEF": the price with tax given,
  // its tax taken out with the item's own class unless the item is exempt.
  bool ActualizarPrecio(const QString& item, const QString& unidad, const Monto& pvp, qint32 claseImpuesto,
                        bool exento);

  // The price without tax of a price that holds it; none when it cannot be
  // computed.
  static std::optional<Monto> PrecioSinImpuesto(const Monto& pvp, qint32 claseImpuesto, bool exento, clsDB& db);

 private:
  bool fallo(const QString& que);
  bool leerFechaServidor();

  clsDB& db_;
  Parametros p_;
  QString fecha_;  // the server's date as a literal
  int nuevos_ = 0, actualizados_ = 0, noProcesados_ = 0;
  QString motivo_;
};
