/*
 * Chooses where the refund of a return goes from the rights passed in, asking only when both are
 * held and the customer is not the final consumer. Elegir returns Caja or Cuenta with both texts
 * empty, or Ninguno with the reason in either `motivo` or `sinDerechos`, so the caller knows which
 * message to show. The question comes in as a callback.
 */
#include "cobros/DestinoDevolucionVenta.h"

#include "cobros/CuentaConsumidorFinal.h"

DestinoDevolucionVenta::Destino DestinoDevolucionVenta::Elegir(const Derechos& derechos, const QString& usuario,
                                                               const Pregunta& preguntar, QString& sinDerechos,
                                                               QString& motivo, const QString& cliente) {
  sinDerechos.clear();
  motivo.clear();
  // With neither right, the final consumer falls through to the last branch and gets the same
  // missing-rights text as other customers.
  if (derechos.consumidorFinal) {
    // Nothing is asked: the box is the only way back for the money.
    if (derechos.caja) return Destino::Caja;
    if (derechos.cuenta) {
      motivo = CuentaConsumidorFinal::TextoSinCredito(cliente.trimmed().isEmpty() ? CuentaConsumidorFinal::Nombre(nullptr, cliente)
                                                                                 : cliente.trimmed());
      return Destino::Ninguno;
    }
  }
  if (derechos.caja && !derechos.cuenta) return Destino::Caja;
  if (derechos.cuenta && !derechos.caja) return Destino::Cuenta;
  if (derechos.caja && derechos.cuenta) {
    // A missing callback counts as 0, so it ends like a cancelled question: Ninguno with
    // TextoNoValidada.
    switch (preguntar ? preguntar(TituloPregunta(), OpcionCaja(), OpcionCuenta(cliente)) : 0) {
      case 1: return Destino::Caja;
      case 2: return Destino::Cuenta;
      default: break;
    }
  } else {
    // The refusal is the whole reason: what the closing warning adds would
    // blame the sale's total instead of the user's rights.
    sinDerechos = TextoSinDerechos(usuario);
    return Destino::Ninguno;
  }
  motivo = TextoNoValidada();
  return Destino::Ninguno;
}

// A blank name gives the bare option; "C01 " is trimmed and gives the option followed by " C01".
QString DestinoDevolucionVenta::OpcionCuenta(const QString& cliente) {
  const QString c = cliente.trimmed();
  return c.isEmpty() ? OpcionCuenta() : OpcionCuenta() + QLatin1Char(' ') + c;
}

QString DestinoDevolucionVenta::TextoSinDerechos(const QString& usuario) {
  return QStringLiteral("El usuario ") + usuario +
         QStringLiteral(" no tiene acceso a devolver monto por caja ni a crear cuenta crédito cliente.\r\n\r\nDebe "
                        "habilitarse a este usuario al menos uno de estos dos permisos para continuar");
}

QString DestinoDevolucionVenta::TextoNoValidada() {
  return QStringLiteral("Solo se permite validar venta cuyo Gran Total sea mayor o igual a 0.");
}
