#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;
class IDialogoMovimientoBanco;

// The builder of one bank movement: every row of MovimientoBancos the
// system creates is written by one of these. The caller sets what it knows
// (operation first, then the rest) and either calls Agregar, which asks
// and writes in a transaction of its own, or splits the work in two:
// Preparar asks the user whatever the operation requires and the caller
// did not give, with no transaction open; Escribir then inserts the row on
// the caller's connection, inside the caller's transaction, and may run
// again after that transaction was rolled back (nothing is asked again).
//
// Amounts are signed: entries carry the amount less the card commission
// and the income-tax retention, exits minus the amount. The commission and
// the retention are the exact products of the amount and their eight-
// decimal rates, rounded half to even to the four decimals of money.
class clsMovimientoBanco {
 public:
  // The dialog comes from RegistroServicios when none is given.
  clsMovimientoBanco(clsDB& db, SesionCaja sesion, std::shared_ptr<IDialogoMovimientoBanco> dialogo = nullptr);
  ~clsMovimientoBanco();

  static QString MovimientoPredeterminadoDepositoCHQ() { return QStringLiteral("DEPCHQ"); }
  static QString MovimientoPredeterminadoDepositoEfectivo() { return QStringLiteral("DEPEFE"); }
  static QString MovimientoPredeterminadoCHQ() { return QStringLiteral("CHQ"); }
  static QString MovimientoPredeterminadoRetiro() { return QStringLiteral("RET"); }
  static QString MovimientoPredeterminadoPunto() { return QStringLiteral("POS"); }
  static QString MovimientoPredeterminadoDepositoTransferencia() { return QStringLiteral("DEPTRA"); }
  static QString MovimientoPredeterminadoTransferencia() { return QStringLiteral("TRA"); }

  // --- What the caller knows.
  qint32 idMovimientoCaja() const { return idMovimientoCaja_; }
  void idMovimientoCaja(qint32 v) { idMovimientoCaja_ = v; }
  qint32 idMovimientoCuenta() const { return idMovimientoCuenta_; }
  void idMovimientoCuenta(qint32 v) { idMovimientoCuenta_ = v; }
  // Kept for the caller; never written to the movement.
  qint32 idCompra() const { return idCompra_; }
  void idCompra(qint32 v) { idCompra_ = v; }
  QString idCB() const { return idCB_; }
  void idCB(const QString& v) { idCB_ = v; }
  QString cpoDocumento() const { return documento_; }
  void cpoDocumento(const QString& v) { documento_ = v; }
  QString cpoBeneficiario() const { return beneficiario_; }
  void cpoBeneficiario(const QString& v) { beneficiario_ = v; }
  // Hours until the money is available; -1: the date picked in the dialog.
  qint32 cpoDiferimiento() const { return diferimiento_; }
  void cpoDiferimiento(qint32 v) { diferimiento_ = v; }
  QString cpoErogacion() const { return erogacion_; }
  void cpoErogacion(const QString& v) { erogacion_ = v; }
  QString cpoCodigoRetencion() const { return codigoRetencion_; }
  void cpoCodigoRetencion(const QString& v) { codigoRetencion_ = v; }
  TasaImpuesto cpoPuntoPorcentajeComision() const { return comisionTasa_; }
  void cpoPuntoPorcentajeComision(const TasaImpuesto& v) { comisionTasa_ = v; }
  QString cpoPuntoISLRConcepto() const { return islrConcepto_; }
  void cpoPuntoISLRConcepto(const QString& v) { islrConcepto_ = v; }
  std::optional<qint32> cpoPuntoISLRPersoneria() const { return islrPersoneria_; }
  void cpoPuntoISLRPersoneria(std::optional<qint32> v) { islrPersoneria_ = v; }
  std::optional<qint32> cpoPuntoISLRDomicilio() const { return islrDomicilio_; }
  void cpoPuntoISLRDomicilio(std::optional<qint32> v) { islrDomicilio_ = v; }
  TasaImpuesto cpoPuntoISLRPorcentaje() const { return islrTasa_; }
  void cpoPuntoISLRPorcentaje(const TasaImpuesto& v) { islrTasa_ = v; }
  qint32 cpoidPagoCuenta() const { return idPagoCuenta_; }
  void cpoidPagoCuenta(qint32 v) { idPagoCuenta_ = v; }
  bool SolicitarDesgloseIVA() const { return desgloseIVA_; }
  void SolicitarDesgloseIVA(bool v) { desgloseIVA_ = v; }

