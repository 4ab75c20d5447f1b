#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"
#include "pagos/CeldasLineaFormaDePago.h"
#include "pagos/ColumnasListaFormaDePago.h"
#include "pagos/ItemListaFormaDePago.h"
#include "pagos/LineaFormaDePago.h"
#include "pagos/MovimientoBancoPago.h"
#include "pagos/ValoresLineaFormaDePago.h"

class clsDB;
class CacheCaja;
class IVisorCliente;
class ILectorChequePago;
class IMovimientosBancoPago;
class QDate;
class QDateTime;

// How one document is paid: the payment lines in their order, the amount
// to pay (negative for money paid back) and the modes the payment is taken
// in. The flow that takes or pays out money owns it; the payment request
// and the payment windows add and remove lines, and the owner then has the
// lines recorded as cash movements inside its own transaction. It never
// opens a window itself; the customer display, the cheque reader and the
// bank movements are reached through their seams, the object's own when
// set, else the installed services (none installed: nothing is shown,
// nothing is read, bank movements are refused).
class clsRenglonFormaDePago {
 public:
  clsRenglonFormaDePago();
  ~clsRenglonFormaDePago();
  clsRenglonFormaDePago(const clsRenglonFormaDePago&);
  clsRenglonFormaDePago& operator=(const clsRenglonFormaDePago&);
  clsRenglonFormaDePago(clsRenglonFormaDePago&&) noexcept;
  clsRenglonFormaDePago& operator=(clsRenglonFormaDePago&&) noexcept;

  // --- The amount and the modes -----------------------------------------
  Monto APagar() const { return aPagar_; }
  void SetAPagar(const Monto& monto);
  void SetMontoAPagar(const Monto& monto) { SetAPagar(monto); }
  // Money is paid back: the amount to pay is below 0.
  bool EsDevolucion() const { return devolucion_; }
  bool ModoBanco() const { return modoBanco_; }
  void SetModoBanco(bool v) { modoBanco_ = v; }
  bool ModoTransferencia() const { return modoTransferencia_; }
  void SetModoTransferencia(bool v) { modoTransferencia_ = v; }
  bool ProcesarSoloEfectivo() const { return procesarSoloEfectivo_; }
  void SetProcesarSoloEfectivo(bool v) { procesarSoloEfectivo_ = v; }
  Monto MontoSoloEfectivo() const { return montoSoloEfectivo_; }
  void SetMontoSoloEfectivo(const Monto& v) { montoSoloEfectivo_ = v; }
  // The smallest amount of the company's currency: a remainder below it is
  // paid: the company currency's when it is loaded, else 0.01.
  Monto MinimoMoneda() const { return minimo_; }
  void SetMinimoMoneda(const Monto& v) { minimo_ = v; }

  // --- The lines --------------------------------------------------------
  qint32 Renglones() const { return static_cast<qint32>(lineas_.size()); }
  // Line n, 1 to Renglones; nothing outside them.
  const LineaFormaDePago* Linea(qint32 n) const;
  const std::vector<LineaFormaDePago>& Lineas() const { return lineas_; }
  // The staging line that the loading fills and adding and editing copy.
  const LineaFormaDePago& LineaActual() const { return actual_; }
  // The sale whose recorded lines were loaded; 0 for none.
  qint32 VentaCargada() const { return ventaCargada_; }

  void LimpiarTodo();
  void LimpiarRenglones();
  // A cheque asks the cheque reader first: a MICR line read replaces the
  // number, also in `valores`.
  void Agregar(ValoresLineaFormaDePago& valores);
  // A line given whole (read back from the box, or kept by a window), added
  // as it is: neither the cheque reader nor the customer display hear of it.
  void AgregarLinea(const LineaFormaDePago& linea) { lineas_.push_back(linea); }
  bool CargarLineaFormaDePago(const ValoresLineaFormaDePago& valores, bool AvisarError = true);
  // False for a recorded line or a number outside the lines.
  bool Editar(qint32 renglon, const ValoresLineaFormaDePago& valores, bool AvisarError = true);
  bool EliminarItem(qint32 renglon, bool AvisarError = true);
  bool DevolverLineaFormaDePago(qint32 renglon, QString& idFormaDePago, bool& RequiereBanco, bool& RequiereTarjeta,
                                bool& RequiereInfo, bool& RequiereNumero, QString& idBanco, QString& idTarjeta,
                                QString& Numero, QString& Info, Monto& monto, bool AvisarError = false) const;

