#pragma once
#include <QString>
#include <QVariant>

#include <pugixml.hpp>

// The two attribute operations of the exchange's XML elements.
class basXML {
 public:
  // Sets the attribute (an existing one of that name is replaced); the
  // value in its text form.
  static void AgregarAtributo(pugi::xml_node elemento, const QString& nombre, const QVariant& valor);
  // The attribute's value; empty when the node has none of that name.
  static QString ValorAtributo(pugi::xml_node nodo, const QString& nombre);
};
