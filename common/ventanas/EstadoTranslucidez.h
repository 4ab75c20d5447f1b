#pragma once
#include "ZelVuzazirExport.h"

// The translucency switch and level of the secondary windows, one for the
// whole process: every common-functions object of the process loads them at
// its creation and stores them back at its end.
class ZEL_VUZAZIR_EXPORT EstadoTranslucidez {
 public:
  struct Valores {
    int nivelAlpha = 0;      // "NivelAlpha"
    int habilitarAlpha = 0;  // "Habilitar Alpha": 1 enabled, 0 disabled
  };

  // 0 invisible to 255 opaque.
  static int nivel();
  // Raises ErrorVB 6 ("Desbordamiento") for a value outside 0 to 255 and
  // keeps the level as it was.
  static void establecerNivel(int nivel);

  static bool habilitado();
  static void establecerHabilitado(bool habilitado);

  // Takes the two stored values: a level outside 0 to 255 is brought to the
  // nearest end, so a bad stored value never stops the program; enabled only
  // when "Habilitar Alpha" is 1 and the system has translucent windows.
  static void cargar(int nivelAlpha, int habilitarAlpha, bool sistemaLoPermite = true);
  // The two values to store.
  static Valores valoresAGuardar();

  // Raises the overflow error when the value does not fit in a level.
  static int comprobarNivel(int valor);
};
