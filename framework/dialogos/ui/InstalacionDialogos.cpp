#include "dialogos/ui/InstalacionDialogos.h"

#include "dialogos/ui/frmPromptDescripcion.h"
#include "nucleo/ui/VentanasCoreQt.h"

void InstalacionDialogos::Instalar() { VentanasCoreQt::registrarVentanaDescripcion(&InstalacionDialogos::PedirDescripcion); }

void InstalacionDialogos::Retirar() { VentanasCoreQt::registrarVentanaDescripcion(nullptr); }

QString InstalacionDialogos::PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                                              QWidget* dueno, bool touch) {
  return frmPromptDescripcion::PedirDescripcion(texto, titulo, maximoCaracteres, dueno, touch);
}
