// The keyboard point of sale's totals panel.
#include "ui/frmPos01.h"

Monto frmPos01::RepintarTotal() { return {}; }
void frmPos01::RepintarNumeracion() {}
void frmPos01::ColoresTotal() {}
void frmPos01::MostrarTotalVisor() {}
void frmPos01::AccionDescuento(qint32) {}
