#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// How a stored sale's amounts are shown (0 local, 1 foreign currency),
// written at once when the user switches the view of a stored sale. The
// write takes the sale's row stamp: a sale changed meanwhile at another
// station is not overwritten, and the window changes its view only after
// the write has committed.
class ModoDivisaVenta {
 public:
  enum class Resultado { Guardado, Conflicto, Fallido };

  // The mode a switch leads to: 0 from 1, 1 from any other value.
  static qint32 Siguiente(qint32 modoActual) { return modoActual == 1 ? 0 : 1; }

  // Stores `modo` for sale idVenta read at stamp `sello`; on Guardado the
  // sale's new stamp is selloNuevo.
  static Resultado Guardar(clsDB& db, qint32 idVenta, qint64 sello, qint32 modo, qint64& selloNuevo,
                           QString* error = nullptr);
};
