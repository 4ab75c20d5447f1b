#pragma once
#include <QList>
#include <QPair>
#include <QString>

class clsDB;

// Hands out instance ids for the temporary report tables, which every
// workstation shares: each run writes its rows under its own id and removes
// them when it is done. The ids this object handed out are deleted from their
// tables when it ends (or on LiberarInstancias), never anyone else's. The
// database object must outlive it.
class clsReporteTemporalMini {
 public:
  explicit clsReporteTemporalMini(clsDB& db);
  ~clsReporteTemporalMini();
  clsReporteTemporalMini(const clsReporteTemporalMini&) = delete;
  clsReporteTemporalMini& operator=(const clsReporteTemporalMini&) = delete;

  // A new id registered for clean-up in that table. Empty (and nothing
  // registered) when the name is not a plain table name.
  QString rtemp_Otros(const QString& Tabla);
  // A new id not yet present in the table's idInstancia; not registered.
  // Empty on error.
  QString NuevoID(const QString& Tabla);
  // Registers an id handed out by NuevoID for clean-up in that table (before
  // the run writes its first row). Nothing when the name is not plain.
  void Registrar(const QString& IdInstancia, const QString& Tabla);

  // Deletes the rows of every registered id, one statement per table; the
  // tables after a failed one are still cleaned. Errors are shown by the
  // database object. True when every delete ran.
  bool LiberarInstancias();
  int NumeroRegistros() const { return static_cast<int>(registros_.size()); }

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case, 38 characters.
  static QString NuevoGUID();
  // Letters, digits and underscores, not starting with a digit: a name that
  // can be put in SQL text as it is.
  static bool EsNombreSimple(const QString& nombre);

 private:
  clsDB& db_;
  QList<QPair<QString, QString>> registros_;  // (id, table)
};
