/*
 * Reads and stores what each user group may do: the tree of permissions of a module, the grants,
 * the delegated groups and the membership in groups of points. The reads that return std::optional
 * use nullopt for a failed query, so an empty set or list really means that nothing is stored.
 * Guardar replaces the grants and delegates as a whole in one transaction. EstablecerPertenencia
 * works apart from it, with a statement of its own.
 */
#include "seguridad/AlmacenPermisos.h"

#include <QHash>

#include <functional>

#include "clsDB.h"
#include "clsRecordset.h"

const QString AlmacenPermisos::kGrupoAdministradores = QStringLiteral("ADMIN");
const QString AlmacenPermisos::kGrupoPuntosPropio = QStringLiteral("DEF");
const QString AlmacenPermisos::kModuloPrincipal = QStringLiteral("VELMORA");

namespace {
// The data layer's explanation when the first delete of a save fails.
constexpr qint32 kExplicacionEliminar = 15001;
}  // namespace

// Turns a text into an SQL literal for the queries below. Where there are several values they go
// into one arg() call, which fills the placeholders in a single pass; with chained calls a value
// containing %2 would itself be taken for a placeholder.
QString AlmacenPermisos::lit(const QString& v) const { return db_.Sintaxis().Strg(v, false); }

std::optional<QStringList> AlmacenPermisos::Modulos() {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT DISTINCT idModulo FROM DetalleArbol ORDER BY idModulo"))) return std::nullopt;
  QStringList r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idModulo"));
  return r;
}

QStringList AlmacenPermisos::GruposDePuntos() {
  QStringList r;
  // The list of groups of points belongs to the web-exchange server; an
  // installation without it edits its own group of points only.
  if (db_.ExisteTabla(QStringLiteral("GruposPuntos"))) {
    clsRecordset rs;
    // With avisarError off, a failed read adds nothing and the list falls back to the group added
    // below.
    if (db_.AbrirRs(rs, QStringLiteral("SELECT idGrupo FROM GruposPuntos ORDER BY idGrupo"), {.avisarError = false}))
      for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idGrupo"));
  }
  // The installation's own group is always offered. If the table gives A and def, the list stays
  // as it is, since case is ignored; if it gives A and B, the result is DEF, A, B.
  if (!r.contains(kGrupoPuntosPropio, Qt::CaseInsensitive)) r.prepend(kGrupoPuntosPropio);
  return r;
}

std::optional<QStringList> AlmacenPermisos::GruposEditables() {
  clsRecordset rs;
  // The administrators are left out because Guardar refuses to write anything for them.
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idGrupo FROM Grupos WHERE idGrupo <> %1 ORDER BY idGrupo")
                           .arg(lit(kGrupoAdministradores))))
    return std::nullopt;
  QStringList r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idGrupo"));
  return r;
}

// nullopt covers two cases, a group that does not exist and a query that failed; fallo tells them
// apart and is reset at the start of each call.
std::optional<QString> AlmacenPermisos::DescripcionGrupo(const QString& grupo, bool* fallo) {
  if (fallo) *fallo = false;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idGrupo, Descripcion FROM Grupos WHERE idGrupo = %1").arg(lit(grupo)))) {
    if (fallo) *fallo = true;
    return std::nullopt;
  }
  if (rs.Eof()) return std::nullopt;
  return rs.Texto(QStringLiteral("Descripcion"));
}

// Returns the tree flattened, each node followed by its descendants, with the depth in nivel. Rows
// 10 (parent 0), 20 (parent 0) and 11 (parent 10) come out as 10 at level 0, 11 at level 1 and 20
// at level 0. Nodes whose chain of parents does not lead to 0 are not returned.
std::optional<QVector<NodoPermiso>> AlmacenPermisos::Arbol(const QString& modulo) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idCategoria, Padre, Nombre, Descripcion, Orden FROM DetalleArbol "
                                      "WHERE idModulo = %1 ORDER BY Orden, idCategoria")
                           .arg(lit(modulo))))
    return std::nullopt;
  // Nodes are grouped by parent first, because a child may come before its parent in the query.
  // Appending keeps siblings in the order of Orden and then idCategoria.
  QHash<qint32, QVector<NodoPermiso>> hijos;
  for (; !rs.Eof(); rs.MoveNext()) {
    NodoPermiso n;
    n.numero = rs.Entero(QStringLiteral("idCategoria"));
    n.padre = rs.Entero(QStringLiteral("Padre"));
    n.nombre = rs.Texto(QStringLiteral("Nombre"));
    n.descripcion = rs.Texto(QStringLiteral("Descripcion"));
    hijos[n.padre].append(n);
  }
  QVector<NodoPermiso> r;
  QSet<qint32> vistos;  // a broken table with a cycle must not loop forever
  std::function<void(qint32, int)> ramas = [&](qint32 padre, int nivel) {
    // value() gives an empty list for a node without children, which ends the recursion, and adds
    // no entry to the hash. Each n is a copy, so setting its level leaves hijos unchanged.
    for (NodoPermiso n : hijos.value(padre)) {
      if (vistos.contains(n.numero)) continue;
      vistos.insert(n.numero);
      n.nivel = nivel;
      r.append(n);
      ramas(n.numero, nivel + 1);
    }
  };
  ramas(0, 0);
  return r;
}

std::optional<QString> AlmacenPermisos::DescripcionPermiso(const QString& modulo, qint32 numero) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Descripcion FROM DetalleArbol WHERE idModulo = %1 AND idCategoria = %2")
                           .arg(lit(modulo), QString::number(numero))))
    return std::nullopt;
  // Unlike DescripcionGrupo, a missing row gives an empty text here, and nullopt is kept for a
  // failed query.
  if (rs.Eof()) return QString();
  return rs.Texto(QStringLiteral("Descripcion"));
}

