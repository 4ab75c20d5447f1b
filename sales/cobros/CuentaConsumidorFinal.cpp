/*
 * Decides whether a customer code stands for the final consumer and words the refusals that follow
 * from it. That account is shared by passing customers, so a credit on it would belong to nobody.
 * One test of the code serves both the balance look-up and the rule on credits; the name look-up
 * supplies what the two texts insert.
 */
#include "cobros/CuentaConsumidorFinal.h"

#include "clientes/AlmacenClientes.h"
#include "clsDB.h"
#include "clsRecordset.h"

bool CuentaConsumidorFinal::Es(const QString& idCliente) {
  // A blank code counts as the final consumer, so a movement without a customer falls under the
  // same rules.
  return idCliente.trimmed().isEmpty() || AlmacenClientes::EsPredeterminado(idCliente);
}

QString CuentaConsumidorFinal::Nombre(clsDB* db, const QString& idCliente) {
  // A blank code is looked up as the default customer, in line with the test above.
  const QString codigo = idCliente.trimmed().isEmpty() ? AlmacenClientes::Predeterminado() : idCliente.trimmed();
  clsRecordset rs;
  // The connection may be null: then, as with a failed read, an unknown code or a blank
  // description, the code itself serves as the name.
  if (db && db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"), {codigo},
                             {.avisarError = false}) &&
      !rs.Eof() && !rs.Texto(QStringLiteral("Descripcion")).trimmed().isEmpty())
    return rs.Texto(QStringLiteral("Descripcion")).trimmed();
  return codigo;
}

QString CuentaConsumidorFinal::TextoSinCredito(const QString& nombre) {
  return QStringLiteral(
      "Esta devolución es del consumidor final (%1), cuya cuenta no guarda saldo a favor de nadie: no puede "
      "abonarse a ella. Indique el cliente al que pertenece la devolución, o que la devuelva por caja un usuario "
      "con permiso para hacerlo.")
      .arg(nombre);
}

QString CuentaConsumidorFinal::TextoSinAbono(const QString& nombre) {
  return QStringLiteral(
      "El consumidor final (%1) es cualquier cliente de paso: su cuenta no guarda saldo a favor de nadie, así que "
      "no se le puede registrar un abono, recibo, anticipo ni nota de crédito, porque nadie podría usarlo después.\r\n"
      "\r\nElija el cliente al que pertenece el dinero, o créelo si todavía no está registrado, y registre el abono "
      "a su nombre.")
      .arg(nombre);
}

bool CuentaConsumidorFinal::EsAbonoSinDueno(const QString& idCuenta, const QString& origen,
                                            const QString& idCliente) {
  // Only the receivables account is concerned; a movement on another account is never refused
  // here, whoever it names.
  if (idCuenta.compare(QLatin1String("CXCOBRAR"), Qt::CaseInsensitive) != 0) return false;
  const bool abono = origen.compare(QLatin1String("ADELANTO"), Qt::CaseInsensitive) == 0 ||
                     origen.compare(QLatin1String("NCREDITO"), Qt::CaseInsensitive) == 0;
  // An "adelanto" on CXCOBRAR with a blank customer gives true, since case is ignored; the same
  // with an identified customer, or with origin VENTA, gives false.
  return abono && Es(idCliente);
}
