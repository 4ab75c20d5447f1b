#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One entry handed to the event log, as the programs describe it.
struct EntradaEvento {
  // Type of the entry as the event log knows it.
  enum Tipo : int { Exito = 0, Error = 1, Advertencia = 2, Informacion = 4 };

  QString origen;
  int tipo = Exito;
  int categoria = 1;
  int idEvento = 0;
  // At most one text.
  QStringList textos;
  QByteArray datos;
};
