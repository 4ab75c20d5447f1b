#pragma once
#include <QList>
#include <QTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

class clsDB;

// The review list of stored transfers, read a page at a time: the window
// shows the first page and asks for the next one only when the user scrolls
// to the end. A transfer window lists its inventory's own transfers; the
// request window lists the requests of every inventory not yet approved.
// Every value given (inventory, the typed filter) goes bound, never as SQL
// text.
class BusquedaTraslados {
 public:
  // Rows a page holds, and the most the list ever shows.
  static constexpr qint32 kPagina = 100;
  static constexpr qint32 kMaximo = 2500;

  struct Criterio {
    QString Inventario;
    // Requests of every inventory waiting for approval.
    bool ModoDiferido = false;
    // This installation is the web-exchange server: newest first by date.
    bool EsServidorVWeb = false;
    // A typed filter on the number, user, external database and
    // observations: taken literally, its % and _ included.
    QString Texto;
  };

  // Where a page starts: after the last transfer of the page before (the
  // number order), or after that many rows (the date order).
  struct Pagina {
    qint32 DespuesDe = 0;  // 0: the first page
    qint32 Saltar = 0;
    qint32 Filas = kPagina;
  };

  struct Consulta {
    QString sql;
    QVariantList valores;
  };

  // One transfer of the list: its number and the columns as shown.
  struct Fila {
    qint32 id = 0;
    QStringList celdas;
  };

  static Consulta Construir(clsDB& db, const Criterio& c, const Pagina& p);
  // The captions of the columns shown, in the order of Fila::celdas.
  static QStringList Columnas(const Criterio& c);
  // Reads one page; false with the error when the query could not run.
  static bool Leer(clsDB& db, const Criterio& c, const Pagina& p, QList<Fila>& filas, QString& error);
  // The date column: the day's text (its mask's day part) and the time as
  // hours and minutes, as MascaraFecha() formats it whole.
  static QString TextoFecha(const QString& dia, const QTime& hora);
  static QString MascaraFecha();
  // The page after the rows already read (filas: every row shown so far).
  static Pagina Siguiente(const Criterio& c, const QList<Fila>& filas);
};
