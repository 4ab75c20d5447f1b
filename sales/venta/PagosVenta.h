#pragma once
#include "pagos/clsRenglonFormaDePago.h"

// The payments a validation takes for a sale are the document's payment
// lines, with their quick cash-only amount.
using PagosVenta = clsRenglonFormaDePago;
