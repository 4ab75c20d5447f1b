#pragma once
#include <QString>

class clsSQLSyntaxEngine;

// The amount columns of the fiscal books, composed in one place for the
// sales book (38), its summary (48), the fiscal printer summary (62) and the
// daily sales relation (43). Every amount obeys the same three rules: an
// annulled invoice that no fiscal printer issued shows no amount, the
// credit note of an annulled sale shows its amount negative, and the base
// and the tax are also split between contributors ("cn", TipoCliente 1)
// and every other customer ("nc"). The fragments read Ventas as V,
// Documentos (the sale's fiscal document) as D, Ventas_Impuestos as VI and
// Clientes as C. They are SQL text only and touch no database.
class CamposMontosFiscales {
 public:
  // "(V.Anulado = <true> AND D.SerialImpresoraFiscal IS NULL AND D.Tipo = 0)"
  static QString AnuladoSinImpresora(const clsSQLSyntaxEngine& s);
  // "(V.Anulado = <true> AND D.Tipo = 6)"
  static QString NotaCreditoAnulada(const clsSQLSyntaxEngine& s);

  // One amount column: a line break, the guarded expression, a blank, the
  // alias, ", " and a line break; with desglosarContribuyente two more
  // items follow under the alias with "cn" and "nc". sinSigno keeps an
  // annulled sale's credit note positive (the rate column). conSuma wraps
  // every item in SUM(); a summed split column then counts the other
  // customers' rows as 0, so a group of only one kind reads 0 in the other
  // column rather than nothing; unsummed, the other kind's rows are NULL.
  static QString CampoMontoFiscal(const clsSQLSyntaxEngine& s, const QString& alias, const QString& expresion,
                                  bool desglosarContribuyente, bool sinSigno, bool conSuma);

  // The five tax columns of the books in this order: cpoBASEIMPONIBLE (and
  // its cn, nc), cpoIMPUESTO (and its cn, nc), cpoMONTORETENCION,
  // cpoGRANTOTAL, cpoEXENTO; each item ends with ", " and a line break.
  // ventasSinFilas is for a query that joins the sale's tax rows from the
  // left (the sales book): a sale that has none (sold where its lines' tax
  // classes had no rate) still counts, with its own amounts: its net amount
  // untaxed, its header's tax, nothing withheld.
  static QString CamposImpuestosFiscales(const clsSQLSyntaxEngine& s, bool conSuma, bool ventasSinFilas = false);
};