  // --- Amounts ----------------------------------------------------------
  Monto TotalImporte() const;
  // |APagar| - |TotalImporte|: negative when the lines pay more.
  Monto Resta() const;
  // What must be added to a line for the lines to match the amount.
  Monto RestaConSigno() const;
  bool Listo() const;

  // --- Change -----------------------------------------------------------
  // Settles the change before the lines are recorded: cash lines merged,
  // the change put on the first new cash line (or kept on the only cash
  // line as what was tendered), never on a recorded one. Change up to the
  // cash tendered now comes out of that cash whatever the other forms are;
  // beyond it only forms that give change may give it (cash paid before
  // is given back in cash). False, with the warning shown, when the lines
  // pay more than may be given back: a refund overpaid, change that no
  // form allows, or change above the limit of the forms that give it.
  bool IngresarVuelto();
  // The same without any message: the reason of a refusal is left in
  // UltimoMotivo. For the recording inside a transaction.
  bool IngresarVueltoSilencioso();
  // Why the last change settling or recording refused; empty otherwise.
  const QString& UltimoMotivo() const { return motivo_; }
  // The change the lines give back (0 when none); with `Resta` negative.
  Monto Vuelto() const;

  // --- Texts ------------------------------------------------------------
  void Complementar(const std::optional<QString>& idProveedor, const std::optional<QString>& Beneficiario,
                    const std::optional<QString>& TipoOperacionCaja, const QString& InfoAdicional);
  void EstablecerDetallesGlobal(const QString& Detalle);
  QString DetallesTransaccion(const QString& Separador, const QString& Final) const;
  bool HayPlastico() const;

  // --- Painting, as data for the windows' grids and list views ----------
  // Line n's record of the payment grid.
  CeldasLineaFormaDePago CeldasLinea(qint32 renglon) const;
  // The payment grid: with a line number below 1 every record is replaced
  // by one a line; otherwise record n-1 is repainted with line n.
  void PintarRP(std::vector<CeldasLineaFormaDePago>& grilla, qint32 renglon = 0) const;
  // A list view of the lines: `Borrar` replaces every item; otherwise a
  // line number below 1 adds the last line, and n repaints item n.
  // `seleccionado` is the index of the painted item (to select and scroll
  // to), -1 when none.
  void PintarLV(std::vector<ItemListaFormaDePago>& lista, const ColumnasListaFormaDePago& columnas, bool Borrar,
                qint32 renglon, int& seleccionado) const;
  // Line n's item of a list view.
  ItemListaFormaDePago ItemLinea(qint32 renglon, const ColumnasListaFormaDePago& columnas) const;
  // A change line: money given back while the document is not a refund.
  bool EsLineaCambio(const LineaFormaDePago& l) const;

  // --- Reading a sale's recorded lines ----------------------------------
  bool CargarRenglonesVenta(clsDB& db, qint32 idVenta);

