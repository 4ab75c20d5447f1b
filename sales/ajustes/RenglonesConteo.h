#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "ajustes/RenglonConteo.h"
#include "numeros/Monto.h"

class clsDB;
struct ContextoAjusteSistema;

// The lines of an adjustment or a stock check, and what posting them does
// to stock and to the ledger. Nothing here opens a transaction or shows a
// message: a member that fails answers false with the reason, and the
// caller's transaction undoes what was written.
class RenglonesConteo {
 public:
  enum class Clase { Ajuste, Chequeo };

  // Ledger kinds of a count.
  static constexpr qint32 kTipoAjuste = 5;
  static constexpr qint32 kTipoChequeo = 7;

  void Agregar(const RenglonConteo& r) { renglones_.push_back(r); }
  const std::vector<RenglonConteo>& Lista() const { return renglones_; }
  qint32 Renglones() const { return static_cast<qint32>(renglones_.size()); }

  // Counted and book quantities and costs over the lines. False when a
  // total leaves the money range.
  bool TotalCantidades(Monto& fisica, Monto& inventario, Monto& cFisica, Monto& cInventario) const;

  // Adjustment: sets every counted stock row of the inventory to its
  // counted quantity (a row not stored yet is created), in the order of the
  // rows' keys so that two stations lock them alike. The quantity each row
  // held when it was replaced is kept for the ledger rows, since another
  // station may have moved it since the count was taken.
  bool EstablecerAjuste(clsDB& db, const ContextoAjusteSistema& contexto, QString& motivo);

  // The document's ledger rows: kind 5 under idAjuste or kind 7 under
  // idChequeo, all with the document's date.
  bool AgregarRenglones(clsDB& db, Clase clase, qint32 idDocumento, const QDateTime& fecha,
                        const ContextoAjusteSistema& contexto, QString& motivo) const;

  // How a stock check was preloaded; stored as the check's kind.
  qint32 OpcionPrecargar = 0;

 private:
  std::vector<RenglonConteo> renglones_;
  // Per line: the quantity the stock row held when the adjustment set it.
  std::vector<Monto> reemplazadas_;
};
