#pragma once
#include <QtGlobal>

// The layout every bank's cheques start from, in twips from the cheque's
// top-left corner: the money floor's cheque formats and the report
// library's cheque designs both begin here, field by field (index 0 to 5).
struct ChequesPredeterminados {
  struct Campo {
    const char* nombre;
    qint32 x, y, ancho;
  };
  static constexpr int kCampos = 6;
  static constexpr Campo kCamposCheque[kCampos] = {
      {"Cifra Numero", 7370, 340, 2550},   {"Beneficiario", 1417, 1247, 8220}, {"Monto Letras 1", 1417, 1587, 8220},
      {"Monto Letras 2", 453, 1927, 4250}, {"Lugar y Fecha", 453, 2324, 4535}, {"No endosable", 7937, 3798, 1900},
  };
  static constexpr float kPuntos = 10.0f;
};
