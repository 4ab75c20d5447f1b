/*
 * Decides whether a cost may move from one amount to another and writes the log entry for the
 * move. Verificar picks the permission by the direction of the change and returns a Concesion;
 * RegistrarEvento takes from that Concesion whether an entry is due and who authorised it. Both
 * work out the direction from the amounts they are given, so they need the same anterior and
 * nuevo.
 */
#include "items/PermisoCambioCosto.h"

#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "fichas/TextosFichas.h"
#include "ServiciosSeguridad.h"

PermisoCambioCosto::Concesion PermisoCambioCosto::Verificar(const QString&, const Monto& anterior, const Monto& nuevo,
                                                             const QString& descripcion, bool mostrar) {
  Concesion c;
  if (anterior == nuevo) {
    c.permitido = true;
    return c;
  }
  // Set before the permission is asked, so a refused change also comes back with cambio true and
  // only permitido false.
  c.cambio = true;
  const bool reduccion = nuevo < anterior;
  // From 100.00 to 80.00 right 552 is asked, from 80.00 to 100.00 right 551.
  c.permitido = Servicio<ServiciosSeguridad>()->VerificarPermiso(reduccion ? kPermisoReduccion : kPermisoAumento,
                                                              QString(), QString(), true, false, &c.autorizadoPor);
  if (!c.permitido && mostrar)
    ServicioMensajes::MsgBox((reduccion ? QStringLiteral("No tiene permiso para reducir ")
                                        : QStringLiteral("No tiene permiso para aumentar ")) +
                                 descripcion,
                             vb::Exclamation, TextosFichas::producto());
  return c;
}

bool PermisoCambioCosto::RegistrarEvento(const QString& idItem, const Monto& anterior, const Monto& nuevo,
                                         const QString& descripcion, const Concesion& concesion, clsDB* db) {
  // Nothing to log counts as success, so false is left to mean that an entry was due and was not
  // written.
  if (!concesion.permitido || !concesion.cambio) return true;
  const bool reduccion = nuevo < anterior;
  const QString texto = (reduccion ? QStringLiteral("Reducción de ") : QStringLiteral("Aumento de ")) + descripcion +
                        QStringLiteral(": Item: ") + idItem + QStringLiteral(", Anterior: ") +
                        FormatoValores::formatear(anterior, QStringLiteral("#,##0.00")) + QStringLiteral(", Nuevo: ") + FormatoValores::formatear(nuevo, QStringLiteral("#,##0.00"));
  return Servicio<ServiciosSeguridad>()->RegistrarEvento(reduccion ? kEventoReduccion : kEventoAumento,
                                                      QStringLiteral("MRED"), texto, 0, idItem, 0, db,
                                                      concesion.autorizadoPor);
}
