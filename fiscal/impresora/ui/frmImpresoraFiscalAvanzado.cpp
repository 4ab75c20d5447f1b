#include <QMenu>

#include "impresora/ui/frmImpresoraFiscal.h"

void frmImpresoraFiscal::PrepararMenuAvanzado(QMenu* avanzado) {
  for (const char* t : {"&Información", "&Encabezados", "&Resetear", "&Establecer fecha y hora del sistema",
                        "&Instalar Aplicativo para Cambio de Tasa"})
    avanzado->addAction(QString::fromUtf8(t))->setEnabled(false);
}
