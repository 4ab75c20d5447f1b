#include "ui/RegistroEditorSecuencias.h"

#include <QApplication>

#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "ui/frmSecuenciasEscape.h"

void RegistrarEditorSecuencias() {
  // The right to edit is the opener's, as its caller checked it.
  clsJqdDefinicionImpresora::RegistrarEditor(
      [](clsJqdDefinicionImpresora& definicion, int emulacion, bool /*avisarErrorPermiso*/, bool puedeEditar) {
        frmSecuenciasEscape::Abrir(definicion, emulacion, puedeEditar, QApplication::activeWindow());
      });
}
