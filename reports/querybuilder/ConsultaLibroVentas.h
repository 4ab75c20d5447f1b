#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "ConsultaListadoReporte.h"

class DeclaracionParametros;
class ParametrosReporte;
class clsSQLSyntaxEngine;

// The sales book's query, shared by the book (38) and the fiscal summary
// printed inside it (48): one row per fiscal document (invoice, debit note,
// credit note) and tax of the completed sales and advance collections of
// the report's company and branch whose book period falls in the month,
// with the amount columns of CamposMontosFiscales. The summary composes it
// again from the same typed choices, so no text of one report ever reaches
// the other's query, and it reads the very rows of the book.
class ConsultaLibroVentas {
 public:
  // Which customers the book covers (the answer of "Seleccionar Tipo de
  // Cliente").
  enum class Clientes { Todos = 1, Contribuyentes = 2, NoContribuyentes = 3 };

  // The fiscal printers the book covers: everything unless filtered; when
  // filtered, the documents issued without a printer (when sinImpresora)
  // and those of the serials listed.
  struct Impresoras {
    bool filtrar = false;
    bool sinImpresora = true;
    QStringList seriales;
    bool operator==(const Impresoras&) const = default;
  };

  // What the run chose.
  struct Eleccion {
    QDateTime desde;
    QDateTime hasta;
    Clientes clientes = Clientes::Todos;
    Impresoras impresoras;
    // The design groups by printer, daily report, customer, document type
    // and rate (LibroFiscalAgrupado).
    bool agrupado = false;
    // Credit and debit notes after the invoices.
    bool notasAlFinal = false;
  };

  // The select, its joins and its conditions, without an ordering.
  static ConsultaListadoReporte Base(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                     const Eleccion& e);
  // The book's order. Ungrouped: by date, number (notes after the invoices
  // when asked); grouped: by the design's group keys first. Ties by
  // document and tax, so every run lists the rows alike.
  static QString OrdenLibro(const clsSQLSyntaxEngine& s, const Eleccion& e);
  // The summary's order: by the rate caption it groups by, then customer
  // type and tax, then as the book.
  static QString OrdenResumen();

  // The printers of the condition the fiscal printer filter returned (empty:
  // no filter). False when the text is not one that filter composes.
  static bool ImpresorasDeCondicion(const clsSQLSyntaxEngine& s, const QString& condicion, Impresoras& impresoras);

  // The choices as the summary takes them, and back. LeerResumen is false,
  // with the reason, when the month is missing, the customer kind is not
  // one of the three or a serial is empty.
  static void Declarar(DeclaracionParametros& d);
  static bool EscribirResumen(const Eleccion& e, ParametrosReporte& p, QString& motivo);
  static bool EsResumenVentas(const ParametrosReporte& p);
  static bool LeerResumen(const ParametrosReporte& p, Eleccion& e, QString& motivo);
};
