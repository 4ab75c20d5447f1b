#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// A small XML element tree read from the library's own files. Documents
// that declare a DOCTYPE (and with it entities, internal or external) are
// refused: these files never need one, and entities are how a file can make
// its reader fetch or expand what it should not.
class ZEL_DBCNXMANAGER_EXPORT NodoXml {
 public:
  QString nombre;
  QList<QPair<QString, QString>> atributos;
  QString texto;
  QList<NodoXml> hijos;

  bool tieneAtributo(const QString& n) const;
  QString atributo(const QString& n) const;
  // The element at a path of child names ("Opciones/Servidor/Activo"),
  // the first of each name; nullptr when missing.
  const NodoXml* buscar(const QString& ruta) const;

  // The root element; nothing, with the reason in *error, for a document
  // that is not well-formed or has a DOCTYPE.
  static std::optional<NodoXml> leer(const QByteArray& contenido, QString* error = nullptr);
  static std::optional<NodoXml> leerArchivo(const QString& ruta, QString* error = nullptr);
};
