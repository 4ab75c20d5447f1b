/*
 * Keeps one factory for the whole process and calls it for each backup manager asked for.
 */
#include "vecinos/IManejadorRespaldo.h"

namespace {
// Built on first use, so it exists however early a factory is set.
IManejadorRespaldo::Fabrica& fabrica() {
  static IManejadorRespaldo::Fabrica f;
  return f;
}
}  // namespace

IManejadorRespaldo::~IManejadorRespaldo() = default;

std::unique_ptr<IManejadorRespaldo> IManejadorRespaldo::crear() { return fabrica() ? fabrica()() : nullptr; }

void IManejadorRespaldo::establecerFabrica(Fabrica f) { fabrica() = std::move(f); }