  // --- Recording as cash movements, inside the caller's transaction ------
  // None of them asks or shows anything: a refusal leaves its reason in
  // UltimoMotivo and the caller rolls back. An empty `idCaja` is replaced
  // by this workstation's cash box.
  bool AgregarRenglonesVenta(clsDB& db, qint32 idVenta, QString& idCaja, bool EsVenta, bool EsAbono);
  bool AgregarRenglonesPagoCuenta(clsDB& db, qint32 idPagoCuenta, const QDateTime& FechaPago, QString& idCaja,
                                  bool Entrada, bool EsMovimientoCuenta, const QString& Concepto,
                                  const QString& BeneficiarioCheque);
  // In bank mode: the bank movements of the lines, asked before the
  // caller's transaction begins (nothing to do otherwise). False with the
  // reason in UltimoMotivo (empty when the user cancelled).
  bool PrepararRenglonesBancos(bool IngresoAlBanco, const QString& Concepto, const QString& BeneficiarioCheque);
  // The bank movements the last PrepararRenglonesBancos completed, one a
  // line in their order (the account each one leaves or enters).
  const std::vector<MovimientoBancoPago>& MovimientosBancoPreparados() const { return bancosPreparados_; }
  // The bank movements of the lines, written on `db`; the ones prepared
  // above as prepared, any other asked for now (refused when that needs a
  // question with a transaction open).
  bool AgregarRenglonesBancos(clsDB& db, bool IngresoAlBanco, qint32 idMovimientoCuentaOPagoCuenta,
                              const QString& Concepto, bool EsMovimientoCuenta, const QString& BeneficiarioCheque);
  // A payment out of the register (MontoCompra below 0) takes its lock and
  // is refused when the drawer's cash does not cover it.
  bool AgregarPagoEfectivoCompra(clsDB& db, qint32 idCompra, const Monto& MontoCompra,
                                 const QString& NumeroDocumento, bool Fiscal, QString& idCaja);
  // What a purchase paid from a register short of cash can do instead.
  static QString QueHacerSinEfectivo();

  // --- Seams ------------------------------------------------------------
  // Who records: without one set, the application's session.
  void SetSesion(SesionCaja sesion) { sesion_ = std::move(sesion); }
  void SetCacheCaja(CacheCaja* cache) { cache_ = cache; }
  void SetVisorCliente(std::shared_ptr<IVisorCliente> v) { visor_ = std::move(v); }
  void SetLectorCheque(std::shared_ptr<ILectorChequePago> l) { lector_ = std::move(l); }
  void SetMovimientosBanco(std::shared_ptr<IMovimientosBancoPago> b) { bancos_ = std::move(b); }

  // The amount mask of the list views.
  static QString MascaraMonto() { return QStringLiteral("#,##0.00"); }
  static bool EsEfectivo(const QString& idFormaDePago);

 private:
  bool TodoEfectivo() const;
  bool PermiteVuelto() const;
  int PrimerEfectivoNuevo() const;  // index, -1 when none
  // The new cash the change may come out of (0 when none).
  Monto EfectivoEntregado() const;
  bool HayRegistrados() const;
  // Every cash line onto the first new one; nothing with recorded lines.
  void UnirEfectivo();
  // The new cash lines onto the first of them; recorded lines stay.
  void UnirEfectivoNuevo();
  bool SaldarVuelto(bool avisar);
  void Rehusar(const QString& motivo, bool avisar);
  SesionCaja Sesion() const;
  MovimientoBancoPago MovimientoBanco(const LineaFormaDePago& l, bool IngresoAlBanco, const QString& Concepto,
                                      const QString& BeneficiarioCheque) const;
  void MostrarEnVisor(int tipo, const QString& texto, const Monto& monto);

  std::vector<LineaFormaDePago> lineas_;
  LineaFormaDePago actual_;
  Monto aPagar_;
  bool devolucion_ = false;
  bool modoBanco_ = false;
  bool modoTransferencia_ = false;
  bool procesarSoloEfectivo_ = false;
  Monto montoSoloEfectivo_;
  Monto minimo_ = Monto::desdeDiezmilesimas(100);
  qint32 ventaCargada_ = 0;
  // The connection the loaded sale was read from, to read it again when
  // the lines are cleared.
  clsDB* dbCargada_ = nullptr;
  QString motivo_;
  std::optional<SesionCaja> sesion_;
  CacheCaja* cache_ = nullptr;
  std::shared_ptr<IVisorCliente> visor_;
  std::shared_ptr<ILectorChequePago> lector_;
  std::shared_ptr<IMovimientosBancoPago> bancos_;
  std::vector<MovimientoBancoPago> bancosPreparados_;
};
