#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;
class IProgresoUnion;
struct TablaCantidadesItem;

// Merges one item into another in one transaction: the absorbed item's
// stock, lot by lot in every inventory, its snapshot lines, its movement
// history with its serials and its references in the other tables pass to
// the surviving item; then the absorbed item is hidden and, where nothing
// else refers to it, deleted. Quantities are added as they stand: no cost
// or price changes. Units, prices, barcodes, tags and pictures stay with
// the absorbed code.
class clsUnirCodigo {
 public:
  static constexpr qint32 kTipoEvento = 39;

  // Rewrites the text of the cells of an item's stock rows of one inventory
  // and lot (the size patterns provide it); false when it failed.
  using TextoCeldas = std::function<bool(clsDB& db, const QString& inventario, const QString& lote,
                                         const QString& item)>;
  // Until the size patterns install it, the stock rows whose cells a merge
  // summed keep no text (it would name the old figures).
  static void EstablecerTextoCeldas(TextoCeldas f);

  explicit clsUnirCodigo(clsDB& db) : db_(db) {}

  // ItemActual survives. ItemABorrar: the code to absorb, or empty to let
  // the user choose it in the touch search; it comes back with the code
  // chosen (empty when none). ItemAnteriorBorrado: whether the absorbed
  // item's row was deleted (else it stays hidden). True when the merge was
  // committed. Asks, warns and reports through the prompt service, never
  // while the transaction is open.
  bool UnirCodigo(const QString& ItemActual, QString& ItemABorrar, bool& ItemAnteriorBorrado,
                  IProgresoUnion* progreso = nullptr);

  // The refusal of merging b into a; empty when they may be merged. *fallo
  // is set when a query could not be run (the database object has shown
  // why).
  QString MotivoRechazo(const QString& a, const QString& b, bool* fallo = nullptr);

 private:
  bool ValidarUnion(const QString& a, const QString& b, bool AvisarError);
  bool unir(const QString& a, const QString& b, bool& borrado, IProgresoUnion* progreso);
  bool correr(const QString& sql, qint32* afectados = nullptr);
  bool sumarCantidades(const TablaCantidadesItem& t, const QString& a, const QString& b);
  qint32 filas(const QString& sql);

  clsDB& db_;
};
