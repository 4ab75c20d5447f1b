#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include "typeModoImpresionEtiquetas.h"
#include "typeModoImpresionEtiquetasN.h"

// The label definition files of the common data folder: "EtiquetasW.dat"
// (the one graphic page definition) and "EtiquetasN.dat" /
// "EtiquetasNServ.dat" (the native definitions of item and of service
// labels). All three are XML documents of one layout: the declaration, then
// the root "ETIQUETAS" (attributes "version" and "cantidad") holding one
// empty "definicion_etiqueta" element per definition, in ascending order of
// its "id", every value an attribute.
//
// Reading is all or nothing: a missing, unreadable or malformed file, or one
// that breaks the layout (no leading declaration, a child of the root that
// is no element or has no "id", a number that is none), gives false and the
// caller's record or list is left exactly as it was. Writing replaces the
// file in one step (a new file renamed over the old one), so a program
// killed while saving leaves the old file whole.
class ArchivoDefinicionesEtiquetas {
 public:
  // Beyond this a file is not one of ours.
  static constexpr qint64 kTamanoMaximo = 4 * 1024 * 1024;

  // What the root's "version" says: the library's major "." minor.
  static QString Version();

  // The document of the graphic page definition (definition 1).
  static QByteArray Componer(const typeModoImpresionEtiquetas& definicion);
  // The document of a native list: entries 1 to the list's upper index
  // (entry 0 is not written; an empty list or one of entry 0 alone writes
  // no definition).
  static QByteArray ComponerN(const QList<typeModoImpresionEtiquetasN>& lista);

  // Definition 1 of a graphic document over the record: attributes present
  // replace fields, missing ones keep them; a document without definition 1
  // changes nothing and is still read. False, record untouched, on any
  // fault.
  static bool LeerContenido(const QByteArray& contenido, typeModoImpresionEtiquetas& definicion);
  // A native document over the list: with n definition elements under the
  // root, the list becomes entries 0 to n, entry i read over what it held
  // from the element whose "id" is i (no such element: entry left as it
  // was); n = 0 leaves the list as it was. False, list untouched, on any
  // fault.
  static bool LeerContenidoN(const QByteArray& contenido, QList<typeModoImpresionEtiquetasN>& lista);

  // The same over a file; a missing file is false as well.
  static bool Leer(const QString& ruta, typeModoImpresionEtiquetas& definicion);
  static bool LeerN(const QString& ruta, QList<typeModoImpresionEtiquetasN>& lista);

  // Replaces the file with the bytes in one step. False with the reason in
  // *error when it could not be written; the old file is then intact.
  static bool Escribir(const QString& ruta, const QByteArray& datos, QString* error = nullptr);

  // The message shown when a definition file could not be saved.
  static QString TextoFalloGuardar(const QString& ruta);
};
