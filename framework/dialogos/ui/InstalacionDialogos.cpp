#include "dialogos/ui/InstalacionDialogos.h"

#include "dialogos/ui/DialogosFichasFramework.h"
#include "dialogos/ui/frmPromptDescripcion.h"
#include "nucleo/ui/VentanasCoreQt.h"

void InstalacionDialogos::Instalar() {
  VentanasCoreQt::registrarVentanaDescripcion(&InstalacionDialogos::PedirDescripcion);
  RegistroServicios::Instalar<ServiciosDialogosFichas>(std::make_shared<DialogosFichasFramework>());
}

void InstalacionDialogos::Retirar() {
  VentanasCoreQt::registrarVentanaDescripcion(nullptr);
  RegistroServicios::Retirar<ServiciosDialogosFichas>();
}

QString InstalacionDialogos::PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                                              QWidget* dueno, bool touch) {
  return frmPromptDescripcion::PedirDescripcion(texto, titulo, maximoCaracteres, dueno, touch);
}
