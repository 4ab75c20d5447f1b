/*
 * Reads and edits the accounts of a plan through a borrowed clsDB, which must outlive the object.
 * Reads fill an output argument and tell failure by their return value; writes clear the last
 * error, ask for the permission and answer a Resultado. An account's place in the tree is carried
 * by its stored code, so sub-accounts are found by prefix with LIKE. Agregar reads the plan's mask
 * to check a code before it inserts, and Eliminar calls TieneSubcuentas inside its own
 * transaction.
 */
#include "asientos/PlanCuentas.h"

#include "ServiciosSeguridad.h"
#include "asientos/JerarquiaPlanCuentas.h"
#include "asientos/MascaraPlanCuentas.h"
#include "clsDB.h"
#include "clsRecordset.h"

const QString PlanCuentas::kPlanPredeterminado = QStringLiteral("DEF");

namespace {
// The pattern of a LIKE ... ESCAPE '!' that finds the codes beginning
// with the text.
QString empiezaPor(const clsDB& db, const QString& texto) {
  // The text is escaped before the wildcard is added, so only the final % is one: "1.01." gives
  // "1.01.%", which finds "1.01.02." and also "1.01." itself.
  return db.Sintaxis().EscaparLike(texto) + QLatin1Char('%');
}
}  // namespace

PlanCuentas::PlanCuentas(clsDB& db) : db_(db) {
  PermisoEditar = [] {
    return Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoEditar, QString(), QString(), false, false);
  };
}

// An empty PermisoEditar counts as no permission, so clearing it blocks the writes instead of
// throwing when it is called.
bool PlanCuentas::puedeEditar() { return PermisoEditar && PermisoEditar(); }

bool PlanCuentas::Planes(QStringList& planes) {
  planes.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idPlan FROM PlanesDeCuenta ORDER BY idPlan"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) planes << rs.Texto(QStringLiteral("idPlan"));
  return true;
}

LecturaFicha PlanCuentas::LeerPlan(const QString& plan, DatosPlanCuentas& datos) {
  // Blanked first, so Error and NoExiste leave no data of an earlier plan behind.
  datos = DatosPlanCuentas();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idPlan, Descripcion, Mascara, DescripcionMascara FROM PlanesDeCuenta "
                                       "WHERE idPlan = ?"),
                        {plan.trimmed()}))
    return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  datos.idPlan = rs.Texto(QStringLiteral("idPlan"));
  datos.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  datos.Mascara = rs.Texto(QStringLiteral("Mascara"));
  datos.DescripcionMascara = rs.Texto(QStringLiteral("DescripcionMascara"));
  return LecturaFicha::Leido;
}

bool PlanCuentas::Cuentas(const QString& plan, QList<CuentaPlan>& cuentas, const QStringList& prefijos,
                          const QString& busqueda) {
  cuentas.clear();
  QString sql = QStringLiteral(
      "SELECT idCuentaDetalle, idCuentaDetalleMostrar, Descripcion FROM PlanesDeCuentaDetalle WHERE idPlan = ?");
  QVariantList valores{plan};
  // Values are added in the order of the question marks: plan, prefixes, search. The parentheses
  // keep the OR inside the plan's filter; without them a second prefix would bring in accounts of
  // other plans.
  if (!prefijos.isEmpty()) {
    QStringList o;
    for (const QString& p : prefijos) {
      o << QStringLiteral("idCuentaDetalle LIKE ? ESCAPE '!'");
      valores << empiezaPor(db_, p);
    }
    sql += QStringLiteral(" AND (") + o.join(QStringLiteral(" OR ")) + u')';
  }
  if (!busqueda.isEmpty()) {
    sql += QStringLiteral(" AND Descripcion LIKE ? ESCAPE '!'");
    valores << QLatin1Char('%') + db_.Sintaxis().EscaparLike(busqueda) + QLatin1Char('%');
  }
  sql += QStringLiteral(" ORDER BY idCuentaDetalle");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores)) return false;
  for (; !rs.Eof(); rs.MoveNext())
    cuentas << CuentaPlan{rs.Texto(QStringLiteral("idCuentaDetalle")),
                          rs.Texto(QStringLiteral("idCuentaDetalleMostrar")), rs.Texto(QStringLiteral("Descripcion"))};
  return true;
}

