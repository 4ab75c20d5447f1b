#pragma once
#include "ZelVuzazirExport.h"
#include "eventos/IRegistroEventos.h"

#include <QByteArray>

// The event log on the system log: the entry's source is the ident, its type
// gives the level, and the event identifier, the text and any binary data
// (in hexadecimal) make up the message. Texts are written in UTF-8, which is
// what the system log and its readers expect.
class ZEL_VUZAZIR_EXPORT RegistroEventosSyslog : public IRegistroEventos {
 public:
  bool registrar(const EntradaEvento& entrada) override;

  // The syslog level of an entry type.
  static int nivel(int tipo);
  // The message written for an entry.
  static QByteArray mensaje(const EntradaEvento& entrada);
};
