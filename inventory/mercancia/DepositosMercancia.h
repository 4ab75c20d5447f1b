#pragma once
#include <QString>
#include <QStringList>

class clsDB;

// The warehouses a goods entry or exit may name: those open for entries
// (or exits) of the document's inventory, only the user's own when he has
// warehouse rights. The strip's list is filled from here, and lines that
// come from a file, a scanner batch or a download are checked against the
// same list before anything is written.
class DepositosMercancia {
 public:
  DepositosMercancia(clsDB& db, QString usuario, QString inventario, bool entrada);

  // False when the warehouses could not be read; the list then holds
  // nothing. With none open for the purpose the list holds "DEF" alone.
  // The selection is "DEF" when listed, else the first.
  bool Llenar();
  const QStringList& Codigos() const { return codigos_; }
  const QString& Seleccion() const { return seleccion_; }
  // Whether a line may name the warehouse (the list is read once).
  bool Permitido(const QString& deposito);

 private:
  clsDB& db_;
  QString usuario_;
  QString inventario_;
  bool entrada_;
  bool leido_ = false;
  bool ok_ = false;
  QStringList codigos_;
  QString seleccion_;
};