bool PlanCuentas::TieneSubcuentas(const QString& plan, const QString& guardado, bool* exito) {
  clsRecordset rs;
  // Inside a transaction the caller tells the failure, after it is over.
  const bool avisar = db_.NivelTransaccion() == 0;
  // The pattern also matches the account itself, hence the <> condition. One row is enough to know
  // the answer, so the query is limited to one.
  const bool ok = db_.AbrirRsParam(
      rs,
      db_.Sintaxis().LimitarRegistrosSQL(
          1,
          QStringLiteral("SELECT idCuentaDetalle FROM PlanesDeCuentaDetalle WHERE idPlan = ? AND idCuentaDetalle <> ? "
                         "AND idCuentaDetalle LIKE ? ESCAPE '!'")),
      {plan, guardado, empiezaPor(db_, guardado)}, {.avisarError = avisar});
  if (exito) *exito = ok;
  return !ok || !rs.Eof();
}

bool PlanCuentas::NombreCuenta(const QString& plan, const QString& guardado, QString& nombre) {
  nombre.clear();
  clsRecordset rs;
  // The end of the recordset is asked only once the query has opened it.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Descripcion FROM PlanesDeCuentaDetalle WHERE idPlan = ? AND "
                                       "idCuentaDetalle = ?"),
                        {plan, guardado}) ||
      rs.Eof())
    return false;
  nombre = rs.Texto(QStringLiteral("Descripcion"));
  return true;
}

bool PlanCuentas::Enlazadas(const QString& compania, const QString& plan, qint32 tipo, QStringList& codigos) {
  codigos.clear();
  // A negative type is a success with an empty list, and no query is run.
  if (tipo < 0) return true;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCuentaDetalle FROM PlanesDeCuentaDetalleEnlaces WHERE idCompania = ? "
                                       "AND idPlan = ? AND Tipo = ? ORDER BY idCuentaDetalle"),
                        {compania, plan, tipo}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idCuentaDetalle"));
  return true;
}

PlanCuentas::Resultado PlanCuentas::Agregar(const QString& plan, const QString& mostrado, const QString& nombre) {
  error_.clear();
  if (!puedeEditar()) return Resultado::SinPermiso;
  const QString c = mostrado.trimmed();
  const QString d = nombre.trimmed().toUpper();
  if (c.isEmpty() || d.isEmpty()) return Resultado::Invalido;
  DatosPlanCuentas datos;
  const LecturaFicha l = LeerPlan(plan, datos);
  if (l == LecturaFicha::Error) {
    error_ = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  if (l == LecturaFicha::NoExiste) return Resultado::NoExiste;
  // For the shown code "1.01" the stored one is "1.01." and the parent is "1.", which is also the
  // prefix the mask check asks for.
  const QString guardado = JerarquiaPlanCuentas::Guardado(c);
  // The code's own level, under the account its prefix names.
  const qint32 nivel = JerarquiaPlanCuentas::Nivel(guardado);
  const QString padre = JerarquiaPlanCuentas::PrefijoPadre(guardado);
  // A wrong pattern and a wrong prefix both end as Invalido; the caller is not told which.
  if (MascaraPlanCuentas(datos.Mascara).ValidarCodigo(c, nivel, padre) != MascaraPlanCuentas::Validez::Valido)
    return Resultado::Invalido;
  Resultado r = Resultado::Fallido;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Set again on entry, so the result of an earlier run of this block could not survive into
    // this one.
    r = Resultado::Fallido;
    qint32 filas = 0;
    // A first-level account has no parent to look for. Padre is written as NULL in both branches,
    // since the link to the parent is read from the code.
    if (padre.isEmpty()) {
      if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO PlanesDeCuentaDetalle (idPlan, idCuentaDetalle, "
                                               "idCuentaDetalleMostrar, Padre, Descripcion) VALUES (?, ?, ?, NULL, ?)"),
                                &filas, {datos.idPlan, guardado, c, d}))
        return false;
    } else {
      // Only under the parent's row, read by this same statement.
      if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO PlanesDeCuentaDetalle (idPlan, idCuentaDetalle, "
                                               "idCuentaDetalleMostrar, Padre, Descripcion) SELECT P.idPlan, ?, ?, "
                                               "NULL, ? FROM PlanesDeCuentaDetalle P WHERE P.idPlan = ? AND "
                                               "P.idCuentaDetalle = ?"),
                                &filas, {guardado, c, d, datos.idPlan, padre}))
        return false;
      // The insert writes one row for each parent row it reads, so zero rows without an SQL error
      // means the parent is missing. The result is set before returning false, which is how the
      // code after the transaction tells this case from a database failure.
      if (filas == 0) {
        r = Resultado::SinCuentaPadre;
        return false;
      }
    }
    if (filas != 1) return false;
    r = Resultado::Hecho;
    return true;
  });
  // Only a confirmed commit counts as done: r may already be Hecho when the commit itself fails,
  // and that case falls through to Fallido below.
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Hecho;
  if (r == Resultado::SinCuentaPadre) {
    error_ = QString::fromUtf8("No existe la cuenta %1 de la que dependería la cuenta %2.")
                 .arg(JerarquiaPlanCuentas::Mostrado(padre), c);
    return r;
  }
  // The database's refusal (the same code twice...) is shown by the
  // connection once the transaction is over.
  error_ = db_.UltimoError().text();
  return Resultado::Fallido;
}

