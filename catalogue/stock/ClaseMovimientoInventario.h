#pragma once
#include <QString>
#include <QtGlobal>

// What a ledger kind (MovimientoInventario_A.Tipo) does to stock: a count
// that leaves it alone, an adjustment, or a move in or out. A transfer, and
// any kind this system does not know, is none of them: the item history
// counts it neither as an entry nor as an exit.
struct ClaseMovimientoInventario {
  bool EsChequeo = false;
  bool EsAjuste = false;
  bool EsEntrada = false;
  bool EsSalida = false;

  // 7 count; 5 and 6 adjustments; 0 entry, 3 return and 8 units gained by
  // breaking are incoming; 1 exit, 2 sale (whatever the sign of its
  // quantity) and 9 units broken are outgoing.
  static ClaseMovimientoInventario Clasificar(qint32 tipo);

  // The name a movement of the kind is shown with ("Entrada de Artículos",
  // or "Entrada" in short). A sale line taking goods back (a negative
  // quantity) is named as the return it is. Counts, the system's breaking
  // of units and unknown kinds have no name.
  static QString Nombre(qint32 tipo, bool corto = false, bool cantidadNegativa = false);
};
