#pragma once
#include <QDateTime>
#include <QList>
#include <QVariantList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>

#include "asientos/IProgresoPreAsientos.h"
#include "asientos/clsPreAsientoDetalle.h"
#include "asientos/typeDocumentoAsiento.h"
#include "asientos/typePreAsiento.h"
#include "asientos/typeTipoHecho.h"
#include "clsRecordset.h"
#include "numeros/Monto.h"

class clsDB;
class clsSQLSyntaxEngine;

// The sources of a fortnight's pre-entries and the steps that finish them,
// run on one connection inside the generation's one transaction. Every
// step receives the period and the running entry number; a step raises the
// entry number before each entry it starts and the line number before each
// line, and stops at the first line that could not be stored, giving back
// false with the reason in Motivo(). Nothing here asks or shows anything:
// the run asks before it starts and shows the outcome after the
// transaction is over.
//
// The sources are split over files by what they read:
// GeneradorPreAsientosCaja.cpp (cash movements), ...Cuentas.cpp (ledger
// movements), ...Anticipos.cpp (advances and taxes), ...Compras.cpp
// (purchases and their goods costs), ...CobrosPagos.cpp (payments on
// account), ...Bancos.cpp (bank lines and cash deposits), ...Ventas.cpp
// (sales by day and branch), ...Personal.cpp (staff), ...Ajustes.cpp
// (balancing and renumbering).
class GeneradorPreAsientos {
 public:
  GeneradorPreAsientos(clsDB& db, const typePreAsiento& periodo);

  clsDB& BaseDatos() const { return db_; }
  const typePreAsiento& Periodo() const { return periodo_; }
  // The progress of the current operation; never null (a silent default).
  void EstablecerProgreso(IProgresoPreAsientos* progreso);
  IProgresoPreAsientos& Progreso() const { return *progreso_; }
  const QString& Motivo() const { return motivo_; }

  // The SQL condition that a date column lies in the period's fortnight:
  // " (" col ">=" start " AND " col " < " end ") ", dates without time.
  static QString CondicionFechasPeriodo(const clsSQLSyntaxEngine& s, const QString& Columna,
                                        const typePreAsiento& preAsiento);
  QString CondicionFechasPeriodo(const QString& Columna) const;
  // The first day of the fortnight and the first day after it.
  static QDate InicioPeriodo(const typePreAsiento& preAsiento);
  static QDate FinPeriodo(const typePreAsiento& preAsiento);

  // Saves a prepared line into the entry; on failure the progress is
  // switched off, the reason kept and false given back.
  bool GuardarLineaAsiento(clsPreAsientoDetalle& Linea, qint32 NumeroAsiento);

  // ---- cash movements (GeneradorPreAsientosCaja.cpp)
  // The register movements of Condicion (on MovimientoCaja under alias M),
  // one line per payment form, terminal, target account, day and (without
  // terminal) document; TipoHecho is overwritten per group.
  bool AgregarMovimientosCaja(qint32 NumeroAsiento, qint32& NumeroSubAsiento, const QString& Condicion,
                              typeTipoHecho& TipoHecho, bool Invertir, bool EsReverso, const QString& idCliente,
                              const QString& idProveedor, const QString& idPersonal, qint32 DireccionFlujo,
                              const QString& Concepto, bool EsPago);

  // ---- ledger movements (GeneradorPreAsientosCuentas.cpp)
  // One line per ledger movement of Condicion (on MovimientoCuenta under
  // alias M); the last line's concept comes back in ConceptoResultante.
  // SufijoConcepto goes in front of each movement's concept, unless that
  // concept already opens with it.
  bool AgregarMovimientosCuenta(qint32 NumeroAsiento, qint32& NumeroSubAsiento, const QString& Condicion,
                                const typeTipoHecho& TipoHecho, bool Invertir, bool EsReverso,
                                const QString& idCliente, const QString& idProveedor, const QString& idPersonal,
                                qint32 DireccionFlujo, const QString& SufijoConcepto, QString& ConceptoResultante);

