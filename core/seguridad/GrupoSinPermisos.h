#pragma once
#include <QString>

#include <optional>

class clsDB;

// A user whose group holds no right yet (none granted to the group, none
// through a group it takes its rights from) finds every option of the
// program disabled. Nothing else tells him why, so the log-in says it, and
// the groups and users cards, where rights are given, say it too.
class GrupoSinPermisos {
 public:
  explicit GrupoSinPermisos(clsDB& db) : db_(db) {}

  // Whether group `grupo` (empty: a user in no group) holds no right of the
  // main module in the installation's own group of points. Never the
  // administrators' group, which holds them all; nothing when it could not
  // be read.
  std::optional<bool> SinPermisos(const QString& grupo);

  // What the log-in tells user `usuario`: nothing for a user who holds some
  // right (or whose rights cannot be read).
  std::optional<QString> AvisoIngreso(const QString& usuario);

  static QString TextoIngreso(const QString& usuario, const QString& grupo, const QString& producto);
  // On the group's card.
  static QString TextoFichaGrupo();
  // On the card of a user of group `grupo` (empty: in no group).
  static QString TextoFichaUsuario(const QString& grupo);

 private:
  clsDB& db_;
};
