#include <QMenu>

#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/ui/frmImpresoraFiscal.h"

void frmImpresoraFiscal::PrepararMenuAvanzado(QMenu* avanzado) {
  // The printer's information and header lines have no command of their
  // own yet: their items stay in the menu, disabled.
  for (const char* t : {"&Información", "&Encabezados"})
    avanzado->addAction(QString::fromUtf8(t))->setEnabled(false);
  connect(avanzado->addAction(QStringLiteral("&Resetear")), &QAction::triggered, this, [this] { c_.Resetear(false); });
  connect(avanzado->addAction(QStringLiteral("&Establecer fecha y hora del sistema")), &QAction::triggered, this,
          [this] { c_.EstablecerFechaHora(); });
  connect(avanzado->addAction(QStringLiteral("&Instalar Aplicativo para Cambio de Tasa")), &QAction::triggered, this,
          [this] { c_.InstalarAplicativoCambioTasa(); });
}
