/*
 * Loads, stores and deletes rows of Usuarios together with the two marked lists that hang from
 * each user, CompaniasUsuarios for branches and UsuariosPuntos for points. Reading fills a
 * DatosUsuarioFicha whose entries carry their key codes, and saving turns the marked entries back
 * into rows from those same codes, so the order of the codes is shared between both directions.
 * Guardar checks the input, opens the transaction and leaves the statements to
 * guardarEnTransaccion, where the first false result makes the whole save roll back. User codes
 * are trimmed and upper-cased before they go into SQL.
 */
#include "seguridad/AlmacenUsuarios.h"

#include "cambios/TraqueoCambios.h"
#include "companias/TextosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "seguridad/BioHuellas.h"
#include "seguridad/CredencialesUsuario.h"
#include "ServiciosSeguridad.h"

const QString AlmacenUsuarios::kUsuarioDEF = QStringLiteral("DEF");
const QString AlmacenUsuarios::kGrupoAdministradores = QStringLiteral("ADMIN");

namespace {

// Trimmed and compared without case, so " admin " counts as the administrators' group just as
// "ADMIN" does.
bool esAdministradores(const QString& grupo) {
  return grupo.trimmed().compare(AlmacenUsuarios::kGrupoAdministradores, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool AlmacenUsuarios::EsDEF(const QString& codigo) {
  return codigo.trimmed().compare(kUsuarioDEF, Qt::CaseInsensitive) == 0;
}

// Resets d before anything else, so nothing from a previously shown user survives, even when the
// query then fails. The two modes differ in the query: an existing user is looked up by code,
// while adding takes a single row without filtering by code, used only as a source of defaults.
LecturaFicha AlmacenUsuarios::Leer(const QString& codigo, bool agregar, DatosUsuarioFicha& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  d = DatosUsuarioFicha{};
  d.idUsuario = codigo.trimmed().toUpper();
  const QString sql = agregar ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT * FROM Usuarios"))
                              : QStringLiteral("SELECT * FROM Usuarios WHERE idUsuario=") + s.Strg(d.idUsuario, false);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql)) return LecturaFicha::Error;
  // Finding no row is an error only for an existing user. When adding to an empty table, d keeps
  // the defaults of DatosUsuarioFicha: access allowed and no group.
  if (rs.Eof()) {
    if (!agregar) return LecturaFicha::NoExiste;
  } else {
    // A new user starts with the access and group of the first stored one.
    d.PermitirAcceso = rs.Logico(QStringLiteral("PermitirAcceso"));
    d.idGrupo = rs.Texto(QStringLiteral("idGrupo")).trimmed();
    if (!agregar) {
      d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
      d.email = rs.Texto(QStringLiteral("email"));
      d.AsignarVendedor = rs.Texto(QStringLiteral("AsignarVendedor")).trimmed();
      d.FijarEnPuntosVelmoraWEB = rs.Logico(QStringLiteral("FijarEnPuntosVelmoraWEB"));
      d.RecibeEmailGerencial = rs.Logico(QStringLiteral("RecibeEmailGerencial"));
      d.RecibeCopiaDeEmailEnviados = rs.Logico(QStringLiteral("RecibeCopiaDeEmailEnviados"));
    } else if (esAdministradores(d.idGrupo)) {
      // The card never makes an administrator.
      d.idGrupo.clear();
    }
  }
  // Runs for new users too, because the card needs the full lists to mark. A failure here doesn't
  // change the result: the record still counts as read.
  LeerSucursalesPuntos(d.idUsuario, d.sucursales, d.puntos);
  return LecturaFicha::Leido;
}

// The list is emptied first, so false leaves the caller with no stale groups.
bool AlmacenUsuarios::LeerGrupos(QStringList& grupos) {
  grupos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idGrupo FROM Grupos WHERE idGrupo <> ") +
                           db_.Sintaxis().Strg(kGrupoAdministradores) + QStringLiteral(" ORDER BY idGrupo")))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) grupos << rs.Texto(QStringLiteral("idGrupo")).trimmed();
  return true;
}

