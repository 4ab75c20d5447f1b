/*
 * Turns the parts of a tax id into customer codes, looks them up in Clientes and writes the
 * customer in a transaction. A capture composes the code, lists its forms, passes them to Buscar
 * and hands the row found, or none, to Guardar, which chooses between update and insert by it. The
 * RWVS stamp read by Buscar must reach Guardar untouched, since the update matches on it. The
 * object keeps no state besides the database reference.
 */
#include "rif/CapturaRIF.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include "IInfoFiscalCliente.h"
#include "PasoSedePrincipal.h"
#include "RestriccionesSQL.h"
#include "ServiciosSeguridad.h"
#include "TipoClienteGuardado.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// The prefix letter plus eight digits, as in V12345678; a tenth character is the check digit.
constexpr int kLargoSinDigito = 9;

QString textoError(clsDB& db, const QString& sentencia) {
  const auto tipo = RestriccionesSQL::Clasificar(db.UltimoError(), db.SintaxisSQL() == esSQL_MySQL, sentencia);
  const QString texto = RestriccionesSQL::Texto(tipo);
  return texto.isEmpty() ? db.UltimoError().text() : texto;
}

QDateTime hoyServidor() {
  // An invalid server date falls back to this computer's clock, so the insert has a FechaInicio
  // either way.
  QDateTime f = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  return f.isValid() ? f : QDateTime::currentDateTime();
}

}  // namespace

// Prefix V, number 123456 and no digit give V00123456, and numero comes back as 00123456. A number
// of eight or more characters is left as it is.
QString CapturaRIF::ComponerRIF(const QString& prefijo, QString& numero, const QString& digito) {
  if (numero.size() < 8) numero = numero.rightJustified(8, u'0');
  return prefijo + numero + digito;
}

QStringList CapturaRIF::FormasDelCodigo(const QString& compuesto, IInfoFiscalCliente* identidad) {
  QStringList formas{compuesto};
  if (compuesto.size() < kLargoSinDigito) return formas;
  const QString base = compuesto.left(kLargoSinDigito);
  if (compuesto.size() > kLargoSinDigito) {
    formas << base;
    return formas;
  }
  if (!identidad) return formas;
  // The check digit of the number as a RIF, when the identity knows one.
  for (int d = 0; d <= 9; ++d) {
    // The search stops at the first digit accepted, so the list holds at most the two codes that
    // Buscar can bind. The identity is left holding the last candidate tried.
    const QString candidato = base + QString::number(d);
    identidad->ReconocerRif(candidato);
    if (identidad->EsValido() && identidad->EsRIF()) {
      formas << candidato;
      break;
    }
  }
  return formas;
}

std::optional<DatosClienteRIF> CapturaRIF::Buscar(const QStringList& formas, bool* exito) {
  if (exito) *exito = true;
  if (formas.isEmpty()) return std::nullopt;
  // One kept statement for both forms (a single form is bound twice): it
  // runs on every id typed at the till.
  clsSentenciaPreparada& q = db_.SentenciaReutilizableSilenciosa(QStringLiteral(
      "SELECT idCliente, Descripcion, RIF, Direccion, Telefonos, email, EsquemaRetencion, TipoCliente, "
      "PersoneriaCliente, RWVS FROM Clientes WHERE idCliente IN (?, ?)"));
  std::optional<DatosClienteRIF> hallado;
  const QString& exacta = formas.first();
  const bool ok = q.Recorrer({exacta, formas.value(1, exacta)}, [&](const QSqlQuery& r) {
    DatosClienteRIF d;
    d.idCliente = r.value(0).toString();
    // The exact code wins in whatever order the rows arrive. Asking for V123456781 with V12345678
    // stored too, the shorter one is kept only until the exact row replaces it, and is skipped if
    // it comes second.
    const bool esExacta = d.idCliente.compare(exacta, Qt::CaseInsensitive) == 0;
    if (hallado && !esExacta) return;
    d.Descripcion = r.value(1).toString();
    d.RIF = r.value(2).toString();
    d.Direccion = r.value(3).toString();
    d.Telefonos = r.value(4).toString();
    d.email = r.value(5).toString();
    d.EsquemaRetencion = r.value(6).toString();
    d.TipoCliente = r.value(7).toInt();
    d.PersoneriaCliente = r.value(8).toInt();
    d.RWVS = r.value(9).toLongLong();
    hallado = d;
  });
  if (!ok) {
    if (exito) *exito = false;
    return std::nullopt;
  }
  return hallado;
}

std::optional<QString> CapturaRIF::Descripcion(const QString& idCliente) {
  QString descripcion;
  clsSentenciaPreparada& q =
      db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"));
  if (!q.Recorrer({idCliente}, [&descripcion](const QSqlQuery& r) { descripcion = r.value(0).toString(); }))
    return std::nullopt;
  return descripcion;
}

