// The order actions' questions and picks as the running application asks
// them: the message service, the security layer and the generic search
// window.
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/EntornoServicios.h"

namespace {

// The key of the row the user picked; false when cancelled. Nothing to pick
// from gives true with an empty key.
bool elegir(clsDB& db, const QString& sql, const QString& titulo, QString& clave) {
  // The search window gets the caller's db, so the pick reads through the same connection as the
  // operation that asked for it.
  PeticionVentanaBusqueda p;
  p.vSQL = sql;
  p.db = &db;
  p.TituloVentana = titulo;
  p.NoAvisarSiNoSeEncontro = true;
  qint32 total = 0;
  clave.clear();
  if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, clave, total)) return false;
  clave = clave.trimmed();
  // With rows to pick from, a blank key counts as cancelled; with total at 0 the result is true
  // and the key empty. Callers that need a choice must therefore test the key as well as the
  // result, as both pickers below do.
  return total == 0 || !clave.isEmpty();
}

}  // namespace

bool EntornoServicios::Preguntar(const QString& texto, const QString& titulo) {
  // The second button is preselected, so pressing Enter without reading answers No. Any result
  // other than Yes gives false.
  return ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question | vb::DefaultButton2, titulo) == vb::Yes;
}

bool EntornoServicios::PermisoSupervisado(qint32 permiso, bool mostrarNegado, QString& autorizadoPor) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), true, mostrarNegado,
                                                          &autorizadoPor);
}

// Works in two stages: first the position to replace, asked when the line has more than one
// server, then the new server and role through SeleccionarServidorRol. posicion is written during
// the first stage and may have changed even when the result is false; idPersonal and idRol are
// written on success only.
bool EntornoServicios::ElegirServidorServicio(clsDB& db, const typeLineaServicio& linea, qint32& posicion,
                                              QString& idPersonal, QString& idRol) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const qsizetype n = linea.Servidores.size();
  if (n == 0) return false;
  // Roles may be shorter than Servidores. With two servers and one role, position 1 gets an empty
  // role instead of a read past the end.
  auto rolDe = [&](qsizetype i) { return i < linea.Roles.size() ? linea.Roles.at(i) : QString(); };
  posicion = 0;
  if (n > 1) {
    // The line's servers are in memory: listed as literals.
    QStringList filas;
    // Each server becomes one SELECT of constants, and its index is the key. For servers A and B
    // the window gets rows with keys 0 and 1, so the same person listed twice can still be told
    // apart.
    for (qsizetype i = 0; i < n; ++i)
      filas << QStringLiteral("SELECT ") + QString::number(i) + QStringLiteral(" AS Posicion, ") +
                   s.Strg(linea.Servidores.at(i)) + QStringLiteral(" AS ") + s.nC(QStringLiteral("Servidor")) +
                   QStringLiteral(", ") + s.Strg(rolDe(i)) + QStringLiteral(" AS ") + s.nC(QStringLiteral("Rol"));
    QString clave;
    if (!elegir(db, filas.join(QStringLiteral(" UNION ALL ")), QStringLiteral("Servidor a reemplazar"), clave) ||
        clave.isEmpty())
      return false;
    bool ok = false;
    posicion = clave.toInt(&ok);
    // The key comes back as text, so it must parse and lie between 0 and n - 1 before it is used
    // as an index in Servidores.at below.
    if (!ok || posicion < 0 || posicion >= n) return false;
  }
  QString nuevo, rol;
  if (!SeleccionarServidorRol(db, nuevo, rol, linea.Servidores.at(posicion))) return false;
  idPersonal = nuevo;
  idRol = rol;
  return true;
}

bool EntornoServicios::SeleccionarServidorRol(clsDB& db, QString& nuevoServidor, QString& nuevoRol,
                                              const QString& servidorActual) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The current server stays choosable even when it no longer serves.
  QString servidor;
  // A true result with an empty key means the list had no rows; it is treated like a cancelled
  // pick, so the role is not asked for without a server.
  if (!elegir(db,
              QStringLiteral("SELECT idPersonal, idPersonal AS ") + s.nC(QStringLiteral("Código")) +
                  QStringLiteral(", Descripcion AS ") + s.nC(QStringLiteral("Nombre")) +
                  QStringLiteral(" FROM Personal WHERE Estado_Servicio = 1 OR idPersonal = ") +
                  s.Strg(servidorActual, false) + QStringLiteral(" ORDER BY Descripcion"),
              QStringLiteral("Seleccionar Servidor"), servidor) ||
      servidor.isEmpty())
    return false;
  QString rol;
  if (!elegir(db,
              QStringLiteral("SELECT idRol, idRol AS ") + s.nC(QStringLiteral("Rol")) +
                  QStringLiteral(", Descripcion FROM RolesServicio WHERE Activo = ") + s.sTrue() +
                  QStringLiteral(" ORDER BY idRol"),
              QStringLiteral("Seleccionar nuevo rol"), rol) ||
      rol.isEmpty())
    return false;
  // Both outputs are written together after the second pick, so cancelling the role leaves the
  // caller's server value as it was.
  nuevoServidor = servidor;
  nuevoRol = rol;
  return true;
}