bool AlmacenUsuarios::LeerVendedores(QStringList& vendedores) {
  // An empty list with true means there is no staff to offer; false is kept for a query that
  // failed.
  vendedores.clear();
  // The staff belong to another area, which may not be installed here.
  if (!db_.ExisteTabla(QStringLiteral("Personal"))) return true;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idPersonal FROM Personal ORDER BY idPersonal"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) vendedores << rs.Texto(QStringLiteral("idPersonal")).trimmed();
  return true;
}

// The user's code is tested in the ON part of each LEFT JOIN, not in WHERE. That keeps branches
// and points the user doesn't have: they come back with a null in the joined column and are listed
// unmarked. Moving the test to WHERE would leave only the marked ones.
void AlmacenUsuarios::LeerSucursalesPuntos(const QString& codigo, QList<EntradaMarcable>& sucursales,
                                           QList<EntradaMarcable>& puntos) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString clave = s.Strg(codigo.trimmed().toUpper(), false);
  sucursales.clear();
  puntos.clear();
  clsRecordset rs;
  if (db_.AbrirRs(rs, QStringLiteral("SELECT CS.idCompania, CS.idCompaniaSede, C.Descripcion NombreCompania, "
                                     "CS.Descripcion NombreSede, CU.idUsuario FROM CompaniasSede CS "
                                     "INNER JOIN Companias C ON CS.idCompania = C.idCompania "
                                     "LEFT JOIN CompaniasUsuarios CU ON CS.idCompania = CU.idCompania "
                                     "AND CS.idCompaniaSede = CU.idSedeCompania AND CU.idUsuario = ") +
                          clave + QStringLiteral(" ORDER BY CS.idCompania, CS.idCompaniaSede"))) {
    for (; !rs.Eof(); rs.MoveNext()) {
      EntradaMarcable e;
      e.texto = TextosCompania::Leer(rs.Valor(QStringLiteral("NombreCompania")));
      const QString sede = TextosCompania::Leer(rs.Valor(QStringLiteral("NombreSede")));
      // A company "Norte" with a branch "Centro" reads "Norte (Centro)"; a branch without a name
      // shows the company alone.
      if (!sede.isEmpty()) e.texto += QStringLiteral(" (") + sede + QLatin1Char(')');
      // Company first, then branch: guardarEnTransaccion reads the codes back by position.
      e.claves << rs.Texto(QStringLiteral("idCompania")) << rs.Texto(QStringLiteral("idCompaniaSede"));
      e.marcada = !rs.EsNulo(QStringLiteral("idUsuario"));
      sucursales << e;
    }
  }
  // The points exist only where the web exchange is installed.
  if (!db_.ExisteTabla(QStringLiteral("Puntos"))) return;
  clsRecordset rp;
  if (db_.AbrirRs(rp, QStringLiteral("SELECT P.idPunto, P.Descripcion, U.idPunto PuntoU FROM Puntos P "
                                     "LEFT JOIN UsuariosPuntos U ON P.idPunto = U.idPunto AND U.idUsuario = ") +
                          clave + QStringLiteral(" ORDER BY P.idPunto"))) {
    for (; !rp.Eof(); rp.MoveNext()) {
      EntradaMarcable e;
      const QString punto = rp.Texto(QStringLiteral("idPunto"));
      e.texto = punto + QStringLiteral(": ") + rp.Texto(QStringLiteral("Descripcion"));
      e.claves << punto;
      e.marcada = !rp.EsNulo(QStringLiteral("PuntoU"));
      puntos << e;
    }
  }
}

// Asks for one row only to learn the column's size. The query is silent on failure, and both a
// failure and a negative size come out as 0, meaning unknown.
int AlmacenUsuarios::LongitudDescripcion() {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT Descripcion FROM Usuarios")),
                   {.avisarError = false}))
    return 0;
  return qMax(0, rs.DefinedSize(QStringLiteral("Descripcion")));
}

// Separates two outcomes that must not be confused: false means the query failed, while true with
// existe false means there is no such user. The code is used as given, so the caller must have
// normalised it.
bool AlmacenUsuarios::grupoGuardado(const QString& codigo, QString& grupo, bool& existe) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idGrupo FROM Usuarios WHERE idUsuario=") +
                           db_.Sintaxis().Strg(codigo, false)))
    return false;
  existe = !rs.Eof();
  grupo = existe ? rs.Texto(QStringLiteral("idGrupo")).trimmed() : QString();
  return true;
}

