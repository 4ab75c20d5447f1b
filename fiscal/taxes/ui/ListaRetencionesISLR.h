#pragma once

class QTreeWidget;
class clsRenglonRetencionesISLR;

// A payment's income-tax withholdings painted into its list: one row per
// withholding in order, keyed "_1", "_2", ...
class ListaRetencionesISLR {
 public:
  static void Pintar(QTreeWidget& lista, const clsRenglonRetencionesISLR& retenciones);
};
