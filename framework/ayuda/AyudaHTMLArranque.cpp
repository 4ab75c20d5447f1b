/*
 * Forwards the start-up's help calls to the shared help object, creating it on first use; what is
 * set here lasts until a new setting or Liberar drops that object.
 */
#include "ayuda/AyudaHTMLArranque.h"

#include "ayuda/AyudaAplicacion.h"
#include "ayuda/HTMLHelp.h"

void AyudaHTMLArranque::HHSetHelpFile(int tipo, const QString& archivo, QString& nombre) {
  nombre = AyudaAplicacion::Objeto().HHSetHelpFile(tipo, archivo);
}

void AyudaHTMLArranque::CHMFile(const QString& nombre) { AyudaAplicacion::Objeto().setCHMFile(nombre); }

void AyudaHTMLArranque::HHPopupFile(const QString& nombre) { AyudaAplicacion::Objeto().setHHPopupFile(nombre); }

void AyudaHTMLArranque::HHShowOnTop(bool arriba) { AyudaAplicacion::Objeto().setHHShowOnTop(arriba); }
