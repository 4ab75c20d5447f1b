#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// What the line entry of the goods window reads of the window around it,
// asked each time it is needed (the window may switch from looking at a
// stored document to composing a new one while the strip stays). The
// scanner batch and the collector loader hand a fixed one.
class IEstadoVentanaMercancia {
 public:
  virtual ~IEstadoVentanaMercancia() = default;

  // The window composes a new document: only then are lines entered.
  virtual bool Agregar() const = 0;
  // Entry document (false: exit); every line takes that direction.
  virtual bool EsFormularioEntrada() const = 0;
  // The document's inventory; empty: the branch's.
  virtual QString Inventario() const { return {}; }
  virtual QString Proveedor() const { return {}; }
  // The document's currency, its exchange rate as typed in the window
  // (a text that is not a number counts as 1) and its conversion factor
  // to the default currency.
  virtual QString Moneda() const { return {}; }
  virtual QString TasaCambioTexto() const { return QStringLiteral("1"); }
  virtual TasaImpuesto FactorMoneda() const { return TasaImpuesto::desdeEntero(1); }
  // Import document: the cost field holds the FOB value and the discount
  // stays locked.
  virtual bool ModoImportacion() const { return false; }
  // The user holds the discount right of the document's direction.
  virtual bool PermisoDescuento() const { return false; }
  // A new line equal to an earlier one is merged into it.
  virtual bool AgruparNuevosRenglones() const { return false; }
  // The line of the single row selected in the line list (1-based); 0
  // when none or several are selected.
  virtual qint32 RenglonSeleccionado() const { return 0; }
  // The window's caption, the title of its messages.
  virtual QString Titulo() const { return {}; }
};

// A window state given once, for callers without a window (scanner
// batches, collector files, tests).
struct EstadoVentanaMercanciaFijo : IEstadoVentanaMercancia {
  bool agregar = true;
  bool entrada = true;
  QString inventario;
  QString proveedor;
  QString moneda;
  QString tasaCambio = QStringLiteral("1");
  TasaImpuesto factorMoneda = TasaImpuesto::desdeEntero(1);
  bool importacion = false;
  bool permisoDescuento = false;
  bool agrupar = false;
  qint32 seleccionado = 0;
  QString titulo;

  bool Agregar() const override { return agregar; }
  bool EsFormularioEntrada() const override { return entrada; }
  QString Inventario() const override { return inventario; }
  QString Proveedor() const override { return proveedor; }
  QString Moneda() const override { return moneda; }
  QString TasaCambioTexto() const override { return tasaCambio; }
  TasaImpuesto FactorMoneda() const override { return factorMoneda; }
  bool ModoImportacion() const override { return importacion; }
  bool PermisoDescuento() const override { return permisoDescuento; }
  bool AgruparNuevosRenglones() const override { return agrupar; }
  qint32 RenglonSeleccionado() const override { return seleccionado; }
  QString Titulo() const override { return titulo; }
};