  // ---- advances and taxes (GeneradorPreAsientosAnticipos.cpp)
  // The tax line of the documents of Condicion (sales: Ventas_Impuestos,
  // else Compras_Impuestos) and, when the rounded tax differs, its
  // rounding line.
  bool AgregarImpuestos(bool EsVenta, const QDateTime& Fecha, qint32 NumeroAsiento, qint32& NumeroSubAsiento,
                        const QString& Condicion, bool Invertir, bool EsReverso, qint32 DireccionFlujo,
                        const QString& Concepto, const typeDocumentoAsiento& documento, const QString& idCliente,
                        const QString& idProveedor);
  // The abbreviation in front of every tax line's concept: the default
  // tax's (IImpuesto::SiglasPredeterminadas), given by the run; without it
  // the active tax of the first class in Impuestos names it.
  void EstablecerSiglasImpuesto(const QString& siglas);
  // One entry per valid advance of the ledger account in the period whose
  // movement meets CondicionExtra (literals only): the ledger line on
  // DireccionFlujo, then the cash and bank lines that paid or collected it
  // on the other side. NumeroAsiento is raised once per advance.
  bool AgregarAnticipos(qint32& NumeroAsiento, const QString& idCuenta, const QString& CondicionExtra,
                        bool EsReverso, qint32 DireccionFlujo, const typeTipoHecho& TipoHecho, bool Invertir);

  // ---- purchases and goods costs (GeneradorPreAsientosCompras.cpp)
  // One entry per purchase document of the fortnight: its goods costs, the
  // rest of its subtotal under its classification, its fiscal credit, the
  // cash that paid it and its payables. Raises NumeroAsiento once per
  // purchase, in the order of their keys.
  bool AgregarDocumentosCompra(qint32& NumeroAsiento);
  // The goods-cost lines of purchase idCompra in entry NumeroAsiento: one
  // per department of the goods entries linked to it (debits) and one per
  // department of its linked exits (credits), reversing in a credit note
  // (EsReverso) like the rest of its entry. TotalCosto is the goods cost,
  // entries less exits.
  bool AgregarCostoEntradasSalidas(qint32 NumeroAsiento, qint32& NumeroSubAsiento, qint32 idCompra,
                                   const typeDocumentoAsiento& documento, const QDateTime& Fecha, bool EsReverso,
                                   Monto& TotalCosto);

  // ---- payments on account (GeneradorPreAsientosCobrosPagos.cpp)
  // One entry per payment on account of the fortnight (staff, customers,
  // suppliers) and one reversing entry per payment annulled in it: the
  // settling line, its cash and bank lines and the advances it applied.
  bool AgregarCobrosPagosCuenta(qint32& NumeroAsiento);

  // ---- bank lines and cash deposits (GeneradorPreAsientosBancos.cpp)
  // The bank movements of Condicion (on MovimientoBancos under alias M):
  // the bank line of the caller's entry (line mode) or a two-line entry of
  // their own each (EsDeposito).
  bool AgregarMovimientosBancos(qint32& NumeroAsiento, qint32& NumeroSubAsiento, const QString& Condicion,
                                typeTipoHecho& TipoHecho, bool Invertir, bool EsReverso, const QString& idCliente,
                                const QString& idProveedor, const QString& idPersonal, qint32 DireccionFlujo,
                                const QString& Concepto, bool EsPago, bool EsDeposito);
  // Every standing (not annulled) deposit of register cash into a bank
  // account of the company in the period: one balanced entry each (cash
  // out on the credit side, the bank on the debit side).
  bool AgregarDepositosEfectivo(qint32& NumeroAsiento);

