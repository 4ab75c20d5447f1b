/*
 * Reads, lists, saves and deletes customer branches, each kept as a ClientesSedes row with an
 * optional address row in ClientesSedesDirecciones. Guardar does its checks first, then opens the
 * transaction and hands the writing to escribir, which reports failure by returning false and
 * leaves the rollback to Guardar. Eliminar runs a transaction of its own over the same two tables.
 * Reading the main branch differs from the others: Listar shows the customer's own address and
 * phones for it, and those are the columns escribir rewrites when that branch is saved with a
 * categorised address.
 */
#include "sedes/AlmacenSedesCliente.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "division/RutasVenta.h"
#include "zonas/AlmacenZonas.h"

const QString AlmacenSedesCliente::kPrincipal = QStringLiteral("DEF");

namespace {

const QString kSaltoLinea = QStringLiteral("\r\n");

// Ignores case and surrounding blanks, so " def " also counts as the main branch. Saving, which
// sets EsPrincipal and rewrites the customer, and deleting, which refuses it, both decide through
// this test and must keep agreeing.
bool esPrincipal(const QString& idSede) {
  return idSede.trimmed().compare(AlmacenSedesCliente::kPrincipal, Qt::CaseInsensitive) == 0;
}

// Trimmed upper-case text of a level, Null when it has no code.
QString nombreNivel(const NivelDivisionSede& n) {
  // The code decides, not the name: a name left over without a code is dropped, so the address row
  // does not hold a name for a level that has no code.
  return n.codigo.trimmed().isEmpty() ? QString() : n.nombre.trimmed().toUpper();
}

// The name a division table gives the stored code, else the stored one.
QString nombreLista(const clsSQLSyntaxEngine& s, const QString& tabla, const QString& guardado) {
  // The division tables are left-joined in Listar, so their Nombre is NULL when the stored code
  // matches no entry; the name saved with the branch then takes its place.
  return s.sIIF(tabla + QStringLiteral(".Nombre IS NULL"), guardado, tabla + QStringLiteral(".Nombre"));
}

}  // namespace

LecturaFicha AlmacenSedesCliente::LeerCliente(const QString& idCliente, QString& descripcion) {
  // Cleared before anything can fail, so the caller does not keep the name of a customer read
  // earlier when the result is NoExiste or Error.
  descripcion.clear();
  if (idCliente.trimmed().isEmpty()) return LecturaFicha::NoExiste;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idCliente, Descripcion FROM Clientes WHERE idCliente = ") +
                           db_.Sintaxis().Strg(idCliente, false)))
    return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return LecturaFicha::Leido;
}

// Two queries share one WHERE clause: the branch row must exist, the address row may be missing.
// Use d only when the result is Leido, because a failure of the second query returns Error with
// the branch fields already filled.
LecturaFicha AlmacenSedesCliente::Leer(const QString& idCliente, const QString& idSede, DatosSedeCliente& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  d = DatosSedeCliente();
  const QString donde = QStringLiteral(" WHERE idCliente = ") + s.Strg(idCliente, false) +
                        QStringLiteral(" AND idSede = ") + s.Strg(idSede, false);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM ClientesSedes") + donde)) return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  // Both codes are taken from the row rather than from the arguments, so d carries them as they
  // are stored even if the caller wrote them differently.
  d.idCliente = rs.Texto(QStringLiteral("idCliente"));
  d.idSede = rs.Texto(QStringLiteral("idSede"));
  d.direccion = rs.Texto(QStringLiteral("Direccion"));
  d.referencia = rs.Texto(QStringLiteral("Referencia"));
  d.personaContacto = rs.Texto(QStringLiteral("PersonaContacto"));
  d.email = rs.Texto(QStringLiteral("email"));
  d.telefonos = rs.Texto(QStringLiteral("Telefonos"));
  d.idZona = rs.Texto(QStringLiteral("idZona"));
  clsRecordset rd;
  if (!db_.AbrirRs(rd, QStringLiteral("SELECT * FROM ClientesSedesDirecciones") + donde)) return LecturaFicha::Error;
  // Without an address row categorizada stays false and idRuta stays empty. Guardar refuses an
  // empty route, so a branch read this way needs one filled in before it can be saved again.
  if (!rd.Eof()) {
    d.categorizada = true;
    d.idRuta = rd.Texto(QStringLiteral("idRuta"));
    d.pais = {rd.Texto(QStringLiteral("idPais")), rd.Texto(QStringLiteral("NombrePais"))};
    d.estado = {rd.Texto(QStringLiteral("idEstado")), rd.Texto(QStringLiteral("NombreEstado"))};
    d.municipio = {rd.Texto(QStringLiteral("idMunicipio")), rd.Texto(QStringLiteral("NombreMunicipio"))};
    d.parroquia = {rd.Texto(QStringLiteral("idParroquia")), rd.Texto(QStringLiteral("NombreParroquia"))};
    d.comunidad = {rd.Texto(QStringLiteral("idComunidad")), rd.Texto(QStringLiteral("NombreComunidad"))};
  }
  return LecturaFicha::Leido;
}

