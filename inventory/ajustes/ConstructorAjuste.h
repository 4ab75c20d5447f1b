#pragma once
#include <QString>

#include <functional>
#include <vector>

#include "ajustes/LineaAjuste.h"
#include "ajustes/ResumenConstruccionAjuste.h"

class clsDB;
class clsRenglonAjuste;

// Builds the lines of an adjustment without a window: from the physical
// counts of every counting area of the current inventory (one line per
// warehouse, item, unit and lot, counting the sum over the areas), or from
// every negative stock row of it, brought to zero. The groups, their book
// quantity (the stock row of that very unit and lot), cost and item are
// read in one query; the counts of a group are added exactly (never by a
// floating SUM), and the lines join the collection through its hashed
// merge, so the run stays linear. Nothing is asked or shown: the caller
// tells the summary once.
class ConstructorAjuste {
 public:
  enum class Origen { Tomas, Negativos };

  // Makes sure an item unit and lot has its row in the inventory (cost
  // and code of the lot); false when it could not.
  using AsegurarUnidadCapa =
      std::function<bool(const QString& item, const QString& unidad, const QString& capa)>;

  ConstructorAjuste(clsDB& db, QString inventario);

  // The default asks the installed stock services.
  void Asegurar(AsegurarUnidadCapa asegurar) { asegurar_ = std::move(asegurar); }

  // The lines of the origin, in the order the database gives them, each
  // confirmed. Items that cannot be adjusted are left out and named in the
  // summary. False, with the reason in the summary, when the rows could not
  // be read.
  bool Leer(Origen origen, std::vector<LineaAjuste>& lineas, ResumenConstruccionAjuste& resumen);

  // Adds the lines to the collection, merging each with an equal line it
  // holds, without a notice per merge.
  static void Agregar(clsRenglonAjuste& destino, const std::vector<LineaAjuste>& lineas,
                      ResumenConstruccionAjuste& resumen);

  // Leer and Agregar.
  bool Construir(Origen origen, clsRenglonAjuste& destino, ResumenConstruccionAjuste& resumen);

  // The one notice a run ends with.
  static QString TextoResumen(Origen origen, const ResumenConstruccionAjuste& resumen);

 private:
  clsDB& db_;
  QString inventario_;
  AsegurarUnidadCapa asegurar_;
};
