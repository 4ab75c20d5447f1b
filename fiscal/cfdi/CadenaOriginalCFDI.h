#pragma once
#include <QByteArray>
#include <QString>

typedef struct _xmlDoc xmlDoc;

// The original chain of a CFDI 3.2 voucher, by the tax authority's rules
// written as the stylesheet cfdi/xslt/cadenaoriginal_3_2.xslt. The
// stylesheet is compiled once per process and shared by every thread.
class CadenaOriginalCFDI {
 public:
  // The chain's UTF-8 bytes; empty with the reason on error.
  static QByteArray Calcular(xmlDoc* comprobante, QString* error = nullptr);
  static QByteArray Calcular(const QByteArray& xml, QString* error = nullptr);
};
