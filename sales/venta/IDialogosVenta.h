#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The dialogs of composing and validating a sale (choices, reasons, data
// entry), apart from plain messages and questions, which go through the
// message service. sales/ui installs the windows; without them every dialog
// answers as cancelled, so unattended runs never block.
class IDialogosVenta {
 public:
  virtual ~IDialogosVenta() = default;

  // ---- prices, currencies and discounts

  // ---- composite options, variants and kitchen areas

  // ---- adding, editing and removing lines
  // The reason (and a comment) for removing a line (paraRenglon) or a whole
  // sale; false when the user cancelled.
  virtual bool PedirRazonQuitar(qint32& /*idRazon*/, QString& /*comentarios*/, bool /*paraRenglon*/) { return false; }
  // The line category of a new line of the item (in: the current one, out:
  // the chosen one), among those of the point of sale or of office sales;
  // false when nothing was chosen.
  virtual bool SeleccionarCategoriaRenglon(const QString& /*idItem*/, QString& /*categoria*/, bool /*esPOS*/) {
    return false;
  }

  // ---- layaways, serials and returns

  // ---- stock

  // ---- services, service orders, departments and restaurant lines

  // ---- controller: validation, annulment, withholdings
};
