#pragma once
#include <QDate>
#include <QString>

#include "typeDatosDeclaracionIVA.h"

class clsDB;

// The VAT return of one company for one calendar month: the sales book
// (issued invoices, credit notes and kind 5 documents of completed or
// prepaid sales, by book period) and the purchase book (fiscal purchases by
// creation date) totalled per tax-rate class, and the lines of the return
// computed from them and from the previous month's carried amounts. One
// object serves one run.
class clsReporteDeclaracionIVA {
 public:
  explicit clsReporteDeclaracionIVA(clsDB& db) : db_(db) {}

  // The company and the month of the given day (the whole calendar month).
  void Preparar(const QString& idCompania, const QDate& fecha);
  // The previous month's stored excess credit and unapplied withholdings.
  void EstablecerPeriodoAnterior(const Monto& excedente, const Monto& retencion);
  bool DatosAnterioresListos() const { return datosAnterioresListos_; }

  // Totals both books; false (and the totals as they were) when a book
  // cannot be read. The database object shows its error.
  bool Calcular();
  bool TotalizarLibroVentas();
  bool TotalizarLibroCompras();

  const QString& idCompania() const { return idCompania_; }
  const QDate& Periodo() const { return periodo_; }
  const QDate& PeriodoAnterior() const { return periodoAnterior_; }
  const QDate& FechaDesde() const { return fechaDesde_; }
  const QDate& FechaLimite() const { return fechaLimite_; }
  const typeDatosDeclaracionIVA& Datos() const { return datos_; }
  const Monto& ExcedenteAnterior() const { return excedenteAnterior_; }
  const Monto& RetencionAnterior() const { return retencionAnterior_; }

  // Lines of the return, computed on every read.
  Monto TotalVentasInternasGravadas() const;
  Monto TotalVentasInternasExentas() const;
  Monto TotalVentasExportacion() const;
  Monto TotalVentasParaDeterminacion() const;
  Monto TotalDebitoFiscalParaDeterminacion() const;
  Monto TotalAjusteDebitoPeriodoAnterior() const;
  Monto TotalDebitosFiscales() const;
  Monto TotalComprasParaDeterminacion() const;
  Monto TotalComprasExentasOSDCF() const;
  Monto TotalCreditoFiscalParaDeterminacion() const;
  Monto ImpuestoRetenidoPorElCliente() const;
  Monto SaldoAPagar() const;
  Monto ProrrateoVentasGravadas() const;
  Monto CreditoFiscalTotalmenteDeducible() const;
  Monto CreditoFiscalDeducibleProrrateo() const;
  Monto TotalCreditosFiscalesDeducibles() const;
  Monto AjusteCreditosFiscalesPeriodosAnteriores() const;
  Monto ExcedenteCreditosFiscalesMesAnterior() const { return excedenteAnterior_; }
  Monto ReintegroSolicitadoSoloExportadores21() const { return {}; }
  Monto ReintegroSolicitadoServiciosAEntesExonesados81() const { return {}; }
  Monto CertificadosDebitosExonerados() const { return {}; }
  Monto TotalCreditosFiscales() const;
  Monto TotalCuotaTributaria() const;
  Monto ExcedenteCreditoFiscalMesSiguiente() const;
  Monto RetencionesAcumuladasPorDescontar() const { return retencionAnterior_; }
  Monto RetencionesDelPeriodo() const;
  Monto TotalRetenciones() const;
  Monto RetencionesSoportadasYDescontadas() const;
  Monto SaldoRetencionesNoAplicado() const;
  Monto TotalImpuestoAPagar() const;

  // The report's query: one row of literals, the class columns of the
  // domestic sales ("di"), domestic purchases ("ci") and imports ("ce")
  // groups and every line of the return. A class without rows has a Null
  // title.
  QString ConsultaSQL() const;

 private:
  clsDB& db_;
  QString idCompania_;
  QDate periodo_;
  QDate periodoAnterior_;
  QDate fechaDesde_;
  QDate fechaLimite_;
  bool datosAnterioresListos_ = false;
  typeDatosDeclaracionIVA datos_;
  Monto retencionAnterior_;
  Monto excedenteAnterior_;
};
