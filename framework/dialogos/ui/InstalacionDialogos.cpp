#include "dialogos/ui/InstalacionDialogos.h"

#include "dialogos/ui/DialogosFichasFramework.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "nucleo/ui/VentanasCoreQt.h"

namespace {
DialogosFichasFramework& dialogosFichas() {
  static DialogosFichasFramework d;
  return d;
}
}  // namespace

void InstalacionDialogos::Instalar() {
  VentanasCoreQt::registrarVentanaDescripcion(&InstalacionDialogos::PedirDescripcion);
  ServiciosDialogosFichas::establecer(&dialogosFichas());
}

void InstalacionDialogos::Retirar() {
  VentanasCoreQt::registrarVentanaDescripcion(nullptr);
  ServiciosDialogosFichas::establecer(nullptr);
}

QString InstalacionDialogos::PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                                              QWidget* dueno, bool touch) {
  return frmPromptDescripcion::PedirDescripcion(texto, titulo, maximoCaracteres, dueno, touch);
}
