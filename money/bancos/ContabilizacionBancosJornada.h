#pragma once
#include "ventana/IContabilizacionBancosCaja.h"

// The register window's posting of a pending shift, done by the shift's
// bank posting on the running program's database and session.
class ContabilizacionBancosJornada : public IContabilizacionBancosCaja {
 public:
  Resultado Contabilizar(qint32 idJornada, const QString& titulo) override;
};