// A false result alone does not tell a missing branch from a failed query; callers that act on
// absence must pass exito and test it first, as Guardar does.
bool AlmacenSedesCliente::Existe(const QString& idCliente, const QString& idSede, bool* exito) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idSede FROM ClientesSedes WHERE idCliente = ") +
                                 s.Strg(idCliente, false) + QStringLiteral(" AND idSede = ") + s.Strg(idSede, false),
                             exito);
}

AlmacenSedesCliente::Guardado AlmacenSedesCliente::Guardar(const DatosSedeCliente& d, bool nueva) {
  // Everything that can be refused is checked before the transaction, so
  // that no message waits on an open one.
  if (d.direccion.trimmed().isEmpty()) return Guardado::FaltaDireccion;
  if (d.idRuta.trimmed().isEmpty()) return Guardado::FaltaRuta;
  // A blank key is answered with Error before any query runs, so the existence check and the
  // writes below always have both codes.
  if (d.idCliente.trimmed().isEmpty() || d.idSede.trimmed().isEmpty()) return Guardado::Error;
  bool exito = true;
  // The zone is optional: a blank one skips the check, while any other must be found in the zones.
  // A failed look-up ends in Error and not in ZonaInexistente.
  if (!d.idZona.trimmed().isEmpty()) {
    const bool hay = AlmacenZonas(db_).Existe(d.idZona, &exito);
    if (!exito) return Guardado::Error;
    if (!hay) return Guardado::ZonaInexistente;
  }
  // The caller's intention must match the table: a new branch needs a free code and an edit needs
  // an existing one. This keeps an insert from meeting a taken code and gives each mismatch its
  // own answer.
  const bool existe = Existe(d.idCliente, d.idSede, &exito);
  if (!exito) return Guardado::Error;
  if (nueva && existe) return Guardado::YaExiste;
  if (!nueva && !existe) return Guardado::NoExiste;

  if (!db_.vBeginTrans()) return Guardado::Error;
  // Lets escribir tell a branch that vanished from a statement that failed, since both come back
  // as false and both are rolled back.
  bool noExiste = false;
  if (!escribir(d, nueva, noExiste)) {
    db_.vRollBackTrans();
    return noExiste ? Guardado::NoExiste : Guardado::Error;
  }
  return db_.vCommitTrans() ? Guardado::Guardada : Guardado::Error;
}

