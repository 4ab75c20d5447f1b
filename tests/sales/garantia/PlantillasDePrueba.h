/*
 * Builds whole template packages in memory and reads paragraph text back out of their XML. A test
 * passes body markup to paqueteWord or paqueteOdt, which wrap it with docx or odt and add the
 * surrounding parts; PaqueteZip::Escribir then turns that vector into a file. After filling, parte
 * picks one part out of what PaqueteZip::Leer returned, and parrafos reduces its XML to plain
 * strings to compare. Nothing here keeps state between calls.
 */
#pragma once
// Small word-processor templates made by the tests, and what a test reads
// back of a filled document: the text of each paragraph as a reader sees it
// (line breaks as "\n", OpenDocument's counted blanks as blanks).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

#include "garantia/PaqueteZip.h"

namespace plantillas {

// The body goes in as it stands, without escaping, so callers pass well-formed markup and write &
// or < as entities. Only the w prefix is declared.
inline QByteArray docx(const QByteArray& cuerpo) {
  return QByteArrayLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
             "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>") +
         cuerpo + QByteArrayLiteral("</w:body></w:document>");
}

// Declares just the office and text prefixes; markup that uses another one must declare it itself,
// as the event listener in paqueteOdt does with script.
inline QByteArray odt(const QByteArray& cuerpo) {
  return QByteArrayLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
             "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
             "<office:body><office:text>") +
         cuerpo + QByteArrayLiteral("</office:text></office:body></office:document-content>");
}

// A Word package; with macros, of the macro-enabled template kind, with its
// macro project, the project's relationship and its content types.
inline std::vector<PaqueteZip::Parte> paqueteWord(const QByteArray& cuerpo, bool conMacros = false,
                                                  const QByteArray& encabezado = {}) {
  const QByteArray principal =
      conMacros ? QByteArrayLiteral("application/vnd.ms-word.template.macroEnabledTemplate.main+xml")
                : QByteArrayLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
  // Parts get their type by extension unless an Override names them, so without the Override added
  // below word/document.xml would count as plain application/xml.
  QByteArray tipos = QByteArrayLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>");
  if (conMacros)
    tipos += QByteArrayLiteral("<Default Extension=\"bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>");
  tipos += QByteArrayLiteral("<Override PartName=\"/word/document.xml\" ContentType=\"") + principal +
           QByteArrayLiteral("\"/></Types>");
  // The styles relationship is there with or without macros, so a test can check that removing the
  // macro project's relationship leaves its neighbour in place.
  QByteArray rels = QByteArrayLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
      "Target=\"styles.xml\"/>");
  // The target is relative to the folder of word/document.xml, so it means the word/vbaProject.bin
  // part added at the end.
  if (conMacros)
    rels += QByteArrayLiteral(
        "<Relationship Id=\"rId9\" Type=\"http://schemas.microsoft.com/office/2006/relationships/vbaProject\" "
        "Target=\"vbaProject.bin\"/>");
  rels += QByteArrayLiteral("</Relationships>");
  std::vector<PaqueteZip::Parte> p = {
      {QStringLiteral("[Content_Types].xml"), tipos},
      {QStringLiteral("_rels/.rels"), QByteArrayLiteral("<?xml version=\"1.0\"?><Relationships "
                                                        "xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                                        "relationships\"/>")},
      {QStringLiteral("word/document.xml"), docx(cuerpo)},
      {QStringLiteral("word/_rels/document.xml.rels"), rels},
  };
  // With no header text the part is left out altogether, and looking it up with parte gives null.
  // The w:hdr root is also what tells parrafos that this is a Word part.
  if (!encabezado.isEmpty())
    p.push_back({QStringLiteral("word/header1.xml"),
                 QByteArrayLiteral("<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                                   "main\">") +
                     encabezado + QByteArrayLiteral("</w:hdr>")});
  if (conMacros) {
    p.push_back({QStringLiteral("word/vbaProject.bin"), QByteArrayLiteral("Attribute VB_Name = \"AutoOpen\"")});
    p.push_back({QStringLiteral("word/_rels/vbaProject.bin.rels"), QByteArrayLiteral("<Relationships/>")});
  }
  return p;
}

