/*
 * Computes the original string of a CFDI by applying an embedded XSLT sheet to its XML. The
 * overload taking bytes parses them and passes the tree to the other, which runs the shared sheet
 * and serialises the result. A failure returns an empty array and fills error when given.
 */
#include "cfdi/CadenaOriginalCFDI.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <mutex>

namespace {

xsltStylesheetPtr hojaCompilada() {
  // Compiled once and shared by later calls for the life of the process. A failed load also uses
  // up the once_flag, so null is then returned each time without another try.
  static xsltStylesheetPtr hoja = nullptr;
  static std::once_flag una;
  std::call_once(una, [] {
    QFile f(QStringLiteral(":/cfdi/cadenaoriginal_3_2.xslt"));
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray texto = f.readAll();
    xmlDocPtr doc = xmlReadMemory(texto.constData(), static_cast<int>(texto.size()), "cadenaoriginal_3_2.xslt",
                                  nullptr, XML_PARSE_NONET);
    if (!doc) return;
    hoja = xsltParseStylesheetDoc(doc);  // owns doc from here on
    if (!hoja) xmlFreeDoc(doc);
  });
  return hoja;
}

}  // namespace

QByteArray CadenaOriginalCFDI::Calcular(xmlDoc* comprobante, QString* error) {
  xsltStylesheetPtr hoja = hojaCompilada();
  if (!hoja) {
    if (error) *error = QStringLiteral("No se pudo cargar la hoja de la cadena original del CFDI.");
    return {};
  }
  xmlDocPtr r = xsltApplyStylesheet(hoja, comprobante, nullptr);
  if (!r) {
    if (error) *error = QStringLiteral("No se pudo calcular la cadena original del CFDI.");
    return {};
  }
  xmlChar* texto = nullptr;
  int largo = 0;
  QByteArray cadena;
  // Serialises by the sheet's own output settings into a buffer that libxslt allocates, hence the
  // copy and the xmlFree.
  if (xsltSaveResultToString(&texto, &largo, r, hoja) == 0 && texto)
    cadena = QByteArray(reinterpret_cast<const char*>(texto), largo);
  xmlFree(texto);
  xmlFreeDoc(r);
  if (cadena.isEmpty() && error) *error = QStringLiteral("La cadena original del CFDI quedó vacía.");
  return cadena;
}

QByteArray CadenaOriginalCFDI::Calcular(const QByteArray& xml, QString* error) {
  xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "cfdi.xml", nullptr,
                                XML_PARSE_NONET);
  if (!doc) {
    if (error) *error = QStringLiteral("El archivo no es un CFDI legible.");
    return {};
  }
  // The tree overload leaves its document to the caller, so it is freed here whatever the outcome.
  QByteArray r = Calcular(doc, error);
  xmlFreeDoc(doc);
  return r;
}
