#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The tidying of a sale once it is stored, run after its transaction has
// committed (it moves no money and no stock, so a failure here never undoes
// the sale; it is told to the caller instead of being dropped).
class AjusteVentaGuardada {
 public:
  explicit AjusteVentaGuardada(clsDB& db) : db_(db) {}

  // Both steps below; false at the first that fails, with the reason.
  bool AjustarRenglonesVentaGuardada(qint32 idVenta);

  // Takes the category off the sale's lines whose department neither asks
  // for a transaction category nor follows serial rule 5 (the lines of
  // those keep theirs). A line whose item or department is gone keeps it.
  bool AjustarCategorias(qint32 idVenta);

  // Stores the description of the item of the sale's first line, on one
  // line and cut to the column's 100 characters, as the sale's summary in
  // the lists. A sale without lines (or whose first item has no
  // description) keeps the summary it had.
  bool GuardarPrimerRenglon(qint32 idVenta);

  // The summary as stored: carriage returns, line feeds and tabs each made
  // a ".", at most 100 characters.
  static QString ResumenRenglon(const QString& descripcion);

  const QString& Motivo() const { return motivo_; }

 private:
  clsDB& db_;
  QString motivo_;
};
