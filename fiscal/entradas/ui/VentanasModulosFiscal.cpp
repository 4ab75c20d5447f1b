/*
 * Passes main-window requests on to the printer window and the IMEI check.
 */
#include "entradas/ui/VentanasModulosFiscal.h"

#include "entradas/ui/VentanaImpresoraFiscal.h"
#include "imei/ui/basVerificarIMEI.h"

void VentanasModulosFiscal::MostrarVentanaImpresoraFiscal(QWidget* dueno) {
  VentanaImpresoraFiscal::MostrarVentanaImpresoraFiscal(dueno);
}

// The check works on local copies: the caller's text stays unchanged and `positivo` is dropped.
bool VentanasModulosFiscal::VerificarIMEI(QWidget* dueno, const QString& imei) {
  QString texto = imei;
  bool positivo = false;
  return basVerificarIMEI::VerificarIMEI(dueno, texto, positivo);
}
