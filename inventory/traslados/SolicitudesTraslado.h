#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

class clsDB;
class clsSQLSyntaxEngine;

// The list of transfer requests waiting for approval: the requests of
// every inventory of this database that are posted and not annulled and
// have no entry order yet, newest first (by date on the web-exchange
// server, by number elsewhere). Every value given goes bound.
class SolicitudesTraslado {
 public:
  struct Criterio {
    // This installation is the web-exchange server: newest first by date.
    bool EsServidorVWeb = false;
    // A typed filter on number, inventory, user and reason: taken
    // literally, its % and _ included.
    QString Texto;
    // At most this many rows; 0 for all.
    qint32 Limite = 2500;
  };

  struct Consulta {
    QString sql;
    QVariantList valores;
  };

  // One request: its number and the columns as shown (Columnas()).
  struct Fila {
    qint32 id = 0;
    QString Inv;
    QStringList celdas;
  };

  // The condition a transfer meets while it waits for approval, over the
  // table's columns (alias with its dot, or empty).
  static QString FiltroPendientes(const clsSQLSyntaxEngine& s, const QString& alias = QString());
  // The list's order.
  static QString Orden(bool esServidorVWeb, const QString& alias = QString());
  static Consulta Construir(clsDB& db, const Criterio& c);
  // The captions of the shown columns, in order.
  static const QStringList& Columnas();
  // False with the reason when the list could not be read.
  static bool Buscar(clsDB& db, const Criterio& c, QList<Fila>& filas, QString& error);
  // The typed filter as a LIKE pattern with '!' as its escape.
  static QString PatronLiteral(const QString& texto);
};
