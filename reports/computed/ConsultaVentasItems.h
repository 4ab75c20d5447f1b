#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "engine/AlcanceCompania.h"

class clsSQLSyntaxEngine;

// The summing query of the sales items table from typed answers: the sale
// lines of validated, not annulled sales of a period, summed per item,
// unit, price list, unit price, size pattern and sign of the quantity (and
// per seller and line category when asked), with the sales, item and
// warehouse conditions the choices give. Every code is written by the
// dialect's Strg and every date by its Fecha; nothing else of the answers
// enters the text. Composes only: it reads nothing.
class ConsultaVentasItems {
 public:
  // The kind of sales of question 1, as its answer numbers them.
  enum class TipoVentas { Ninguno = 0, Facturadas = 1, SinFacturar = 2, Todas = 3 };

  QDate Desde;
  QDate Hasta;  // its whole day included
  TipoVentas Tipo = TipoVentas::Todas;
  // Invoiced sales only: the fiscal-printer filter over their documents,
  // aliased D, as its dialog writes it (" AND (D.SerialImpresoraFiscal
  // ...) "); empty for every document.
  QString CondicionFiscal;
  AlcanceCompania Alcance;
  QString Vendedor;
  QString Ambiente;
  QString Cliente;
  // The items filter's answers: nothing restricts, the nine values by
  // position, and whether the warehouse value is a group.
  bool ReporteLibre = true;
  QStringList ValoresListas;
  bool EsGrupo = false;
  bool AgruparVendedor = false;
  bool AgruparCategoria = false;
  // The warehouses the logged-in user is bound to, as
  // clsReporteTemporal::UsuarioTieneDepositoFijo writes them on
  // MI.idDeposito; empty when the user is not bound.
  QString RestriccionUsuario;

  // "SELECT I.idItem FROM Items AS I WHERE ..." over the department, class,
  // brand, code range and supplier chosen, each only when given; empty
  // when nothing restricts.
  static QString CondicionItems(const clsSQLSyntaxEngine& s, bool reporteLibre, const QStringList& valores);
  // The sales conditions joined by " AND ": the company scope, the kind of
  // sales, the seller, the area and the customer; empty when none applies.
  QString CondicionVentas(const clsSQLSyntaxEngine& s) const;
  // The salesperson a sale line counts for: the waiter who took it when it
  // moved from another's account, else the sale's own.
  static QString VendedorRenglon() { return QStringLiteral("COALESCE(MI.idVendedor, Ventas.idUsuario)"); }
  // The warehouse conditions joined by " AND ": the user's warehouses and
  // the warehouse (or group) chosen; both apply when both are given.
  QString CondicionDepositos(const clsSQLSyntaxEngine& s) const;
  // The warehouse or group the items filter chose; empty for none.
  QString Deposito() const;
  QString SQL(const clsSQLSyntaxEngine& s) const;
  // The sales whose lines the sums may take, over the table Ventas: the
  // period, realised and not annulled, of the company scope.
  QString CondicionDocumentos(const clsSQLSyntaxEngine& s) const;
  // Every standing line of those sales, one row per line and kind-1
  // pattern row as the sums join them, in the order the sales wrote them:
  // the sale, the line, its stored amounts, its sale's discount, whether
  // the sums take it (Entra 1) and the columns they group it by. What
  // spreading each sale's discount and taxes over its lines needs.
  QString SQLRenglones(const clsSQLSyntaxEngine& s) const;

  // The sort fragment of the report's query over the table: 1 the largest
  // quantity first, 2 the smallest first (on the sum when the report
  // groups); any other choice leaves the given fragment as it is.
  static QString Orden(qint32 ordenar, bool agrupado, const QString& ordenDado);

  // The lines the choices add to the descriptor, each after CR LF: the
  // area, the customer, the items filter's own text (when the dialogs were
  // asked) and the user's warehouses.
  QString Descriptor(const QString& inicial, bool preguntarOpciones, const QString& descriptorItems,
                     const QString& descriptorUsuario) const;

  // Where sums of amounts come back as whole ten-thousandths (SQLite keeps
  // decimals as doubles: summed as integers they stay exact); elsewhere
  // they are the engine's exact decimal sums.
  static bool SumasEnDiezmilesimas(const clsSQLSyntaxEngine& s);
};
