#pragma once

class clsEtiquetas;

// Graphic printing of the label engine on the page printer of its page
// definition, and the program's beep for a label too low to draw.
void InstalarImpresionGraficaEtiquetas(clsEtiquetas& motor);
