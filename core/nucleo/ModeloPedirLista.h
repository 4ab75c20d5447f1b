#pragma once
#include <QString>
#include <QStringList>

class clsDB;

// What the pick-one list holds: the rows of a query whose first column is
// the key and whose second is the text shown, and which row is selected.
// The window only presents it, so the choice can be prepared and read
// without showing anything.
class ModeloPedirLista {
 public:
  // Key of the row to preselect; it takes effect at the next EstablecerTabla.
  void Cache(const QString& clave) { cache_ = clave; }
  QString Cache() const { return cache_; }

  // Runs the query on db (its errors shown by the database object) and keeps
  // every row. The row whose key equals Cache is selected (the last of them
  // when several do), else the first. An empty query, or one that cannot be
  // opened, leaves the list empty.
  void EstablecerTabla(const QString& sql, clsDB& db);

  // The last query opened and returned at least one row.
  bool TablaOK() const { return tablaOK_; }
  // The last query could not be opened (its error has been shown): the
  // empty list is no answer.
  bool ConsultaFallida() const { return fallida_; }
  bool TieneElementos() const { return !claves_.isEmpty(); }
  bool TieneVariosElementos() const { return claves_.size() > 1; }
  int NumeroElementos() const { return static_cast<int>(claves_.size()); }
  const QStringList& Textos() const { return textos_; }
  QString Clave(int indice) const;

  // The selected row, -1 when none.
  int Seleccion() const { return seleccion_; }
  // Outside the rows selects nothing.
  void Seleccionar(int indice);
  // Key of the selected row; empty when the list is empty or nothing is selected.
  QString Respuesta() const { return Clave(seleccion_); }

 private:
  QString cache_;
  bool tablaOK_ = false;
  bool fallida_ = false;
  QStringList claves_;
  QStringList textos_;
  int seleccion_ = -1;
};
