#pragma once
#include <QString>
#include <optional>

class clsDB;

// The editor's tools on the loaded group G, group of points P and module M:
// clearing G's grants that a delegated group already gives, removing one
// permission from every group, and the queries of the listings. The deletes
// touch the loaded module only: a permission number means a permission of
// one module, and the same number in another module is another permission.
class HerramientasPermisos {
 public:
  enum class Listado { Todos = 1, SoloPropios = 2, SoloDelegados = 3 };

  explicit HerramientasPermisos(clsDB& db) : db_(db) {}

  // Deletes G's grants of module M in P that one of G's stored delegations
  // in P also holds; the number of rows deleted, nullopt on error.
  std::optional<qint32> Optimizar(const QString& grupo, const QString& puntos, const QString& modulo);
  // Deletes permission `numero` of module M from every group; the number of
  // rows deleted, nullopt on error.
  std::optional<qint32> QuitarEnTodosLosGrupos(qint32 numero, const QString& modulo);

  // The effective permissions of G in P for the listing window (all
  // modules, in tree order); "Desde Grupo" names the delegated group a
  // grant comes from, empty for G's own.
  QString SQLListado(const QString& grupo, const QString& puntos, Listado opcion) const;
  // The groups holding permission `numero` of module M (once per grant row).
  QString SQLGruposConPermiso(qint32 numero, const QString& modulo) const;
  // The groups a copy can come from, and the groups of points.
  QString SQLGruposOrigenCopia() const;

 private:
  QString lit(const QString& v) const;
  clsDB& db_;
};
