#pragma once
#include <QString>

#include "arranque/ResultadoModoLote.h"

class EjecutorModosLote;

// The stock jobs a scheduled task starts from the command line, with nobody
// at the screen: "/tomarinventario" takes the stock snapshot of the current
// inventory for today (the batch origin, never a monthly one) and
// "/revisarseriales" runs the repair of on-hand quantities against the
// serial records in the process window. The repair needs a named user with
// right 20010 like every other path: a run with nobody logged in is refused
// and the refusal goes to the job's log through its status.
class TrabajosLoteInventario {
 public:
  static constexpr int kSalidaFallida = 1;
  // The origin code a snapshot of the batch run carries.
  static constexpr int kOrigenLote = 0;

  static void Registrar(EjecutorModosLote& ejecutor);

  // On the program's connection, at the server's time.
  static ResultadoModoLote TomarInventario();
  static ResultadoModoLote RevisarSeriales(const QString& usuario);
};
