#include "cobros/PreguntasCobro.h"

#include <algorithm>

#include "RegistroServicios.h"
#include "ServiciosPerifericos.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "cobros/IVentanasCobro.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

namespace {
constexpr int kOperacionCancelada = 10024;
}  // namespace

QString PreguntasCobro::MotivoSinPermisoOtroCliente() {
  return QStringLiteral("No tiene permiso para cargar la venta a la cuenta de otro cliente.");
}

bool PreguntasCobro::PedirPosteoCredito(QString& idCliente, qint32& diasCredito, bool& clienteDiferente,
                                        QString& concepto, bool clienteFijo, bool& facturarAlFinal, QString* motivo) {
  if (motivo) motivo->clear();
  PreguntaPosteoCredito p;
  p.idCliente = idCliente;
  p.DiasCredito = diasCredito;
  p.PermitirClienteDiferente = !clienteFijo;
  RespuestaPosteoCredito r;
  if (!Servicio<IVentanasCobro>()->PosteoCredito(p, r)) return false;
  // A fixed customer stays, whatever a window that ignores the rule says.
  const QString elegido = clienteFijo || r.idCliente.isEmpty() ? p.idCliente : r.idCliente;
  const bool diferente = !clienteFijo && elegido.compare(p.idCliente, Qt::CaseInsensitive) != 0;
  // The right is the service's to check, not only the window's.
  if (diferente && !Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoOtroCliente, UsuarioActual::nombre(),
                                                                      QString(), false, false)) {
    if (motivo) *motivo = MotivoSinPermisoOtroCliente();
    return false;
  }
  idCliente = elegido;
  clienteDiferente = diferente;
  // A negative count is read as its size, as the ledger always did; then
  // the limits of the day field.
  const qint64 dias = r.DiasCredito < 0 ? -static_cast<qint64>(r.DiasCredito) : r.DiasCredito;
  diasCredito = static_cast<qint32>(std::clamp<qint64>(dias, kDiasCreditoMinimo, kDiasCreditoMaximo));
  concepto = r.Concepto;
  facturarAlFinal = r.FacturarAlFinal;
  return true;
}

bool PreguntasCobro::PedirEfectivo(Monto& monto, bool& comaActivado) {
  if (monto <= Monto()) return true;
  Servicio<ServiciosPerifericos>()->AbrirGaveta(false, false);
  Monto recibido = monto;
  bool coma = false;
  if (!Servicio<IVentanasCobro>()->Efectivo(monto, recibido, coma)) {
    // Told as a cancelled payment window is: the sale is not stored.
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kOperacionCancelada), vb::Exclamation, QStringLiteral("Pagos"));
    return false;
  }
  monto = recibido;
  comaActivado = coma;
  return true;
}
