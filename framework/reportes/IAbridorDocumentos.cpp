/*
 * Provides the desktop opener as the fallback and defines the interface's virtual destructor.
 */
#include "reportes/IAbridorDocumentos.h"

#include "reportes/AbridorDocumentosEscritorio.h"

IAbridorDocumentos::~IAbridorDocumentos() = default;

std::shared_ptr<IAbridorDocumentos> IAbridorDocumentos::CrearRespaldo() {
  return std::make_shared<AbridorDocumentosEscritorio>();
}
