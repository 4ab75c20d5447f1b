#include "cobros/PreguntasCobro.h"

#include "RegistroServicios.h"
#include "ServiciosPerifericos.h"
#include "cobros/IVentanasCobro.h"

bool PreguntasCobro::PedirPosteoCredito(QString& idCliente, qint32& diasCredito, bool& clienteDiferente,
                                        QString& concepto, bool clienteFijo, bool& facturarAlFinal) {
  PreguntaPosteoCredito p;
  p.idCliente = idCliente;
  p.DiasCredito = diasCredito;
  p.PermitirClienteDiferente = !clienteFijo;
  RespuestaPosteoCredito r;
  if (!Servicio<IVentanasCobro>()->PosteoCredito(p, r)) return false;
  // A fixed customer stays, whatever a window that ignores the rule says.
  idCliente = clienteFijo ? p.idCliente : r.idCliente;
  clienteDiferente = !clienteFijo && r.ClienteDiferente;
  diasCredito = r.DiasCredito;
  concepto = r.Concepto;
  facturarAlFinal = r.FacturarAlFinal;
  return true;
}

bool PreguntasCobro::PedirEfectivo(Monto& monto, bool& comaActivado) {
  if (monto <= Monto()) return true;
  Servicio<ServiciosPerifericos>()->AbrirGaveta(false, false);
  Monto recibido = monto;
  bool coma = false;
  if (!Servicio<IVentanasCobro>()->Efectivo(monto, recibido, coma)) return false;
  monto = recibido;
  comaActivado = coma;
  return true;
}
