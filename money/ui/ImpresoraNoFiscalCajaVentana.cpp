#include "ui/ImpresoraNoFiscalCajaVentana.h"

#include <QApplication>
#include <QWidget>

#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/ui/frmImpresoraFiscal.h"

bool ImpresoraNoFiscalCajaVentana::Habilitada() {
  // The settings are read afresh: the printer may have been configured
  // since the register window opened.
  const ControladorImpresoraFiscal c;
  bool cierres = false, operaciones = false;
  c.PermiteOperacionesCaja(cierres, operaciones);
  return cierres && c.AnchoDNF() > 0;
}

int ImpresoraNoFiscalCajaVentana::Ancho() {
  const qint32 ancho = ControladorImpresoraFiscal().AnchoDNF();
  return ancho > 0 ? ancho : IImpresoraNoFiscalCaja::Ancho();
}

bool ImpresoraNoFiscalCajaVentana::ImprimirTextoNoFiscal(const QString& texto) {
  ControladorImpresoraFiscal c;
  c.TextoNoFiscal = texto;
  c.Accion(ControladorImpresoraFiscal::kImprimirNoFiscal);
  // The printed document clears the log; nothing else of this mode does.
  bool impreso = false;
  QObject::connect(&c, &ControladorImpresoraFiscal::LogReiniciado, [&impreso] { impreso = true; });
  frmImpresoraFiscal ventana(c, QApplication::activeWindow());
  ventana.exec();
  return impreso;
}
