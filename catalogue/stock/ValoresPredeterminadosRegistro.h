#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class clsRecordset;

// The values every writer of a ledger row starts a new row from: a stock
// movement (MovimientoInventario_A) or an account movement
// (MovimientoCuenta). The writer then sets the key columns and the line's
// own values. The row is written only by the writer's Update.
class ValoresPredeterminadosRegistro {
 public:
  static constexpr qint32 kMovimientoInventario = 0;
  static constexpr qint32 kMovimientoCuenta = 1;

  // Who and when the new rows belong to. An empty company stands for the
  // current company, branch and inventory all three (whatever branch and
  // inventory were given), since a branch or inventory of another company
  // would file the row where nobody looks for it. A stock movement with
  // a company but no inventory goes to the current inventory.
  struct Ambito {
    QString compania;
    QString sede;
    QString inventario;
    // The server's time, read once by a caller writing many rows; invalid
    // asks the server.
    QDateTime fecha;
    // The logged-in user; empty asks the application.
    QString usuario;
  };

  // Sets the defaults of the new row rs stands on; any other kind leaves
  // it as it is.
  static void Aplicar(clsRecordset& rs, qint32 tipo, Ambito ambito);
};
