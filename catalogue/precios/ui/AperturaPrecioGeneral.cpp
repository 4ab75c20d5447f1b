/*
 * Holds a single opener shared by all callers; Abrir hands it the item and the owner window and
 * returns its result, or shows a notice and returns false while the opener is empty.
 */
#include "precios/ui/AperturaPrecioGeneral.h"

#include <QWidget>

#include "mensajes/ServicioMensajes.h"

namespace {
// A local static exists from the first call on, whichever of the three methods makes it.
AperturaPrecioGeneral::Abridor& abridor() {
  static AperturaPrecioGeneral::Abridor a;
  return a;
}
}  // namespace

void AperturaPrecioGeneral::Instalar(Abridor a) { abridor() = std::move(a); }

bool AperturaPrecioGeneral::Instalado() { return static_cast<bool>(abridor()); }

bool AperturaPrecioGeneral::Abrir(const QString& idItem, QWidget* dueno) {
  if (!abridor()) {
    ServicioMensajes::MsgBox(QStringLiteral("El precio general en varios inventarios no está disponible en esta "
                                            "instalación."),
                             vb::Information, dueno ? dueno->windowTitle() : QString());
    return false;
  }
  return abridor()(idItem, dueno);
}
