#include <QMenu>

#include "impresora/ui/frmImpresoraFiscal.h"

void frmImpresoraFiscal::PrepararMenuComandos() {
  for (const char* t : {"Reporte &Z", "Reporte &X", "Reporte por &fecha", "&Reimprimir Z", "&Imprimir copia de Factura"})
    mnuComando_->addAction(QString::fromUtf8(t))->setEnabled(false);
}
