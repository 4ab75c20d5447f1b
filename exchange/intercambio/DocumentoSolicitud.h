#pragma once
#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include "intercambio/EncabezadoSolicitud.h"
#include "intercambio/OpcionesRegistro.h"
#include "numeros/Monto.h"

class clsRecordset;

// One request of the exchange: a document `reportevelmora` whose header
// `encabezado` is filled once when it starts, followed by `predata` and
// `contenido`, which the operation that sends it fills with groups, values
// and records (rows of record sets, one `Elemento` each). Written as UTF-8
// with a bare `<?xml version="1.0"?>`; every number in the es-VE form its
// LCID header names.
class DocumentoSolicitud {
 public:
  DocumentoSolicitud();

  // Starts the document anew: the 18 header elements in their order, then
  // the empty `predata` and `contenido`.
  void IniciarDocumento(const EncabezadoSolicitud& encabezado);

  pugi::xml_node Raiz() const { return raiz_; }
  pugi::xml_node Encabezado() const { return encabezado_; }
  pugi::xml_node Predata() const { return predata_; }
  pugi::xml_node Contenido() const { return contenido_; }

  // An empty grouping element below `padre`.
  pugi::xml_node AgregarGrupo(pugi::xml_node padre, const QString& nombre);
  // A simple value element: its text, or a number in the request's form.
  pugi::xml_node AgregarValor(pugi::xml_node padre, const QString& nombre, const QString& texto);
  pugi::xml_node AgregarValor(pugi::xml_node padre, const QString& nombre, const Monto& numero);
  pugi::xml_node AgregarValor(pugi::xml_node padre, const QString& nombre, qint64 numero);

  // The record set's current row as an `Elemento` named `tabla` below
  // `padre`: one field element per column in the set's order (never the
  // row-version column RWVS), with its type number, null, key and identity
  // marks. The keys are the table's primary key as the database tells it;
  // the identity column the schema scripts'. A set that names no table of
  // its own is told `tabla` (EstablecerTabla). False, with nothing added,
  // at EOF or when a column's name cannot be an element's.
  bool AgregarRegistro(pugi::xml_node padre, clsRecordset& rs, const QString& tabla,
                       const OpcionesRegistro& opciones = {}, QString* error = nullptr);
  // Every row from the current one; the number of rows written, -1 when one
  // could not be (the rows before it stay).
  int AgregarRegistros(pugi::xml_node padre, clsRecordset& rs, const QString& tabla,
                       const OpcionesRegistro& opciones = {}, QString* error = nullptr);

  // The document as posted.
  QByteArray Texto() const;

  // The text that the header's check value enciphers: function, company
  // selected, year, month, day, database, version, schema version and
  // session, joined by single spaces.
  static QString TextoClave(const EncabezadoSolicitud& encabezado);
  // The request's running version as the header writes it: "3.2 RC115".
  static QString TextoVersion(qint16 major, qint16 minor, qint16 revision);
  // Sets `nodo`'s text; a text XML cannot hold is set once more without the
  // characters of codes 0 to 31, and left out when it still cannot.
  static void EstablecerTexto(pugi::xml_node nodo, const QString& texto);

 private:
  pugi::xml_document doc_;
  pugi::xml_node raiz_;
  pugi::xml_node encabezado_;
  pugi::xml_node predata_;
  pugi::xml_node contenido_;
};
