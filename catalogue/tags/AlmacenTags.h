#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "tags/EnlaceTags.h"

class clsDB;

// The tag words (table Tags) and their link tables. Table and column names
// come from the opening card, never from the user, and are accepted only
// as plain names; keys, tags, descriptions and the openers' fixed values
// always go into SQL as typed literals.
class AlmacenTags {
 public:
  explicit AlmacenTags(clsDB& db) : db_(db) {}

  // A plain table or column name (letters, digits, "_", not starting with
  // a digit).
  static bool EsNombre(const QString& texto);
  // The link table is "<name>_Tags", its key column a plain name, a numeric
  // key a whole number and every extra column a plain name.
  static bool EnlaceValido(const EnlaceTags& e);
  // The openers' extra columns as a comma-separated list of names and the
  // matching list of SQL literals (text in single quotes, whole or decimal
  // numbers, NULL): false, e untouched, when either does not read as such.
  static bool InterpretarCamposAdicionales(const QString& nombres, const QString& valores, EnlaceTags& e);
  // The right that lets the user change the tags of a link table (the
  // tagged card's edit right), 0 when the opener's own right decides.
  static qint32 PermisoEscritura(const QString& tabla);
  // The session user may change the tags of the link table.
  static bool PuedeEscribir(const QString& tabla);

  // A new tag's text: trimmed, without double quotes, ";", "," and "'",
  // trimmed again.
  static QString LimpiarNuevoTag(const QString& texto);
  // Each word capitalised, the rest in lower case.
  static QString NombrePropio(const QString& texto);

  bool LeerDisponibles(const EnlaceTags& e, QStringList& tags);
  bool LeerAsignados(const EnlaceTags& e, QStringList& tags);

  // No message when the database refuses it (a repeated tag).
  bool CrearTag(const QString& tag);
  bool Asignar(const EnlaceTags& e, const QString& tag);
  bool Quitar(const EnlaceTags& e, const QString& tag);
  bool QuitarTodos(const EnlaceTags& e);
  // Only a tag no record uses goes: the link tables keep used ones.
  bool EliminarTag(const QString& tag);
  // hay is false when the record does not have the tag.
  bool LeerDescripcion(const EnlaceTags& e, const QString& tag, QString& descripcion, bool& hay);
  // Stored in upper case; a blank one as NULL.
  bool GuardarDescripcion(const EnlaceTags& e, const QString& tag, const QString& descripcion);

  // The record's tags joined by ", ": "." after them, "..." when there
  // were more than maximo (when above 0); sinTags when it has none.
  QString TextoTags(const EnlaceTags& e, int maximo, const QString& sinTags);
  // Some row of the table has the value in the column.
  bool ExisteRegistro(const QString& valor, const QString& columna, const QString& tabla, bool literal);

 private:
  QString literalClave(const EnlaceTags& e) const;
  QString condicion(const EnlaceTags& e) const;
  bool leerLista(const QString& sql, QStringList& tags);

  clsDB& db_;
};
