#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include "numeros/Monto.h"

// One answer of the exchange service, from the body of a reply or from an
// offline package: any root element, a `meta` part and the content parts
// the handlers read. Outside input: a document with a document type
// declaration (and so with entities of its own) is refused, and no outside
// file is ever read.
class DocumentoRespuesta {
 public:
  // The file of an offline package that holds its answer.
  static QString ArchivoPaquete() { return QStringLiteral("ContenidoVelmoraCloud.xml"); }

  // Loads the document. False, with a message, when it is not well-formed
  // XML, carries a DTD or has no root element; the reader is then empty.
  bool Cargar(const QByteArray& bytes, QString* error = nullptr);
  bool Cargado() const { return static_cast<bool>(raiz_); }
  pugi::xml_node Raiz() const { return raiz_; }
  // The element at a path below the root ("meta/respuesta"); empty when
  // there is none.
  pugi::xml_node Nodo(const char* ruta) const;

  // The readings of the answer's value forms. An integer: false (and 0 in
  // `destino`) when the element is missing; a text that is not a number
  // leaves `destino` as it was but counts as found.
  bool LeerEntero(const char* ruta, qint64& destino) const;
  // True exactly when the integer is 1.
  bool Logico(const char* ruta) const;
  // A decimal written with "."; 0 when missing or not such a number.
  Monto Decimal(const char* ruta, bool* valido = nullptr) const;
  // A date in the request's form; only the date is kept. False, with
  // `destino` unchanged, when missing or in any other form.
  bool LeerFecha(const char* ruta, QDate& destino) const;
  // The element's text; empty when missing.
  QString Texto(const char* ruta) const;
  // The same, deciphered with the common cipher; empty when it does not
  // decipher.
  QString TextoCifrado(const char* ruta) const;

  // meta/respuesta, -1 when missing.
  qint64 CodigoRespuesta() const;
  // meta/tipo as written.
  QString Tipo() const { return Texto("meta/tipo"); }
  // The first of the meta elements an answer needs to be acted upon that is
  // missing (meta/respuesta first); empty when none is.
  QString PrimerElementoFaltante() const;
  // An offline package names the point it is meant for and its own id.
  bool PaqueteCompleto() const;
  // The service's messages (meta/mensajeserror/mensaje), in order.
  QStringList MensajesError() const;

 private:
  pugi::xml_document doc_;
  pugi::xml_node raiz_;
};
