#pragma once

// Cash movements name the supplier they pay: a merge of suppliers carries them.
void RegistrarColumnasProveedorCaja();
