#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "seguridad/NodoPermiso.h"

class clsDB;

// What the permission editor reads and writes: the modules and their trees,
// the grants of a group in one module and group of points, the groups whose
// grants it also enjoys (delegations) and its membership of a group of
// points. Every text reaches SQL as a dialect literal; a permission number is
// an integer and goes bare.
class AlmacenPermisos {
 public:
  static const QString kGrupoAdministradores;  // "ADMIN"
  static const QString kGrupoPuntosPropio;     // "DEF"
  static const QString kModuloPrincipal;       // "VELMORA"

  explicit AlmacenPermisos(clsDB& db) : db_(db) {}

  // The distinct modules of the tree table, in order; nullopt on error.
  std::optional<QStringList> Modulos();
  // The groups of points offered by the selector. The installation's own
  // ("DEF") is always there: an installation that is not the web-exchange
  // server has no list of its own, and the editor still works on "DEF".
  QStringList GruposDePuntos();
  // The editable groups (every group but the administrators').
  std::optional<QStringList> GruposEditables();
  // The description of a group; nullopt when the group does not exist or
  // the query failed (fallo tells which).
  std::optional<QString> DescripcionGrupo(const QString& grupo, bool* fallo = nullptr);

  // A module's tree, depth first with siblings by their order key. One query
  // for the whole module; rows whose parent is missing are left out, as
  // they have no place in the tree.
  std::optional<QVector<NodoPermiso>> Arbol(const QString& modulo);
  std::optional<QString> DescripcionPermiso(const QString& modulo, qint32 numero);

  // The permission numbers group holds in module within group of points.
  std::optional<QSet<qint32>> Concesiones(const QString& grupo, const QString& modulo, const QString& puntos);
  // The groups whose grants group also holds within group of points.
  std::optional<QStringList> Delegados(const QString& grupo, const QString& puntos);
  // What adding `elegido` to a delegated list brings: the group itself and
  // its own delegations (they become direct ones), each once, without the
  // entries already listed (codes compare without case).
  QStringList DelegadosAlAgregar(const QString& elegido, const QString& puntos, const QStringList& yaListados);

  bool Pertenece(const QString& grupo, const QString& puntos);
  // Written at once, outside any save.
  bool EstablecerPertenencia(const QString& grupo, const QString& puntos, bool pertenece);

  // One transaction: the group's grants of that module and group of points
  // become exactly `permisos`, its users must rebuild their menus, and its
  // delegations in that group of points become exactly `delegados`. Nothing
  // is written for the administrators' group. False (and nothing changed)
  // when any statement failed; the data layer has shown the error.
  bool Guardar(const QString& grupo, const QString& modulo, const QString& puntos, const QList<qint32>& permisos,
               const QStringList& delegados);

 private:
  QString lit(const QString& v) const;
  clsDB& db_;
};
