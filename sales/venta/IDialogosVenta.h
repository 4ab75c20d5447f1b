#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "precios/DescuentoPedido.h"
#include "precios/PeticionDescuentoRenglon.h"

// The dialogs of composing and validating a sale (choices, reasons, data
// entry), apart from plain messages and questions, which go through the
// message service. sales/ui installs the windows; without them every dialog
// answers as cancelled, so unattended runs never block.
class IDialogosVenta {
 public:
  virtual ~IDialogosVenta() = default;

  // ---- prices, currencies and discounts
  // The global discount: a whole percentage, shown with `valor`, which
  // receives the one accepted.
  virtual bool PedirDescuentoGlobal(qint32& valor) { return false; }
  // An amount of a line or of the whole sale (an exchange factor, a unit
  // cost), shown with `valor`, which receives the one accepted.
  virtual bool PedirMontoVenta(const QString& texto, Monto& valor) { return false; }
  // The discount of one line, as an amount, a percentage or a final price.
  virtual bool PedirDescuentoRenglon(const PeticionDescuentoRenglon& peticion, DescuentoPedido& respuesta) {
    return false;
  }
  // The system beep of a command with nothing to act on.
  virtual void AvisoSonoro() {}

  // ---- composite options, variants and kitchen areas

  // ---- adding, editing and removing lines

  // ---- layaways, serials and returns

  // ---- stock

  // ---- services, service orders, departments and restaurant lines

  // ---- controller: validation, annulment, withholdings
};