PlanCuentas::Resultado PlanCuentas::Renombrar(const QString& plan, const QString& guardado, const QString& nombre) {
  error_.clear();
  if (!puedeEditar()) return Resultado::SinPermiso;
  const QString d = nombre.trimmed().toUpper();
  if (d.isEmpty()) return Resultado::Invalido;
  qint32 filas = 0;
  // The stored code is bound as given, neither trimmed nor completed, so the caller must pass it
  // with its final ".".
  if (!db_.EjecutarSQLParam(
          QStringLiteral("UPDATE PlanesDeCuentaDetalle SET Descripcion = ? WHERE idPlan = ? AND idCuentaDetalle = ?"),
          &filas, {d, plan, guardado})) {
    error_ = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  return filas == 1 ? Resultado::Hecho : Resultado::NoExiste;
}

PlanCuentas::Resultado PlanCuentas::Eliminar(const QString& plan, const QString& guardado) {
  error_.clear();
  if (!puedeEditar()) return Resultado::SinPermiso;
  if (guardado.isEmpty()) return Resultado::NoExiste;
  Resultado r = Resultado::Fallido;
  // Binds the plan and then the code, so a statement given to it needs exactly those two marks in
  // that order. False means the query failed, and then existe is left as it was.
  auto hay = [&](const QString& sql, bool& existe) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, db_.Sintaxis().LimitarRegistrosSQL(1, sql), {plan, guardado}, {.avisarError = false}))
      return false;
    existe = !rs.Eof();
    return true;
  };
  // The row goes first, and what hangs from it or names it is looked at
  // after, in the same transaction: a purchase recording the account
  // meanwhile reads the account's row in its own statement, so it either
  // waits for this removal (and then finds no account) or was stored
  // before and is seen here. The company links are the database's own
  // key, which refuses the delete.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    r = Resultado::Fallido;
    qint32 filas = 0;
    if (!db_.EjecutarSQLParam(
            QStringLiteral("DELETE FROM PlanesDeCuentaDetalle WHERE idPlan = ? AND idCuentaDetalle = ?"), &filas,
            {plan, guardado}, {.avisarError = false}))
      return false;
    // Nothing was deleted, so the later checks would be pointless; NoExiste is noted before the
    // block gives up.
    if (filas != 1) {
      r = Resultado::NoExiste;
      return false;
    }
    bool ok = false;
    // TieneSubcuentas also answers true when its query fails. Only a true with ok set means there
    // are sub-accounts; otherwise r stays Fallido. Returning false in either case undoes the
    // delete above.
    if (TieneSubcuentas(plan, guardado, &ok)) {
      if (ok) r = Resultado::TieneSubcuentas;
      return false;
    }
    bool usada = false;
    if (!hay(QStringLiteral("SELECT 1 FROM Compras WHERE ctIdPlan = ? AND tcIdCuenta = ?"), usada)) return false;
    if (usada) {
      r = Resultado::EnUso;
      return false;
    }
    r = Resultado::Hecho;
    return true;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Hecho;
  // The block finished but the commit did not, so the account is still there.
  if (r == Resultado::Hecho) r = Resultado::Fallido;
  if (r == Resultado::Fallido) {
    // Copied before the next query, which could replace the connection's last error.
    error_ = db_.UltimoError().text();
    // Refused by a company link: said as such.
    bool enlazada = false;
    // This runs after the transaction has ended and only refines the answer: if the lookup fails
    // or finds no link, the result stays Fallido with the error already kept.
    if (hay(QStringLiteral("SELECT 1 FROM PlanesDeCuentaDetalleEnlaces WHERE idPlan = ? AND idCuentaDetalle = ?"),
            enlazada) &&
        enlazada)
      r = Resultado::EnUso;
  }
  return r;
}
