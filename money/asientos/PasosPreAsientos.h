#pragma once
#include "asientos/PasoPreAsientos.h"

// The steps of a fortnight's generation in the order they run, with the
// texts the log shows, and the renumbering after the commit.
class PasosPreAsientos {
 public:
  // Advances to staff, to suppliers, the purchase documents, advances from
  // customers, sales by register and on credit, the register shifts, staff
  // expenses, payments on account and the balancing of the entries.
  static ListaPasosPreAsientos Estandar();
  // The chronological renumbering of the period's entries.
  static PasoReordenarPreAsientos Reordenar();

  static const QString kAnticiposPersonal;      // "Agregar Anticipos Personal"
  static const QString kAnticiposProveedor;     // "Agregar Anticipos Proveedor"
  static const QString kDocumentosCompra;       // "Agregar Documentos de Compra"
  static const QString kAnticiposCliente;       // "Agregar Anticipos Cliente"
  static const QString kVentasCaja;             // "Agregar Ventas por Caja"
  static const QString kVentasCredito;          // "Agregar Ventas a Crédito"
  static const QString kJornadasCaja;           // "Agregar Jornadas de Caja"
  static const QString kGastosPersonal;         // "Agregar Gastos de Personal"
  static const QString kCobrosPagosCuenta;      // "Agregar Cobros y Pagos a Cuenta"
  static const QString kAjustandoDecimales;     // "Ajustando Decimales"
};
