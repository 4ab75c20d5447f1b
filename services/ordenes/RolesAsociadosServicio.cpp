/*
 * Reads and rewrites the links between one record and the service roles, with SQL whose table and
 * key column names are joined in as text. Loading and saving therefore both pass TablaValida
 * first, while record keys and role ids travel as bound parameters. Loading yields the whole role
 * list with ticks, and saving takes such a list back and replaces the record's links in one
 * transaction.
 */
#include "ordenes/RolesAsociadosServicio.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {

struct Enlace {
  const char* tabla;
  const char* clave;
};
// A pair must match as a whole: a known table with another key column is refused. A new link table
// needs its row here before it can be loaded or saved.
constexpr Enlace kEnlaces[] = {{"DepartamentosRoles", "idDepartamento"}};

}  // namespace

bool RolesAsociadosServicio::TablaValida(const QString& Tabla, const QString& CampoClave) {
  for (const Enlace& e : kEnlaces)
    if (Tabla == QLatin1String(e.tabla) && CampoClave == QLatin1String(e.clave)) return true;
  return false;
}

bool RolesAsociadosServicio::CargarRolesAsociados(clsDB& db, const QString& Tabla, const QString& CampoClave,
                                                  const QString& ValorClave, std::vector<Rol>& lista) {
  lista.clear();
  if (!TablaValida(Tabla, CampoClave)) return false;
  clsRecordset rs;
  bool ok = false;
  if (ValorClave.isEmpty()) {
    ok = db.AbrirRs(rs, QStringLiteral("SELECT R.idRol, NULL AS MRU FROM RolesServicio R ORDER BY R.idRol"));
  } else {
    // Identifiers from the table above; the key is bound.
    ok = db.AbrirRsParam(rs,
                         QStringLiteral("SELECT R.idRol, L.MRU FROM RolesServicio R LEFT JOIN ") + Tabla +
                             QStringLiteral(" L ON L.idRol = R.idRol AND L.") + CampoClave +
                             QStringLiteral(" = ? ORDER BY R.idRol"),
                         {ValorClave});
  }
  if (!ok) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Rol r;
    r.idRol = rs.Texto(QStringLiteral("idRol"));
    // The LEFT JOIN keeps roles that have no link and gives them a null MRU, which is what leaves
    // them unticked.
    r.Marcado = !ValorClave.isEmpty() && !rs.EsNulo(QStringLiteral("MRU"));
    lista.push_back(std::move(r));
  }
  return true;
}

bool RolesAsociadosServicio::GuardarRolesAsociados(clsDB& db, const QString& Tabla, const QString& CampoClave,
                                                   const QString& ValorClave, const std::vector<Rol>& lista) {
  // A record without a key has nothing to link to, so saving refuses it, whereas loading accepts
  // it.
  if (!TablaValida(Tabla, CampoClave) || ValorClave.isEmpty()) return false;
  const QString borrar = QStringLiteral("DELETE FROM ") + Tabla + QStringLiteral(" WHERE ") + CampoClave +
                         QStringLiteral(" = ?");
  const QString insertar = QStringLiteral("INSERT INTO ") + Tabla + QStringLiteral(" (") + CampoClave +
                           QStringLiteral(", idRol) VALUES (?, ?)");
  QString error;
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
    error.clear();
    // Every old link goes first, so a list with no ticks leaves the record without links, and kept
    // roles are inserted afresh.
    if (!db.EjecutarSQLParam(borrar, nullptr, {ValorClave}, {.avisarError = false})) {
      error = db.UltimoError().text();
      return false;
    }
    for (const Rol& r : lista)
      if (r.Marcado && !db.EjecutarSQLParam(insertar, nullptr, {ValorClave, r.idRol}, {.avisarError = false})) {
        error = db.UltimoError().text();
        return false;
      }
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  // Told once the transaction is over: the links stay as they were.
  ServicioMensajes::MsgBox(QStringLiteral("No se pudieron guardar los roles asociados: ") +
                               (error.isEmpty() ? QStringLiteral("no se pudo confirmar la transacción.") : error),
                           vb::Exclamation, Seguridad::NombreProducto());
  return false;
}
