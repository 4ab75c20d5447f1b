#pragma once
#include <QtGlobal>

// The document options the reports read from database variables once per
// service object.
struct OpcionesDocumento {
  qint32 DocModoSerial = 0;               // DOCMODOSER: 1 only the hexadecimal serial
  bool DocFormaLibreSinSeriales = false;  // DOCFNOSER: no serials on the free-form invoice
  qint32 DocOrdenRenglones = 0;           // DOCORDFAC: 0 natural order, 1 by item code
  qint32 DocPresentacionDescripcion = 0;  // DOCDESC: 0 brand and description, 1 description only
  qint32 DocColumnasFactura = 0;          // DOCFACC: invoice column layout, 0 and above

  bool operator==(const OpcionesDocumento&) const = default;
};
