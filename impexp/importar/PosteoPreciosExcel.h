#pragma once
#include <QDate>
#include <QMap>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "importar/EntornoPreciosExcel.h"
#include "importar/typeRenglonExcel.h"
#include "numeros/TasaImpuesto.h"

class AjustesSistema;
class clsDB;

// The writing of a matched price list on one connection, in one
// transaction: the rows to update get their costs and prices, the rows to
// add become items with their brand, units, cost, price and initial
// quantity. Everything the user is asked is settled before (Preparacion);
// nothing here shows a message, so it runs on a thread of its own. A
// failing row stops the loop and undoes the whole posting.
class PosteoPreciosExcel {
 public:
  // What the posting works with, read before its transaction begins.
  struct Preparacion {
    // Department code (upper case) to whether it requires serial numbers.
    QMap<QString, bool> Seriales;
    QString MonedaExtranjera;
    TasaImpuesto Factor = TasaImpuesto::desdeEntero(1);
    // The current rate of every tax class the rows use.
    QMap<qint32, TasaImpuesto> Tasas;
    // Right 454: rows to add without it are passed over.
    bool CrearItems = false;
  };
  struct Resultado {
    bool exito = false;
    qint32 nuevos = 0;
    qint32 actualizados = 0;
    qint32 noProcesados = 0;
    // The database's text of the failure, or the step that failed.
    QString error;
  };

  PosteoPreciosExcel(clsDB& db, const EntornoPreciosExcel& entorno, const Preparacion& preparacion);
  ~PosteoPreciosExcel();

  // Posts the rows by their states; `avance` hears the number of rows done.
  Resultado Ejecutar(QVector<typeRenglonExcel>& filas, const std::function<void(qint32 hechos)>& avance = {});

  // The departments and their serial rule (present and greater than 1).
  static bool CargarDepartamentos(clsDB& db, QMap<QString, bool>& seriales);
  // The foreign currency and its factor; the local currency and 1 when
  // there is none. False when the query failed.
  static bool CargarMonedaExtranjera(clsDB& db, const QString& monedaLocal, QString& moneda, TasaImpuesto& factor);

  // The price without tax of an amount that holds it: the amount itself
  // when exempt, else amount / (1 + rate), exact, half to even to four
  // decimals.
  static Monto PrecioSinImpuesto(const Monto& conImpuesto, const TasaImpuesto& tasa, bool exento);

 private:
  bool paso(const QString& nombre);
  bool fallar(const QString& motivo);
  bool ActualizarRenglon(typeRenglonExcel& r);
  bool ActualizarCosto(const typeRenglonExcel& r, bool principal);
  bool ActualizarPrecio(const typeRenglonExcel& r, bool principal);
  bool CrearItem(typeRenglonExcel& r);
  bool AsegurarMarca(const QString& marca);
  bool AsegurarUnidad(const QString& unidad);

  clsDB& db_;
  const EntornoPreciosExcel& e_;
  const Preparacion& p_;
  QDate fecha_;
  qint32 idAjuste_ = 0;
  std::unique_ptr<AjustesSistema> ajustes_;
  QString error_;
};
