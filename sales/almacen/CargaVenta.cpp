#include "almacen/CargaVenta.h"

bool CargaVenta::CargarVenta(qint32, EncabezadoVenta&, clsRenglonFactura&, clsRegTS&, bool) { return false; }
