#pragma once
#include <QString>
#include <QtGlobal>

// The two rows of the number prompt: a document number with its prefix and
// a control number with its prefix. A row that is not enabled is shown
// for information only.
struct DatosPedirCorrelativo {
  qint32 Numero = 0;
  QString Prefijo;
  bool NumeroHabilitado = true;
  qint32 NumeroControl = 0;
  QString PrefijoControl;
  bool ControlHabilitado = false;
};

// Asks the user for document and control numbers. The windows' form is
// installed by fiscal/ui; without it the prompt answers as cancelled, so an
// unattended run never waits for a person.
class IPedirCorrelativo {
 public:
  virtual ~IPedirCorrelativo() = default;
  // True when accepted; the values come back as typed (prefixes trimmed).
  virtual bool PedirCorrelativo(DatosPedirCorrelativo& /*datos*/) { return false; }
};
