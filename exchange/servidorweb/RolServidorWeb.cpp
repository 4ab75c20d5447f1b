/*
 * Translates between three marker rows of table Valores and the flags of a Rol. Leer turns the
 * presence of a row into a flag; Guardar deletes each row and inserts it again only when its flag
 * is set. Both drop the distribution duty without the server, so a saved role reads back in the
 * same reduced form.
 */
#include "servidorweb/RolServidorWeb.h"

#include <QStringList>

#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

const QString kServidor = QStringLiteral("VWEB");
const QString kDistribucion = QStringLiteral("VWEBS01");
const QString kPedidos = QStringLiteral("VWEBS02");

}  // namespace

bool RolServidorWeb::Leer(clsDB& db, Rol& rol) {
  rol = Rol{};
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idVariable FROM Valores WHERE idVariable IN (?, ?, ?)"),
                       {kServidor, kDistribucion, kPedidos}, {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Trimmed and upper-cased because a database that compares loosely can return "vweb " for the
    // code asked, which must still match.
    const QString v = rs.Valor(0).toString().trimmed().toUpper();
    if (v == kServidor) rol.servidor = true;
    if (v == kDistribucion) rol.distribuyeEntradas = true;
    if (v == kPedidos) rol.procesaPedidos = true;
  }
  // As the program reads it: distribution without the server is nothing.
  rol.distribuyeEntradas = rol.distribuyeEntradas && rol.servidor;
  return true;
}

bool RolServidorWeb::Guardar(clsDB& db, const Rol& rol, QString& motivo) {
  // With servidor false and distribuyeEntradas true, the second pair is false, so its row is
  // deleted and not written again.
  const std::pair<QString, bool> filas[] = {
      {kServidor, rol.servidor}, {kDistribucion, rol.servidor && rol.distribuyeEntradas}, {kPedidos, rol.procesaPedidos}};
  const auto escribir = [&] {
    for (const auto& [variable, activa] : filas) {
      // Deleting even an active row first means the insert needs no check for an existing one.
      if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM Valores WHERE idVariable = ?"), nullptr, {variable},
                               {.avisarError = false}))
        return false;
      if (activa && !db.EjecutarSQLParam(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, "
                                                        "ValorLargo) VALUES (?, 0, ?, 1)"),
                                         nullptr, {variable, QStringLiteral("1")}, {.avisarError = false}))
        return false;
    }
    return true;
  };
  if (db.EjecutarTransaccion(escribir) == clsDB::FinTransaccion::Confirmada) return true;
  motivo = QStringLiteral("No se pudo guardar el rol de servidor de la tienda web: ") + db.UltimoError().text();
  return false;
}
