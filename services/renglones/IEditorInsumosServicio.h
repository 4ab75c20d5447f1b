#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

#include "renglones/typeInsumoServicio.h"

class QObject;
class clsDB;

// The window where the supplies of one service line are edited. The
// windows' library installs it; until it does, Disponible() is false and
// the collection refuses to edit a line's supplies, saying so.
class IEditorInsumosServicio {
 public:
  virtual ~IEditorInsumosServicio() = default;
  virtual bool Disponible() const { return false; }
  // Shows the editor modally over padre with the line's supplies; true
  // when the user accepted, the supplies accepted left in `insumos`
  // (empty: the line keeps none). An entry issued from stock may neither
  // change nor go.
  // db: the connection the window reads the items from; it writes nothing.
  virtual bool Editar(QObject* padre, clsDB& db, const QString& idItemServicio, std::vector<typeInsumoServicio>& insumos);

  static QString TextoNoDisponible();
};
