#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "seguridad/DocumentoPermisos.h"

class clsDB;

// Moves the permission setup of the installation's own group of points to
// another installation as an XML file: every user group, the delegations
// and the grants (these enciphered with the system's text cipher, as the
// files of other installations are). The import only reads plain XML: a
// document with a document type declaration or entity references is
// refused, so no external entity is ever resolved.
class TransferenciaPermisos {
 public:
  enum class ModoImportacion { Limpiar = 1, Agregar = 2 };

  explicit TransferenciaPermisos(clsDB& db) : db_(db) {}

  // The file's content; nullopt when a query failed (the data layer has
  // shown it).
  std::optional<QByteArray> Exportar();

  // The document read from a file's content; nullopt when it is not
  // well-formed XML or declares a document type or entities.
  static std::optional<DocumentoPermisos> Leer(const QByteArray& contenido);

  // One transaction: groups that are missing are added; with Limpiar the
  // delegations and grants of the own group of points are cleared first;
  // then the delegations and grants of the file are added where missing.
  // The first missing list, unexpected or incomplete node, or failing
  // statement rolls everything back and gives false.
  bool Importar(const DocumentoPermisos& documento, ModoImportacion modo);

 private:
  bool importarGrupo(const DocumentoPermisos::Nodo& n);
  bool importarGrupoPermiso(const DocumentoPermisos::Nodo& n);
  bool importarPermiso(const DocumentoPermisos::Nodo& n);
  // "INSERT INTO tabla (columnas) SELECT valores" when no row meets condicion;
  // one form for every engine.
  bool insertarSiFalta(const QString& tabla, const QString& columnas, const QString& valores,
                       const QString& condicion);
  QString lit(const QString& v) const;
  clsDB& db_;
};
