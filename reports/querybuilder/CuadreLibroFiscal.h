#pragma once
#include <vector>

#include "numeros/Monto.h"

class clsRecordset;

// The amounts of the fiscal books as they are printed. A stored document
// keeps its tax rows to four decimals while the document itself printed
// its net, its tax and its total to the cent; a book line shows each of its
// figures rounded once, and the lines of one document add up to what the
// document printed: the figures of a document are rounded to the cent and
// the cents the separate roundings lose or gain go to the figures that
// came nearest to rounding the other way, never more than a cent each and
// never to a figure that is nothing. A document whose figures cannot reach
// its printed ones that way (rows written apart from their document) keeps
// each figure rounded on its own. Every line's total is then the sum of
// the columns it prints, so the book's totals, which add what is printed,
// add across as well.
class CuadreLibroFiscal {
 public:
  // The figures, each rounded to the cent, whose sum is objetivo (to the
  // cent) when rounding alone can make it so; each one rounded on its own
  // otherwise.
  static std::vector<Monto> Repartir(const std::vector<Monto>& exactos, const Monto& objetivo);

  // The rows of the sales book's query (ConsultaLibroVentas::Base), by
  // document (cpoCODIGODOCUMENTO) against what it printed
  // (cpoTOTALDOCUMENTO, cpoIMPUESTODOCUMENTO): exempt, base and tax
  // (with their contributor columns), withheld amount and total.
  static void CuadrarVentas(clsRecordset& rs);
  // The rows of the purchases book's query (ConsultaLibroCompras::Base), by
  // purchase (cpoCODIGOCOMPRA) against its total and tax: the figures of
  // each tax row (cpoEXENTO, cpoBASECOMPRA, cpoIMPUESTOCOMPRA) and, from
  // them, what the book prints: base and tax with a right to fiscal credit,
  // the rest as purchases without it (cpoSDCF), withheld amounts, the
  // discount on the purchase's total on the line that carries it
  // (cpoDESCUENTO) and the total, less that discount.
  static void CuadrarCompras(clsRecordset& rs);
};
