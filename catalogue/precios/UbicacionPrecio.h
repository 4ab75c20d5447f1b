#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "PeticionPrecio.h"
#include "precios/ListaCandidata.h"
#include "precios/ParametrosDepartamentoLista.h"
#include "precios/PriceQuery.h"

class clsDB;
class clsSQLSyntaxEngine;

// The price look-up of a line being priced (the money module's
// UbicarPrecio): which price the item has now, in which list, for its unit
// and lot, with which discount and exemption. It picks the lists valid on
// the server's date, in their order, prepares the item's prices in them,
// lets the chooser pick when there is a choice (or takes the preselected
// row), and falls back to a price typed by hand when none is found and the
// caller allows it. Every statement goes through the given database
// object; no state is kept between calls but the valid lists a caller
// keeps for its lines (PriceQuery::Listas).
class UbicacionPrecio {
 public:
  // The built-in list a typed price is returned under.
  static const QString kListaPredeterminada;  // "DEF"

  // True when a price was found, chosen or typed.
  static bool UbicarPrecio(PriceQuery& q, clsDB& db);

  // The application object's form: no chooser of the caller's, no
  // preferred list, virtual lists allowed; what only the program's own
  // callers read is dropped.
  static bool UbicarPrecioAplicacion(PeticionPrecio& p, clsDB& db);

  // The tail of the list condition for a code (" = 'A' ") or a code list
  // written as "('A', 'B')" (" IN ('A', 'B')"). Each code of a list goes
  // through the dialect's literal, so a list never carries SQL of its own;
  // text that is not a well-formed list is one code. An empty code compares
  // with Null and finds nothing.
  static QString CondicionIgualOIn(const QString& codigos, const clsSQLSyntaxEngine& s);
  // The codes of such a list, or the one code.
  static QStringList CodigosLista(const QString& codigos);

  // The same condition with a "?" for each code, the codes appended to
  // valores in order.
  static QString CondicionIgualOInParam(const QString& codigos, QVariantList& valores);

  // The candidate lists' query for the look-up, with its values to bind in
  // order; hoy is ignored with OverrideVigencia. The text depends only on
  // the kind of condition, the number of codes and the weekday, so the
  // statement is prepared once and kept.
  struct Consulta {
    QString sql;
    QVariantList valores;
  };
  static Consulta ConsultaListas(const PriceQuery& q, const QDate& hoy, const clsSQLSyntaxEngine& s);
  // The candidate lists themselves; false when they could not be read.
  static bool LeerListas(const PriceQuery& q, const QDate& hoy, clsDB& db, QList<ListaCandidata>& listas);

  // One stored price of the item: in the list when forced, else the first
  // row the database returns. With no price and manual prices allowed, the
  // result is true with the manual flag set and the price 0.
  static bool PrecioItemLista(const QString& idItem, QString& idLista, Monto& precio, bool forzarLista,
                              bool avisarErrorAbriendo, bool avisarErrorNoPrecio, bool permitirAdicionManual,
                              bool& precioManual, bool& exento, clsDB& db);

  // The list's parameters for the item's department; false when it has none
  // (always for a virtual list) or they could not be read.
  static bool ParametrosListaDepartamento(const QString& idLista, const QString& idItem,
                                          ParametrosDepartamentoLista& p, clsDB& db);

 private:
  static bool seleccionarPrecioItem(PriceQuery& q, const QList<ListaCandidata>& listas, clsDB& db);
  static QDate hoyServidor();
  static QString unidadPrincipal(const QString& idItem, clsDB& db);
};
