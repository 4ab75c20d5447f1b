#pragma once

// The jobs this process hands to background threads that reach the database
// over connections of their own (a search's fetch, a search thread opening
// or closing its connection), counted so that nothing is left under them.
//
// The thread that hands a job over waits, as it ends, until no job is left.
// For the user-interface (main) thread that is the very start of the
// process's end, whether main returns or std::exit is called: the objects
// of the ending thread go before any object with static storage duration,
// so the registry of connections, the driver plugins and the patterns the
// record sets keep are all still there while a job finishes. A job still
// reading at the end is waited for; none is cut short.
class TrabajosEnSegundoPlano {
 public:
  // Counts one job as handed over: called on the thread that hands it over,
  // before the job can start.
  static void Empezar();
  // Counts it as ended: the last thing the job does, once it has let go of
  // everything it held (its rows, its database object, its connection).
  static void Terminar();
  // Waits until no job is left.
  static void Esperar();
};
