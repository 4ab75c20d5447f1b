#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

// What never reaches a log or a diagnostic copy in clear: the session
// token, the check value `clave`, keys and passwords. In documents, the
// text of every element whose name says it holds one (sesion, clave, token,
// password, contraseña, llave, key...) is replaced; in log texts, every
// secret value the caller names.
class MascaraSecretos {
 public:
  static QString Marca() { return QStringLiteral("********"); }

  // The element's name says it holds a secret.
  static bool EsNombreSecreto(const char* nombre);
  // Masks, in place, the text of every secret element of the document.
  static void EnmascararDocumento(pugi::xml_node raiz);
  // The same on an XML text; empty when it is not well-formed XML (or
  // carries a document type declaration).
  static QByteArray EnmascararXML(const QByteArray& xml);

  // Values to mask in log texts (empty ones and very short ones are
  // ignored: they would mask ordinary words).
  void Agregar(const QString& valor);
  QString Aplicar(QString texto) const;

 private:
  QStringList valores_;
};
