#include "venta/clsRegistroVenta.h"

// ---- annulment, return and clone

// ---- withholdings and payments on account
