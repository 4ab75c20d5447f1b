/*
 * Writes and reads XML attributes, converting between QString and the UTF-8 text that pugixml
 * holds.
 */
#include "intercambio/basXML.h"

void basXML::AgregarAtributo(pugi::xml_node elemento, const QString& nombre, const QVariant& valor) {
  // Null handles and other node types are ignored.
  if (elemento.type() != pugi::node_element) return;
  const QByteArray n = nombre.toUtf8();
  // Looked up first, because append_attribute alone would add a second attribute of the same name.
  pugi::xml_attribute a = elemento.attribute(n.constData());
  if (!a) a = elemento.append_attribute(n.constData());
  a.set_value(valor.toString().toUtf8().constData());
}

QString basXML::ValorAtributo(pugi::xml_node nodo, const QString& nombre) {
  return QString::fromUtf8(nodo.attribute(nombre.toUtf8().constData()).value());
}
