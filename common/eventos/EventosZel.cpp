/*
 * Builds an event-log entry from a message or a list of values and hands it to the log that
 * RegistroEventos::actual() gives. The message form only picks the generic identifier and passes
 * everything on to Eventos_Registrar, where the entry is filled in. Each operation has one
 * overload that writes the source back and one that leaves the caller's text alone.
 */
#include "eventos/EventosZel.h"

#include "eventos/EntradaEvento.h"
#include "eventos/IRegistroEventos.h"
#include "eventos/RegistroEventos.h"

int EventosZel::idGenerico(int eTipoEvento) {
  switch (eTipoEvento) {
    case LogError: return eegiErrorGeneral;
    case LogWarning: return eegiAdvertenciaGeneral;
    default: return eegiInformacionGeneral;
  }
}

int EventosZel::tipoEntrada(int eTipoEvento) {
  switch (eTipoEvento) {
    case LogError: return EntradaEvento::Error;
    case LogWarning: return EntradaEvento::Advertencia;
    case LogInfo: return EntradaEvento::Informacion;
    default: return EntradaEvento::Exito;
  }
}

bool EventosZel::Eventos_RegistrarMensaje(const QString& producto, int eTipoEvento, const QString& mensaje,
                                          QString& Origen) {
  return Eventos_Registrar(producto, eTipoEvento, Origen, idGenerico(eTipoEvento), QByteArray(),
                           QVariantList{mensaje});
}

bool EventosZel::Eventos_RegistrarMensaje(const QString& producto, int eTipoEvento, const QString& mensaje,
                                          const QString& Origen) {
  // The named copy selects the overload with the non-const reference, which may write to it;
  // passing Origen itself would call this same overload again.
  QString origen = Origen;
  return Eventos_RegistrarMensaje(producto, eTipoEvento, mensaje, origen);
}

bool EventosZel::Eventos_Registrar(const QString& producto, int eTipoEvento, QString& Origen, int idEvento,
                                   const QByteArray& DatosBinarios, const QVariantList& Mensajes) {
  // Filled in before the entry is handed over, so the caller learns the source even when the
  // result is false.
  if (Origen.isEmpty()) Origen = producto.isEmpty() ? QStringLiteral("Aplicacion") : producto;

  // Called from error paths: a failing log must not raise into them.
  try {
    EntradaEvento entrada;
    entrada.origen = Origen;
    entrada.tipo = tipoEntrada(eTipoEvento);
    entrada.categoria = 1;
    entrada.idEvento = idEvento;
    // Further messages are dropped, and an empty list gives an entry without text.
    if (!Mensajes.isEmpty()) entrada.textos.append(Mensajes.constFirst().toString());
    entrada.datos = DatosBinarios;
    return RegistroEventos::actual().registrar(entrada);
  } catch (...) {
    return false;
  }
}

bool EventosZel::Eventos_Registrar(const QString& producto, int eTipoEvento, const QString& Origen,
                                   int idEvento, const QByteArray& DatosBinarios,
                                   const QVariantList& Mensajes) {
  QString origen = Origen;
  return Eventos_Registrar(producto, eTipoEvento, origen, idEvento, DatosBinarios, Mensajes);
}
