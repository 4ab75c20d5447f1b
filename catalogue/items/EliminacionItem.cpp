/*
 * Leads the user through deleting an item and, when that fails, through hiding it. The checks that
 * need no answer come first, then the confirmation, then the database work. Each refusal,
 * cancelled question or failed hiding ends with Nada, and an event is logged only after its change
 * has succeeded.
 */
#include "items/EliminacionItem.h"

#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "ServiciosSeguridad.h"

EliminacionItem::Resultado EliminacionItem::Ejecutar(clsDB& db, const Peticion& p) {
  if (!p.permitirEliminar) {
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSePermiteEliminar), vb::Exclamation, p.titulo);
    return Resultado::Nada;
  }
  if (AlmacenItems::EsPredeterminado(p.codigo)) {
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoEliminarPredeterminado) + QLatin1Char('\r') +
                                 TextosFichas::texto(TextosFichas::kCambiarDatosPredeterminado),
                             vb::Exclamation, p.titulo);
    return Resultado::Nada;
  }
  // The second button, No, is the default, so pressing Enter by reflex deletes nothing.
  if (ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kSeguroEliminar),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, p.titulo) != vb::Yes)
    return Resultado::Nada;

  // The local shared pointer keeps the security service alive while the reference is used across
  // the message boxes below.
  const std::shared_ptr<ServiciosSeguridad> seguridadVivo = Servicio<ServiciosSeguridad>();
  ServiciosSeguridad& seguridad = *seguridadVivo;
  AlmacenItems almacen(db);
  // Only a kept delete counts: a refused commit leads to the hiding offer.
  if (almacen.Eliminar(p.codigo, p.inventario, p.eliminarImagenes)) {
    seguridad.RegistrarEvento(kTipoEvento, QStringLiteral("ITEME"), QStringLiteral("Item Eliminado: ") + p.codigo, 0,
                              p.codigo, 0, &db);
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kElementoEliminado), vb::Information, p.titulo);
    return Resultado::Eliminado;
  }

  // Any failure of Eliminar leads here, whatever its cause.
  if (ServicioMensajes::MsgBox(QStringLiteral("No se pudo eliminar físicamente el código deseado. ¿Desea ocultarlo en "
                                              "la base de datos?"),
                               vb::OKCancel | vb::Question, QStringLiteral("Ocultar Item")) != vb::OK)
    return Resultado::Nada;
  // Receives the name of whoever granted the right. If it equals the user's apart from case, as
  // "ana" and "ANA" do, the event is logged with no separate authoriser.
  QString autorizadoPor;
  if (!seguridad.VerificarPermiso(kPermisoOcultar, QString(), QString(), true, false, &autorizadoPor))
    return Resultado::Nada;
  if (!almacen.Ocultar(p.codigo, p.usuario, p.estacion)) return Resultado::Nada;
  // The supervisor who allowed it is recorded with the event.
  seguridad.RegistrarEvento(kTipoEvento, QStringLiteral("ITEMO"), QStringLiteral("Ocultamiento de Item: ") + p.codigo,
                            0, p.codigo, 0, &db,
                            autorizadoPor.compare(p.usuario, Qt::CaseInsensitive) == 0 ? QString() : autorizadoPor);
  ServicioMensajes::MsgBox(QStringLiteral("Item ocultado con éxito"), vb::Information, TextosFichas::producto());
  return Resultado::Ocultado;
}
