#pragma once
#include <QDateTime>
#include <QString>

class IProgresoProceso;
class clsDB;

// The minimum stock recalculation run by the process window (code 20002):
// for every department that takes part, each of its stocked items gets its
// average daily sales and exits over the department's days up to now and
// from them its two minimum stock levels, in the given inventory. No
// transaction: each item's figures stay as its calculation ends. It asks
// nothing, so the window runs it on a thread and a connection of its own.
class RecalculoExistenciasMinimas {
 public:
  // An empty inventory is the current branch's.
  RecalculoExistenciasMinimas(clsDB& db, IProgresoProceso& progreso, const QString& inventario = {});

  // True when the last department walked had an item calculated (or none
  // takes part). A department of no days is refused and one none of whose
  // items could be calculated ends the run, false; a department without
  // stocked items is passed over. ahora invalid: the server's now.
  bool RecalcularExistenciasMinimas(QDateTime ahora = {});

  static void Registrar();

 private:
  clsDB& db_;
  IProgresoProceso& progreso_;
  QString inventario_;
};
