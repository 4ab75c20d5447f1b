#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <pugixml.hpp>

// Small helpers of the transport documents.
class XMLUtil {
 public:
  // Appends to `padre` an element `nombre` whose one text child holds the
  // value as text: empty for a null or empty value, whole numbers in
  // decimal digits, Booleans as "True" or "False", texts as they are.
  // Returns the new element.
  static pugi::xml_node AgregarNodo(pugi::xml_document& documento, pugi::xml_node& padre, const QString& nombre,
                                    const QVariant& valor);
  // The value as AgregarNodo writes it.
  static QString TextoDeValor(const QVariant& valor);
  // The document as UTF-8 text with no whitespace between elements; markup
  // characters in texts are escaped.
  static QByteArray Serializar(const pugi::xml_document& documento);
};
