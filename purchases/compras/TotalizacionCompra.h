#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "compras/MontosCompra.h"

class clsDB;
class clsImpuesto;

// The totals of a purchase as posting takes them.
struct TotalesCompra {
  Monto subtotal;
  Monto impuesto;
  Monto total;
  Monto descuento;
};

// One base rounding to store on a posted purchase: the tax of the class's
// row and the base that row must show (signed like the row).
struct RedondeoBaseClase {
  int clase = 0;
  QString idImpuesto;
  TasaImpuesto alicuota;
  Monto baseObjetivo;
};

// The totalisation block of the purchase window: what the typed bases, taxes
// and exempt amount make of the purchase through the window's own tax
// engine, and the captions that go with each rate class. It never asks and
// never writes: the window asks for the printed base and posting stores the
// roundings it hands over.
class TotalizacionCompra {
 public:
  enum class Redondeo { Aceptado, Cancelado, MuyAlto };

  // `motor` is the window's engine for the purchase shown; `agregar` while a
  // new purchase is entered.
  TotalizacionCompra(clsImpuesto& motor, bool agregar);

  MontosCompra& montos() { return m_; }
  const MontosCompra& montos() const { return m_; }
  bool agregando() const { return agregar_; }

  // The base whose tax at `alicuota` is `impuesto`, exact and half to even
  // to four decimals, never negative; 0 for a rate of 0; no value when the
  // base is out of range.
  static std::optional<Monto> BaseDesdeImpuesto(const Monto& impuesto, const TasaImpuesto& alicuota);

  // A base typed for class c: its rounding is cleared. False when nothing
  // was done (a saved purchase, or the box not typed into).
  bool TeclearBase(int clase, const Monto& base);
  // A tax typed for class c: the class's base becomes the tax over the
  // class's rate. The caller then checks the printed base (AplicarRedondeo)
  // and refreshes the block. False when nothing was done.
  bool TeclearImpuesto(int clase, const Monto& impuesto);
  bool TeclearExento(const Monto& exento);

  // The printed base of class c, as answered on the rounding prompt
  // (nothing: cancelled). The rounding is kept only when small enough.
  Redondeo AplicarRedondeo(int clase, const std::optional<Monto>& baseImpresa);

  // Hands the bases to the engine when asked and reads the per-class figures
  // and the general total back. False when the engine refused the bases.
  bool ActualizarTotalizacion(bool establecerBases);

  // The supplier's VAT withholding: looked up (card 1, the supplier's
  // scheme) when the supplier is chosen; the box shows while a scheme other
  // than "DEF" applies.
  bool RefrescarRetencionProveedor(clsDB& db, const QString& proveedor);
  bool SujetoARetencion() const;
  // The withholding box checked (the supplier's scheme again) or unchecked
  // (none), then the withheld amounts repainted. Only while a new purchase
  // is entered; false when nothing was done or the lookup failed.
  bool MarcarRetencionIVA(clsDB& db, const QString& proveedor, bool marcada);
  // Caption of the withholding box, with the abbreviation of `motor`'s
  // default tax.
  static QString TextoSujetoARetencion(const clsImpuesto& motor);

  // The company has a current rate for class c (0 % included where the
  // country has a zero rate). A class without one takes no amounts: the
  // window does not offer it, and its captions are empty rather than a
  // rate of 0 %.
  bool ClaseConTasa(int clase) const;
  // Captions of the base and tax boxes of class c with the class's rate as
  // the company's rows give it, and of its withheld VAT (empty when nothing
  // is withheld).
  QString TextoBase(int clase) const;
  QString TextoImpuesto(int clase) const;
  QString TextoRetenido(int clase) const;
  // The net after the discount as money is shown (two decimals, grouped),
  // empty without a discount.
  QString TextoNetoDescuento() const;

  // The totals posting takes; every amount negated for a credit note.
  TotalesCompra TotalesConImpuesto(bool notaCredito) const;
  TotalesCompra TotalesGasto() const;

  // The non-zero base roundings of the purchase, one per rate class, with
  // the class's current tax and the base its row must show.
  std::vector<RedondeoBaseClase> RedondeosAGuardar(bool notaCredito) const;
  // Writes those roundings on the tax rows of the posted purchase, each on
  // the row of its class's tax (two classes may share a rate). Runs inside
  // the posting's transaction; false when a row did not change, and the
  // posting is then undone.
  bool GuardarRedondeosBase(clsDB& db, qint32 idCompra, bool notaCredito) const;

 private:
  QString porcentaje(int clase) const;

  clsImpuesto& motor_;
  bool agregar_;
  MontosCompra m_;
};
