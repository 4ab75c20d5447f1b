/*
 * Reads and edits one person's own role terms, each call running at most one SQL statement with
 * its values bound. Percentages cross two scales: Agregar stores a typed 15 as 0.15 and Roles
 * multiplies by 100 on the way back, so both sides must change together. The reads clear their
 * output before the query, and their return value tells whether the query ran, so true with an
 * empty list means nothing was found. The writes judge their outcome by the number of rows
 * affected. Nothing is remembered between calls.
 */
#include "AlmacenRolesPersonal.h"

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

const Monto kUno(1);

Monto tope(const Monto& m) { return m > kUno ? kUno : m; }

// absoluto() may yield no value; the largest amount then stands in, so callers get a positive
// amount instead of an empty one.
Monto absoluto(const Monto& m) { return m.absoluto().value_or(Monto::maximo()); }

}  // namespace

// Dividing comes before capping: in percentage mode -15 becomes 15, then 0.15, and 250 becomes
// 2.5, then 1. Capping first would turn 15 into 0.01. A fixed amount of 250 stays 250.
std::optional<Monto> AlmacenRolesPersonal::MontoGuardado(qint32 modo, const Monto& tecleado) {
  Monto m = absoluto(tecleado);
  if (modo == kPorcentaje) m = tope(m / 100);
  // Tested after the conversion, so a typed 0 gives none in either mode.
  if (!(m > Monto())) return std::nullopt;
  return m;
}

// Treats its input as a percentage whatever the mode of the row: 3 gives 0.03 and 250 gives 1.
Monto AlmacenRolesPersonal::DeduccionGuardada(const Monto& tecleada) { return tope(absoluto(tecleada) / 100); }

bool AlmacenRolesPersonal::Codigos(QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  // The parentheses matter: AND binds tighter than OR, so without them hidden persons active as
  // servers would be listed.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idPersonal FROM Personal WHERE Oculto = ? AND (Estado_Venta = 1 OR "
                                       "Estado_Servicio = 1) ORDER BY idPersonal"),
                        {false}, {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idPersonal"));
  return true;
}

bool AlmacenRolesPersonal::Nombre(const QString& idPersonal, bool& existe, QString& nombre) {
  existe = false;
  nombre.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Nombre FROM Personal WHERE idPersonal = ?"), {idPersonal},
                        {.avisarError = false}))
    return false;
  if (rs.Eof()) return true;
  existe = true;
  nombre = rs.Texto(QStringLiteral("Nombre"));
  return true;
}

bool AlmacenRolesPersonal::Roles(const QString& idPersonal, QList<RolPersonal>& roles) {
  roles.clear();
  // The column of the other mode is NULL, never a text in a money column.
  clsRecordset rs;
  // Each amount comes back in the column of its mode and the other is NULL. The inner join leaves
  // out terms whose role is no longer in RolesServicio.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT RSP.idRol, RS.Descripcion, RSP.ModoParticipacion, RSP.DeducirTDC, "
                         "CASE WHEN RSP.ModoParticipacion = 0 THEN RSP.Monto ELSE NULL END AS PMontoFijo, "
                         "CASE WHEN RSP.ModoParticipacion = 1 THEN RSP.Monto ELSE NULL END AS PMontoPorcentaje "
                         "FROM RolesServicioPersonal RSP INNER JOIN RolesServicio RS ON RSP.idRol = RS.idRol "
                         "WHERE RSP.idPersonal = ? ORDER BY RSP.idRol"),
          {idPersonal}, {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    RolPersonal r;
    r.idRol = rs.Texto(QStringLiteral("idRol"));
    r.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    r.ModoParticipacion = rs.Entero(QStringLiteral("ModoParticipacion"));
    r.DeducirTDC = rs.MontoCampo(QStringLiteral("DeducirTDC")) * 100;
    // A NULL column is skipped, so that member keeps the value RolPersonal starts with.
    if (!rs.EsNulo(QStringLiteral("PMontoFijo"))) r.MontoFijo = rs.MontoCampo(QStringLiteral("PMontoFijo"));
    if (!rs.EsNulo(QStringLiteral("PMontoPorcentaje")))
      r.Porcentaje = rs.MontoCampo(QStringLiteral("PMontoPorcentaje")) * 100;
    roles << r;
  }
  return true;
}

// Works from the same table as Roles, so a role leaves this list once Agregar stores it and
// returns after Quitar.
bool AlmacenRolesPersonal::Disponibles(const QString& idPersonal, QStringList& roles) {
  roles.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idRol FROM RolesServicio WHERE idRol NOT IN (SELECT idRol FROM "
                                       "RolesServicioPersonal WHERE idPersonal = ?) ORDER BY idRol"),
                        {idPersonal}, {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) roles << rs.Texto(QStringLiteral("idRol"));
  return true;
}

AlmacenRolesPersonal::Resultado AlmacenRolesPersonal::Agregar(const QString& idPersonal, const QString& idRol,
                                                              qint32 modo, const Monto& monto,
                                                              const Monto& deduccion) {
  if (idRol.trimmed().isEmpty()) return Resultado::SinRol;
  // Any mode other than kPorcentaje is stored as kMontoFijo, so rows written here carry one of the
  // two values the CASE columns in Roles recognise.
  const qint32 m = modo == kPorcentaje ? kPorcentaje : kMontoFijo;
  const std::optional<Monto> guardado = MontoGuardado(m, monto);
  if (!guardado) return Resultado::MontoNoPositivo;
  // One statement: the row is written only for a person and a role that
  // exist and a pair not stored yet.
  qint32 n = 0;
  // The WHERE narrows the two tables to one role and one person, giving one row or none. The first
  // three values fill the select list and the last two the WHERE, so their order must follow the
  // text.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO RolesServicioPersonal (idRol, idPersonal, ModoParticipacion, Monto, DeducirTDC) "
                         "SELECT RS.idRol, P.idPersonal, ?, ?, ? FROM RolesServicio RS, Personal P "
                         "WHERE RS.idRol = ? AND P.idPersonal = ? AND NOT EXISTS (SELECT 1 FROM "
                         "RolesServicioPersonal X WHERE X.idRol = RS.idRol AND X.idPersonal = P.idPersonal)"),
          &n, {m, guardado->toStringFijo(), DeduccionGuardada(deduccion).toStringFijo(), idRol, idPersonal}))
    return Resultado::Fallido;
  return n > 0 ? Resultado::Hecho : Resultado::NoAgregado;
}

AlmacenRolesPersonal::Resultado AlmacenRolesPersonal::Quitar(const QString& idPersonal, const QString& idRol) {
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM RolesServicioPersonal WHERE idPersonal = ? AND idRol = ?"), &n,
                            {idPersonal, idRol}))
    return Resultado::Fallido;
  return n > 0 ? Resultado::Hecho : Resultado::NoExiste;
}
