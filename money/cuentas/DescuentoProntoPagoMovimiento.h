#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/SesionCaja.h"
#include "cuentas/ProntoPago.h"
#include "numeros/Monto.h"

class clsDB;
class IPreguntasMovimientoCuenta;

// The prompt-payment discount granted on a customer's receivable of a sale
// after part of it was paid: the movement is checked, the rule chosen and
// the late permission asked before anything is written; then, in one
// transaction, the sale loses the rule's rate (lines, tax rows, header,
// breakdown), the movement's own breakdown too, and the movement takes the
// discount as a credit that counts as settled, with who granted it and
// when (the server's clock), the upload lot and the event. The movement's
// write is guarded by its stamp and by its being still undiscounted, so
// two stations granting it at once leave one discount.
//
// The statement's movement list calls it with the selected movement's key
// and, after a true result, reloads that line.
class DescuentoProntoPagoMovimiento {
 public:
  // The customers' credit right, and the right to grant the discount after
  // the rule's days.
  static constexpr qint32 kPermisoCredito = 25031;
  static constexpr qint32 kPermisoFueraDePlazo = 464;
  static constexpr qint32 kTipoEvento = 24;

  enum class Resultado { Aplicado, SinPermiso, NoCalifica, Cancelado, Conflicto, Fallido };
  // The statements of the transaction after the sale's own, in order.
  enum class Paso { Movimiento, Evento, Confirmacion };

  DescuentoProntoPagoMovimiento(clsDB& db, SesionCaja sesion, IPreguntasMovimientoCuenta& preguntas);

  // `idVenta` gets the movement's sale once the movement is known to come
  // from one. Every refusal is told under "No se pudo procesar descuento";
  // a movement discounted meanwhile by another station is silent.
  Resultado Aplicar(qint32 idMovimiento, qint32* idVenta = nullptr);

  // The discount the last success wrote.
  const Monto& Descuento() const { return descuento_; }
  const QString& Mensaje() const { return mensaje_; }

  static QString Titulo() { return QStringLiteral("No se pudo procesar descuento"); }
  // The last day without the permission: the discount may be granted
  // freely until midnight ending the day `dias` days after validation.
  static QDateTime Limite(const QDateTime& fechaValidacion, qint32 dias);

  // Asked before each statement of the movement's part; false makes that
  // statement fail. The sale's statements are ProntoPago's (AlPasoVenta).
  std::function<bool(Paso)> AlPaso;
  std::function<bool(ProntoPago::Paso)> AlPasoVenta;

 private:
  struct Leido {
    QString idCuenta, origen, idCliente;
    qint32 codigoOrigen = 0;
    Monto monto, cancelado, haber;
    bool aplicaPrP = false;
    bool valido = false;
    QDateTime fechaValidacion;
    qint32 rwvs = 0;
  };
  bool leer(qint32 idMovimiento, Leido& l);
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  Resultado rehusar(Resultado r, const QString& mensaje);
  Resultado escribir(qint32 idMovimiento, const Leido& l, const TasaImpuesto& tasa, qint32 dias,
                     const Monto& descuento, const QDateTime& ahora, const QString& autorizadoPor);

  clsDB& db_;
  SesionCaja sesion_;
  IPreguntasMovimientoCuenta& preguntas_;
  Monto descuento_;
  QString mensaje_;
};
