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

QString CuentaConsumidorFinal::TextoSinAbono() {
  return QStringLiteral(
      "El consumidor final (%1) es cualquier cliente de paso: su cuenta no guarda saldo a favor de nadie, así que "
      "no se le puede registrar un abono, recibo, anticipo ni nota de crédito, porque nadie podría usarlo después.\r\n"
      "\r\nElija el cliente al que pertenece el dinero, o créelo si todavía no está registrado, y registre el abono "
      "a su nombre.")
      .arg(AlmacenClientes::Predeterminado());
}

bool CuentaConsumidorFinal::EsAbonoSinDueno(const QString& idCuenta, const QString& origen,
                                            const QString& idCliente) {
  if (idCuenta.compare(QLatin1String("CXCOBRAR"), Qt::CaseInsensitive) != 0) return false;
  const bool abono = origen.compare(QLatin1String("ADELANTO"), Qt::CaseInsensitive) == 0 ||
                     origen.compare(QLatin1String("NCREDITO"), Qt::CaseInsensitive) == 0;
  return abono && Es(idCliente);
}
