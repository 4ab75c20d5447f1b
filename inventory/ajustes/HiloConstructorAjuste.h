#pragma once
#include <QString>

#include <functional>

#include "ajustes/ConstructorAjuste.h"
#include "ajustes/ResumenConstruccionAjuste.h"

class clsDB;
class clsRenglonAjuste;

// Brings the lines of an adjustment in from the counts or the negative
// stock away from the calling (user-interface) thread: the read and the
// merge run on a thread of their own, over a connection of their own opened
// with the settings of the given database's connection, into a copy of the
// collection, while the calling thread's event loop keeps turning (timers
// and painting; the user's input waits, so nothing the window offers runs
// meanwhile). The copy takes the collection's place in one step on the
// calling thread once the run ends; a run that fails leaves the collection
// as it was.
//
// When the rows are only visible to the given connection (a transaction is
// open on it, or the database lives in this process's memory) or there is
// no event loop, the run is done on the calling thread instead.
class HiloConstructorAjuste {
 public:
  HiloConstructorAjuste(clsDB& db, QString inventario);

  // Replaces the making of missing unit and lot rows; during a run on the
  // worker it is called on the worker's thread (the default writes through
  // the worker's own connection).
  void Asegurar(ConstructorAjuste::AsegurarUnidadCapa asegurar) { asegurar_ = std::move(asegurar); }

  // As ConstructorAjuste::Construir, returning once the lines are in.
  bool Construir(ConstructorAjuste::Origen origen, clsRenglonAjuste& destino, ResumenConstruccionAjuste& resumen);

  // Whether the last run went to the worker thread.
  bool EnSegundoPlano() const { return enSegundoPlano_; }

  // --- For tests.
  // Runs on the worker once its lines are built, before they are handed
  // over (a test checks there that the calling thread still turns).
  // Empty: nothing.
  using PuntoDeEspera = std::function<void()>;
  static void EstablecerPuntoDeEspera(PuntoDeEspera punto);

  // The connection string that opens another connection to the database of
  // the given one, set up as every connection of the program; empty when
  // only that connection can reach it.
  static QString CadenaOtraConexion(const clsDB& db);

 private:
  clsDB& db_;
  QString inventario_;
  ConstructorAjuste::AsegurarUnidadCapa asegurar_;
  bool enSegundoPlano_ = false;
};
