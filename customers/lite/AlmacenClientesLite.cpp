/*
 * Reads and writes single rows of Clientes, using the row's RWVS stamp to notice that another
 * station saved first. Guardar builds an update or an insert depending on whether it is given the
 * row as read, runs it inside a transaction, and leaves the closing of a successful one to
 * PasoSedePrincipal. It then calls Cargar again, so that the caller gets the stored values and the
 * new stamp. Eliminar goes through AlmacenClientes and has no SQL of its own.
 */
#include "lite/AlmacenClientesLite.h"

#include <QDateTime>
#include <QSqlError>
#include <QVariantList>

#include "PasoSedePrincipal.h"
#include "clientes/AlmacenClientes.h"
#include "RestriccionesSQL.h"
#include "ServiciosSeguridad.h"
#include "TipoClienteGuardado.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// Prefers the text for a recognised constraint error; when the classification yields no text, the
// database's own message is used.
QString textoError(clsDB& db, const QString& sentencia) {
  const auto tipo = RestriccionesSQL::Clasificar(db.UltimoError(), db.SintaxisSQL() == esSQL_MySQL, sentencia);
  const QString texto = RestriccionesSQL::Texto(tipo);
  return texto.isEmpty() ? db.UltimoError().text() : texto;
}

// Falls back to this station's clock when the server gives no valid date, so the insert always has
// a start date.
QDateTime hoyServidor() {
  QDateTime f = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  return f.isValid() ? f : QDateTime::currentDateTime();
}

}  // namespace

// An empty result means two things: the query failed (*exito false) or no such customer exists
// (*exito true).
std::optional<DatosClienteLite> AlmacenClientesLite::Cargar(const QString& idCliente, bool* exito) {
  if (exito) *exito = true;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCliente, Descripcion, RIF, Direccion, Telefonos, Referencia, "
                                       "EsquemaRetencion, TipoCliente, PersoneriaCliente, RWVS FROM Clientes "
                                       "WHERE idCliente = ?"),
                        {idCliente}, {.avisarError = false})) {
    if (exito) *exito = false;
    return std::nullopt;
  }
  if (rs.Eof()) return std::nullopt;
  DatosClienteLite d;
  d.idCliente = rs.Texto(QStringLiteral("idCliente"));
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.RIF = rs.Texto(QStringLiteral("RIF"));
  d.Direccion = rs.Texto(QStringLiteral("Direccion"));
  d.Telefonos = rs.Texto(QStringLiteral("Telefonos"));
  d.Referencia = rs.Texto(QStringLiteral("Referencia"));
  d.EsquemaRetencion = rs.Texto(QStringLiteral("EsquemaRetencion"));
  d.TipoCliente = rs.Entero(QStringLiteral("TipoCliente"));
  d.PersoneriaCliente = rs.Entero(QStringLiteral("PersoneriaCliente"));
  d.RWVS = rs.Entero(QStringLiteral("RWVS"));
  return d;
}

AlmacenClientesLite::Resultado AlmacenClientesLite::Guardar(const DatosClienteLite& nuevo,
                                                            const std::optional<DatosClienteLite>& leido,
                                                            DatosClienteLite* final, QString* error) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  auto texto = [&s](const QString& t) { return s.ValorStrg(t, true); };
  QString sql;
  QVariantList valores;
  // An update aims at the code that was read, whatever nuevo.idCliente holds.
  const QString codigo = leido ? leido->idCliente : nuevo.idCliente;
  if (leido) {
    const qint32 tipo = TipoClienteGuardado::Elegir(leido->TipoCliente, leido->RIF, nuevo.RIF, nuevo.TipoCliente);
    // With a stamp read as 4, the row is written with 5 and only while it still holds 4; a second
    // station that also read 4 then changes no row. A null stamp counts as 0.
    sql = QStringLiteral(
        "UPDATE Clientes SET Descripcion = ?, RIF = ?, Direccion = ?, Telefonos = ?, Referencia = ?, "
        "EsquemaRetencion = ?, TipoCliente = ?, PersoneriaCliente = ?, RWVS = COALESCE(RWVS, 0) + 1 "
        "WHERE idCliente = ? AND COALESCE(RWVS, 0) = ?");
    valores << texto(nuevo.Descripcion) << texto(nuevo.RIF) << texto(nuevo.Direccion) << texto(nuevo.Telefonos)
            << texto(nuevo.Referencia) << texto(nuevo.EsquemaRetencion) << tipo << nuevo.PersoneriaCliente << codigo
            << leido->RWVS;
  } else {
    sql = QStringLiteral(
              "INSERT INTO Clientes (idCliente, Activo, Descripcion, RIF, Representante, Direccion, Telefonos, Fax, "
              "DiasCredito, DiasTolerancia, LimiteCredito, Observaciones, TipoCliente, email, PersoneriaCliente, "
              "idZona, EsquemaRetencion, FranquiciadoActivo, FechaInicio, idGrupoCliente, Referencia) VALUES (?, ") +
          s.sTrue() + QStringLiteral(", ?, ?, NULL, ?, ?, NULL, 0, 0, ") + s.CampoMonedaMoneda(0) +
          QStringLiteral(", NULL, ?, NULL, ?, 'DEF', ?, ") + s.sFalse() + s.Sep() + s.Fecha(hoyServidor(), false) +
          QStringLiteral(", 'DEF', ?)");
    // Nine values, in the order of the nine question marks; the other columns are written into the
    // SQL text itself.
    valores << codigo << texto(nuevo.Descripcion) << texto(nuevo.RIF) << texto(nuevo.Direccion)
            << texto(nuevo.Telefonos) << nuevo.TipoCliente << nuevo.PersoneriaCliente
            << texto(nuevo.EsquemaRetencion) << texto(nuevo.Referencia);
  }

  if (!db_.vBeginTrans()) {
    if (error) *error = db_.UltimoError().text();
    return Resultado::Error;
  }
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(sql, &filas, valores, {.avisarError = false})) {
    // The message is built before the rollback, while the failed statement's error is still the
    // last one.
    const QString motivo = textoError(db_, sql);
    db_.vRollBackTrans();
    if (error) *error = motivo;
    return Resultado::Error;
  }
  // The stamp always grows, so zero rows cannot mean that the values were equal: the row was
  // changed or deleted meanwhile. If it was deleted, *final is left untouched.
  if (leido && filas == 0) {
    db_.vRollBackTrans();
    if (auto fresco = Cargar(codigo); fresco && final) *final = *fresco;
    return Resultado::Cambiado;
  }
  // Takes over the open transaction: nothing here commits or rolls back after it.
  if (!PasoSedePrincipal::AsegurarYConfirmar(db_, codigo, error)) return Resultado::Error;
  if (final) {
    if (auto guardado = Cargar(codigo))
      *final = *guardado;
    else
      *final = nuevo;
  }
  return Resultado::Guardado;
}

bool AlmacenClientesLite::Eliminar(const QString& idCliente, QString* error) {
  // Deleted as the full card deletes: the default customer refused, a
  // customer in use refused by the keys, the delete logged.
  AlmacenClientes almacen(db_);
  const AlmacenClientes::Resultado r = almacen.Eliminar(idCliente);
  if (r == AlmacenClientes::Resultado::Hecho) return true;
  if (error) {
    *error = AlmacenClientes::Texto(r);
    // A result without a text of its own is explained by the database error.
    if (error->isEmpty()) *error = almacen.UltimoError().text();
  }
  return false;
}
