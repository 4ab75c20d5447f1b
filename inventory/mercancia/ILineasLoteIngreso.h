#pragma once
#include <QString>

#include "numeros/Monto.h"

// What the goods entry window's line entry does with the products of a
// scanner batch: one warehouse for all of them, then each product loaded
// into the line being typed and added, as if the user had typed it.
class ILineasLoteIngreso {
 public:
  virtual ~ILineasLoteIngreso() = default;

  // The warehouse that receives the batch (asked of the user when there
  // are several); empty when none was chosen.
  virtual QString ElegirDeposito() = 0;
  // Selects it in the window's warehouse box.
  virtual void SeleccionarDeposito(const QString& deposito) = 0;
  // The window stops or starts repainting while the lines go in.
  virtual void CongelarRedibujo(bool congelar) = 0;
  // Loads an item and its quantity into the line being typed; a line of an
  // item that needs serials asks for them there. False when the user (or
  // the item's checks) cancelled.
  virtual bool CargarItemRenglon(const QString& item, const Monto& cantidad, bool requiereSeriales) = 0;
  // Adds the line being typed to the document.
  virtual bool AgregarRenglonActual() = 0;
  // Leaves the line entry ready for a new line.
  virtual void PrepararNuevoRenglon() = 0;
  // The document is made from that batch (0: from none); the posting
  // claims it.
  virtual void LoteOrigen(qint32 lote) = 0;
};