// Must run inside the transaction opened by Guardar, because it returns at the first failure with
// earlier statements already executed. The order is route, branch row, address row, customer
// columns; noExiste is set only when the update does not hit exactly one row.
bool AlmacenSedesCliente::escribir(const DatosSedeCliente& d, bool nueva, bool& noExiste) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (!RutasVenta::AgregarRutaVenta(db_, d.idRuta)) return false;

  const QString cliente = s.Strg(d.idCliente, false);
  const QString sede = s.Strg(d.idSede, false);
  // The zone code is written to two columns, idZona and Descripcion. Listar prints Descripcion as
  // the first line of an ordinary branch's address, so both statements below have to keep the two
  // equal.
  const QString zona = s.Strg(d.idZona);
  const QString donde = QStringLiteral(" WHERE idCliente = ") + cliente + QStringLiteral(" AND idSede = ") + sede;
  qint32 filas = 0;
  if (nueva) {
    // EsPrincipal is worked out from the branch code here and is absent from the update, so an
    // edit leaves the mark as it was inserted.
    const QString sql = s.SentenciaInsertar(QStringLiteral("ClientesSedes"),
                                            {{QStringLiteral("Referencia"), s.Strg(d.referencia)},
                                             {QStringLiteral("idCliente"), cliente},
                                             {QStringLiteral("Telefonos"), s.Strg(d.telefonos)},
                                             {QStringLiteral("idSede"), sede},
                                             {QStringLiteral("Descripcion"), zona},
                                             {QStringLiteral("PersonaContacto"), s.Strg(d.personaContacto)},
                                             {QStringLiteral("email"), s.Strg(d.email)},
                                             {QStringLiteral("idZona"), zona},
                                             {QStringLiteral("Direccion"), s.Strg(d.direccion)},
                                             {QStringLiteral("EsPrincipal"), s.Logico(esPrincipal(d.idSede))}});
    if (!db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = 15002})) return false;
  } else {
    const QString sql =
        s.SentenciaActualizar(QStringLiteral("ClientesSedes"),
                              {{QStringLiteral("Referencia"), s.Strg(d.referencia)},
                               {QStringLiteral("Descripcion"), zona},
                               {QStringLiteral("PersonaContacto"), s.Strg(d.personaContacto)},
                               {QStringLiteral("email"), s.Strg(d.email)},
                               {QStringLiteral("idZona"), zona},
                               {QStringLiteral("Telefonos"), s.Strg(d.telefonos)},
                               {QStringLiteral("Direccion"), s.Strg(d.direccion)}},
                              {{QStringLiteral("idCliente"), cliente}, {QStringLiteral("idSede"), sede}});
    if (!db_.EjecutarSQL(sql, &filas, {.codigoExplicacionError = 15003})) return false;
    // The branch can be deleted by another station between the check in Guardar and this update.
    // Stopping here avoids adding an address row for a branch that is gone.
    if (filas != 1) {
      noExiste = true;
      return false;
    }
    // An edit replaces the address row instead of updating it. The one insert below then serves
    // new and edited branches alike, and an address that is no longer categorised loses its row
    // simply because nothing is inserted again.
    if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM ClientesSedesDirecciones") + donde, nullptr,
                         {.codigoExplicacionError = 15001}))
      return false;
  }
  // An uncategorised address ends here even for the main branch, so the customer's address and
  // contact columns stay untouched. The route is not stored with the branch either, as idRuta
  // belongs to the address row.
  if (!d.categorizada) return true;

  // Names are stored beside the codes so that the place can still be shown when a code later
  // disappears from the division tables; Listar falls back on them and NivelAGuardar can keep
  // them.
  const QString sql = s.SentenciaInsertar(QStringLiteral("ClientesSedesDirecciones"),
                                          {{QStringLiteral("idCliente"), cliente},
                                           {QStringLiteral("idSede"), sede},
                                           {QStringLiteral("idRuta"), s.Strg(d.idRuta)},
                                           {QStringLiteral("idPais"), s.Strg(d.pais.codigo)},
                                           {QStringLiteral("idEstado"), s.Strg(d.estado.codigo)},
                                           {QStringLiteral("idMunicipio"), s.Strg(d.municipio.codigo)},
                                           {QStringLiteral("idParroquia"), s.Strg(d.parroquia.codigo)},
                                           {QStringLiteral("idComunidad"), s.Strg(d.comunidad.codigo)},
                                           {QStringLiteral("NombreEstado"), s.Strg(nombreNivel(d.estado))},
                                           {QStringLiteral("NombreMunicipio"), s.Strg(nombreNivel(d.municipio))},
                                           {QStringLiteral("NombreParroquia"), s.Strg(nombreNivel(d.parroquia))},
                                           {QStringLiteral("NombreComunidad"), s.Strg(nombreNivel(d.comunidad))},
                                           {QStringLiteral("NombrePais"), s.Strg(nombreNivel(d.pais))}});
  if (!db_.EjecutarSQL(sql, nullptr, {.codigoExplicacionError = 15002})) return false;
  if (!esPrincipal(d.idSede)) return true;

  // The main branch's categorised address is the customer's own. A new one
  // writes its phones as typed; an edit leaves a column whose box is empty
  // as it was.
  const QString direccion = ComponerDireccionCliente(d.direccion, d.comunidad.nombre, d.parroquia.nombre,
                                                     d.municipio.nombre, d.estado.nombre);
  // The list starts with the address, which is always rewritten; the contact columns appended
  // below depend on whether the branch is new.
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas{{QStringLiteral("Direccion"), s.Strg(direccion)}};
  if (nueva) {
    columnas.append({QStringLiteral("Telefonos"), s.Strg(d.telefonos.left(125))});
  } else {
    // An empty box assigns the column to itself, as in Telefonos = Telefonos, which keeps the
    // customer's value. The bare column name must therefore not pass through Strg, which is for
    // values.
    const auto columna = [&](const QString& nombre, const QString& valor) {
      columnas.append({nombre, valor.trimmed().isEmpty() ? nombre : s.Strg(valor)});
    };
    columna(QStringLiteral("Telefonos"), d.telefonos.left(125));
    columna(QStringLiteral("email"), d.email);
    columna(QStringLiteral("PersonaContacto"), d.personaContacto);
  }
  // Passed as an SQL expression and not as a quoted value, so the database adds one to whatever
  // the row holds at that moment and no earlier read is needed.
  columnas.append({QStringLiteral("RWVS"), QStringLiteral("RWVS + 1")});
  return db_.EjecutarSQL(
      s.SentenciaActualizar(QStringLiteral("Clientes"), columnas, {{QStringLiteral("idCliente"), cliente}}), nullptr,
      {.codigoExplicacionError = 15003});
}

