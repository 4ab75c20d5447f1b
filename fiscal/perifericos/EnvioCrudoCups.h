#pragma once
#include "perifericos/IEnvioCrudoImpresora.h"

// The raw job through the text-printing library's CUPS layer (the
// workstation's CUPS library loaded at run time; no shell, no command
// line: the queue name is passed as it is). Without the library every job
// fails and says why.
class EnvioCrudoCups : public IEnvioCrudoImpresora {
 public:
  bool EnviarCrudo(const QString& cola, const QString& titulo, const QByteArray& bytes,
                   QString* error = nullptr) override;
};
