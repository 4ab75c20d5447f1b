#pragma once
#include <QString>
#include <QtGlobal>

// The fiscal document a pre-entry line refers to. Without ConDocumento (or
// without a number) the line carries no document data.
struct typeDocumentoAsiento {
  bool ConDocumento = false;
  // A TiposDocumentosFiscales.Codigo.
  qint32 TipoDocumento = 0;
  QString NumeroDocumento;
  QString ControlDocumento;
};
