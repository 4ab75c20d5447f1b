#pragma once
#include <QString>

#include <memory>

#include <pugixml.hpp>

// Builds transport documents: the root TransporteVelmoraSystems with Meta
// (Instancia, the writer's identifier drawn once when it is made, and Clase)
// and the producer's Contenido. Each NuevoDocumento replaces the previous
// document; a caller that took it through XD keeps its own reference.
class clsDatosTransporteXMLSalida {
 public:
  static const char* const kRaiz;  // "TransporteVelmoraSystems"

  clsDatosTransporteXMLSalida();

  // A document is held and it has child nodes.
  bool DocumentoCargado() const;
  // The class of the last document built; empty before the first.
  const QString& Clase() const { return clase_; }
  const QString& Instancia() const { return instancia_; }

  // A new document of the class; false (nothing changed) for an empty one.
  bool NuevoDocumento(const QString& clase);

  // The Contenido element, or an empty node when no document is loaded.
  pugi::xml_node NodoContenido() const;
  // The document, or nothing when none is loaded.
  std::shared_ptr<pugi::xml_document> XD() const;

 private:
  QString instancia_;
  QString clase_;
  std::shared_ptr<pugi::xml_document> documento_;
};
