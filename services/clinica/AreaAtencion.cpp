/*
 * Lists the open attentions of the attention area and decides whether one of them may still be
 * worked on. The list is a snapshot built with the query and row reader of ColaAtenciones, so
 * Verificar reads the chosen row again and returns a state, which Mensaje turns into text using
 * the data Verificar loaded. The staff code fixed at construction restricts both steps, and an
 * empty one lifts the restriction. Both UPDATE methods take the affected row count as part of
 * their result.
 */
#include "clinica/AreaAtencion.h"

#include <QVariantList>

#include "clinica/ColaAtenciones.h"
#include "atenciones/AtencionesClientes.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"

#include <QSqlQuery>

// Trimming here makes a code of blanks count as no staff member in the isEmpty tests below.
AreaAtencion::AreaAtencion(clsDB& db, const QString& idCompania, const QString& personalUsuario)
    : db_(db), compania_(idCompania), personal_(personalUsuario.trimmed()) {}

bool AreaAtencion::LlenarLista(QVector<FilaAtencion>& filas) {
  QString condicion = QStringLiteral("A.Posicion = 1 AND ");
  QVariantList p;
  // The values in p must follow the order of the placeholders: the staff code, when there is one,
  // goes before the company.
  if (!personal_.isEmpty()) {
    condicion += QStringLiteral("UPPER(A.Personal) = UPPER(?) AND ");
    p << personal_;
  }
  p << compania_;
  QVector<FilaAtencion> r;
  if (!db_.SentenciaReutilizable(
             ColaAtenciones::SQLListas(db_.Sintaxis(), ColaAtenciones::ConHistorias(db_), condicion))
           .Recorrer(p, [&](const QSqlQuery& q) {
             FilaAtencion f = ColaAtenciones::LeerFila(q);
             // Only neighbouring rows of the same attention are merged, and the first one is kept:
             // ids 7, 7, 9 give two entries, but 7, 9, 7 would give three.
             if (r.isEmpty() || r.back().idAtencion != f.idAtencion) r.push_back(std::move(f));
           }))
    return false;
  // The caller's list is replaced only after a complete read; on failure it keeps its former rows.
  filas = std::move(r);
  return true;
}

QString AreaAtencion::Rotulo(qsizetype entradas) {
  return QStringLiteral("Pacientes en Área de Atención (") + QString::number(entradas) + QStringLiteral("):");
}

AreaAtencion::Estado AreaAtencion::Verificar(qint32 idAtencion, DatosAtencion& datos) {
  if (idAtencion <= 0 || !AtencionesClientes::CargarAtencion(db_, idAtencion, datos)) return Estado::NoEncontrada;
  // The open and settled flags come from a second read, so a row that disappears between the two
  // also ends as NoEncontrada.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Activo, Finiquitado FROM AtencionClientePaciente WHERE idAtencion = ?"),
                        {idAtencion}, {.soloAvance = true}) ||
      rs.Eof())
    return Estado::NoEncontrada;
  // The order of the checks decides which reason is reported: a billed attention that has left
  // position 1 is Caduca, not Pagada. In these refusals datos is already loaded, which Mensaje
  // needs for the staff code.
  if (datos.Posicion != 1 || !rs.Logico(QStringLiteral("Activo")) || rs.Logico(QStringLiteral("Finiquitado")))
    return Estado::Caduca;
  if (!personal_.isEmpty() && datos.Personal.trimmed().compare(personal_, Qt::CaseInsensitive) != 0)
    return Estado::OtroPersonal;
  if (datos.Facturada) return Estado::Pagada;
  return Estado::Lista;
}

QString AreaAtencion::Mensaje(Estado estado, const DatosAtencion& datos) {
  switch (estado) {
    case Estado::Caduca:
      return QStringLiteral("Este renglón está caduco, se refrescará el listado");
    case Estado::OtroPersonal:
      return QStringLiteral("Este paciente está asignado a otro personal: ") + datos.Personal +
             QStringLiteral(", favor consulte en la recepción si desea que este paciente sea asignado a Ud.");
    case Estado::Pagada:
      return QStringLiteral("Este renglón ya aparece como pagado");
    case Estado::NoEncontrada:
    case Estado::Lista:
      break;
  }
  return {};
}

bool AreaAtencion::RegistrarPagoAtencion(qint32 idAtencion, qint32 idVenta, qint32 idMovimientoCuenta,
                                                 qint32 idServicio) {
  QStringList sets;
  QVariantList p;
  const std::pair<const char*, qint32> columnas[] = {
      {"idVenta", idVenta}, {"idServicio", idServicio}, {"idMovimientoCuenta", idMovimientoCuenta}};
  // Only ids above 0 enter the SET list, so a 0 leaves the stored value alone. With sale 15,
  // movement 8 and service 0 the text becomes "idVenta = ?, idMovimientoCuenta = ?" and p holds
  // 15, 8 and then the attention.
  for (const auto& [columna, valor] : columnas)
    if (valor > 0) {
      sets << QString::fromLatin1(columna) + QStringLiteral(" = ?");
      p << valor;
    }
  // An UPDATE without assignments would be invalid SQL; having nothing to record counts as
  // success.
  if (sets.isEmpty()) return true;
  p << idAtencion;
  qint32 filas = 0;
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE AtencionClientePaciente SET ") + sets.join(QStringLiteral(", ")) +
                                  QStringLiteral(" WHERE idAtencion = ?"),
                              &filas, p) &&
         filas == 1;
}

bool AreaAtencion::Remitir(qint32 idAtencion, const UbicacionAtencion& u) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Empty texts are bound as typed nulls, so the column is cleared to NULL and does not receive an
  // empty string.
  auto nulo = [](const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); };
  qint32 filas = 0;
  // The state is tested in the WHERE clause of the write itself, leaving no gap between check and
  // change: an attention that was closed or moved matches no row and gives false.
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE AtencionClientePaciente SET Ambiente = ?, Mesa = ?, Personal = ? "
                                             "WHERE idAtencion = ? AND Posicion = 1 AND Activo = ") +
                                  s.sTrue() + QStringLiteral(" AND Finiquitado = ") + s.sFalse(),
                              &filas, {nulo(u.Ambiente), nulo(u.Mesa), nulo(u.Personal), idAtencion}) &&
         filas == 1;
}

bool AreaAtencion::NombrePersonal(QString& nombre) {
  if (personal_.isEmpty()) return false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Nombre FROM Personal WHERE idPersonal = ?"), {personal_},
                        {.soloAvance = true}) ||
      rs.Eof())
    return false;
  nombre = rs.Texto(QStringLiteral("Nombre"));
  return true;
}
