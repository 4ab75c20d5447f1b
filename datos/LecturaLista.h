#pragma once
#include "VelmoraDatosExport.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

class clsDB;
class clsSQLSyntaxEngine;

// What a combo or list box of any window is filled with: the texts of one
// column of a query (or of a whole table) in the query's order, and the item
// data of another column when asked. Every fill of the program's lists reads
// through here, so the row limits and the remote-link rule are one.
//
// A limited fill never reads the whole source: the statement is cut to the
// limit and one row more (that row only tells that there is more) through
// the dialect builder.
class VELMORA_DATOS_EXPORT LecturaLista {
 public:
  struct Peticion {
    // A query, or a bare table name (read whole).
    QString origen;
    // The column whose values become the entries; empty, or a column the
    // source lacks: the first column.
    QString clave;
    bool usarItemData = false;
    QString campoItemData;
    // Below 1: no limit.
    qint32 limite = 0;
    // More rows than the limit: nothing is filled.
    bool noLlenarSiTraspasaLimite = false;
    // More rows than the limit: the limit and one row more are filled, so
    // the list shows that it goes on.
    bool incluirExcedente = false;
    // Read through LecturaAsincrona, so the windows keep painting while a
    // long list comes in.
    bool asincrono = false;
  };

  struct Contenido {
    // False when nothing was asked of the database (a limited list on a
    // remote link).
    bool consultado = false;
    // The source has more rows than the limit.
    bool traspasaLimite = false;
    // The column the texts came from.
    QString columna;
    QStringList textos;
    // One per text when item data was asked for: the column's value as
    // stored (null for a NULL).
    QVariantList datos;
  };

  // False when the statement could not be run (the database object has
  // shown why); the content is then empty. On a remote link
  // (optimizarConexionRemota) a limited list is not read at all: true with
  // nothing.
  static bool Leer(clsDB& db, const Peticion& peticion, Contenido& contenido, bool optimizarConexionRemota);

  // The statement read for a source: a bare table name becomes
  // "SELECT * FROM <table>", a query comes back as it is.
  static QString Consulta(const clsSQLSyntaxEngine& sintaxis, const QString& origen);
  // The source is a bare table name (letters, digits and "_" only).
  static bool EsNombreTabla(const QString& origen);
};
