#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;
class IRenglonSeriales;

// The serials of one stored movement line of a stock document that is not a
// sale (goods entry or exit, transfer): what its posting hands to the
// serials' store right after writing the line.
struct SerialesMovimiento {
  // The document kind: 0 goods entry, 1 goods exit, 4 transfer.
  qint32 Origen = 0;
  qint64 idMovimiento = 0;
  QString idItem;
  QString Descripcion;
  // Where the serials stand once the line is stored: the target of an
  // entry or a transfer, the source of an exit.
  QString idDeposito;
  QStringList Seriales;
  // Each serial's alternates, beside it (an entry stores them); may be
  // shorter or empty.
  QList<QStringList> Alternos;
  // The line takes the serials out of stock (an exit, a transfer into
  // another database).
  bool CerrarCiclo = false;
  // The inventory code the rows carry; empty: the current branch's.
  QString Inventario;
  // Code of the other database a transfer goes to; empty for none.
  QString DBExterno;
};

// Where the documents store, move and release serial numbers. The serials
// module installs its own; this default stores nothing and says so, and
// the documents refuse their serialised lines with MensajeNoDisponible().
// Every member runs inside the caller's open transaction on the caller's
// clsDB and never asks anything; false, with the reason, makes the caller
// roll back.
class IAlmacenSeriales {
 public:
  virtual ~IAlmacenSeriales() = default;

  virtual bool Disponible() const { return false; }
  static QString MensajeNoDisponible() {
    return QStringLiteral("El registro de seriales no está disponible en esta instalación.");
  }

  // The serials of sale line `renglon`, just stored as movement line
  // idMovimiento, from the sale's serial set, under the sale's inventory
  // and user. With cerrarCiclo a sold unit leaves stock (and leaves the
  // drafts that held it); a return stays open.
  virtual bool GuardarRenglonVenta(clsDB& /*db*/, IRenglonSeriales& /*seriales*/, qint32 /*renglon*/,
                                   qint64 /*idMovimiento*/, bool /*cerrarCiclo*/, qint32 /*idVenta*/,
                                   const QString& /*inventario*/, const QString& /*usuario*/, QString& motivo) {
    motivo = MensajeNoDisponible();
    return false;
  }
  // The transaction that stored the set's serials committed: the set takes
  // the new movement lines and cycles. Until then it keeps what it had.
  virtual void AdoptarGuardado(IRenglonSeriales& /*seriales*/) {}
  // It rolled back: what the store left in the set is forgotten.
  virtual void DescartarGuardado(IRenglonSeriales& /*seriales*/) {}

  // Loading a stored sale: the set is emptied first, then takes the
  // serials stored with each of its lines that needs them (line
  // `renglon`, movement line idMovimiento), with the line's item,
  // description, quantity and warehouse. False when they could not be
  // read. Without the store nothing was stored: nothing to load.
  virtual void EmpezarCarga(IRenglonSeriales& /*seriales*/) {}
  virtual bool CargarRenglonVenta(clsDB& /*db*/, IRenglonSeriales& /*seriales*/, qint32 /*renglon*/,
                                  qint64 /*idMovimiento*/, const QString& /*idItem*/, const QString& /*descripcion*/,
                                  qint32 /*cantidad*/, const QString& /*deposito*/, QString& /*motivo*/) {
    return true;
  }

  // A voided sale gives back its serials: the cycles its lines closed are
  // undone (its returns are left alone). A sale without serial rows has
  // nothing to undo.
  virtual bool DeshacerCiclosVenta(clsDB& /*db*/, qint32 /*idVenta*/, QString& /*motivo*/) { return true; }

  // The serial rows of one movement line of a goods document or a transfer.
  virtual bool GuardarMovimiento(clsDB& /*db*/, const SerialesMovimiento& /*m*/, QString& motivo) {
    motivo = MensajeNoDisponible();
    return false;
  }
  // A transfer moves its serials from `origen` to `destino`: the open rows
  // of this inventory through which each came into stock there (entries
  // and sale returns of the item) now name the target (in another database
  // `dbExterno` + ":" + the target). A serial not in stock in `origen`
  // fails the move.
  virtual bool TrasladarDepositos(clsDB& /*db*/, const QString& /*inventario*/, const QString& /*idItem*/,
                                  const QStringList& /*seriales*/, const QString& /*origen*/,
                                  const QString& /*destino*/, const QString& /*dbExterno*/, QString& motivo) {
    motivo = MensajeNoDisponible();
    return false;
  }
};
