#pragma once
#include <QString>
#include <QtGlobal>

// The three accounts of the ledger. Their numbers are the ones every
// operation takes (the statement window's tab is the number minus one);
// each names the ledger's code, the party column and table, the cached
// balances and the party's record card.
enum class ClaseCuenta : qint32 { Cobrar = 1, Pagar = 2, Personal = 3 };

struct DatosClaseCuenta {
  ClaseCuenta clase;
  QString codigo;       // idCuenta: "CXCOBRAR", "CXPAGAR", "PERSONAL"
  QString columna;      // idCliente, idProveedor, idPersonal
  QString tabla;        // Clientes, Proveedores, Personal
  QString tablaSaldos;  // SaldosClientes, SaldosProveedores, SaldosPersonal
  qint32 ficha;         // the party's record card: 0, 1, 36

  static const DatosClaseCuenta& De(ClaseCuenta clase);
  // By number (1 to 3) or by ledger code; nullptr for anything else.
  static const DatosClaseCuenta* PorNumero(qint32 numero);
  static const DatosClaseCuenta* PorCodigo(const QString& codigo);
};
