/*
 * Builds a document in full on a local pointer and only then moves it into the members, so the
 * accessors see either the previous document or a complete new one. The identifier made in the
 * constructor is written into each document the object builds.
 */
#include "transporte/clsDatosTransporteXMLSalida.h"

#include "nucleo/Core.h"
#include "transporte/XMLUtil.h"

const char* const clsDatosTransporteXMLSalida::kRaiz = "TransporteVelmoraSystems";

clsDatosTransporteXMLSalida::clsDatosTransporteXMLSalida() : instancia_(Core::NuevoGUID()) {}

bool clsDatosTransporteXMLSalida::DocumentoCargado() const {
  return documento_ && documento_->first_child();
}

bool clsDatosTransporteXMLSalida::NuevoDocumento(const QString& clase) {
  if (clase.isEmpty()) return false;
  auto documento = std::make_shared<pugi::xml_document>();
  pugi::xml_node declaracion = documento->append_child(pugi::node_declaration);
  declaracion.append_attribute("version") = "1.0";
  declaracion.append_attribute("encoding") = "UTF-8";
  pugi::xml_node raiz = documento->append_child(kRaiz);
  pugi::xml_node meta = raiz.append_child("Meta");
  XMLUtil::AgregarNodo(*documento, meta, QStringLiteral("Instancia"), instancia_);
  XMLUtil::AgregarNodo(*documento, meta, QStringLiteral("Clase"), clase);
  // Left empty for the producer, who reaches it through NodoContenido.
  raiz.append_child("Contenido");
  clase_ = clase;
  documento_ = std::move(documento);
  return true;
}

pugi::xml_node clsDatosTransporteXMLSalida::NodoContenido() const {
  // Without this test the next line would dereference a null pointer before the first
  // NuevoDocumento.
  if (!DocumentoCargado()) return {};
  return documento_->child(kRaiz).child("Contenido");
}

std::shared_ptr<pugi::xml_document> clsDatosTransporteXMLSalida::XD() const {
  return DocumentoCargado() ? documento_ : nullptr;
}
