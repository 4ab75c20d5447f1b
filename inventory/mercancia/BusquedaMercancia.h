#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

class clsDB;

// The search list of stored goods documents: which ones a search kind
// lists, in what order, with which columns. Every value given (company,
// branch, order number, the typed filter) goes bound, never as SQL text.
class BusquedaMercancia {
 public:
  // The kinds of search.
  enum Tipo : qint16 {
    // Not drafts (entry window); all documents (exit window); delivered
    // orders in web-order mode.
    kValidados = 1,
    // Purchase orders (drafts); orders not delivered in web-order mode; all
    // documents in the exit window.
    kOrdenesCompra = 2,
    // As kValidados, by order number; every web order by order number.
    kPorNumeroPedido = 3,
    // Every web order (web-order mode).
    kOrdenesWeb = 4,
  };

  struct Criterio {
    bool EsEntrada = true;
    qint16 Tipo = kValidados;
    // Web orders of every company and branch; otherwise the current
    // company's and branch's own documents.
    bool ModoVelmoraWeb = false;
    // This installation is the web-exchange server: newest first by date.
    bool EsServidorVWeb = false;
    QString Compania;
    QString Sede;
    // kPorNumeroPedido: the order number asked, whose digits the stored
    // order number must contain.
    qint32 NumeroPedido = 0;
    // A typed filter on supplier name, document and order number: taken
    // literally, its % and _ included.
    QString Texto;
    // At most this many rows; 0 for all.
    qint32 Limite = 0;
  };

  struct Consulta {
    QString sql;
    QVariantList valores;
  };

  // One document of the list: its id and the columns as shown.
  struct Fila {
    qint32 id = 0;
    QStringList celdas;
  };

  static Consulta Construir(clsDB& db, const Criterio& c);
  // The captions of the columns shown, in the order of Fila::celdas.
  static QStringList Columnas(const Criterio& c);
  // False with the error when the query could not run; an empty list is
  // a search that found nothing.
  static bool Buscar(clsDB& db, const Criterio& c, QList<Fila>& filas, QString& error);
  // The filter made a LIKE pattern with '!' as escape character.
  static QString PatronLiteral(const QString& texto);
};
