#pragma once

// The ledger movements, the payments on account and the income-tax
// withholdings of those payments name their supplier: a merge of suppliers
// carries them.
void RegistrarColumnasProveedorCuentas();
