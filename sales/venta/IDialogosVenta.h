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

  // ---- layaways, serials and returns

  // ---- stock

  // ---- services, service orders, departments and restaurant lines

  // ---- controller: validation, annulment, withholdings

  // The salesperson of a sale, picked among the rows of sqlVendedores (key
  // idPersonal), "DEF" offered first. False when nothing was picked.
  virtual bool PedirVendedor(const QString& /*sqlVendedores*/, QString& /*idVendedor*/) { return false; }
};