  // ---- sales by day and branch (GeneradorPreAsientosVentas.cpp)
  // The fortnight's sales as one entry per day and branch, first for the
  // invoices, then for the credit notes (reversed): per department the
  // inventory exit and its cost, the revenue net of the lines' discounts,
  // and on closing each day and branch its taxes, the discounts on the
  // sales' totals, and the money the same sales took at the registers
  // (PorCaja: the sales without a receivable), after the receivables in
  // the credit run (the sales with one). NumeroAsiento rises by one per day
  // and branch.
  bool AgregarVentas(qint32& NumeroAsiento, bool PorCaja);
  // The closing lines of one day and branch (an empty Sede: the sales
  // without a branch); EsReverso for the credit notes' entry. Each takes
  // the same sales as the day's department lines: those of the run
  // (PorCaja: without a receivable) that are no notes.
  bool AgregarImpuestosVentasDia(const QString& Concepto, const QDateTime& Dia, bool EsReverso,
                                 qint32 NumeroAsiento, qint32& NumeroSubAsiento, bool PorCaja, const QString& Sede);
  // Their discounts on the total, one debit line (reversed for the credit
  // notes) when there are any.
  bool AgregarDescuentosVentasDia(const QString& Concepto, const QDateTime& Dia, bool EsReverso,
                                  qint32 NumeroAsiento, qint32& NumeroSubAsiento, bool PorCaja, const QString& Sede);
  bool AgregarCobrosCajaDia(const QString& Concepto, const QDateTime& Dia, bool EsReverso, qint32 NumeroAsiento,
                            qint32& NumeroSubAsiento, bool PorCaja, const QString& Sede);
  // Concepto is not used: each receivable line keeps its movement's own.
  bool AgregarCuentasPorCobrarDia(const QString& Concepto, const QDateTime& Dia, bool EsReverso,
                                  qint32 NumeroAsiento, qint32& NumeroSubAsiento, const QString& Sede);

  // ---- staff (GeneradorPreAsientosPersonal.cpp)
  // One entry per valid, standing staff-account movement of the period
  // other than an advance: the expense ("PL") on the debit side and what
  // is owed ("CXPER") on the credit side, lines 2 and 3.
  bool AgregarGastosPersonal(qint32& NumeroAsiento);

  // ---- balancing and renumbering (GeneradorPreAsientosAjustes.cpp)
  // An entry of the period whose two sides still differ after balancing.
  struct AsientoDescuadrado {
    qint32 NumeroAsiento = 0;
    Monto Diferencia;  // debits less credits
    QString Motivo;    // why the difference was not absorbed
  };
  // Balances every entry of the period that is out by rounding only: the
  // whole difference goes to the entry's first inexact line (lowest
  // NumeroSubAsiento) when it is at most one unit of the currency's last
  // decimal per line of the entry and leaves the line at 0 or more. Every
  // entry that stays out of balance is listed in AsientosDescuadrados().
  // False (with Motivo()) only when the lines can't be read or a line can't
  // be changed. Runs inside the caller's transaction.
  bool AjustarDecimales();
  // Puts Diferencia on the first inexact line of one entry with Lineas
  // lines; Ajustado tells whether it did. False when a statement failed.
  bool AjustarRedondeoAsiento(qint32 NumeroAsiento, const Monto& Diferencia, qint32 Lineas, bool& Ajustado);
  const QList<AsientoDescuadrado>& AsientosDescuadrados() const { return descuadrados_; }
  // Renumbers the period's entries 1, 2, 3 ... by date (entries of one date
  // keep their order), their lines with them, in one transaction: on
  // failure the entries keep the numbers they were generated with and
  // Motivo() says so.
  bool ReordenarAsientos();
  // Called inside the renumbering's transaction once the numbers are
  // negated; false makes the renumbering fail there (for the tests).
  std::function<bool()> AntesDeRenumerar;
  // The unit of the currency's last decimal, in ten-thousandths.
  static qint64 UnidadUltimoDecimal();

 protected:
  bool fallar(const QString& motivo);

 private:
  clsDB& db_;
  typePreAsiento periodo_;
  // The kind the sales entries give a sale's document, in the words of the
  // period's company's country (in Mexico a sale's note stands for the
  // invoice it did not get), read once.
  const QString& TipoDocumentoVenta() const;
  mutable std::optional<QString> tipoDocumentoVenta_;
  IProgresoPreAsientos silencio_;
  IProgresoPreAsientos* progreso_ = &silencio_;
  QString motivo_;
  // The entry of the last line stored, and the transaction it was stored
  // in (0: none).
  qint32 ultimoAsiento_ = 0;
  quint64 serieUltimoAsiento_ = 0;
  // The line writer's statements on db_, looked up once.
  clsPreAsientoDetalle::SentenciasGuardado sentencias_;

  // ---- private helpers of each file, under its own heading

