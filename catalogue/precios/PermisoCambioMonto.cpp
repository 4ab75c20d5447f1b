/*
 * Decides whether an amount may change and logs the changes that are granted. Nearly equal amounts
 * pass at once, without a right or an event. Otherwise the direction of the change selects the
 * right to check, the wording and the event number.
 */
#include "precios/PermisoCambioMonto.h"

#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "campos/AjustesCampos.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

bool PermisoCambioMonto::IgualMonto(const Monto& a, const Monto& b, const Monto& minimo) {
  const auto d = a.restar(b);
  // A difference that cannot be computed counts as a change, so the right is still asked for.
  if (!d) return false;
  const auto abs = d->absoluto();
  // The comparison is strict: with a minimum of 0.01, 10.00 and 10.0099 are equal, but 10.00 and
  // 10.01 are not.
  return abs && *abs < minimo;
}

bool PermisoCambioMonto::PermisoCambioMontoOK(const QString& idItem, const Monto& anterior, const Monto& nuevo,
                                              qint32 permisoAumentar, qint32 permisoReducir,
                                              const QString& concepto, bool avisarError, clsDB* db,
                                              const Monto& minimo) {
  if (IgualMonto(anterior, nuevo, minimo)) return true;
  // From 10.00 to 9.50 is a reduction and needs permisoReducir; from 9.50 to 10.00 needs
  // permisoAumentar.
  const bool reduccion = nuevo < anterior;
  QString autorizadoPor;
  const bool concedido = Servicio<ServiciosSeguridad>()->VerificarPermiso(
      reduccion ? permisoReducir : permisoAumentar, QString(), QString(), true, false, &autorizadoPor);
  if (!concedido) {
    if (avisarError)
      ServicioMensajes::MsgBox((reduccion ? QStringLiteral("No tiene permiso para reducir ")
                                          : QStringLiteral("No tiene permiso para aumentar ")) +
                                   concepto,
                               vb::Exclamation, TextosFichas::producto());
    return false;
  }
  // The log names only a supervisor who authorised in the user's place.
  if (autorizadoPor.compare(UsuarioActual::nombre(), Qt::CaseInsensitive) == 0) autorizadoPor.clear();
  // Both amounts are written with the same currency mask, so the old and new values in the event
  // text can be compared.
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  const QString texto = (reduccion ? QStringLiteral("Reducción de ") : QStringLiteral("Aumento de ")) + concepto +
                        QStringLiteral(": Item: ") + idItem + QStringLiteral(", Anterior: ") +
                        FormatoValores::formatear(anterior, mascara) + QStringLiteral(", Nuevo: ") +
                        FormatoValores::formatear(nuevo, mascara);
  Servicio<ServiciosSeguridad>()->RegistrarEvento(reduccion ? kEventoReduccion : kEventoAumento,
                                                  QStringLiteral("MRED"), texto, 0, QString(), 0, db,
                                                  autorizadoPor);
  return true;
}
