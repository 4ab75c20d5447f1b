#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;
class clsRenglonFactura;

// The back-office command that changes a line's category, also on a line
// already stored: a stored line changes only with right 618, in one
// transaction that writes the row and logs the change.
class CategoriaRenglonGuardado {
 public:
  static constexpr qint32 kPermisoCambiarCategoriaGuardada = 618;
  static constexpr qint32 kTipoEvento = 50;

  // Asks the category of item idItem (preset: the line's); false when
  // nothing was chosen (the item's department asks none, or cancelled).
  using Selector = std::function<bool(const QString& idItem, QString& categoria)>;
  // The line-category picker with the back-office sales filter.
  static Selector SelectorVentasPorOficina();

  // False when nothing changed; a refusal of the database comes back in
  // razon (and is shown after the rollback when avisar).
  static bool CambiarCategoriaGuardado(clsRenglonFactura& renglones, clsDB& db, qint32 id, const Selector& elegir,
                                       QString& razon, bool avisar = true);
};
