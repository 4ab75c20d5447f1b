#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;
class clsSQLSyntaxEngine;

// The look-ups every document window shares: the names and tables of the
// stock movement types, the texts of serial checks, and the queries of the
// salespeople, price lists, payment forms and payment points offered. The
// query builders never fail; their callers run the queries. Codes go into
// the text as the dialect's literals.
class ConsultasDocumento {
 public:
  // The name of movement type `tipo` (short or long), with its key column
  // and document table; a sale of a negative amount is named a return but
  // keeps idVenta and Ventas. Type 6 has neither; an unknown type gives an
  // empty name and leaves both as they were.
  static QString TablaMovimientoInventario(qint32 tipo, QString& campoClave, bool nombreCorto, QString& tabla,
                                           qint64 cantidad);
  static QString TextoEstadoSerial(qint32 estado);

  // Salespeople (idPersonal) that are not hidden: only the session user's
  // own salesperson when the user is bound to one, whatever else is asked;
  // otherwise those offered on sales, on services or on either (unless
  // sinFiltro), and with neither only "DEF".
  static QString SQLVendedores(const clsSQLSyntaxEngine& s, const QString& vendedorAsignado, bool venta,
                               bool servicio, bool sinFiltro);
  // The codes to offer in a salesperson list from the rows of the query:
  // "DEF" always among them (added at the end when missing) and chosen.
  // `seleccion` receives the index to select (-1 for none).
  static QStringList CompletarVendedores(QStringList filas, bool seleccionarPrimero, qint32& seleccion);
  // Runs SQLVendedores and completes it.
  static QStringList ListaVendedores(clsDB& db, const QString& vendedorAsignado, bool venta, bool servicio,
                                     bool sinFiltro, bool seleccionarPrimero, qint32& seleccion);

  // Price lists (idLista): all of them, or only the virtual or only the
  // real ones when exactly one of the two is asked.
  static QString SQLListasDePrecios(const clsSQLSyntaxEngine& s, bool soloNoVirtuales, bool soloVirtuales);

  // Payment forms offered at box idCaja: its own list when it has one, else
  // every form that is not a system form except the change form "VUE";
  // with soloConPunto only forms paid through a payment point.
  static QString SQLFormasDePagoCaja(clsDB& db, const QString& idCaja, bool soloConPunto);
  // Payment points of form idFormaDePago paying into an account of company
  // idCompania, those of box idCaja only when the box has its own list;
  // card points (conTarjeta) or the others.
  static QString SQLPuntosDePagoCaja(clsDB& db, const QString& idCaja, const QString& idCompania,
                                     const QString& idFormaDePago, bool conTarjeta);

  // The entry hint of a sale line's field (1 quantity, 2 price, 3
  // discount) or of a goods line's (esRenglonES: 1 quantity, 2 cost):
  // its balloon title and text; an empty text for any other field.
  static QString TextoAyudaCampoRenglon(qint32 campo, bool editando, const QString& titulo, bool esRenglonES,
                                        QString& tituloAyuda);
};
