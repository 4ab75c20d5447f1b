#pragma once
#include <QDate>
#include <QString>

#include <functional>

#include "typeDatosDeclaracionIVA.h"

class clsDB;

// The VAT return of one company for one calendar month: the sales book
// (issued invoices, credit notes and kind 5 documents of completed or
// prepaid sales, by book period) and the purchase book (fiscal purchases by
// creation date) totalled per tax-rate class, and the lines of the return
// computed from them and from the previous month's carried amounts. One
// object serves one run, on the window thread: Preparar may ask the user.
//
// Report 123 prepares it with the session's company and the month chosen,
// then calls Generar (both books, then the month's row of DeclaracionIVA)
// and takes ConsultaSQL as its query only when Generar returned true.
// Calcular totals the books alone, storing nothing.
//
// Table DeclaracionIVA keeps, per company and month, the excess fiscal
// credit and the withholdings not applied that the month carries into the
// next one; the next month's return reads them from there.
class clsReporteDeclaracionIVA {
 public:
  explicit clsReporteDeclaracionIVA(clsDB& db) : db_(db) {}

  // The company and the month of the given day (the whole calendar month),
  // then the previous month's carried amounts: its stored row, or, when it
  // has none, the amounts the user types from the paper return (stored as
  // that month's row) unless the user chooses to declare that month first.
  // Nothing is asked inside a transaction of the caller's. DatosAnterioresListos
  // tells whether the amounts are known.
  void Preparar(const QString& idCompania, const QDate& fecha);
  // The previous month's excess credit and unapplied withholdings given
  // directly, as if read.
  void EstablecerPeriodoAnterior(const Monto& excedente, const Monto& retencion);
  bool DatosAnterioresListos() const { return datosAnterioresListos_; }

  // Totals both books, stores the return of the company and month and says
  // whether all of it succeeded. False at once, with nothing read or
  // stored, while the previous month is not known.
  bool Generar();
  // Stores the excess credit and the withholdings the month carries, in
  // place of any earlier row of the company and month (a typed one too):
  // one statement in a transaction of its own, so the month always keeps
  // one whole row. The database object shows a failure.
  bool GuardarDeclaracion();

  // The steps of each store of a month's row (the computed one and the
  // typed one): the statement that writes it and the commit. Asked before
  // each; false makes that step fail and the store roll back.
  enum class Paso { Fila, Confirmacion };
  std::function<bool(Paso)> AlPaso;

  // Totals both books; false (and the totals as they were) when a book
  // cannot be read. The database object shows its error.
  bool Calcular();
  bool TotalizarLibroVentas();
  bool TotalizarLibroCompras();

  const QString& idCompania() const { return idCompania_; }
  // The company's country, as its row stores it (empty when it cannot be
  // read: the current company's words then apply).
  QString Pais() const;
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
  // The previous month's stored row; asks for its amounts when it has none.
  bool LeerPeriodoAnterior();
  // The user's choice between declaring the previous month first and
  // typing its amounts; true with the typed amounts in ExcedenteAnterior
  // and RetencionAnterior.
  bool SolicitarDatosPeriodoAnterior();
  // The amounts typed for the previous month, stored as its row unless a
  // row appeared meanwhile (another station declared it): the stored row
  // then holds and its amounts are taken.
  bool GuardarDatosManuales();
  // Reads the row of the company and month; false when the query failed,
  // else hay tells whether there is one (its amounts then carried).
  bool LeerFila(const QDate& periodo, bool& hay);
  bool paso(Paso p) const { return !AlPaso || AlPaso(p); }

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
