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
  // The same totals with the book quantities of an adjustment as its stock
  // rows held them when EstablecerAjuste set them, so that the header tells
  // the change the ledger rows show. Before EstablecerAjuste, as
  // TotalCantidades.
  bool TotalCantidadesPosteo(Monto& fisica, Monto& inventario, Monto& cFisica, Monto& cInventario) const;

  // Adjustment: sets every counted stock row of the inventory to its
  // counted quantity (a row not stored yet is created), in the order of the
  // rows' keys so that two stations lock them alike. The quantity each row
  // held when it was replaced is kept for the ledger rows, since another
  // station may have moved it since the count was taken. The rows are
  // read by blocks before they are set (on MariaDB the read locks them);
  // two lines on one row are set in the order they were listed, the second
  // replacing what the first set.
  // Each row takes the counted cells, is marked unsent to the web shop and
  // records the adjusting user (contexto.Usuario) and `fecha`. Only simple
  // items are adjusted: another kind stops the posting with a hint. A line
  // with no unit takes the item's principal unit.
  bool EstablecerAjuste(clsDB& db, const ContextoAjusteSistema& contexto, QString& motivo,
                        const QDateTime& fecha = QDateTime());
  // The line at which EstablecerAjuste or AgregarRenglones last stopped
  // (1 to n); kept until the next failure overwrites it.
  mutable qint32 ErrorRenglonCantidad = 0;

  // The document's ledger rows: kind 5 under idAjuste or kind 7 under
  // idChequeo, all with the document's date. An adjustment's line with a
  // size pattern also stores its counted, book and difference cells.
  bool AgregarRenglones(clsDB& db, Clase clase, qint32 idDocumento, const QDateTime& fecha,
                        const ContextoAjusteSistema& contexto, QString& motivo) const;

  // What the user is told of a line whose stock row could not be set; with
  // noSimple, the hint that the item is composite or a service.
  static QString AvisoExistencia(const RenglonConteo& r, const QString& descripcion, bool noSimple);

  // How a stock check was preloaded; stored as the check's kind.
  qint32 OpcionPrecargar = 0;

 private:
  bool totales(bool reemplazadas, Monto& fisica, Monto& inventario, Monto& cFisica, Monto& cInventario) const;

  std::vector<RenglonConteo> renglones_;
  // Per line: the quantity the stock row held when the adjustment set it.
  std::vector<Monto> reemplazadas_;
};
