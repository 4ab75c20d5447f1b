#pragma once
#include <QString>
#include <QStringList>

// How a command line asks for one transmission of the web and cloud
// exchange: "/reportarventas" (no window), "/reportarventas2" (the progress
// window), "/reportarventas3" (the window and the XML dump),
// "/actualizarmenuboard" and "/actualizarmenuboard2" (menu board, the
// second with the dump); the first two may be followed by a company code
// that restricts the transmission to that company.
struct ModoTransmisionB2B {
  bool MostrarVentana = false;
  bool DumpearXML = false;
  qint32 TipoAccion = 0;
  QString Compania;

  // The mode the arguments ask for (the program's own name first or not);
  // False when none of the switches is there.
  static bool Interpretar(const QStringList& argumentos, ModoTransmisionB2B& modo);
};
