/*
 * Puts together the parts of small Word and OpenDocument packages in memory and reads back the
 * paragraphs of a filled part. A test wraps campoWord or campoOdt output in its own paragraph
 * markup, passes it to word, wordConEncabezado or odt, and later gives the resulting XML to
 * textos. The field builders and the package builders must share the prefixes w: and text:,
 * because textos compares qualified names and does not resolve namespaces.
 */
#pragma once
// Small word-processor templates for the template-filling tests: a Word
// package whose body holds text form fields, an OpenDocument one whose body
// holds input fields, and the texts of a filled document's main part.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

#include "garantia/PaqueteZip.h"

namespace plantillas_word {

// A Word text form field named `nombre` showing `resultado`.
inline QByteArray campoWord(const char* nombre, const char* resultado = "") {
  // The field is spread over five runs: begin with the name, the instruction, the separator, the
  // shown result and the end. Only the fourth holds a w:t, so filling the field means replacing
  // the text between separate and end. Name and result are not escaped.
  return QByteArrayLiteral("<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"") + nombre +
         QByteArrayLiteral(
             "\"/><w:textInput/></w:ffData></w:fldChar></w:r><w:r><w:instrText xml:space=\"preserve\"> FORMTEXT "
             "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>") +
         resultado + QByteArrayLiteral("</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
}

// An OpenDocument input field described as `nombre`.
inline QByteArray campoOdt(const char* nombre, const char* resultado = "") {
  // Here the field is a single element: the name sits in its description attribute and the result
  // is its content.
  return QByteArrayLiteral("<text:text-input text:description=\"") + nombre + QByteArrayLiteral("\">") + resultado +
         QByteArrayLiteral("</text:text-input>");
}

// The paragraphs go straight into the body, so the caller supplies the w:p elements around the
// fields.
inline std::vector<PaqueteZip::Parte> word(const QByteArray& parrafos) {
  return {
      {QStringLiteral("[Content_Types].xml"),
       QByteArrayLiteral("<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                         "content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/><Override "
                         "PartName=\"/word/document.xml\" ContentType=\"application/"
                         "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>")},
      {QStringLiteral("word/document.xml"),
       QByteArrayLiteral("<?xml version=\"1.0\"?><w:document "
                         "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>") +
           parrafos + QByteArrayLiteral("</w:body></w:document>")},
  };
}

// The same with a header, stored in the package before the main text.
inline std::vector<PaqueteZip::Parte> wordConEncabezado(const QByteArray& parrafos, const QByteArray& encabezado) {
  std::vector<PaqueteZip::Parte> p = word(parrafos);
  // Position 1 lies between the content types and the document, so the order becomes types,
  // header, document. Code that takes the first part with text instead of the main one would pick
  // the header.
  p.insert(p.begin() + 1,
           {QStringLiteral("word/header1.xml"),
            QByteArrayLiteral("<?xml version=\"1.0\"?><w:hdr "
                              "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">") +
                encabezado + QByteArrayLiteral("</w:hdr>")});
  return p;
}

inline std::vector<PaqueteZip::Parte> odt(const QByteArray& parrafos) {
  // The mimetype entry comes first, as the OpenDocument packaging rules ask.
  return {
      {QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.text")},
      {QStringLiteral("META-INF/manifest.xml"),
       QByteArrayLiteral("<?xml version=\"1.0\"?><manifest:manifest "
                         "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\"><manifest:file-entry "
                         "manifest:full-path=\"/\" manifest:media-type=\"application/"
                         "vnd.oasis.opendocument.text\"/></manifest:manifest>")},
      {QStringLiteral("content.xml"),
       QByteArrayLiteral("<?xml version=\"1.0\"?><office:document-content "
                         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>") +
           parrafos + QByteArrayLiteral("</office:text></office:body></office:document-content>")},
  };
}

// The text of each paragraph of a filled main part (line breaks as "\n").
inline QStringList textos(const QByteArray& xml) {
  QStringList r;
  QXmlStreamReader x(xml);
  QString actual;
  bool enParrafo = false;
  bool enTexto = false;
  // The two formats need different rules for what counts as text. A header part has no w:document,
  // so its root w:hdr is tested too.
  const bool esWord = xml.contains("w:document") || xml.contains("w:hdr");
  // On malformed XML the reader sets its error and atEnd turns true, so the paragraphs finished so
  // far are returned.
  while (!x.atEnd()) {
    x.readNext();
    const QStringView n = x.qualifiedName();
    if (x.isStartElement()) {
      if (n == u"w:p" || n == u"text:p") {
        enParrafo = true;
        // Each paragraph starts empty; a break met outside a paragraph is dropped here as well.
        actual.clear();
      } else if (n == u"w:t") {
        enTexto = true;
      } else if (n == u"w:br" || n == u"text:line-break") {
        actual += u'\n';
      }
    } else if (x.isEndElement()) {
      if (n == u"w:t") enTexto = false;
      if (n == u"w:p" || n == u"text:p") {
        enParrafo = false;
        // An empty paragraph still adds an empty string, so positions in the list match the
        // paragraphs in the part.
        r << actual;
      }
    } else if (x.isCharacters() && enParrafo && (enTexto || !esWord)) {
      // In Word only w:t content counts, which keeps the FORMTEXT instruction out: a paragraph
      // holding campoWord("a", "X") gives "X". OpenDocument text has no such wrapper, so
      // everything inside the paragraph is taken. Text may arrive in several pieces, hence the
      // appending.
      actual += x.text();
    }
  }
  return r;
}

}  // namespace plantillas_word
