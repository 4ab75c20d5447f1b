#pragma once

// Goods entries and exits name their supplier: a merge of suppliers carries them.
void RegistrarColumnasProveedorEntradas();
