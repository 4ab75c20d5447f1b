#pragma once
#include <QString>
#include <QtGlobal>

#include "stock/ContextoAjusteSistema.h"
#include "stock/InstantaneaInventario.h"

class IProgresoProceso;
class clsDB;

// The daily inventory snapshot run by the process window (code 20003): the
// current inventory's snapshot of the day, with its quantities, or, while
// the inventory still has unfiled snapshot rows, its initial adjustment
// instead: one system adjustment whose rows are the on-hand quantities of
// its stocked items, and every snapshot row of the inventory filed, all in
// one transaction. It asks nothing, so the window runs it on a thread and a
// connection of its own.
class TomaInstantaneaInventario {
 public:
  // The adjustment's inventory is the context's.
  TomaInstantaneaInventario(clsDB& db, IProgresoProceso& progreso, ContextoAjusteSistema contexto);

  // origen 1 the start-up's daily check, 0 the batch run; mensual for the
  // first snapshot of a month. True when the snapshot or the adjustment
  // was kept (also when another station had already taken the day's
  // snapshot).
  bool InstantaneaInventario(qint32 origen, bool mensual);
  // How the last run ended: Tomada when it wrote the day's snapshot (or
  // the initial adjustment in its place), YaExistia when another station
  // had taken the day's snapshot first, Error when nothing was kept. The
  // process hands it to its caller as its outcome, so that the start-up
  // opens no upload lot for a snapshot it did not take.
  ::InstantaneaInventario::Resultado Desenlace() const { return desenlace_; }

  static void Registrar();

 private:
  enum class Ajuste { Hecho, NadaPendiente, Fallido };
  bool hayPendientes(bool& leido);
  Ajuste ajusteInicial();

  clsDB& db_;
  IProgresoProceso& progreso_;
  ContextoAjusteSistema contexto_;
  ::InstantaneaInventario::Resultado desenlace_ = ::InstantaneaInventario::Resultado::Error;
};
