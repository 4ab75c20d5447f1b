#include "eventos/RegistroEventosSyslog.h"

#include <mutex>

#include <syslog.h>

int RegistroEventosSyslog::nivel(int tipo) {
  switch (tipo) {
    case EntradaEvento::Error: return LOG_ERR;
    case EntradaEvento::Advertencia: return LOG_WARNING;
    case EntradaEvento::Informacion: return LOG_INFO;
    default: return LOG_NOTICE;
  }
}

QByteArray RegistroEventosSyslog::mensaje(const EntradaEvento& entrada) {
  QByteArray m = "Evento " + QByteArray::number(entrada.idEvento);
  if (!entrada.textos.isEmpty()) m += ": " + entrada.textos.constFirst().toUtf8();
  if (!entrada.datos.isEmpty()) m += " [datos: " + entrada.datos.toHex(' ') + ']';
  return m;
}

bool RegistroEventosSyslog::registrar(const EntradaEvento& entrada) {
  if (entrada.origen.isEmpty()) return false;
  // openlog keeps the ident pointer and is process-wide: hold both for the
  // whole write and close again, so other writers keep their own ident.
  static std::mutex cerrojo;
  const std::lock_guard<std::mutex> guarda(cerrojo);
  const QByteArray ident = entrada.origen.toUtf8();
  const QByteArray texto = mensaje(entrada);
  openlog(ident.constData(), LOG_PID, LOG_USER);
  syslog(nivel(entrada.tipo), "%s", texto.constData());
  closelog();
  return true;
}
