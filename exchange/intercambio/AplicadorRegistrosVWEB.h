#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "clsRecordset.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class SincronizacionXML;
class clsSentenciaPreparada;

// Writes the rows an answer of the exchange service carries into the local
// tables: each record is found by the key columns of the table catalogue
// and written back by that key, an update of the columns it brings by the
// key and a new row when none has it (a price reads its row's exemption
// first when the record does not bring it). Element names are only matched
// against the columns the table really has; an unknown one is skipped, and
// no name or value from the answer ever reaches the text of a statement
// (values are bound). What is worked out from a record's names (its
// columns, their types, the statements) is kept per table and shape, so a
// long list of like records works it out once.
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
  // How a column element's value is read, by the SQL type the element
  // names (its first attribute); Ninguno: an unknown type, never written.
  enum class TipoValor : quint8 { Texto, Bit, Entero, Monto, Fecha, Ninguno };
  // What is known of a column named so in the answer: the table's own name
  // (empty: no such column), that name quoted for SQL, whether it admits
  // Null and its decimals (-1: not declared).
  struct Columna {
    QString real, sql;
    bool nulo = true;
    int escala = -1;
  };
  // A column a record writes: its place among the record's written
  // columns, with what its values need.
  struct Ranura {
    Columna columna;
    bool clave = false;       // one of the table's key columns (never rewritten)
    bool traducir = false;    // a code the answer's aliases translate
    bool contrasena = false;  // `Usuarios.Contrasena`: stored as its hash
  };
  // One element of a record: the column it writes (-1: none) and its type.
  struct ElementoForma {
    int ranura = -1;
    TipoValor tipo = TipoValor::Ninguno;
  };
  // The statements of one set of written columns, kept by the database
  // object; null until first needed.
  struct Sentencias {
    clsSentenciaPreparada* actualizar = nullptr;
    clsSentenciaPreparada* insertar = nullptr;
    clsSentenciaPreparada* existe = nullptr;
  };
  // The records of one table that name the same elements with the same
  // types in the same order share all that is worked out from the names:
  // a long list works it out once.
  struct Forma {
    std::vector<ElementoForma> elementos;
    std::vector<Ranura> ranuras;
    // The element holding each key value (the first of the key's exact
    // name); -1: the record lacks it.
    std::vector<int> clave;
    bool precioRecibido = false;  // an element named "Precio"
    int ranuraPrecio = -1, ranuraExento = -1;
    // By the written columns' places, in the order first written.
    std::unordered_map<std::u16string, Sentencias> sentencias;
  };
  enum class ClaseTabla : quint8 { Comun, Precios, Items, Detalle, UnidadInv, Capa };
  // What a record's element name tells: the catalogue's keys, the table
  // the database has (empty: none such) and the condition by the key.
  struct TablaRecibida {
    bool catalogada = false;
    bool seguridad = false;
    QStringList claves;
    QList<qint32> tiposClave;
    QString real, sql, condicion;
    ClaseTabla clase = ClaseTabla::Comun;
    std::unordered_map<std::string, Forma> formas;
  };

  TablaRecibida& tablaRecibida(const char* nombre);
  // Worked out from the elements of the record being applied.
  Forma crearForma(const TablaRecibida& tabla);
  Sentencias& sentenciasDe(const TablaRecibida& tabla, Forma& forma);
  bool prepararRegistroUnidadInventario(const QString& tabla, pugi::xml_node registro);
  // Reads one column element into its place; false only when a password
  // could not be hashed. A column written twice keeps its place and its
  // last value.
  bool leerValor(pugi::xml_node campo, const ElementoForma& elemento, const Ranura& ranura);
  void escribir(int ranura, QVariant valor);
  bool completarRegistroAplicado(const TablaRecibida& tabla, pugi::xml_node registro, bool borrarPrecios,
                                 const QVariantList& clave);
  bool aplicarLista(pugi::xml_node lista, bool borrarPrecios, qint32& cantidad);
  void mantenimiento();
  // The table's name as the database has it; empty when it has none such.
  QString tablaReal(const QString& nombre);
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
  // By the record element's name.
  std::unordered_map<std::string, TablaRecibida> recibidas_;
  // The record being applied: its elements, the shape's key, each place's
  // value and whether it was written, and the places in the order written.
  std::vector<pugi::xml_node> nodos_;
  std::string claveForma_;
  std::vector<QVariant> valores_;
  std::vector<char> escrito_;
  std::u16string orden_;
  // Lower-case codes of the items that have components.
  QSet<QString> compuestos_;
  bool compuestosLeidos_ = false;
  QString error_;
};
