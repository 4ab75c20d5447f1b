#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "engine/AlcanceCompania.h"

// What a sales listing by item (reports 9, 44, 47 and 86) hands the sales
// items table: the period of validation, how the options are asked and
// locked, who asks (the report's company scope, the logged-in user and the
// salesperson assigned to that user), and the answers the listing options
// dialog starts from and hands back. Every value is typed; none becomes SQL
// text except through the dialect's literals.
struct PeticionVentasItems {
  // --- In.
  QDate Desde;
  QDate Hasta;  // its whole day included
  // The two option dialogs are shown (every listing asks them: without
  // them no sort is chosen and nothing is built).
  bool PreguntarOpciones = true;
  // The report's own query groups the table's rows: the sort fragment is
  // then on the sum of the quantities.
  bool Agrupado = false;
  // Only this seller's sales; the grouping is then fixed on the seller.
  QString Vendedor;
  bool ForzarVendedor = false;
  bool BloquearResumen = false;
  bool BloquearCategoria = false;
  // Only this customer's sales; the line category box is then cleared and
  // locked.
  QString Cliente;
  // No question is asked: the dialogs' defaults and every valid sale.
  bool Expreso = false;
  AlcanceCompania Alcance;
  QString Usuario;
  // A user with an assigned salesperson is not bound to fixed warehouses.
  QString VendedorAsignado;

  // --- In and out.
  // Receives the texts of the choices made.
  QString Descriptor;
  // The sort fragment the report's query continues its ORDER BY after
  // (it ends with a comma and a blank); kept as given when no sort applies.
  QString Orden;
  // 1 department, 2 brand, 3 pattern, 4 seller.
  qint32 Agrupacion = 1;
  bool AgruparCategoria = false;
  bool MostrarResumen = false;

  // The switches the report numbered `numero` passes (9, 44, 47 or 86;
  // nothing for any other): the period, the assigned salesperson as the
  // seller filter, the customer (reports 44 and 47 only) and the report
  // service's express flag (reports 44 and 47 only). The scope and the
  // user are the caller's to set.
  static std::optional<PeticionVentasItems> ParaReporte(int numero, const QDate& desde, const QDate& hasta,
                                                        const QString& vendedorAsignado, const QString& cliente,
                                                        bool expreso);
};