  // cash movements
  // Opens a source's query (bound values when given); on failure the
  // reason names `que` and the database's error.
  bool abrirFuente(clsRecordset& rs, const QString& sql, const QVariantList& valores, const QString& que,
                   bool soloAvance = false);
  // The same with a fixed text run again and again with new values: it is
  // prepared once and kept by the database object.
  bool abrirFuenteReutilizable(clsRecordset& rs, const QString& sql, const QVariantList& valores, const QString& que);
  // The rows of one shared source for every item of a step, read with one
  // query when the first item needs them (so a step fails where it did
  // item by item), ordered first by the item's key in column Clave. The
  // items come in ascending key order and each takes the rows of its own.
  struct LoteFuente {
    LoteFuente(QString sql_, QVariantList valores_, QString que_)
        : sql(std::move(sql_)), valores(std::move(valores_)), que(std::move(que_)) {}
    QString sql;
    QVariantList valores;
    QString que;
    bool abierto = false;
    clsRecordset rs;
  };
  // Opens the batch when not yet open and passes the rows of keys below
  // clave; false (with the reason) when it could not be read.
  bool aClave(LoteFuente& lote, qint64 clave);
  // The current row belongs to the item (every row when clave is null).
  static bool enClave(const clsRecordset& rs, const qint64* clave);
  // A date column of a source row for the line writer, which keeps its
  // date and time as they are: a stored text of the date (and time) is read
  // straight into a value without time zone, so no row looks up the local
  // clock; any other form as clsRecordset::FechaHora reads it.
  static QDateTime fechaFuente(const clsRecordset& rs, const QString& campo);
  // "col AS Clave, " and "col, " of a batch's key column; empty without one.
  static QString seleccionClave(const QString& ColumnaClave);
  static QString ordenClave(const QString& ColumnaClave);
  // The query of the register movements of Condicion; with ColumnaClave,
  // that column comes first as Clave, in the groups and in the order.
  QString sqlMovimientosCaja(const QString& Condicion, const QString& ColumnaClave) const;
  // The lines of the rows of rs for the item clave (every row when null).
  bool escribirMovimientosCaja(clsRecordset& rs, const qint64* clave, qint32 NumeroAsiento,
                               qint32& NumeroSubAsiento, typeTipoHecho& TipoHecho, bool Invertir, bool EsReverso,
                               const QString& idCliente, const QString& idProveedor, const QString& idPersonal,
                               qint32 DireccionFlujo, const QString& Concepto, bool EsPago);

  // ledger movements
  // The query of the ledger movements of Condicion, one row each; with
  // ColumnaClave, that column comes first as Clave and in the order.
  static QString sqlMovimientosCuenta(const QString& Condicion, const QString& ColumnaClave);
  bool escribirMovimientosCuenta(clsRecordset& rs, const qint64* clave, qint32 NumeroAsiento,
                                 qint32& NumeroSubAsiento, const typeTipoHecho& TipoHecho, bool Invertir,
                                 bool EsReverso, const QString& idCliente, const QString& idProveedor,
                                 const QString& idPersonal, qint32 DireccionFlujo, const QString& SufijoConcepto,
                                 QString& ConceptoResultante);
  // The line of the current row of rs as line ++NumeroSubAsiento.
  bool lineaMovimientoCuenta(const clsRecordset& rs, qint32 NumeroAsiento, qint32& NumeroSubAsiento,
                             const typeTipoHecho& TipoHecho, bool Invertir, bool EsReverso, const QString& idCliente,
                             const QString& idProveedor, const QString& idPersonal, qint32 DireccionFlujo,
                             const QString& SufijoConcepto, QString& ConceptoResultante);

  // advances and taxes
  bool siglasImpuesto(QString& siglas);
  QString siglasImpuesto_;
  // The query of the tax rows of Condicion; with ColumnaClave, that column
  // comes first as Clave and in the order.
  static QString sqlImpuestos(bool EsVenta, const QString& Condicion, const QString& ColumnaClave);
  // The sums of the rows of rs for the item clave (every row when null),
  // read past them: Impuesto the tax as printed, Completo the tax as the
  // program rounds each class, Retencion the VAT withheld; none counts as 0.
  static void leerSumasImpuestos(clsRecordset& rs, const qint64* clave, Monto& Impuesto, Monto& Completo,
                                 Monto& Retencion);
  // The tax line of the sums and, when the rounded tax differs, its
  // rounding line.
  bool escribirImpuestos(bool EsVenta, const QDateTime& Fecha, qint32 NumeroAsiento, qint32& NumeroSubAsiento,
                         bool Invertir, bool EsReverso, qint32 DireccionFlujo, const QString& Concepto,
                         const typeDocumentoAsiento& documento, const QString& idCliente, const QString& idProveedor,
                         const Monto& impuesto, const Monto& completo, Monto retencion);

