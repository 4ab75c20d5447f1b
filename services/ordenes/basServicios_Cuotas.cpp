#include "ordenes/IVentanaServicio.h"
#include "ordenes/basServicios.h"
#include "renglones/clsRenglonServicio.h"

void basServicios::PagarCuotaServicio(clsRenglonServicio&, qint32, IVentanaServicio&, bool) {}

void basServicios::RevertirPagoCuota(clsRenglonServicio&, qint32, IVentanaServicio&) {}
