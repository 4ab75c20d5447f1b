#pragma once
#include <QString>
#include <QtGlobal>

// The graphic page definition: the one layout of labels on a sheet or a
// roll used by graphic printing (file "EtiquetasW.dat"). The six measures
// are hundredths of a millimetre (1250 = 12.50 mm).
struct typeModoImpresionEtiquetas {
  qint32 MaxColumnasPorPagina = 0;
  // Rows of labels per page; 0 is continuous paper.
  qint32 MaxFilasPorPagina = 0;
  qint16 EsFormaContinua = 0;
  float vOffSetX = 0;
  float vOffSetY = 0;
  float SeparacionVertical = 0;
  float SeparacionHorizontal = 0;
  float AnchoImpresion = 0;
  float AlturaImpresion = 0;
  // Every full page is a print job of its own.
  bool TrabajosSeparados = false;
  // The printer's paper size code; 256 is a size of the user's.
  qint32 Papel_Tamano = 0;
  QString NombreImpresora;
  qint32 BandejaImpresora = 0;
};
