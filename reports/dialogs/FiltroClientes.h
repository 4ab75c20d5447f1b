#pragma once
#include <QString>
#include <QStringList>

class clsSQLSyntaxEngine;

// What the customers filter asks: the order of the list, the sales zone,
// the default seller and the credit situation, as the indexes of its lists
// (0 is "all") with the codes chosen, and whether addresses are shown.
class FiltroClientes {
 public:
  enum Orden { PorCodigo = 0, PorFechaCreacion = 1, PorRIF = 2 };
  enum Credito { CreditoTodo = 0, ConSaldosCorrientes = 1, ConSaldosEnMora = 2, Solventes = 3 };

  qint32 orden = PorCodigo;
  qint32 indiceZona = 0;
  QString zona;
  qint32 indiceVendedor = 0;
  QString vendedor;
  qint32 credito = CreditoTodo;
  bool mostrarDireccion = false;

  // The entries of the fixed lists.
  static QStringList EntradasOrden();
  static QStringList EntradasCredito();

  // The condition over the customers (alias tabla) and their balances
  // (alias saldos), clauses joined by " AND ", with one descriptor line per
  // clause (joined by CR LF). Codes go in as the dialect's literals. An
  // alias that is not a plain name gives neither condition nor descriptor
  // (false).
  bool Condicion(const QString& tabla, const QString& saldos, const clsSQLSyntaxEngine& sql, QString& condicion,
                 QString& descriptor) const;

  // A plain table alias: letters, digits and '_', not starting with a digit.
  static bool AliasValido(const QString& alias);
};
