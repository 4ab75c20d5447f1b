#pragma once

// Registers the brands card (8) and the item barcodes card (4), makes the
// code boxes read the item code length here and find items under the other
// spellings of a scanned GTIN, and installs the record tags service.
void RegistrarFichasCodigos();
