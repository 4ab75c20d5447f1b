#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// Who may issue which document of a sale. Issuing an invoice, or a debit
// note (a note's invoice), needs right 174 and a credit note right 409, for
// every customer alike: being an identified customer is no way around a
// refused right. The checks are silent; only PermisoEmitirFactura shows why
// it stops.
class PermisosDocumentoVenta {
 public:
  explicit PermisosDocumentoVenta(clsDB& db) : db_(db) {}

  // "Factura", "Nota de Entrega", "Presupuesto", "Pedido", "Nota de Crédito"
  // for kinds 0, 1, 2, 4, 6; empty for any other.
  static QString NombreTipoDocumento(qint32 tipo);
  // The right to print a delivery note, quote or order (281, 282, 283); 0
  // for the kinds that need none of them.
  static qint32 PermisoImpresion(qint32 tipo);

  // The right to issue kind `tipo`; with a stored sale (idVenta >= 1) the
  // kind is the sale's own: a credit note when its total is below 0, else
  // an invoice. False for a sale without a row.
  bool PermisoEmitirDocumentoVenta(qint32 tipo, qint32 idVenta = 0);

  // Before printing kind 0, 5 or 6 of sale idVenta: the right to issue it,
  // with the refusal shown (the default customer's own text when the sale
  // is the default customer's).
  bool PermisoEmitirFactura(qint32 tipo, qint32 idVenta);

 private:
  bool Permiso(qint32 permiso);
  clsDB& db_;
};
