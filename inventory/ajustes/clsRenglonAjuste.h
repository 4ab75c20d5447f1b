#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

#include "ajustes/EncabezadoConteo.h"
#include "ajustes/LineaAjuste.h"
#include "ajustes/RenglonesConteo.h"

class PosteoConteo;
class clsDB;

// The lines of one inventory adjustment while its window composes it,
// numbered 1 to n in the order they were added. Lines of one item, unit,
// lot, warehouse and size pattern may be merged into one: the counted
// quantities (and cells) add up on the first such line. The lookup of that
// line is hashed by its key, so adding many lines stays linear.
// Quantities and costs are fixed-point amounts throughout; only the size
// cells are whole numbers.
class clsRenglonAjuste {
 public:
  static constexpr qint32 kMaximoRenglones = 32767;
  static constexpr const char* kCapaPredeterminada = "DEF";

  // The line at which the last check of the lines stopped; kept until the
  // next failure overwrites it.
  qint32 ErrorRenglonCantidad = 0;

  // Whether Agregar tells the user, line by line, that a line was merged.
  // A builder adding many lines turns it off and tells one summary.
  bool AvisarCondensado = true;

  // No lines.
  void Limpiar();
  // Room for `n` lines, so that adding a whole count does not move the
  // lines again and again.
  void Reservar(qint32 n);

  // Fills the working line from `valores`: codes, description, quantities,
  // cost, confirmation, the cells of the three patterns (the code of
  // PatronActual for all three; no code, every cell 0) and the lot (empty
  // becomes "DEF"). Diferencia, CostoTotal and the difference cells are
  // computed. False, the working line as it was, when an amount leaves the
  // range (Motivo() tells which).
  bool CargarLineaAjuste(const LineaAjuste& valores);
  const LineaAjuste& LineaEnPreparacion() const { return preparacion_; }

  // Adds the line. With Condensar true and a line of the same warehouse,
  // item, unit, lot and pattern already held (exact codes), the counted
  // quantity and cells are added to that line, whose book quantity, cost,
  // description and confirmation stay; Condensar stays true and that line's
  // number is returned. Otherwise Condensar becomes false and the line is
  // appended. 0 when the line could not be filled or the merge leaves the
  // range (nothing changed, Motivo() tells why) or the document is full.
  qint32 Agregar(const LineaAjuste& valores, bool& Condensar);
  // Replaces line `id` whole by the values. False, the line as it was,
  // when it does not exist or cannot be filled.
  bool Editar(qint32 id, const LineaAjuste& valores);
  // A copy of line `id`; false, with no message, when it does not exist.
  // Without a pattern on the line the caller's patterns stay as they are.
  bool DevolverLineaAjuste(qint32 id, LineaAjuste& linea) const;
  // Removes line `id`; the later lines move up one. True on an empty
  // collection; false for a line that does not exist.
  bool EliminarItem(qint32 id);

  qint32 Renglones() const { return static_cast<qint32>(lineas_.size()); }
  const std::vector<LineaAjuste>& Lineas() const { return lineas_; }
  // Line `id`, 1 to n; std::out_of_range outside.
  const LineaAjuste& Linea(qint32 id) const;
  // The first line with that key; 0 when none.
  qint32 BuscarRenglon(const QString& idDeposito, const QString& idItem, const QString& idUnidad,
                       const QString& ItemCapaCodigo, const QString& idPatron) const;

  // Counted, book and difference quantities and their costs over the
  // lines, exact in amounts (0.5 and 0.5 count 1). All six are 0 without
  // lines. False, the six untouched, when a sum leaves the range.
  bool TotalCantidades(Monto& Fisica, Monto& Inventario, Monto& Diferencia, Monto& CFisica, Monto& CInventario,
                       Monto& CDiferencia) const;

  // Every line's counted quantity was confirmed. Otherwise the first line
  // that was not is kept in ErrorRenglonCantidad and, with `avisar`, the
  // user is warned about it (AvisoRenglonSinAjustar tells the text).
  bool TodosLosDatosIngresados(bool avisar = true);
  QString AvisoRenglonSinAjustar(qint32 id) const;
  // What the user is told when line `id` received a merged line.
  QString AvisoCondensado(qint32 id) const;

  // The ten cells of line `id` in a report grid: item, description, unit
  // cost, warehouse, unit, lot, counted, book, difference and its cost
  // (the amounts in the locale's form, zero shown). Empty outside 1 to n.
  QStringList CeldasReporte(qint32 id) const;
  // The cells of CeldasReporte that hold amounts, from 0.
  static constexpr int kColumnasMonto[] = {2, 6, 7, 8, 9};

  // Why the last operation refused; empty when it did not.
  const QString& Motivo() const { return motivo_; }

  // ---- posting
  // The lines as the posting of an adjustment takes them, in order, lots
  // filled ("DEF" when empty).
  RenglonesConteo RenglonesParaPosteo() const;
  // Posts the document through `posteo` (one transaction, the header
  // adopted after the commit). After the commit a line with no unit takes
  // the principal unit it was posted on; nothing else in memory changes.
  bool Postear(PosteoConteo& posteo, EncabezadoConteo& encabezado);

  // ---- a posted adjustment
  // Replaces the lines by the ledger rows of adjustment `idAjuste`, in the
  // order they were posted, with their lots; a loaded line carries no
  // cells and no confirmation. False, the lines as they were and the
  // reason in Motivo(), when the rows could not be read.
  bool CargarRenglones(clsDB& db, qint32 idAjuste);

  // The key that merges lines: warehouse, item, unit, lot and pattern.
  static QString ClaveCondensado(const QString& idDeposito, const QString& idItem, const QString& idUnidad,
                                 const QString& ItemCapaCodigo, const QString& idPatron);

 private:
  // The working line from `valores`, or false with motivo_ set.
  bool llenar(const LineaAjuste& valores, LineaAjuste& destino);
  static QString clave(const LineaAjuste& l);
  void reindexar();

  LineaAjuste preparacion_;
  std::vector<LineaAjuste> lineas_;
  // The first line (0-based) of each merge key.
  QHash<QString, qint32> indice_;
  QString motivo_;
};
