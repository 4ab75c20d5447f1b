#include "impresora/EntornoImpresionActual.h"

namespace {
thread_local IEntornoImpresionFiscal* tActual = nullptr;
}  // namespace

IEntornoImpresionFiscal* EntornoImpresionActual::Obtener() { return tActual; }

EntornoImpresionActual::Alcance::Alcance(IEntornoImpresionFiscal* entorno) : anterior_(tActual) { tActual = entorno; }

EntornoImpresionActual::Alcance::~Alcance() { tActual = anterior_; }