  // purchases and goods costs

  // payments on account
  enum class ParteCuenta { Personal = 2, Cliente = 1, Proveedor = 0 };
  // The credit-reduction companions of the payments of Pagos (" IN (...) "
  // of their keys), by payment.
  QString sqlDescuentosAnticipo(const QString& Pagos, bool EsReverso) const;
  // The two lines of each advance that the credit-reduction companion of
  // payment idPagoCuenta applied, from Lote; EsReverso for the entry of its
  // annulment.
  bool AgregarDescuentosAnticipo(LoteFuente& Lote, qint32 idPagoCuenta, ParteCuenta Parte, bool EsReverso,
                                 const QDateTime& Fecha, const typeDocumentoAsiento& documento,
                                 const QString& idCliente, const QString& idProveedor, const QString& idPersonal,
                                 qint32 NumeroAsiento, qint32& NumeroSubAsiento);
  // The documents the customers' (three per movement) or the suppliers'
  // (one) payments of Pagos settled, by payment.
  QString sqlDocumentosCobro(const QString& Pagos) const;
  QString sqlDocumentosPago(const QString& Pagos) const;
  // The documents payment idPagoCuenta settled, from Lote, as "FAC 12 NC 3"
  // for its description (Columnas: the documents of each row); false when
  // they could not be read.
  bool DocumentosPagoCuenta(LoteFuente& Lote, qint32 idPagoCuenta, int Columnas, QString& Documentos);

  // bank lines and cash deposits
  // The query of the bank movements of Condicion; with ColumnaClave, that
  // column comes first as Clave and in the order.
  QString sqlMovimientosBancos(const QString& Condicion, const QString& ColumnaClave) const;
  bool escribirMovimientosBancos(clsRecordset& rs, const qint64* clave, qint32& NumeroAsiento,
                                 qint32& NumeroSubAsiento, typeTipoHecho& TipoHecho, bool Invertir, bool EsReverso,
                                 const QString& idCliente, const QString& idProveedor, const QString& idPersonal,
                                 qint32 DireccionFlujo, const QString& Concepto, bool EsPago, bool EsDeposito);

  // sales by day and branch
  // That the sale V has a receivable (or has none), as SQL.
  QString CondicionCuentaPorCobrarVenta(bool Existe) const;
  // The realised, not annulled sales V of the company with a document of
  // the kind on a day, of a branch (SinSede: the sales without one); SQL of
  // their idVenta with a "?" for the day, the company and (with a branch)
  // the branch, which valoresVentasDelDia gives in that order.
  QString VentasDelDia(bool EsReverso, bool SinSede, const QString& CondicionAdicional = {}) const;
  // " AND ..." of the sales of a run that its department lines take: the
  // receivable test and no notes.
  QString CondicionVentasCorrida(bool PorCaja) const;
  QVariantList valoresVentasDelDia(const QDateTime& Dia, const QString& Sede) const;
  static bool sinSede(const QString& Sede) { return Sede.trimmed().isEmpty(); }

  // staff

  // balancing and renumbering
  QList<AsientoDescuadrado> descuadrados_;
  // The first inexact line of an entry: the one that takes its difference.
  struct LineaInexacta {
    qint32 NumeroSubAsiento = 0;
    bool Credito = false;
    Monto TotalMonto;
  };
  // Puts Diferencia on that line of entry NumeroAsiento (Lineas lines) when
  // it is rounding only; AjustarRedondeoAsiento once the line is read.
  bool ajustarLineaInexacta(qint32 NumeroAsiento, const Monto& Diferencia, qint32 Lineas, const LineaInexacta& Linea,
                            bool& Ajustado);
  QVariantList clavePeriodo() const;
};
