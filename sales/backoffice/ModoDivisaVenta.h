#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// How a stored sale's amounts are shown (0 local, 1 foreign currency),
// written at once when the user switches the view of a stored sale. The
// write is a correction of the stored sale like any other: one transaction
// that takes the sale's row stamp (a sale changed meanwhile at another
// station is not overwritten), writes the mode and the event naming the
// sale with the old and the new mode; the window changes its view only
// after the commit. Viewing is no right of its own: whoever sees the sale
// may switch it.
class ModoDivisaVenta {
 public:
  enum class Resultado { Guardado, Conflicto, Fallido };

  // The event of the switch.
  static constexpr qint32 kTipoEvento = 20;
  static inline const char* const kNombreEvento = "CMDV";

  // The mode a switch leads to: 0 from 1, 1 from any other value.
  static qint32 Siguiente(qint32 modoActual) { return modoActual == 1 ? 0 : 1; }

  // Stores `modo` for sale idVenta read at stamp `sello` with the mode
  // `anterior`; on Guardado the sale's new stamp is selloNuevo. Nothing is
  // written when the event cannot be.
  static Resultado Guardar(clsDB& db, qint32 idVenta, qint64 sello, qint32 anterior, qint32 modo,
                           qint64& selloNuevo, QString* error = nullptr);
};
