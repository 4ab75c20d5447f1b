#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "stock/CopiaItems.h"

class clsDB;

// Sends a posted transfer into the external database its target warehouses
// stand for, where it becomes a goods entry, and marks it delivered here.
//
// The other database is reached on a connection of its own, opened for the
// export and closed after it (or on the process window's, which the window
// opened for the export and closes); the main connection is never in a
// transaction meanwhile and nothing of it is used there. The entry is
// committed there first, in one transaction (item copies, the posting, the
// sending database's identity on the entry); then, in a local transaction,
// the transfer is claimed by one guarded update ("Entregado = 0"). The
// entry is unique for (sending database, transfer), so a retry after a stop
// between the two commits finds the entry already there and only marks the
// transfer, and two stations exporting one transfer at once make one entry:
// the one that claims the transfer logs "ETROK", the other is told it is
// already delivered. A failure logs "ETRER" and leaves the transfer to be
// sent again.
//
// Nothing here asks: the price options are the caller's (the options
// dialog), and Motivo() says why an export failed; only the opening of the
// other database tells its own failures (a version conflict, a connection
// that does not open). An entry found there counts as this transfer's only
// when it holds the transfer's lines, so a number given again after this
// database was restored from an older copy is never taken as delivered.
class ExportacionTraslado {
 public:
  // The named steps, in order, for the failure hook.
  enum class Paso {
    Conectar,         // opening the external database
    Buscar,           // looking for an entry already made there
    Ingreso,          // items copied and the entry posted, before its commit
    ConfirmarRemoto,  // the external commit
    Marcar,           // the local claim, inside its transaction
    ConfirmarLocal,   // the local commit
  };

  // Numbered from 1: the process window's transfer hands them back as its
  // outcome, where 0 means it gave none.
  enum class Resultado {
    NadaQueExportar = 1,  // every target is a warehouse of this database
    Exportado,        // the entry is there and this call marked the transfer
    YaEntregado,      // the transfer was already marked (here or by another station)
    Fallido,          // see Motivo(); the transfer stays pending
  };

  // How the prices go with the items copied there.
  struct OpcionesPrecio {
    bool IncluirPrecios = true;
    // Only with IncluirPrecios: the prices there of those items that are
    // not here are deleted first.
    bool EliminarPrecios = false;
  };

  struct Opciones {
    // Inventory of the transfer; empty: the session's.
    QString Inventario;
    // Opens the external database by its code. Unset: Core::AbrirDBExterna
    // read from this database, with its version check.
    std::function<bool(const QString& idDBExterna, std::unique_ptr<clsDB>& externa)> Abrir;
    // The external database already open on a connection of the caller's
    // (the process window's destination, opened for this transfer): used
    // in place of opening one, and left open. Null: opened here.
    clsDB* Externa = nullptr;
    // Asked before each step; false makes that step fail. Unset: none fails.
    std::function<bool(Paso)> Fallar;
    // Told of each item copied there (position, limit, text), for a window
    // that shows the progress. Unset: nothing is told.
    CopiaItems::Progreso Progreso;
  };

  // The database variables that remember the dialog's choice.
  static const QString kVariableIncluirPrecios;    // "OPTE_PREC": missing means 1
  static const QString kVariableEliminarPrecios;   // "OPTE_PREC2": missing means 0
  static constexpr qint32 kEventoExportado = 16;   // "ETROK"
  static constexpr qint32 kEventoFallido = 17;     // "ETRER"

  explicit ExportacionTraslado(clsDB& db);
  ExportacionTraslado(clsDB& db, Opciones opciones);
  ~ExportacionTraslado();

  // Sends transfer idTraslado. Must be called outside any transaction of
  // the main connection.
  Resultado Exportar(qint32 idTraslado, const OpcionesPrecio& precios);
  // True when there was nothing to export or the transfer is delivered.
  bool ExportarTrasladoDBExterna(qint32 idTraslado, const OpcionesPrecio& precios) {
    return Exportar(idTraslado, precios) != Resultado::Fallido;
  }

  const QString& Motivo() const { return motivo_; }
  // The external database of the last call; empty when it had none.
  const QString& DBExterna() const { return dbExterna_; }

  // A posted transfer still waiting to be sent: posted, not annulled, not
  // delivered, its targets in an external database (returned through
  // dbExterna). A window opening such a transfer offers to send it.
  static bool PendienteDeExportar(clsDB& db, qint32 idTraslado, QString* dbExterna = nullptr,
                                  const QString& inventario = {});

  // The remembered choice; the dialog shows the boxes as stored.
  struct CasillasPrecio {
    bool IncluirPrecios = true;
    bool EliminarPrecios = false;
  };
  static CasillasPrecio LeerVariablesPrecio(clsDB& db);
  // Stores both boxes as whole-number variables (1 checked, 0 clear).
  static bool GuardarVariablesPrecio(clsDB& db, const CasillasPrecio& casillas);
  // What the export does with the boxes: prices deleted there only when
  // they also go with the items.
  static OpcionesPrecio PreciosDeCasillas(const CasillasPrecio& casillas);

  // Logs "ETRER" for a transfer that could not be sent without reaching
  // Exportar (its external database did not open for the process window).
  static void AnotarFallo(clsDB& db, qint32 idTraslado);

  // This database's permanent identity (InstanciaDB), made when it has none
  // yet; empty when it cannot be read.
  static QString InstanciaLocal(clsDB& db);

 private:
  Resultado fallo(qint32 idTraslado, const QString& motivo);
  bool paso(Paso p);
  // The entry of this transfer there: its number, 0 none, -1 the query
  // failed.
  qint32 ingresoExistente(clsDB& externa, const QString& instancia, qint32 idTraslado);
  // The entry there holds the transfer's lines (item, unit, lot, quantity).
  bool mismosRenglones(clsDB& externa, qint32 idIngreso, qint32 idTraslado, QString& error);

  clsDB& db_;
  Opciones o_;
  QString motivo_;
  QString dbExterna_;
};
