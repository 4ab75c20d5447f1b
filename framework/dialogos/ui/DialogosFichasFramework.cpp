#include "dialogos/ui/DialogosFichasFramework.h"

#include "dialogos/ui/PresentacionModal.h"
#include "dialogos/ui/frmLista.h"

QString DialogosFichasFramework::PedirLista(QWidget* dueno, bool descripcionRequerida, bool& seAcepto) {
  frmLista ventana(dueno);
  ventana.DescripcionRequerida(descripcionRequerida);
  PresentacionModal::Mostrar(ventana);
  seAcepto = ventana.SeAcepto();
  // A cancelled list has nothing to give.
  return seAcepto ? ventana.Resultado() : QString();
}
