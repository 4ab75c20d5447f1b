#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "SolicitudReporte.h"

class clsDB;

// A sale issued as a printed document through the report service instead
// of a fiscal printer: the kind actually issued and its report, the rights
// checked, the numbering, then the report. The numbering is the caller's
// (it registers the document of the kind issued); the report service is
// the installed one, which says it is not available until it plugs in.
class ReporteFacturaVenta {
 public:
  struct Eleccion {
    bool Imprime = false;  // false: the kind has no report
    qint32 TipoEmitido = 0;
    qint16 Reporte = 0;
  };
  // Kind asked 0 becomes a credit note (6) for a return, a debit note (5)
  // for a note; a Venezuelan company's invoice printed as a delivery note
  // uses report 17; point-of-sale invoices report 1, others 19; 1, 2, 4 keep
  // their kind on reports 17, 18, 20. Any other kind prints nothing. Where
  // a delivery note stands for the invoice (notaPorFactura: Mexico without
  // its CFDI), the note asked for a return is that sale's credit note (6),
  // printed on the note's report.
  static Eleccion Elegir(qint32 tipoPedido, bool esDevolucion, bool esNota, bool companiaVenezolana,
                         bool comoNotaDeEntrega, bool esPuntoDeVenta, bool notaPorFactura = false);

  struct Venta {
    qint32 idVenta = 0;
    bool EsDevolucion = false;
    bool EsNota = false;
    // A credit or debit note must name the invoice it affects.
    bool TieneVentaAfectada = false;
    bool CompaniaVenezolana = false;
    // The company's delivery notes stand for its invoices.
    bool NotaPorFactura = false;
    QString Titulo;           // the document title of the company's country
  };
  // Numbers and registers the document of kind tipoEmitido; false stops.
  using Numerar = std::function<bool(qint32 tipoEmitido)>;
  // Once numbered: the report's own values (the tax columns, among them),
  // written into its parameters; false stops before the report.
  using Completar = std::function<bool(qint32 tipoEmitido, ParametrosReporte& parametros)>;

  explicit ReporteFacturaVenta(clsDB& db) : db_(db) {}

  // tipo comes back as 5 or 6 when the invoice was turned into a note.
  // False without a message when the kind has no report, the affected
  // invoice is missing or the numbering failed; with the refusal shown
  // when a right stops it. impreso, when given, tells whether the report
  // reached a printer (false for a preview only).
  bool Imprimir(const Venta& venta, qint32& tipo, bool enMonedaExtranjera, bool esPuntoDeVenta,
                bool comoNotaDeEntrega, const Numerar& numerar, const Completar& completar = {},
                bool* impreso = nullptr);

 private:
  clsDB& db_;
};
