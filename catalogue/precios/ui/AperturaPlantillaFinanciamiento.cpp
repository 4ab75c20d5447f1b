/*
 * Keeps one opener for the whole process: Instalar stores it, Abrir passes the call on to it and
 * returns its answer, and with none installed Abrir tells the user and returns false.
 */
#include "precios/ui/AperturaPlantillaFinanciamiento.h"

#include <QWidget>

#include "mensajes/ServicioMensajes.h"

namespace {
// Built on first use, so Instalar works at any point of start-up; an empty function counts as not
// installed.
AperturaPlantillaFinanciamiento::Abridor& abridor() {
  static AperturaPlantillaFinanciamiento::Abridor a;
  return a;
}
}  // namespace

void AperturaPlantillaFinanciamiento::Instalar(Abridor a) { abridor() = std::move(a); }

bool AperturaPlantillaFinanciamiento::Instalado() { return static_cast<bool>(abridor()); }

bool AperturaPlantillaFinanciamiento::Abrir(const ClavePrecioItem& clave, QWidget* dueno) {
  if (!abridor()) {
    ServicioMensajes::MsgBox(QStringLiteral("Las plantillas de financiamiento no están disponibles en esta "
                                            "instalación."),
                             vb::Information, dueno ? dueno->windowTitle() : QString());
    return false;
  }
  return abridor()(clave, dueno);
}
