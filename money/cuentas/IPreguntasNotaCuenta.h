#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "caja/ReciboCaja.h"
#include "numeros/Monto.h"

class clsImpuesto;
class clsRenglonFormaDePago;
struct typeMovimientoCuenta;

// Everything a note or advance asks or tells the user. The questions are
// put before the posting's transaction begins, the messages and the
// voucher after it ended; none of them writes to the database.
class IPreguntasNotaCuenta {
 public:
  virtual ~IPreguntasNotaCuenta() = default;

  // One of the options (1-based); below 1 when none was chosen.
  virtual qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) = 0;
  // The fiscal invoice a note changes: false when abandoned; idVenta 0
  // when the invoice is not in this database.
  virtual bool SeleccionarVentaAfectada(qint32& idVenta) = 0;
  // The user holds the right, or another user authorises it; a refusal is
  // told here.
  virtual bool Autorizar(qint32 permiso) = 0;
  // The note amount dialog on the note's tax object, proposing the concept
  // and montoBruto: true when accepted, with the concept, the amount
  // before taxes and the total. Without mostrar the proposed values are
  // taken as the dialog would accept them.
  virtual bool SolicitarMontoNota(clsImpuesto& impuesto, QString& concepto, Monto& montoBruto, Monto& total,
                                  bool sinImpuesto, bool esCredito, bool obligarImpuesto, bool mostrar) = 0;
  // How the money of an advance is paid, into the lines (origin 2 for a
  // customer, 3 otherwise); false when the lines were not completed.
  // `beneficiario` comes in with the payee proposed for money that goes out
  // (empty: none) and leaves with the one the transfer names.
  virtual bool SolicitarFormaDePago(clsRenglonFormaDePago& pagos, const Monto& monto, qint32 origen,
                                    QString& beneficiario) = 0;
  // The credit days of a charge: moves m.Vencimiento that many days on.
  virtual void PedirDiasCredito(typeMovimientoCuenta& m) = 0;

  virtual void Avisar(const QString& texto, const QString& titulo) = 0;
  virtual void Informar(const QString& texto, const QString& titulo) = 0;
  // After the commit: offers and prints an advance's voucher.
  virtual void ImprimirComprobante(ReciboCaja::Datos& datos) = 0;
};