CapturaRIF::Resultado CapturaRIF::Guardar(const DatosClienteRIF& nuevo, const std::optional<DatosClienteRIF>& leido,
                                          const QStringList& formas, DatosClienteRIF* final, QString* error) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  auto texto = [&s](const QString& t) { return s.ValorStrg(t, true); };
  QString sql;
  QVariantList valores;
  QString codigo;
  if (leido) {
    // The stored code can differ from the typed one: a row found as V12345678 for a typed
    // V123456781 is updated under V12345678.
    codigo = leido->idCliente;
    const qint32 tipo = TipoClienteGuardado::Elegir(leido->TipoCliente, leido->RIF, nuevo.RIF, nuevo.TipoCliente);
    // Checking and raising the stamp in one statement settles races: if two stations read stamp 4,
    // the first write makes it 5 and the second matches no row. A Null stamp is read as 0, and
    // COALESCE makes it compare as 0 here.
    sql = QStringLiteral(
        "UPDATE Clientes SET Descripcion = ?, RIF = ?, Direccion = ?, Telefonos = ?, EsquemaRetencion = ?, "
        "TipoCliente = ?, PersoneriaCliente = ?, email = ?, RWVS = COALESCE(RWVS, 0) + 1 "
        "WHERE idCliente = ? AND COALESCE(RWVS, 0) = ?");
    valores << texto(nuevo.Descripcion) << texto(nuevo.RIF) << texto(nuevo.Direccion) << texto(nuevo.Telefonos)
            << texto(nuevo.EsquemaRetencion) << tipo << nuevo.PersoneriaCliente << texto(nuevo.email) << codigo
            << leido->RWVS;
  } else {
    codigo = nuevo.idCliente;
    sql = QStringLiteral(
              "INSERT INTO Clientes (idCliente, Activo, Descripcion, RIF, Representante, Direccion, Telefonos, Fax, "
              "DiasCredito, DiasTolerancia, LimiteCredito, Observaciones, TipoCliente, email, PersoneriaCliente, "
              "idZona, EsquemaRetencion, FranquiciadoActivo, FechaInicio, idGrupoCliente) VALUES (?, ") +
          s.sTrue() + QStringLiteral(", ?, ?, NULL, ?, ?, NULL, 0, 0, ") + s.CampoMonedaMoneda(0) +
          QStringLiteral(", NULL, ?, ?, ?, 'DEF', ?, ") + s.sTrue() + s.Sep() + s.Fecha(hoyServidor(), false) +
          QStringLiteral(", 'DEF')");
    // The values follow the order of the marks, where email comes before PersoneriaCliente, the
    // reverse of the update.
    valores << codigo << texto(nuevo.Descripcion) << texto(nuevo.RIF) << texto(nuevo.Direccion)
            << texto(nuevo.Telefonos) << nuevo.TipoCliente << texto(nuevo.email) << nuevo.PersoneriaCliente
            << texto(nuevo.EsquemaRetencion);
  }

  if (!db_.vBeginTrans()) {
    if (error) *error = db_.UltimoError().text();
    return Resultado::Error;
  }
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(sql, &filas, valores, {.avisarError = false})) {
    const bool yaExiste = !leido && RestriccionesSQL::Clasificar(db_.UltimoError(), db_.SintaxisSQL() == esSQL_MySQL,
                                                                 sql) == RestriccionesSQL::Tipo::YaExiste;
    // The message is taken before the rollback, while the failed statement is still the last one
    // run.
    const QString motivo = textoError(db_, sql);
    db_.vRollBackTrans();
    if (yaExiste) {
      // Another station registered this customer meanwhile: take its row.
      if (auto otro = Buscar(formas)) {
        if (final) *final = *otro;
        return Resultado::YaExistia;
      }
    }
    if (error) *error = motivo;
    return Resultado::Error;
  }
  // The update ran but matched nothing, so the row no longer carries the stamp that was read.
  if (leido && filas == 0) {
    db_.vRollBackTrans();
    if (auto fresco = Buscar({codigo}); fresco && final) *final = *fresco;
    return Resultado::Cambiado;
  }
  // This method issues no commit itself: the main-branch step is handed the transaction still
  // open.
  if (!PasoSedePrincipal::AsegurarYConfirmar(db_, codigo, error)) return Resultado::Error;
  if (final) {
    // Reading the row again gives the caller the raised stamp; the submitted values stand in when
    // that read finds nothing.
    if (auto guardado = Buscar({codigo}))
      *final = *guardado;
    else
      *final = nuevo;
  }
  return Resultado::Guardado;
}
