#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "AdelantoCuenta.h"
#include "servidorweb/PedidosVWEB.h"

class QWidget;
class ServiciosCuentas;
class clsDB;

// Confirming a payment a customer reported for a web-shop order: its amount
// becomes an advance on the account of the customer behind the order's
// point, and the payment is marked confirmed with the movement, both in the
// advance's one transaction. The mark is a claim: it takes only a payment
// still active and unconfirmed, so of two stations confirming the same
// payment one credit stands.
class ConfirmacionPagoVWEB {
 public:
  enum class Estado { Listo, YaConfirmado, SinCliente, SinDatos };

  // What the advance needs, read after the user agreed.
  struct Preparado {
    PedidosVWEB::Pago Pago;
    PedidosVWEB::Cliente Cliente;
    QString Concepto;
  };

  static QString MotivoYaConfirmado();
  static QString MotivoSinCliente();
  static QString TituloSinCliente();
  static QString MotivoSinDatos(qint32 idPago);

  // "PAGO <reference>, PEDIDO: <order> FECHA: <date>".
  static QString Concepto(const QString& referencia, qint32 idPedido, const QString& fecha);

  // The checks after the question, in their order: the payment still
  // pending, a customer behind the order, the payment readable. fechaCorta
  // writes the report date into the concept (unset: day/month/year).
  static Estado Preparar(clsDB& db, qint32 idPedido, qint32 idPago, Preparado& p,
                         const std::function<QString(const QDateTime&)>& fechaCorta = {});

  // In the advance's transaction, with its new movement: the claim of the
  // payment. False with the reason when the payment was confirmed or
  // deactivated meanwhile, or the statement failed: the advance rolls back.
  static bool MarcarPagoConfirmado(clsDB& db, qint32 idPago, qint32 idMovimientoCuenta, QString& motivo);

  // Records the advance with the claim in its transaction. The movement
  // stored, or none (the accounts told the user of their own failures;
  // motivo says why the claim refused, empty otherwise).
  static AdelantoCuenta Registrar(ServiciosCuentas& cuentas, const Preparado& p, QWidget* dueno, QString& motivo);
};
