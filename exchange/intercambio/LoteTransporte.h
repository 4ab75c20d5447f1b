#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
class clsRecordset;
class clsSQLSyntaxEngine;

// The upload lots of a company and site (table LoteTransporteSubida): the
// only code that opens, closes and looks them up, and that stamps document
// rows with the open lot. Every operation runs on the caller's database
// object, inside the caller's transaction when one is open, so that a lot
// opened by a posting that is rolled back goes with it.
//
// A posting and the close of its lot never overlap: the open lot is read
// with the dialect's shared-lock read, so a close (which updates that row)
// waits until the posting that read it has committed, and a posting that
// reads after the close finds the next lot. The close and the next lot's
// insertion are one transaction.
class LoteTransporte {
 public:
  // Closes the open lots of the pair and opens the next one, in one
  // transaction; its number, or -1 when the close, the insertion or the
  // reading back failed (then nothing is changed).
  static qint32 AbrirNuevoLote(clsDB& db, const clsSQLSyntaxEngine& sx, const QString& compania,
                               const QString& sede);
  // The open lot of the pair (1 or more), opening one when there is none;
  // -1 when the look-up failed (nothing is closed then) or a lot could not
  // be opened.
  static qint32 ObtenerLoteAbierto(clsDB& db, const clsSQLSyntaxEngine& sx, const QString& compania,
                                   const QString& sede);
  // Puts the open lot's number into the field idLoteTransporte of the
  // recordset's current row, which the caller then saves with the rest of
  // the row; False, with the row untouched, when no lot could be obtained.
  static bool AsignarLoteRegistro(clsRecordset& rs, clsDB& db, const clsSQLSyntaxEngine& sx,
                                  const QString& compania, const QString& sede);
  // AsignarLoteRegistro for the session's company and branch.
  static bool AsignarLoteRegistroActual(clsRecordset& rs, clsDB& db, const clsSQLSyntaxEngine& sx);
  // Stamps the rows of `tabla` that satisfy `condicion` with the open lot,
  // leaving alone those already in it. False when the condition is empty,
  // no lot could be obtained or the update failed. Outside a transaction of
  // the caller it runs in one of its own, so that the lot stays open until
  // the rows carry it.
  static bool MarcarLoteTabla(const QString& tabla, const QString& condicion, clsDB& db,
                              const clsSQLSyntaxEngine& sx, const QString& compania, const QString& sede);
  // " ( tabla.idLoteTransporte = n ) ": the rows of the table (or alias)
  // stamped with lot n.
  static QString FiltroLote(const QString& tabla, qint32 lote);

  // The newest open lot of the pair, read with the shared lock (or, when
  // `compartida` is false, as the last commit left it, holding nothing):
  // its number, 0 when there is none, -1 when the query failed.
  static qint32 LeerLoteAbierto(clsDB& db, const clsSQLSyntaxEngine& sx, const QString& compania,
                                const QString& sede, bool compartida = true);

  // Inside the caller's transaction: the pair's open lot, its row held for
  // writing until that transaction ends, so that no posting or station
  // stamps rows into it or closes it meanwhile. The row is taken by its key
  // alone (no range is locked), so two stations taking it queue on that one
  // row and the first one's close and next lot never wait for the second.
  // 0 when the pair has no open lot, or the lot read was closed by another
  // station before its row could be held (the caller rolls back and starts
  // again); -1 when a statement failed.
  static qint32 TomarLoteAbierto(clsDB& db, const clsSQLSyntaxEngine& sx, const QString& compania,
                                 const QString& sede);
  // Inside the caller's transaction, on the lot TomarLoteAbierto gave:
  // closes it and opens the pair's next one; false when either failed.
  static bool CerrarLoteTomado(clsDB& db, const clsSQLSyntaxEngine& sx, qint32 lote, const QString& compania,
                               const QString& sede);
};
