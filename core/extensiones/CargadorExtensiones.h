#pragma once
#include <QString>

#include <memory>

class IModuloExtension;

// Creates module objects from the plugins of one folder. A module is named
// by its project name, a plain identifier; its file is "lib<name>.so" (or
// "<name>.so") in the folder and its class "<name>.Modulo". Anything that is
// not a plain identifier is refused before the disk is touched, so a name
// from the database can never point outside the folder.
//
// Plugins stay loaded once loaded: a module object's code must outlive it,
// and the program releases every module before it ends.
class CargadorExtensiones {
 public:
  explicit CargadorExtensiones(QString carpeta);

  const QString& Carpeta() const { return carpeta_; }

  // Letters A-Z/a-z, digits and "_", not starting with a digit, at most 64.
  static bool NombreValido(const QString& nombre);
  // The class a project name is created by.
  static QString NombreClase(const QString& nombre) { return nombre + QStringLiteral(".Modulo"); }

  // The plugin file of a valid name; empty when there is none.
  QString RutaArchivo(const QString& nombre) const;

  // A new module object, or nullptr with the reason in `motivo` (refused
  // name, missing file, not a plugin, another interface, unknown class, or
  // the plugin failed to make it). Never throws.
  std::unique_ptr<IModuloExtension> Crear(const QString& nombre, QString& motivo) const;

 private:
  QString carpeta_;
};
