#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "CopiaItems.h"
#include "DocumentoEntradaSalida.h"

class QWidget;
class clsDB;
class clsSQLSyntaxEngine;

// Turns a stock transfer (its ledger rows, those of MovimientoInventario_A
// carrying its id) into a goods document of another inventory: a goods
// entry for a destination point or an external database, or a goods exit
// of this database recording the transfer as its origin. The document is
// built here, line by line, and handed to the posting engine, which checks,
// numbers and posts it.
//
// On an external database each line's item is first copied there with
// everything it needs; those copies share one transaction on the target,
// committed before the posting engine runs. When a copy fails, the rows
// cannot be read or the inventories are the same, the transaction is rolled
// back and nothing is posted. Nothing is shown: Error() tells why.
//
// Called inside a transaction of the caller on the same connection (the
// approval of a transfer request claims the request first), the copies'
// transaction and the posting's nest in it by count: nothing is committed
// before the caller's COMMIT, and a failure anywhere rolls back the
// caller's work too.
class IngresoDesdeTraslado {
 public:
  struct Opciones {
    // Item copy options of an external run.
    bool incluirPrecios = false;
    bool eliminarPreciosOtroPunto = false;
    // True: a goods entry; false: a goods exit.
    bool esEntrada = true;
    // The posted document stores the transfer as its origin.
    bool registrarOrigen = false;
    // Null: this database.
    clsDB* destino = nullptr;
    // An external run: this database's identity (InstanciaDB), stored on
    // the entry beside the transfer, which makes the entry unique for the
    // two. The item copies, the posting and that mark then share one
    // transaction on the target: either all of them stay or none.
    QString instanciaOrigen;
    // A destination point of this database: its inventory (empty: the
    // inventory of the point's company branch) and the receiving warehouse
    // every line goes to (empty: picked among DepositosRecepcionPunto).
    QString puntoDestino;
    QString inventarioPunto;
    QString depositoPunto;
    // The pick of the point's receiving warehouse over their query (code
    // and description): false when it did not succeed, else the chosen
    // code, empty when there is none. One warehouse is taken without
    // asking. Unset: the program's pick-one list, which cannot be
    // cancelled.
    std::function<bool(const QString& sql, QString& deposito)> elegirDeposito;
    QWidget* dueno = nullptr;
    CopiaItems::Progreso progreso;
  };

  explicit IngresoDesdeTraslado(clsDB& db) : db_(db) {}

  // True when the document was posted; its order number comes back.
  bool GenerarIngresoDesdeTraslado(qint32 idTraslado, const Opciones& opciones, QString& numeroPedido);

  // The document built by the last call (also when its posting failed).
  const DocumentoEntradaSalida& Documento() const { return documento_; }
  const QString& Error() const { return error_; }
  // The last call stopped because the point's inventory is the transfer's.
  bool MismoInventario() const { return mismoInventario_; }

  // The inventory of the company branch a point belongs to; empty when
  // there is none.
  static QString InventarioDePunto(clsDB& db, const QString& punto);
  // The warehouses of the point's branch inventory that may receive orders
  // (code and description); false when they could not be read.
  struct DepositoPunto {
    QString idDeposito;
    QString Descripcion;
  };
  static bool DepositosRecepcionPunto(clsDB& db, const QString& punto, QList<DepositoPunto>& depositos);
  static QString SQLDepositosRecepcionPunto(const clsSQLSyntaxEngine& s, const QString& punto);
  // The receiving warehouse of the point for every line, through the pick;
  // false, with the warning in *error when there is none to take (and
  // *error left empty when the pick did not succeed).
  static bool ElegirDepositoPunto(clsDB& db, const QString& punto,
                                  const std::function<bool(const QString&, QString&)>& elegir, QString& deposito,
                                  QString* error = nullptr);

  // The first free order number of the server's day in that column: the
  // day as "yyMMdd" and a counter from 001 to 999. False, with the reason,
  // when every number of the day is taken or the column cannot be read:
  // a document must then not be posted without a number.
  static bool GenerarCodigoUnico(clsDB& db, const QString& tabla, const QString& columna, QString& codigo,
                                 QString* error = nullptr);
  static bool GenerarCodigoUnico(clsDB& db, const QDate& dia, const QString& tabla, const QString& columna,
                                 QString& codigo, QString* error = nullptr);

 private:
  bool generar(qint32 idTraslado, const Opciones& o, QString& numeroPedido);
  bool construir(qint32 idTraslado, const Opciones& o, clsDB& destino, bool mismaBase);

  clsDB& db_;
  DocumentoEntradaSalida documento_;
  QString error_;
  bool mismoInventario_ = false;
};
