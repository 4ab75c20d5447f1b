/*
 * Turns an XML document into a tree of NodoXml values and looks elements up in it. leerArchivo
 * loads the bytes and passes them to leer, which reads token by token and keeps the open elements
 * on a stack until each one closes and joins its parent. Callers then walk the result with buscar
 * and read attributes by name.
 */
#include "NodoXml.h"

#include <QFile>
#include <QXmlStreamReader>

bool NodoXml::tieneAtributo(const QString& n) const {
  for (const auto& a : atributos)
    if (a.first == n) return true;
  return false;
}

QString NodoXml::atributo(const QString& n) const {
  for (const auto& a : atributos)
    if (a.first == n) return a.second;
  // A missing attribute and an empty one look alike to most callers; tieneAtributo tells them
  // apart.
  return QString();
}

const NodoXml* NodoXml::buscar(const QString& ruta) const {
  const NodoXml* n = this;
  // Empty parts are skipped, so an empty path returns this same element. The search does not go
  // back: if the first "a" has no "b", "a/b" gives nullptr even when a second "a" has one. The
  // pointer refers into this tree and is good only while the tree lives unchanged.
  for (const QString& parte : ruta.split(u'/', Qt::SkipEmptyParts)) {
    const NodoXml* siguiente = nullptr;
    for (const NodoXml& h : n->hijos)
      if (h.nombre == parte) {
        siguiente = &h;
        break;
      }
    if (!siguiente) return nullptr;
    n = siguiente;
  }
  return n;
}

std::optional<NodoXml> NodoXml::leer(const QByteArray& contenido, QString* error) {
  QXmlStreamReader xml(contenido);
  // Prefixes are not resolved against namespace declarations; attributes are stored under their
  // qualified names.
  xml.setNamespaceProcessing(false);
  QList<NodoXml> pila;
  std::optional<NodoXml> raiz;
  auto fallar = [&](const QString& motivo) -> std::optional<NodoXml> {
    if (error)
      *error = QStringLiteral("%1 (línea %2, columna %3)").arg(motivo).arg(xml.lineNumber()).arg(xml.columnNumber());
    return std::nullopt;
  };
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::DTD:
        return fallar(QStringLiteral("El documento declara un DOCTYPE, que no se admite"));
      case QXmlStreamReader::EntityReference:
        return fallar(QStringLiteral("El documento usa entidades, que no se admiten"));
      case QXmlStreamReader::StartElement: {
        if (pila.isEmpty() && raiz) return fallar(QStringLiteral("El documento tiene más de un elemento raíz"));
        NodoXml n;
        n.nombre = xml.name().toString();
        for (const QXmlStreamAttribute& a : xml.attributes())
          n.atributos.append({a.qualifiedName().toString(), a.value().toString()});
        pila.append(n);
        break;
      }
      case QXmlStreamReader::Characters:
        // Text can come in several tokens, so it is appended: <a>x<b/>y</a> leaves "xy" in a. Text
        // outside the root is dropped.
        if (!pila.isEmpty()) pila.last().texto += xml.text();
        break;
      case QXmlStreamReader::EndElement: {
        // The reader reports an end tag only when it matches an open element, so the stack cannot
        // be empty here. A node is moved to its parent once complete, which keeps children in
        // document order.
        NodoXml n = pila.takeLast();
        if (pila.isEmpty())
          raiz = std::move(n);
        else
          pila.last().hijos.append(std::move(n));
        break;
      }
      default:
        break;
    }
  }
  // A syntax error also ends the loop, so it is checked before the root is trusted to be the whole
  // document.
  if (xml.hasError()) return fallar(xml.errorString());
  if (!raiz) return fallar(QStringLiteral("El documento no tiene elemento raíz"));
  return raiz;
}

std::optional<NodoXml> NodoXml::leerArchivo(const QString& ruta, QString* error) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return std::nullopt;
  }
  return leer(f.readAll(), error);
}
