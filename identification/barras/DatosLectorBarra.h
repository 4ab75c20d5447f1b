#pragma once
#include <QString>

// One code read by the barcode scanner.
struct DatosLectorBarra {
  // The code to use: the decoded label when the device decodes data,
  // otherwise the raw scan data.
  QString Resultado;
  QString ScanData;
  QString ScanDataLabel;
  // The symbology number as decimal text ("0": not known).
  QString ScanDataType;
};