AlmacenSedesCliente::Eliminacion AlmacenSedesCliente::Eliminar(const QString& idCliente, const QString& idSede) {
  // Tested before anything else, so the main branch is refused without touching the database,
  // whatever the customer code.
  if (esPrincipal(idSede)) return Eliminacion::Principal;
  if (idCliente.trimmed().isEmpty() || idSede.trimmed().isEmpty()) return Eliminacion::NoExiste;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString donde = QStringLiteral(" WHERE idCliente = ") + s.Strg(idCliente, false) +
                        QStringLiteral(" AND idSede = ") + s.Strg(idSede, false);
  if (!db_.vBeginTrans()) return Eliminacion::Error;
  // The address row goes first and by name, so that no later branch of the
  // same code finds it, whatever the keys of the table say.
  qint32 filas = 0;
  // The second delete runs only if the first succeeded. Only the branch delete reports its row
  // count, because a branch without an address row is normal and must still be deletable.
  const bool ok =
      db_.EjecutarSQL(QStringLiteral("DELETE FROM ClientesSedesDirecciones") + donde, nullptr,
                      {.codigoExplicacionError = 15001}) &&
      db_.EjecutarSQL(QStringLiteral("DELETE FROM ClientesSedes") + donde, &filas, {.codigoExplicacionError = 15001});
  // Both cases roll back, which also restores an address row removed by the first delete. With ok
  // true and no branch row hit the answer is NoExiste; with a failed statement it is Error.
  if (!ok || filas != 1) {
    db_.vRollBackTrans();
    return ok ? Eliminacion::NoExiste : Eliminacion::Error;
  }
  return db_.vCommitTrans() ? Eliminacion::Eliminada : Eliminacion::Error;
}

