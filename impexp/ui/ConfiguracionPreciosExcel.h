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
  // The template in the data folder, else beside the program (its
  // ../share/velmora), else in the system's shared data; empty when it is
  // in none.
  static QString RutaPlantilla(const QString& carpetaDatos);
  // Another folder taken for the program's own (tests); empty goes back to
  // the running program's.
  static void UsarCarpetaPrograma(const QString& carpeta);
};

}  // namespace impexp
