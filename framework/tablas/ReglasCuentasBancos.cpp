/*
 * Prepares the statements that list, save and delete the bank accounts of one company, and reads
 * the date a new account is created with. The query and save methods only return SQL, while
 * Eliminar runs its own and reports the outcome. An empty text from ConsultaBancos or TextoGuardar
 * means there is nothing to run, so the caller has to test for it first.
 */
#include "tablas/ReglasCuentasBancos.h"

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "seguridad/RelojServidor.h"
#include "ServiciosSeguridad.h"

QString ReglasCuentasBancos::ConsultaCodigos(const clsSQLSyntaxEngine& s, const QString& compania) {
  return QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCompania = ") + s.Strg(compania);
}

QString ReglasCuentasBancos::ConsultaBancos(clsDB& db) {
  if (!db.ExisteTabla(QStringLiteral("Bancos"))) return {};
  return QStringLiteral("SELECT idBanco FROM Bancos");
}

QString ReglasCuentasBancos::TextoGuardar(const clsSQLSyntaxEngine& s, const DatosCuentaBanco& d, bool nuevo,
                                          const QString& compania, const QDate& creacion) {
  if (compania.trimmed().isEmpty()) return {};
  if (nuevo) {
    // Only the INSERT uses the date, so an update goes through with a null one. A null date from
    // FechaServidor ends here as an empty text.
    if (!creacion.isValid()) return {};
    // The values match the column list by position, so a column added to one needs its place in
    // the other. The creation date is written as the start of that day.
    return QStringLiteral(
               "INSERT INTO CuentasBancos (idCB, idBanco, idCompania, FechaCreacion, RecibeDesdeCaja, Activo, DVO, "
               "DPV, DCC, DCP ) VALUES (") +
           QStringList{s.Strg(d.Codigo), s.Strg(d.idBanco), s.Strg(compania), s.Fecha(creacion.startOfDay()),
                       s.Logico(d.RecibeDesdeCaja), s.Logico(d.Activo), s.Logico(d.DVO), s.Logico(d.DPV),
                       s.Logico(d.DCC), s.Logico(d.DCP)}
               .join(QStringLiteral(", ")) +
           QStringLiteral(")");
  }
  // FechaCreacion is left as first stored, and the code and company appear only in the condition,
  // so an update cannot move an account to another company.
  return QStringLiteral("UPDATE CuentasBancos SET Activo=") + s.Logico(d.Activo) +
         QStringLiteral(", RecibeDesdeCaja=") + s.Logico(d.RecibeDesdeCaja) + QStringLiteral(", idBanco=") +
         s.Strg(d.idBanco) + QStringLiteral(", DVO=") + s.Logico(d.DVO) + QStringLiteral(", DPV=") + s.Logico(d.DPV) +
         QStringLiteral(", DCC=") + s.Logico(d.DCC) + QStringLiteral(", DCP=") + s.Logico(d.DCP) +
         QStringLiteral(" WHERE idCB = ") + s.Strg(d.Codigo) + QStringLiteral(" AND idCompania = ") + s.Strg(compania);
}

bool ReglasCuentasBancos::Eliminar(clsDB& db, const QString& codigo, const QString& compania, bool& eliminado,
                                   QString& error) {
  // Cleared before any exit, so each failure path leaves it false whatever the caller passed in.
  eliminado = false;
  if (compania.trimmed().isEmpty()) {
    error = QString::fromUtf8(kSinCompania);
    return false;
  }
  qint32 filas = 0;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM CuentasBancos WHERE idCB = ") + s.Strg(codigo) +
                          QStringLiteral(" AND idCompania = ") + s.Strg(compania),
                      &filas, {.avisarError = false})) {
    error = db.UltimoError().text();
    return false;
  }
  // The statement ran but matched nothing: the code does not exist or belongs to another company.
  // Both count as a failure with a message, not as a deletion.
  if (filas < 1) {
    error = QStringLiteral("La cuenta ") + codigo + QStringLiteral(" no pertenece a la compañía de trabajo");
    return false;
  }
  eliminado = true;
  return true;
}

QDate ReglasCuentasBancos::FechaServidor(clsDB& db) {
  // The database is read only when the security service gives no valid time. If both give a null
  // time, the result is a null date, which TextoGuardar refuses for a new account.
  QDateTime t = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (!t.isValid()) t = RelojServidor::Leer(db);
  return t.date();
}
