#pragma once
#include <optional>

#include "typeDatosDeclaracionIVA.h"

// The arithmetic of the VAT return: the rows of the books gathered per
// class and the lines of the return computed from them and from the two
// amounts carried from the month before. Every figure is exact; only the
// ratio of taxed sales is rounded (half to even, four decimals).
class CalculoDeclaracionIVA {
 public:
  // Adds a book row to the record of its class. A row without a class or
  // of a class other than 0, 1, 2 adds nothing. Several rows of one class
  // (its tax rates, or names) are added; the record keeps the first title.
  static void AgregarFila(typeGrupoClasesIVA& grupo, std::optional<qint32> clase, const typeTotalesClaseIVA& fila);

  // The title of a purchase row: its origin and the class name.
  static QString TituloCompra(qint32 origenCompra, const QString& clase);

  static Monto TotalVentasInternasGravadas(const typeDatosDeclaracionIVA& d);
  static Monto TotalVentasInternasExentas(const typeDatosDeclaracionIVA& d);
  static Monto TotalVentasExportacion(const typeDatosDeclaracionIVA& d);
  static Monto TotalVentasParaDeterminacion(const typeDatosDeclaracionIVA& d);
  static Monto TotalDebitoFiscalParaDeterminacion(const typeDatosDeclaracionIVA& d);
  static Monto TotalAjusteDebitoPeriodoAnterior(const typeDatosDeclaracionIVA& d);
  static Monto TotalDebitosFiscales(const typeDatosDeclaracionIVA& d);
  static Monto TotalComprasParaDeterminacion(const typeDatosDeclaracionIVA& d);
  static Monto TotalComprasExentasOSDCF(const typeDatosDeclaracionIVA& d);
  static Monto TotalCreditoFiscalParaDeterminacion(const typeDatosDeclaracionIVA& d);
  static Monto ImpuestoRetenidoPorElCliente(const typeDatosDeclaracionIVA& d);
  static Monto SaldoAPagar(const typeDatosDeclaracionIVA& d);
  // taxed / (taxed + exempt + exported) sales, 0 without taxed sales.
  static Monto ProrrateoVentasGravadas(const typeDatosDeclaracionIVA& d);
  static Monto CreditoFiscalTotalmenteDeducible(const typeDatosDeclaracionIVA& d);
  // The credit not wholly deductible times the ratio: all of it for a
  // ratio of 1, nothing for a ratio of 0.
  static Monto CreditoFiscalDeducibleProrrateo(const typeDatosDeclaracionIVA& d);
  static Monto TotalCreditosFiscalesDeducibles(const typeDatosDeclaracionIVA& d);
  static Monto AjusteCreditosFiscalesPeriodosAnteriores(const typeDatosDeclaracionIVA& d);
  static Monto TotalCreditosFiscales(const typeDatosDeclaracionIVA& d, const Monto& excedenteAnterior);
  static Monto TotalCuotaTributaria(const typeDatosDeclaracionIVA& d, const Monto& excedenteAnterior);
  static Monto ExcedenteCreditoFiscalMesSiguiente(const typeDatosDeclaracionIVA& d, const Monto& excedenteAnterior);
  static Monto RetencionesDelPeriodo(const typeDatosDeclaracionIVA& d);
  static Monto TotalRetenciones(const typeDatosDeclaracionIVA& d, const Monto& retencionAnterior);
  static Monto RetencionesSoportadasYDescontadas(const typeDatosDeclaracionIVA& d, const Monto& excedenteAnterior,
                                                 const Monto& retencionAnterior);
  static Monto SaldoRetencionesNoAplicado(const typeDatosDeclaracionIVA& d, const Monto& excedenteAnterior,
                                          const Monto& retencionAnterior);
  static Monto TotalImpuestoAPagar(const typeDatosDeclaracionIVA& d, const Monto& excedenteAnterior,
                                   const Monto& retencionAnterior);
};