// An OpenDocument text package; as a template with macros it has a Basic
// library, a script and the document's event bound to a macro.
inline std::vector<PaqueteZip::Parte> paqueteOdt(const QByteArray& cuerpo, bool plantillaConMacros = false) {
  // Used twice, in the manifest's root entry and as the content of the mimetype part; the two must
  // agree on the package kind.
  const QByteArray tipo = plantillaConMacros ? QByteArrayLiteral("application/vnd.oasis.opendocument.text-template")
                                             : QByteArrayLiteral("application/vnd.oasis.opendocument.text");
  QByteArray manifiesto = QByteArrayLiteral(
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                              "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:"
                              "1.0\" manifest:version=\"1.2\">"
                              "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"") +
                          tipo +
                          QByteArrayLiteral(
                              "\"/><manifest:file-entry manifest:full-path=\"content.xml\" "
                              "manifest:media-type=\"text/xml\"/>");
  QByteArray contenido = cuerpo;
  if (plantillaConMacros) {
    // These entries list the two parts pushed further down under the same condition; change both
    // places together.
    manifiesto += QByteArrayLiteral(
        "<manifest:file-entry manifest:full-path=\"Basic/Standard/Module1.xml\" manifest:media-type=\"text/xml\"/>"
        "<manifest:file-entry manifest:full-path=\"Scripts/python/x.py\" manifest:media-type=\"\"/>");
    // Placed before the body and holding no text or paragraph, so parrafos gives the same result
    // with or without it.
    contenido = QByteArrayLiteral(
                    "<office:event-listeners><script:event-listener xmlns:script=\"urn:oasis:names:tc:opendocument:"
                    "xmlns:script:1.0\" script:event-name=\"dom:load\" "
                    "script:macro-name=\"vnd.sun.star.script:Standard.Module1.Main\"/></office:event-listeners>") +
                cuerpo;
  }
  manifiesto += QByteArrayLiteral("</manifest:manifest>");
  // OpenDocument wants mimetype as the first entry of the package, so it heads the vector.
  std::vector<PaqueteZip::Parte> p = {
      {QStringLiteral("mimetype"), tipo},
      {QStringLiteral("META-INF/manifest.xml"), manifiesto},
      {QStringLiteral("content.xml"), odt(contenido)},
  };
  if (plantillaConMacros) {
    p.push_back({QStringLiteral("Basic/Standard/Module1.xml"), QByteArrayLiteral("<script>Sub Main</script>")});
    p.push_back({QStringLiteral("Scripts/python/x.py"), QByteArrayLiteral("import os")});
  }
  return p;
}

// Matches the full name, case included, and returns the first match or null. The pointer looks
// into the caller's vector: given a temporary one, copy what is needed within the same expression,
// as the pointer dangles after it.
inline const PaqueteZip::Parte* parte(const std::vector<PaqueteZip::Parte>& partes, const char* nombre) {
  for (const PaqueteZip::Parte& p : partes)
    if (p.nombre == QLatin1String(nombre)) return &p;
  return nullptr;
}

// The text of every paragraph of a Word or OpenDocument part, in order.
inline QStringList parrafos(const QByteArray& xml) {
  QStringList r;
  QXmlStreamReader x(xml);
  QString actual;
  // Depth of open paragraphs. One nested in another, as in a text box, adds its text to the outer
  // one and gives no entry of its own: depth goes 1, 2, 1, 0 and the entry is made at 0.
  int dentro = 0;
  // Keeps Word text outside w:t out of the result, such as the FORMTEXT instruction of a form
  // field.
  bool enTextoWord = false;
  // Malformed XML also ends the loop: the paragraphs closed so far are returned and no error is
  // reported.
  while (!x.atEnd()) {
    x.readNext();
    // Compares the name with its prefix as written, without resolving namespaces, so a part that
    // binds other prefixes would yield no paragraphs.
    const QStringView n = x.qualifiedName();
    if (x.isStartElement()) {
      if (n == u"w:p" || n == u"text:p" || n == u"text:h") {
        if (dentro++ == 0) actual.clear();
      } else if (n == u"w:t") {
        enTextoWord = true;
      } else if (n == u"w:br" || n == u"text:line-break") {
        actual += u'\n';
      } else if (n == u"text:s") {
        // Without text:c the element stands for one blank; with text:c="3" it adds three.
        const QStringView c = x.attributes().value(QStringLiteral("text:c"));
        actual += QString(c.isEmpty() ? 1 : c.toInt(), u' ');
      }
    } else if (x.isEndElement()) {
      if (n == u"w:t") enTextoWord = false;
      // The depth drops only for paragraph elements, because && evaluates the decrement last.
      if ((n == u"w:p" || n == u"text:p" || n == u"text:h") && --dentro == 0) r << actual;
    } else if (x.isCharacters() && dentro > 0) {
      // The root's name decides the rule: in OpenDocument all characters inside a paragraph count,
      // spans and fields included, while Word's need an open w:t.
      const bool odt = !xml.contains("w:document") && !xml.contains("w:hdr");
      if (enTextoWord || odt) actual += x.text();
    }
  }
  return r;
}

}  // namespace plantillas
