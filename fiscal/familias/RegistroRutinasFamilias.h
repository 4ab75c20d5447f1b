#pragma once

// Fills RegistroRutinasImpresionFiscal with the sale routines of the older
// printer families (0 Epson, 2 NPF542, 3 Bematech, 4 VMAX). Each routine
// makes its driver through FabricaImpresorasFiscales on the printer's
// worker thread and releases it when the document ends.
void RegistrarRutinasFamilias();