  // --- How the dialog behaves.
  void RestringirCuentasSoloCaja(bool v) { soloCaja_ = v; }
  void DeshabilitarBotonCancelar(bool v) { obligado_ = v; }
  void BloquearControlDisponibilidad(bool v) { bloquearDiferimiento_ = v; }
  void CompletarInformacionEnPrompt(bool v) { precargar_ = v; }

  // The movement is created reconciled, by the session's user at the
  // server's time of this call.
  void Conciliado(bool v);
  // Made from the bank movements window: deletable there, concept required.
  void Ventana(bool v);
  // A concept given makes the concept required; an empty one changes nothing.
  void InfoAdicional(const QString& v);
  // Loads a card terminal's account, delay, commission and retention.
  void idPunto(const QString& v);
  // Loads the operation's direction and requirements; reading gives the
  // code of the last operation found.
  void CodigoOperacion(const QString& v);
  QString CodigoOperacion() const { return operacion_.codigo; }
  // Taken as given, sign included; zero counts as given.
  void Monto(const ::Monto& v) {
    monto_ = v;
    montoDado_ = true;
  }
  // The amount as given or typed in the dialog (after Preparar).
  ::Monto Monto() const { return monto_; }

  // --- What the movement came to (after Preparar).
  ::Monto BaseRetencion() const { return baseRetencion_; }
  ::Monto Retencion() const { return retencion_; }
  ::Monto BaseRetencionImpuesto() const { return {}; }
  ::Monto RetencionImpuesto() const { return {}; }
  ::Monto MontoComision() const { return comision_; }
  // The signed amount the row carries.
  ::Monto MontoNeto() const { return neto_; }
  // idMovimiento of the row the last successful Escribir inserted; 0 before.
  qint32 CodigoNuevoMovimiento() const { return codigoNuevo_; }
  // Why the last Preparar or Escribir failed; empty after a cancel.
  QString UltimoMotivo() const { return motivo_; }

  // --- The work.
  // Asks what is missing (never with a transaction open) and works out the
  // amounts. False when the operation is unknown, the user cancelled or the
  // movement cannot be made (the reason shown and kept).
  bool Preparar();
  // Inserts the prepared row on `db` (the caller's transaction) with the
  // server's time and the open upload lot; its id, 0 when it failed.
  qint32 Escribir(clsDB& db);
  // Preparar, then Escribir in a transaction of its own.
  bool Agregar();

  // Gives the movements named that belong to no shift yet the shift tag
  // (idCaja) and, when there is one, the upload lot.
  static bool EtiquetarJornada(clsDB& db, const QList<qint32>& ids, qint32 etiqueta, qint32 lote);

 private:
  // Whether the company has an active bank account; empty when it could
  // not be read.
  std::optional<bool> hayCuentasActivas();
  struct Operacion {
    bool cargada = false;
    QString codigo;
    QString descripcion;
    bool entrada = false;
    bool requiereBeneficiario = false;
    bool requiereDocumento = false;
    bool requiereInfo = false;
    bool requiereErogacion = false;
    bool habilitarRetenciones = false;
  };
  bool calcular();
  bool fallar(const QString& motivo);
  std::optional<QDateTime> ultimoCierre(clsDB& db) const;

  clsDB& db_;
  SesionCaja sesion_;
  std::shared_ptr<IDialogoMovimientoBanco> dialogo_;

  qint32 idMovimientoCaja_ = 0;
  qint32 idMovimientoCuenta_ = 0;
  qint32 idCompra_ = 0;
  QString idCB_;
  QString documento_;
  QString beneficiario_;
  qint32 diferimiento_ = 0;
  QString erogacion_;
  QString codigoRetencion_;
  TasaImpuesto comisionTasa_;
  QString islrConcepto_;
  std::optional<qint32> islrPersoneria_;
  std::optional<qint32> islrDomicilio_;
  TasaImpuesto islrTasa_;
  qint32 idPagoCuenta_ = 0;
  bool desgloseIVA_ = false;

  bool soloCaja_ = false;
  bool obligado_ = false;
  bool bloquearDiferimiento_ = false;
  bool precargar_ = false;
  bool conciliado_ = false;
  QString conciliadoPor_;
  QDateTime fechaConciliado_;
  bool ventana_ = false;
  QString concepto_;
  bool conceptoRequerido_ = false;
  bool conceptoPedido_ = false;
  QString idPunto_;
  // A terminal whose retention cannot be looked up: why.
  QString puntoInvalido_;

  Operacion operacion_;
  ::Monto monto_;
  bool montoDado_ = false;
  QDateTime fechaElegida_;

  bool preparado_ = false;
  ::Monto comision_;
  ::Monto baseRetencion_;
  ::Monto retencion_;
  ::Monto neto_;
  ::Monto iva_;
  qint32 codigoNuevo_ = 0;
  QString motivo_;
};
