#pragma once
#include <QString>
#include <QtGlobal>

// The workstation settings the Epson driver reads once, when it is created.
// Paper saving and the paper sensor are not used by this family.
struct AjustesDriverEpson {
  // 0 the old decree (invoices and credit notes share one number series),
  // 1 the 2008 rules; any other stored value counts as 1.
  qint32 ModoOperacion = 1;
  bool ImprimirCodigoItem = false;
  bool AbrirGaveta = true;
  QString Modelo = QStringLiteral("PF220");
  // How the payments are written on the receipt, and who is at the till.
  QString MascaraMoneda = QStringLiteral("#,##0.00");
  QString Usuario;

  // From the registry of this machine (the defaults where nothing is
  // stored), the program's amount mask and the logged-in user.
  static AjustesDriverEpson Leer();
};
