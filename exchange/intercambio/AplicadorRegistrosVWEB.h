#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

#include <pugixml.hpp>

#include "clsRecordset.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class SincronizacionXML;

// Writes the rows an answer of the exchange service carries into the local
// tables: each record is found by the key columns of the table catalogue,
// read into a recordset and written back by that key (a new row when none
// is found). Element names are only matched against the columns the table
// really has; an unknown one is skipped, and no name or value from the
// answer ever reaches the text of a statement (values are bound).
//
// Everything runs inside the transaction of the answer: the processor opens
// one around each handler and the application works in it; called outside
// any transaction it opens its own. A record that fails stops the list and
// the caller's failure rolls back everything the answer wrote. Nothing asks
// the user: errors go to the activity text and the result.
//
// Users, groups and rights change only from an online answer over TLS; a
// password the service sends is stored as its argon2id hash.
class AplicadorRegistrosVWEB {
 public:
  // The default tax rate of class 0 (a fraction) and the currency rounding
  // by which a taxed price is chosen so that its price with tax is round.
  AplicadorRegistrosVWEB(SincronizacionXML& respuesta, const TasaImpuesto& alicuota,
                         std::function<Monto(const Monto&)> redondear);

  // Applies one record element (an alias pair or a row of a catalogued
  // table); false when it could not be written.
  bool AplicarRegistro(pugi::xml_node registro, bool borrarPrecios);
  // Applies the answer's `predata` list (none: success, `cantidad` 0) and,
  // with `mantenimiento`, the five maintenance statements afterwards (their
  // outcome is logged only).
  bool PrecargarDatosIniciales(bool mantenimiento, qint32& cantidad, bool borrarPrecios);

  // The price a received `Precios` row keeps: rounded as it is when exempt;
  // otherwise the price before tax whose price with tax is round.
  static Monto PrecioRecibido(const Monto& precio, bool exento, const TasaImpuesto& alicuota,
                              const std::function<Monto(const Monto&)>& redondear);

  // The text of the last failure; empty when none.
  QString UltimoError() const { return error_; }

 private:
  bool prepararRegistroUnidadInventario(const QString& tabla, pugi::xml_node registro);
  // Writes one column element into the current row; false only when a
  // password could not be hashed.
  // Columns written are added to `escritas` once, in document order.
  bool asignarCampoDesdeNodo(pugi::xml_node campo, clsRecordset& fila, const QString& tabla, QStringList& escritas);
  bool completarRegistroAplicado(const QString& tabla, pugi::xml_node registro, bool borrarPrecios);
  bool aplicarLista(pugi::xml_node lista, bool borrarPrecios, qint32& cantidad);
  void mantenimiento();
  // The table's name as the database has it; empty when it has none such.
  QString tablaReal(const QString& nombre);
  // What is known of a column named so in the answer: the table's own name
  // (empty: no such column), that name quoted for SQL, whether it admits
  // Null and its decimals (-1: not declared).
  struct Columna {
    QString real, sql;
    bool nulo = true;
    int escala = -1;
  };
  const Columna& columnaDe(const QString& tabla, const QString& nombre);
  // The table's columns by lower-case name, read once per table.
  const QHash<QString, QString>& columnasDe(const QString& tabla);
  bool fallar(const QString& texto);

  SincronizacionXML& r_;
  TasaImpuesto alicuota_;
  std::function<Monto(const Monto&)> redondear_;
  QHash<QString, QString> tablas_;
  QHash<QString, QHash<QString, QString>> columnas_;
  QHash<QString, QHash<QString, Columna>> infoColumnas_;
  // An empty recordset per set of columns read, the buffer of the rows
  // written without reading them first.
  std::map<QString, clsRecordset> moldes_;
  // Lower-case codes of the items that have components.
  QSet<QString> compuestos_;
  bool compuestosLeidos_ = false;
  QString error_;
};