// Grants depend on the three keys together: the same group can hold different permissions for each
// module and each group of points.
std::optional<QSet<qint32>> AlmacenPermisos::Concesiones(const QString& grupo, const QString& modulo,
                                                         const QString& puntos) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Permiso FROM Permisos WHERE GrupoCliente = %1 AND idGrupo = %2 AND "
                                      "idModulo = %3")
                           .arg(lit(puntos), lit(grupo), lit(modulo))))
    return std::nullopt;
  QSet<qint32> r;
  for (; !rs.Eof(); rs.MoveNext()) r.insert(rs.Entero(QStringLiteral("Permiso")));
  return r;
}

std::optional<QStringList> AlmacenPermisos::Delegados(const QString& grupo, const QString& puntos) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT GrupoDelegado FROM GruposPermisos WHERE GrupoPunto = %1 AND "
                                      "GrupoOrigen = %2 ORDER BY GrupoDelegado")
                           .arg(lit(puntos), lit(grupo))))
    return std::nullopt;
  QStringList r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("GrupoDelegado"));
  return r;
}

// Lists what to add when a group is chosen as delegate: the group itself and those it delegates
// to, one level deep. If B delegates to C and D and c is already listed, the result is B, D. The
// delegates are looked up even when the chosen group is already listed.
QStringList AlmacenPermisos::DelegadosAlAgregar(const QString& elegido, const QString& puntos,
                                                const QStringList& yaListados) {
  QStringList r;
  auto agregar = [&](const QString& g) {
    if (g.isEmpty() || yaListados.contains(g, Qt::CaseInsensitive) || r.contains(g, Qt::CaseInsensitive)) return;
    r << g;
  };
  agregar(elegido);
  // If the delegates cannot be read, the chosen group is still added alone.
  for (const QString& g : Delegados(elegido, puntos).value_or(QStringList())) agregar(g);
  return r;
}

bool AlmacenPermisos::Pertenece(const QString& grupo, const QString& puntos) {
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idGrupoCliente, idGrupo FROM GruposGruposClientes WHERE "
                                            "idGrupoCliente = %1 AND idGrupo = %2")
                                 .arg(lit(puntos), lit(grupo)));
}

bool AlmacenPermisos::EstablecerPertenencia(const QString& grupo, const QString& puntos, bool pertenece) {
  const bool hay = Pertenece(grupo, puntos);
  // When the stored state is already the wanted one nothing is written, which avoids inserting the
  // same pair twice.
  if (pertenece == hay) return true;
  if (pertenece)
    return db_.EjecutarSQL(QStringLiteral("INSERT INTO GruposGruposClientes (idGrupoCliente, idGrupo) VALUES (%1, %2)")
                               .arg(lit(puntos), lit(grupo)));
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM GruposGruposClientes WHERE idGrupoCliente = %1 AND idGrupo = %2")
                             .arg(lit(puntos), lit(grupo)));
}

// permisos and delegados must be complete, since whatever is stored and not in them is lost. The
// grants replaced are those of this module and group of points; the delegates carry no module, so
// they are replaced for the group whichever module is being saved.
bool AlmacenPermisos::Guardar(const QString& grupo, const QString& modulo, const QString& puntos,
                              const QList<qint32>& permisos, const QStringList& delegados) {
  // The administrators hold every permission without a row; nothing of
  // theirs is ever written from the tree.
  if (grupo.isEmpty() || grupo.compare(kGrupoAdministradores, Qt::CaseInsensitive) == 0) return false;
  if (!db_.vBeginTrans()) return false;
  // Undoes the transaction and gives the false to return, so each failing step below leaves with
  // nothing kept.
  auto fallar = [this] {
    db_.vRollBackTrans();
    return false;
  };
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Permisos WHERE GrupoCliente = %1 AND idGrupo = %2 AND idModulo = %3")
                           .arg(lit(puntos), lit(grupo), lit(modulo)),
                       nullptr, {.codigoExplicacionError = kExplicacionEliminar}))
    return fallar();
  QSet<qint32> escritos;  // a grant is stored once
  // A list 5, 7, 5 writes two rows, for 5 and 7. An empty list is valid and leaves the group
  // without grants here.
  for (qint32 p : permisos) {
    if (escritos.contains(p)) continue;
    escritos.insert(p);
    if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO Permisos (idGrupo, Permiso, idModulo, GrupoCliente) VALUES (%1, "
                                        "%2, %3, %4)")
                             .arg(lit(grupo), QString::number(p), lit(modulo), lit(puntos))))
      return fallar();
  }
  // Touches all the users of the group, whatever the module or group of points. Being in the same
  // transaction, the mark is stored only if the new grants are.
  if (!db_.EjecutarSQL(QStringLiteral("UPDATE Usuarios SET UsageData = NULL, OpcionesMenu = NULL, PermisosCambiados = "
                                      "%1 WHERE idGrupo = %2")
                           .arg(db_.Sintaxis().sTrue(), lit(grupo))))
    return fallar();
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM GruposPermisos WHERE GrupoPunto = %1 AND GrupoOrigen = %2")
                           .arg(lit(puntos), lit(grupo))))
    return fallar();
  QStringList hechos;
  for (const QString& d : delegados) {
    // Blank names are skipped and repeated ones are compared without case: from Ventas and VENTAS
    // only the first is stored, as it was written.
    if (d.isEmpty() || hechos.contains(d, Qt::CaseInsensitive)) continue;
    hechos << d;
    if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO GruposPermisos (GrupoPunto, GrupoOrigen, GrupoDelegado) VALUES "
                                        "(%1, %2, %3)")
                             .arg(lit(puntos), lit(grupo), lit(d))))
      return fallar();
  }
  return db_.vCommitTrans();
}