bool AlmacenUsuarios::Guardar(const DatosUsuarioFicha& d, bool nuevo) {
  const QString codigo = d.idUsuario.trimmed().toUpper();
  if (codigo.isEmpty() || EsDEF(codigo) || d.Descripcion.trimmed().isEmpty()) return false;
  // A user nobody gave a password could not log in, or anyone could as him.
  if (nuevo && !CredencialesUsuario::LongitudClaveValida(d.claveInicial)) return false;
  // Asked before anything begins: no message while the transaction is open.
  if (nuevo && !RegistroServicios::Instalado<ServiciosSeguridad>()) return false;
  if (!db_.vBeginTrans()) return false;
  // The commit is tried only when every step succeeded, and a failed commit counts as a failed
  // save.
  if (guardarEnTransaccion(d, nuevo) && db_.vCommitTrans()) return true;
  // The level is checked because the transaction may no longer be open at this point; a rollback
  // is issued only while one is.
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return false;
}

// Must run inside the transaction Guardar opens: it returns false at the first failed step without
// undoing the earlier ones, and relies on its caller to roll them back.
bool AlmacenUsuarios::guardarEnTransaccion(const DatosUsuarioFicha& d, bool nuevo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString codigo = d.idUsuario.trimmed().toUpper();
  const QString clave = s.Strg(codigo, false);

  // An administrator stays one: the card does not offer the group, so what
  // the box shows for him is never written over it. Nor does the card make
  // anyone an administrator.
  QString grupo = d.idGrupo.trimmed().toUpper();
  QString grupoActual;
  bool existe = false;
  if (!grupoGuardado(codigo, grupoActual, existe)) return false;
  // Refuses both mismatches: a new user whose code is already taken (true, true) and an edit of a
  // user who has since gone (false, false).
  if (existe == nuevo) return false;
  // Decided from the group stored in the table, not from the one in d, which may be anything for
  // an administrator.
  const bool administrador = existe && esAdministradores(grupoActual);
  if (administrador) grupo = kGrupoAdministradores;
  else if (grupo.isEmpty() || esAdministradores(grupo)) return false;

  // One marked point is enough to change two columns: FijarEnPuntosVelmoraWEB is stored true even
  // if its box is clear, and FijarEnTodosLosPuntosVWEB false. With no point marked, the first
  // follows the box and the second is true.
  bool hayPuntos = false;
  for (const EntradaMarcable& p : d.puntos) hayPuntos = hayPuntos || p.marcada;
  // A user listed in the web-service points is never limited to a salesperson.
  const QString vendedor = d.FijarEnPuntosVelmoraWEB ? QString() : d.AsignarVendedor.trimmed();
  const QString sep = s.Sep();

  QString sql;
  if (nuevo) {
    // The values are matched to the columns by position, so a column added here needs its value at
    // the same place. CambiarPWD is set to 1 for the password change at first login.
    sql = QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo, PermitirAcceso, PermisosCambiados, "
                         "AsignarVendedor, BioHuella, MSRID, CambiarPWD, FijarEnPuntosVelmoraWEB, "
                         "FijarEnTodosLosPuntosVWEB, email, RecibeEmailGerencial, RecibeCopiaDeEmailEnviados) VALUES (") +
          clave + sep + s.Strg(d.Descripcion.trimmed().toUpper()) + sep + s.Strg(grupo) + sep +
          s.Logico(d.PermitirAcceso) + sep + s.sTrue() + sep + s.Strg(vendedor) + sep +
          s.Strg(BioHuellas::CifrarHuella(codigo, QString())) + sep + QStringLiteral("NULL") + sep +
          QStringLiteral("1") + sep + s.Logico(d.FijarEnPuntosVelmoraWEB || hayPuntos) + sep + s.Logico(!hayPuntos) +
          sep + s.Strg(d.email.trimmed()) + sep + s.Logico(d.RecibeEmailGerencial) + sep +
          s.Logico(d.RecibeCopiaDeEmailEnviados) + QLatin1Char(')');
  } else {
    // Sets UsageData and OpcionesMenu to NULL and raises PermisosCambiados on every edit, whatever
    // field changed. MSRID, BioHuella and CambiarPWD are not in the list, so an edit keeps their
    // stored values.
    sql = QStringLiteral("UPDATE Usuarios SET Descripcion=") + s.Strg(d.Descripcion.trimmed().toUpper()) +
          QStringLiteral(", idGrupo=") + s.Strg(grupo) + QStringLiteral(", UsageData=NULL, OpcionesMenu=NULL") +
          QStringLiteral(", AsignarVendedor=") + s.Strg(vendedor) + QStringLiteral(", PermisosCambiados=") +
          s.sTrue() + QStringLiteral(", FijarEnPuntosVelmoraWEB=") + s.Logico(d.FijarEnPuntosVelmoraWEB || hayPuntos) +
          QStringLiteral(", FijarEnTodosLosPuntosVWEB=") + s.Logico(!hayPuntos) + QStringLiteral(", email=") +
          s.Strg(d.email.trimmed()) + QStringLiteral(", RecibeEmailGerencial=") + s.Logico(d.RecibeEmailGerencial) +
          QStringLiteral(", RecibeCopiaDeEmailEnviados=") + s.Logico(d.RecibeCopiaDeEmailEnviados) +
          QStringLiteral(", PermitirAcceso=") + s.Logico(d.PermitirAcceso) + QStringLiteral(" WHERE idUsuario=") +
          clave;
  }
  qint32 filas = 0;
  // Anything but exactly one affected row ends the save, even when the statement itself ran
  // without error.
  if (!db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = nuevo ? 15002 : 15003}) || filas != 1) return false;

  // A new user gets the first password the administrator typed, stored as
  // the credential services store every password, within the same
  // transaction; he is asked to change it when he first logs in.
  if (nuevo && !Servicio<ServiciosSeguridad>()->EstablecerClaveUsuario(codigo, d.claveInicial.trimmed())) return false;

  // The stored branches are replaced, not compared. If 01 and 02 were stored and only 02 is still
  // marked, both rows are deleted and 02 is inserted again; with nothing marked, no rows remain.
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM CompaniasUsuarios WHERE idUsuario = ") + clave)) return false;
  for (const EntradaMarcable& e : d.sucursales) {
    // The size check protects the reads of positions 0 and 1 below.
    if (!e.marcada || e.claves.size() < 2) continue;
    if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO CompaniasUsuarios (idUsuario, idCompania, idSedeCompania) VALUES (") +
                         clave + sep + s.Strg(e.claves.at(0), false) + sep + s.Strg(e.claves.at(1), false) +
                         QLatin1Char(')')))
      return false;
  }
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM UsuariosPuntos WHERE idUsuario = ") + clave)) return false;
  // Same replacement as for the branches, with a single code per entry.
  for (const EntradaMarcable& p : d.puntos) {
    if (!p.marcada || p.claves.isEmpty()) continue;
    if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO UsuariosPuntos (idUsuario, idPunto) VALUES (") + clave + sep +
                         s.Strg(p.claves.at(0), false) + QLatin1Char(')')))
      return false;
  }
  // The change record is the last step and its result is the result of the save: if it can't be
  // written, the user isn't stored either.
  return TraqueoCambios::RegistrarCambioRegistro(db_, QStringLiteral("Usuarios"), nuevo, codigo);
}

// An empty code and DEF are refused before any SQL runs. Deleting a code that doesn't exist runs
// without error but affects 0 rows, so it returns false as well.
bool AlmacenUsuarios::Eliminar(const QString& codigo) {
  const QString c = codigo.trimmed().toUpper();
  if (c.isEmpty() || EsDEF(c)) return false;
  qint32 filas = 0;
  return db_.EjecutarSQL(QStringLiteral("DELETE FROM Usuarios WHERE idUsuario=") + db_.Sintaxis().Strg(c, false), &filas,
                         {.codigoExplicacionError = 15001}) &&
         filas > 0;
}
