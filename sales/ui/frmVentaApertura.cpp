// Finding and opening stored sales in the office sales window. Until they
// are written no stored sale is opened.
#include "ui/frmVenta.h"

bool frmVenta::AbrirRegistro(qint32, qint32) { return false; }
void frmVenta::MostrarVentaCargada() {}
