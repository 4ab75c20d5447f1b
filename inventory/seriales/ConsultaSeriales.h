#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "seriales/FilaConsultaSerial.h"

class clsDB;

// The movement history of the serials of one item (or, for the printed
// list, of every item): each valid, not annulled movement line of the
// inventory that carried a serial, with that serial's row and its extra
// data, newest first (lines of the same moment by line, then serial). Stock
// checks are never listed. In list mode the rows come back to the browser;
// in report mode they are stored under a new instance id in
// RptTemporal_SerialesMostrar, in one transaction, for the printed list.
//
// Every value the user typed or chose is bound, never written into the
// text. The category of each row's document comes from the same statement
// (one join per document table), so the run costs one query however many
// rows it has.
class ConsultaSeriales {
 public:
  // The filter kinds the browser's menus pass; any other number lists
  // every row, as kTodos.
  enum TipoFiltroSerial : qint32 {
    kTodos = 0,
    kDisponibles = 2,        // open rows (in stock) of lines other than transfers
    kVendidos = 3,           // closed rows of lines other than transfers
    kTrasladados = 4,        // transfer lines only
    kVendidosDescuento = 5,  // closed rows of lines with a net discount
    kIrregulares = 7,        // rows whose check state is not OK
  };

  struct Peticion {
    QString inventario;
    // The item; empty lists every item, and only in report mode.
    QString idItem;
    qint32 tipoFiltro = kTodos;
    bool modoReporte = false;
    // The warehouse filter of the list (the serial's current warehouse);
    // empty for every warehouse.
    QString deposito;
    // The serial filter as typed (compared as stored, without case); blank
    // for none.
    QString filtroSerial;
    // Report mode: the warehouse the user picked, empty for all.
    QString depositoReporte;
  };

  struct Resultado {
    // The query ran (also when it found nothing).
    bool exito = false;
    QList<FilaConsultaSerial> filas;
    // List mode without a warehouse filter: "(Todos)" and every current
    // warehouse met, in the order met.
    QStringList depositos;
    QString tituloFiltro;
    // The title and each further filter on its own line (CR LF), for the
    // printed list's heading.
    QString descripcion;
    // Report mode: the run's instance id, under which the rows were stored.
    QString idInstancia;
    QString sql;
    qint64 milisegundos = 0;
  };

  explicit ConsultaSeriales(clsDB& db) : db_(db) {}

  Resultado Consultar(const Peticion& p);

  // The statement of a request and its bound values, in order.
  QString Sentencia(const Peticion& p, QVariantList& valores) const;

  static QString TituloFiltro(qint32 tipoFiltro);
  // "Total Items: 12 en depósito DEF. (3 segundos)."
  static QString LineaTotales(qint32 filas, const QString& deposito, qint64 segundos);
  static QString TextoTodos() { return QStringLiteral("(Todos)"); }

 private:
  bool guardarReporte(const QString& idInstancia, const QList<FilaConsultaSerial>& filas);

  clsDB& db_;
};
