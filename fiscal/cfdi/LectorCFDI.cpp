/*
 * Reads the XML as a stream up to the first Receptor in the CFDI namespace and returns its rfc,
 * trimmed and in upper case.
 */
#include "cfdi/LectorCFDI.h"

#include <QXmlStreamReader>

namespace {
const QString kEspacioCFDI = QStringLiteral("http://www.sat.gob.mx/cfd/3");
}  // namespace

QString LectorCFDI::RFCReceptor(const QByteArray& xml) {
  QXmlStreamReader x(xml);
  while (!x.atEnd()) {
    if (x.readNext() != QXmlStreamReader::StartElement) continue;
    if (x.name() == QLatin1String("Receptor") && x.namespaceUri() == kEspacioCFDI)
      return x.attributes().value(QStringLiteral("rfc")).toString().trimmed().toUpper();
  }
  // Malformed XML ends here too, since a parse error makes atEnd true.
  return {};
}
