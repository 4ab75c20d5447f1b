#pragma once
#include <QString>
#include <QStringList>

#include <optional>

#include "numeros/Monto.h"
#include "precios/AjustePrecios.h"

class clsDB;
class clsSQLSyntaxEngine;

// What the price adjustment card reads besides the rows it adjusts: the
// readable description of the filters that heads the list report (whose
// query the report library composes from the filter's values), and the
// distinct item codes the copy to another database exports. The selection
// is the adjustment's own: the principal unit of each item without lot, in
// the filter's inventory.
class ConsultasAjustePrecios {
 public:
  // "(Todos los elementos)" with no filter; otherwise the chosen class (or
  // department), brand, warehouse and list, then the code range as shown in
  // the two code boxes, joined by separador and closed by sufijo.
  static QString DescripcionFiltro(const FiltroAjustePrecios& f, const QString& codigoDesde,
                                   const QString& codigoHasta, const QString& separador, const QString& sufijo);

  // The distinct item codes of the selection, in code order; false when they
  // could not be read.
  static bool CodigosItems(const FiltroAjustePrecios& f, clsDB& db, QStringList& codigos);

  // The rate of the tax with that code, as a fraction; an empty code is the
  // default tax (the first active one of class 0). No value when there is
  // no such tax.
  static std::optional<Monto> AlicuotaImpuesto(const QString& idImpuesto, clsDB& db);
  // The code of the default tax; empty when there is none or taxes are not
  // kept.
  static QString ImpuestoPredeterminado(clsDB& db);
  // 1 plus the default tax's rate; 1 when there is none.
  static Monto FactorImpuestoPredeterminado(clsDB& db);
};
