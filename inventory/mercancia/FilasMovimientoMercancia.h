#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class clsDB;
class clsRenglonESInventario;

// The ledger rows (MovimientoInventario_A) of one stored goods entry or
// exit, read back into a line collection and marked valid or void. The
// rows are written by the posting (PosteoEntradaSalida), which owns them;
// here they are only read and marked, on the given connection and inside
// the caller's transaction when one is open.
//
// A stored document loads back as it was posted: each line with its
// amounts and tax rows as stored (nothing is recomputed), its lot, unit,
// balance, import figures, pattern cells and text, its components and its
// serials, in the order the rows were written. One query a table, whatever
// the number of lines.
class FilasMovimientoMercancia {
 public:
  explicit FilasMovimientoMercancia(clsDB& db) : db_(db) {}

  // Replaces the collection's lines by the rows of document `clave` (an
  // entry or an exit as `entrada` says); the serials of each line come
  // back in Seriales(). True also when the document has no rows (the
  // collection is then empty). False with the reason when a table could
  // not be read or a stored tax is not in the collection's rate table:
  // the collection is left as it was then.
  bool CargarRenglones(clsRenglonESInventario& coleccion, qint32 clave, bool entrada, QString* error = nullptr);

  // The serials of each loaded line (index 0 is line 1), as stored.
  const QList<QStringList>& Seriales() const { return seriales_; }
  // The first loaded row was valid: a posted document, whose serials are
  // read-only unless the user may edit them.
  bool PrimeraFilaValida() const { return primeraValida_; }

  // Marks every row of the document valid or void; with eliminarSeriales
  // the serials of those rows go too. True when at least one row changed.
  bool EstablecerEstado(qint32 idMovimiento, bool entrada, bool valido, bool anulado, bool eliminarSeriales);

 private:
  // The installation keeps serials: asked of the database once.
  bool conSeriales();

  clsDB& db_;
  QList<QStringList> seriales_;
  bool primeraValida_ = false;
  std::optional<bool> conSeriales_;
};
