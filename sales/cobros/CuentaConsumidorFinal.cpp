#include "cobros/CuentaConsumidorFinal.h"

#include "clientes/AlmacenClientes.h"

bool CuentaConsumidorFinal::Es(const QString& idCliente) {
  return idCliente.trimmed().isEmpty() || AlmacenClientes::EsPredeterminado(idCliente);
}

QString CuentaConsumidorFinal::TextoSinCredito() {
  return QStringLiteral(
      "Esta devolución es del consumidor final (%1), cuya cuenta no guarda saldo a favor de nadie: no puede "
      "abonarse a ella. Indique el cliente al que pertenece la devolución, o que la devuelva por caja un usuario "
      "con permiso para hacerlo.")
      .arg(AlmacenClientes::Predeterminado());
}
