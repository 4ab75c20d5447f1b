#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class GeneradorPreAsientos;

// One step of a fortnight's generation: the text the log shows for it and
// the work, run inside the generation's transaction on the generator's
// connection. The work receives the running entry number, raises it once
// for each entry it starts, and answers false (with the generator's
// Motivo()) when it could not write everything it should.
struct PasoPreAsientos {
  QString Texto;
  std::function<bool(GeneradorPreAsientos& generador, qint32& NumeroAsiento)> Ejecutar;
};

using ListaPasosPreAsientos = std::vector<PasoPreAsientos>;

// The chronological renumbering that follows the commit, on the same
// connection and outside the generation's transaction.
using PasoReordenarPreAsientos = std::function<bool(GeneradorPreAsientos& generador)>;