bool AlmacenSedesCliente::Listar(const QString& idCliente, QList<FilaSedeCliente>& filas) {
  filas.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The branch must belong to an existing customer, but the address row and the division tables
  // are left-joined so that an uncategorised branch still appears. Each division table is matched
  // on the whole path from the country down, so a municipality code counts only under its own
  // country and state.
  const QString sql =
      QStringLiteral(
          "SELECT Cli.Direccion DireccionFiscal, Cli.Telefonos TelefonosFiscal, CS.Referencia, "
          "CS.EsPrincipal, CS.idCliente, CS.idSede, CS.Descripcion, CS.idZona, CSD.idRuta, CS.Direccion, "
          "CS.Telefonos, ") +
      nombreLista(s, QStringLiteral("E"), QStringLiteral("CSD.NombreEstado")) + QStringLiteral(" NombreEstado, ") +
      nombreLista(s, QStringLiteral("M"), QStringLiteral("CSD.NombreMunicipio")) +
      QStringLiteral(" NombreMunicipio, ") +
      nombreLista(s, QStringLiteral("P"), QStringLiteral("CSD.NombreParroquia")) +
      QStringLiteral(" NombreParroquia, ") +
      nombreLista(s, QStringLiteral("C"), QStringLiteral("CSD.NombreComunidad")) +
      QStringLiteral(
          " NombreComunidad FROM Clientes Cli INNER JOIN ClientesSedes CS ON Cli.idCliente = CS.idCliente "
          "LEFT JOIN ClientesSedesDirecciones CSD ON CS.idCliente = CSD.idCliente AND CS.idSede = CSD.idSede "
          "LEFT JOIN DireccionesEstados E ON (CSD.idPais = E.idPais AND CSD.idEstado = E.idEstado) "
          "LEFT JOIN DireccionesMunicipios M ON (CSD.idPais = M.idPais AND CSD.idEstado = M.idEstado AND "
          "CSD.idMunicipio = M.idMunicipio) "
          "LEFT JOIN DireccionesParroquias P ON (CSD.idPais = P.idPais AND CSD.idEstado = P.idEstado AND "
          "CSD.idMunicipio = P.idMunicipio AND CSD.idParroquia = P.idParroquia) "
          "LEFT JOIN DireccionesComunidades C ON (CSD.idPais = C.idPais AND CSD.idEstado = C.idEstado AND "
          "CSD.idMunicipio = C.idMunicipio AND CSD.idParroquia = C.idParroquia AND CSD.idComunidad = "
          "C.idComunidad) WHERE CS.idCliente = ") +
      s.Strg(idCliente, false) + QStringLiteral(" ORDER BY CS.EsPrincipal DESC, CS.idSede");
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  const auto texto = [&rs](const char* campo) { return rs.Texto(QString::fromLatin1(campo)); };
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaSedeCliente f;
    f.idSede = texto("idSede");
    // The main branch shows the address and phones of the Clientes row, not those of its own
    // branch row; the others show their zone code, address and phones from ClientesSedes.
    if (rs.Valor(QStringLiteral("EsPrincipal")).toInt() != 0)
      f.direccion = QStringLiteral("Domicilio fiscal del cliente:") + kSaltoLinea + texto("DireccionFiscal") +
                    kSaltoLinea + QStringLiteral("Teléfonos: ") + texto("TelefonosFiscal") + kSaltoLinea;
    else
      f.direccion = texto("Descripcion") + kSaltoLinea + texto("Direccion") + kSaltoLinea +
                    QStringLiteral("Teléfonos: ") + texto("Telefonos") + kSaltoLinea;
    const QString referencia = texto("Referencia");
    if (!referencia.isEmpty()) f.referencia = referencia + kSaltoLinea;
    // The state name is NULL when there is no address row, or when neither the division table nor
    // the row gives a name; the place is then left out and the reference stands alone. Otherwise
    // the text reads state, municipality on one line, then the parish and the community on lines
    // of their own.
    if (!rs.Valor(QStringLiteral("NombreEstado")).isNull())
      f.referencia += texto("NombreEstado") + QStringLiteral(", ") + texto("NombreMunicipio") + kSaltoLinea +
                      texto("NombreParroquia") + kSaltoLinea + texto("NombreComunidad");
    filas.append(f);
  }
  return true;
}

// The levels run from the smallest to the largest, so when the text is too long the cut takes the
// state first and the street last. "Calle 5" with no community, parish " Centro ", municipality
// "Sur" and state "Norte" gives "CALLE 5 CENTRO SUR NORTE": blank levels add no extra space.
QString AlmacenSedesCliente::ComponerDireccionCliente(const QString& direccion, const QString& comunidad,
                                                      const QString& parroquia, const QString& municipio,
                                                      const QString& estado) {
  QString r = direccion;
  for (const QString& t : {comunidad, parroquia, municipio, estado})
    if (!t.trimmed().isEmpty()) r += QLatin1Char(' ') + t.trimmed();
  return r.left(255).toUpper();
}

// With {"07", "CHACAO"} stored and no code chosen, a list showing " chacao " returns the stored
// pair, while one showing "Baruta" returns an empty level. Comparing the text is what tells a
// level left alone from one the user changed or cleared.
NivelDivisionSede AlmacenSedesCliente::NivelAGuardar(const QString& codigoElegido, const QString& textoLista,
                                                     const NivelDivisionSede& guardado) {
  // A chosen code wins over whatever was stored, and its name is the list's text, trimmed and in
  // upper case.
  if (!codigoElegido.trimmed().isEmpty()) return {codigoElegido, textoLista.trimmed().toUpper()};
  if (!guardado.codigo.trimmed().isEmpty() &&
      textoLista.trimmed().compare(guardado.nombre.trimmed(), Qt::CaseInsensitive) == 0)
    return guardado;
  // An empty code makes nombreNivel drop the name too, so the level is saved without either.
  return {};
}
