#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

#include "numeros/Monto.h"

class QWidget;

// The windows of the banks and of the payment entry that the cash services
// open. Until those parts install their own, each says it is not available;
// the duplicate check then refuses a reference that was found, since nobody
// could confirm it.
class IVentanasCaja {
 public:
  // A bank movement that carries the reference, as the list shows it.
  struct MovimientoBanco {
    qint32 idMovimiento = 0;
    QString Documento;
    QDateTime Fecha;
    QString idCB;
    QString idOperacionBanco;
    ::Monto Monto;
    QString Beneficiario;
    QString InfoAdic;
  };

  virtual ~IVentanasCaja() = default;

  // frmBancosElementosDuplicados, modal over the owner, listing the
  // company's bank movements whose document ends with the reference (the 20
  // newest, newest first): true when the user chose to go on with the
  // operation.
  virtual bool ConfirmarReferenciaDuplicada(QWidget* dueno, const QString& referencia,
                                            const std::vector<MovimientoBanco>& encontrados) = 0;
  // frmPlanillaDeposito, modal over the owner.
  virtual void MostrarPlanillaDeposito(QWidget* dueno) = 0;
  // The payment entry of this workstation's kind, read-only, captioned
  // "Detalles del pago", with the sale's recorded payments.
  virtual void MostrarPagosVenta(qint32 idVenta, const Monto& granTotal) = 0;

  static std::shared_ptr<IVentanasCaja> CrearRespaldo();
};
