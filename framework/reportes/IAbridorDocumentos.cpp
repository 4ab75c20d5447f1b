#include "reportes/IAbridorDocumentos.h"

#include <atomic>

#include "reportes/AbridorDocumentosEscritorio.h"

namespace {
std::atomic<IAbridorDocumentos*> g_abridor{nullptr};
}

IAbridorDocumentos::~IAbridorDocumentos() = default;

IAbridorDocumentos& IAbridorDocumentos::actual() {
  if (IAbridorDocumentos* a = g_abridor.load()) return *a;
  static AbridorDocumentosEscritorio escritorio;
  return escritorio;
}

void IAbridorDocumentos::establecer(IAbridorDocumentos* abridor) { g_abridor.store(abridor); }
