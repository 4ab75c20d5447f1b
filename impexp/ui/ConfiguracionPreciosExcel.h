#pragma once
#include <QString>

namespace impexp {

class frmOpciones;

// The workbook price-list import on the options window: category 5 ("Datos
// desde Hoja de Excel") imports the chosen workbook through
// clsIE_PreciosExcel, and the panel's template button writes and opens the
// price-list workbook.
class ConfiguracionPreciosExcel {
 public:
  static void Aplicar(frmOpciones& ventana);
  // The template in the data folder, else in the program's shared data;
  // empty when it is in neither.
  static QString RutaPlantilla(const QString& carpetaDatos);
};

}  // namespace impexp
