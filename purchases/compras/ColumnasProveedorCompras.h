#pragma once

// Purchases name their supplier: a merge of suppliers carries them.
void RegistrarColumnasProveedorCompras();
