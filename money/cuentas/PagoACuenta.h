#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>

#include "caja/SesionCaja.h"
#include "cuentas/CreditoPagoCuenta.h"
#include "cuentas/PosteoPagoCuenta.h"
#include "cuentas/clsRenglonPagoACuenta.h"

class clsDB;
class clsRenglonFormaDePago;
class clsRenglonRetencionesISLR;

// One payment on account of one party as the payment window holds it:
// the lines it pays, the credit it uses, its income-tax withholdings, the
// amounts they make, and its posting. The window shows and edits it; the
// unseen road (a sale paid with the advance its order carried) drives it
// without any window.
class PagoACuenta {
 public:
  PagoACuenta(clsDB& db, SesionCaja sesion);
  ~PagoACuenta();

  void SetActor(const QString& v);
  void SetCuenta(const QString& v);
  void SetidActor(const QString& v);
  // Giving back the party's open advances and credits.
  void SetModoAnulacion(bool v) { lineas_.SetModoAnulacion(v); }
  bool ModoAnulacion() const { return lineas_.ModoAnulacion(); }
  QString Cobrador;
  // The credit is the sale's own (its web order's payments, its service
  // orders' receipts), applied in
  // the sale's posting: see PosteoPagoCuenta::Pago.
  bool CreditoDeLaVenta = false;

  clsRenglonPagoACuenta& Lineas() { return lineas_; }
  CreditoPagoCuenta& Credito() { return credito_; }
  clsRenglonRetencionesISLR& Retenciones() { return *retenciones_; }

  PosteoPagoCuenta::Totales Totales() const;
  // The most credit the payment may use in all: the lines less the
  // withholdings (the credit already chosen is not taken off again).
  Monto MaximoCredito() const;

  // A change of the lines empties the withholdings: they are entered
  // last, on the final lines.
  void QuitarRetenciones();
  // The free base for one more withholding (0 or less: none may be added).
  Monto BaseLibreRetencion() const;

  // After a posting refused because the movements changed since they were
  // read (another station paid them meanwhile): the lines and the credit
  // used read again (RecargarSaldos), and with any change the withholdings
  // go, as with any change of the lines. What changed, one sentence a
  // line; empty when nothing did.
  QStringList RecargarSaldos();

  // Without any window: the movement is paid with the party's credit (that
  // credit only when its key is above 0), never beyond the credit, so no
  // money is asked. False when nothing could be paid.
  bool AbsorberTodoElCredito(qint32 primerMovimiento, qint32 codigoCredito);

  // The posting (see PosteoPagoCuenta); `formas` holds the money of
  // NetoAPagar, asked before. The lines, credit and withholdings stay as
  // they are whatever the result, so the user may try again.
  PosteoPagoCuenta::Resultado Grabar(clsRenglonFormaDePago* formas, const QDateTime& fecha, bool enTransaccion,
                                     bool directoAlBanco, bool transferenciaBanco, qint32& idPagoCuenta,
                                     QString& motivo);
  // Handed to the posting: before its transaction, and after its commit.
  std::function<void()> AntesDeComenzar;
  std::function<void(qint32)> TrasConfirmar;

 private:
  clsDB& db_;
  SesionCaja sesion_;
  clsRenglonPagoACuenta lineas_;
  CreditoPagoCuenta credito_;
  std::unique_ptr<clsRenglonRetencionesISLR> retenciones_;
};
