/*
 * Takes CFDI records through a stamping provider and writes the outcome back to DocumentosExt, for
 * pending stamps and for cancellations. Both passes run alike: PrepararMotor builds the engine
 * once, LeerPendientes collects the rows, and then each document is worked alone, so a failed one
 * does not stop the next. Stamping goes from asking, to keeping the raw stamp, to capturing its
 * data; FechaTimbrado stays null until that last step, which lets a broken run resume. The passes
 * share the engine in motor_ and the log, where Paso opens a step and Fin closes it with its
 * result.
 */
#include "cfdi/TimbradoCFDI.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include "ServiciosSeguridad.h"
#include "cfdi/BitacoraTimbrado.h"
#include "cfdi/CapturaTimbre.h"
#include "cfdi/CertificadoSelloCFDI.h"
#include "cfdi/ProveedoresTimbradoCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"

const QString TimbradoCFDI::kTipo = QStringLiteral("CFDIV32");
const QString TimbradoCFDI::kTipoAcuse = QStringLiteral("CFDIV32ACUSE");

namespace {
QString Etiqueta(qint32 id) { return QStringLiteral("CDFI #") + QString::number(id); }
const OpcionesSQL kSinAviso{false};
const OpcionesRs kLecturaSinAviso{.soloAvance = true, .avisarError = false};
}  // namespace

TimbradoCFDI::TimbradoCFDI(clsDB& db, Contexto contexto, std::function<std::unique_ptr<IMotorTimbrado>()> crearMotor,
                           BitacoraTimbrado& bitacora, std::function<QDateTime()> ahoraServidor)
    : db_(db), c_(std::move(contexto)), crearMotor_(std::move(crearMotor)), log_(bitacora),
      ahora_(std::move(ahoraServidor)) {
  if (!ahora_) ahora_ = [] { return Servicio<ServiciosSeguridad>()->FechaHoraServidor(false); };
}

TimbradoCFDI::~TimbradoCFDI() = default;

// Works on a local engine and hands it to motor_ as the last act, so a failure at any stage leaves
// motor_ null and the next call starts again from the tables. Each return of false has filled
// aviso first. Once prepared, the engine no longer follows changes in the tables.
bool TimbradoCFDI::PrepararMotor(QString& aviso) {
  if (motor_) return true;

  log_.Paso(QStringLiteral("Preparar CSD"));
  QByteArray certificado, llave;
  QString clave;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idVariable, ValorTexto, ValorBinario FROM ValoresCompaniaSede "
                                             "WHERE idCompania = ? AND idSedeCompania = ? AND idVariable IN "
                                             "('CFDI_PWKEY', 'CFDI_CER', 'CFDI_KEY')"),
                          {c_.compania, c_.sede}, kLecturaSinAviso)) {
      log_.Fin(false);
      aviso = QStringLiteral("No se pudo leer el certificado de sello digital (CSD) de la empresa.");
      return false;
    }
    // The query returns just these three ids, so what is neither certificate nor key is the
    // password. An absent row, or a password that AbrirClave cannot open, leaves an empty value,
    // and the test after the loop stops there.
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString id = rs.Texto(QStringLiteral("idVariable")).toUpper();
      if (id == u"CFDI_CER") certificado = rs.Bytes(QStringLiteral("ValorBinario"));
      else if (id == u"CFDI_KEY") llave = rs.Bytes(QStringLiteral("ValorBinario"));
      else clave = ProveedoresTimbradoCompania::AbrirClave(rs.Texto(QStringLiteral("ValorTexto"))).value_or(QString());
    }
  }
  if (certificado.isEmpty() || llave.isEmpty() || clave.isEmpty()) {
    log_.Fin(false);
    aviso = QStringLiteral("El certificado de sello digital (CSD) de esta empresa y sucursal no está completo: "
                           "configure el certificado, la llave privada y su contraseña en las opciones de la "
                           "impresora fiscal.");
    return false;
  }
  log_.Fin(true);

  log_.Paso(QStringLiteral("Abrir catálogo de PACs..."));
  struct Fila {
    qint32 id;
    QString usuario, clave, rfcCliente, rfcTI;
  };
  QList<Fila> filas;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idPAC, Usuario, Clave, RFCCliente, RFCTI FROM MXPAC WHERE "
                                             "idCompania = ? AND idSedeCompania = ? AND Activo = 1 "
                                             "ORDER BY Peso, idPAC"),
                          {c_.compania, c_.sede}, kLecturaSinAviso)) {
      log_.Fin(false);
      aviso = QStringLiteral("No se pudieron leer los proveedores de timbrado de la empresa.");
      return false;
    }
    // Rows keep the query's order, and AgregarPAC is later called in it: by Peso, then by idPAC
    // between equals. Providers 1, 2 and 3 with weights 10, 5 and 5 go in as 2, 3, 1.
    for (; !rs.Eof(); rs.MoveNext())
      filas.append({rs.Entero(QStringLiteral("idPAC")), rs.Texto(QStringLiteral("Usuario")),
                    ProveedoresTimbradoCompania::AbrirClave(rs.Texto(QStringLiteral("Clave"))).value_or(QString()),
                    rs.Texto(QStringLiteral("RFCCliente")), rs.Texto(QStringLiteral("RFCTI"))});
  }
  log_.Fin(true);

  log_.Paso(QStringLiteral("Instanciar motor de timbrado"));
  std::unique_ptr<IMotorTimbrado> motor = crearMotor_ ? crearMotor_() : nullptr;
  if (!motor) {
    log_.Fin(false);
    aviso = QStringLiteral("No se pudo iniciar el módulo de emisión de CFDI de Velmora. Parece que el mismo no está "
                           "instalado en este Equipo.\n\nFavor verifique que esté instalado correctamente e intente "
                           "nuevamente.");
    return false;
  }
  log_.Fin(true);
  // A certificate the engine refuses stops the run: nothing is sent under
  // a certificate that does not open, nor under another taxpayer's.
  log_.Paso(QStringLiteral("Registrar CSD"));
  QString errorCSD;
  bool registrado = true;
  // Without a company RFC there is nothing to compare the certificate with, and only the engine
  // judges it. Otherwise this check goes first, and the && below keeps a certificate it refuses
  // from reaching RegistrarCSD.
  if (!c_.rfcCompania.trimmed().isEmpty()) {
    CertificadoSelloCFDI propio;
    registrado = propio.Abrir(certificado, llave, clave, c_.rfcCompania, errorCSD);
  }
  registrado = registrado && motor->RegistrarCSD(certificado, llave, clave);
  clave.fill(u'\0');
  llave.fill('\0');
  if (!log_.Fin(registrado)) {
    aviso = QStringLiteral("El certificado de sello digital (CSD) fue rechazado: ") +
            (errorCSD.isEmpty() ? motor->UltimaRespuesta() : errorCSD);
    return false;
  }

  log_.Paso(QStringLiteral("Configurar motor de timbrado"));
  for (Fila& f : filas) {
    motor->AgregarPAC(f.id, f.usuario, f.clave, f.rfcCliente, f.rfcTI);
    f.clave.fill(u'\0');
  }
  if (!log_.Fin(motor->NumeroPACsAgregados() > 0)) {
    aviso = QStringLiteral("Esta empresa y sucursal no tiene proveedores de timbrado (PAC) activos: actívelos en "
                           "\"Configurar PACs\" de las opciones de la impresora fiscal.");
    return false;
  }
  motor_ = std::move(motor);
  return true;
}

// ------------------------------------------------------------------ stamping

TimbradoCFDI::Resumen TimbradoCFDI::TimbrarPendientes(qint32 idFactura) {
  // The pending rows include records whose stamp is already kept but not captured; TimbrarRegistro
  // tells them apart. All are copied to a list first, so the reading recordset is closed before
  // the provider is called and the same table is updated.
  Resumen r;
  if (!PrepararMotor(r.aviso)) return r;
  QList<QPair<qint32, QByteArray>> pendientes;
  const bool leidos = LeerPendientes(
      QStringLiteral("SELECT DE.idFactura, DE.ValorBinario FROM DocumentosExt DE INNER JOIN Documentos D "
                     "ON D.idFactura = DE.idFactura WHERE DE.Tipo = ? AND DE.FechaTimbrado IS NULL AND "
                     "D.idCompania = ? AND D.idSedeCompania = ?"),
      idFactura, QStringLiteral("timbrar"), r, [&pendientes](const clsRecordset& rs) {
        pendientes.append({rs.Entero(QStringLiteral("idFactura")), rs.Bytes(QStringLiteral("ValorBinario"))});
      });
  if (!leidos) return r;
  for (const auto& [id, cfdi] : pendientes) TimbrarRegistro(id, cfdi, r);
  return r;
}

// Completes the text it is given, so the alias has to be DE, the WHERE has to admit one more AND,
// and the three marks have to stand for type, company and branch in that order. With idFactura 42
// a fourth condition and value are added.
bool TimbradoCFDI::LeerPendientes(QString sql, qint32 idFactura, const QString& accion, Resumen& r,
                                  const std::function<void(const clsRecordset&)>& leerFila) {
  QVariantList valores{kTipo, c_.compania, c_.sede};
  if (idFactura > 0) {
    sql += QStringLiteral(" AND DE.idFactura = ?");
    valores << idFactura;
  }
  sql += QStringLiteral(" ORDER BY DE.idFactura");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, kLecturaSinAviso)) {
    log_.Linea(QStringLiteral("No se pudieron leer los documentos pendientes de ") + accion + QLatin1Char('.'));
    r.aviso = db_.UltimoError().text();
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) leerFila(rs);
  return true;
}

// Looks for a stamp in the waiting file, then in the record, and last at the provider. The
// document is counted before trying, so three documents with one refused give encontrados 3 and
// guardados 2.
void TimbradoCFDI::TimbrarRegistro(qint32 idFactura, const QByteArray& cfdi, Resumen& r) {
  ++r.encontrados;
  r.ultimoDocumento = idFactura;
  r.ultimoGuardado = false;
  const QString tag = Etiqueta(idFactura);

  // A stamp received before, kept but not captured: only captured now.
  QByteArray timbrado;
  QFile espera(RutaTimbrePendiente(idFactura));
  if (espera.exists() && espera.open(QIODevice::ReadOnly)) {
    const QByteArray guardado = espera.readAll();
    espera.close();
    if (CapturaTimbre::TieneTimbre(guardado)) {
      timbrado = guardado;
      log_.Linea(QStringLiteral("Timbre recibido antes, pendiente de captura: ") + tag);
    }
  }
  // GuardarTimbreRecibido puts the stamped file in ValorBinario without setting FechaTimbrado, so
  // the record comes back as pending with the stamp inside. Sending it would ask for a stamp it
  // already has.
  if (timbrado.isEmpty() && CapturaTimbre::TieneTimbre(cfdi)) {
    timbrado = cfdi;
    log_.Linea(QStringLiteral("Timbre recibido antes, pendiente de captura: ") + tag);
  }
  if (timbrado.isEmpty()) {
    const std::optional<QByteArray> pedido = PedirTimbre(idFactura, cfdi);
    if (!pedido) return;
    timbrado = *pedido;
  }
  if (!CapturarYGuardar(idFactura, timbrado)) return;
  ++r.guardados;
  r.ultimoGuardado = true;
}

// Stores the provider's answer before handing it back. A stamp that could not be kept is still
// returned, so the capture that follows can save it within this run.
std::optional<QByteArray> TimbradoCFDI::PedirTimbre(qint32 idFactura, const QByteArray& cfdi) {
  if (!motor_) return std::nullopt;
  const QString tag = Etiqueta(idFactura);
  QByteArray timbrado;
  log_.Paso(QStringLiteral("Timbrar ") + tag);
  const ResultadoLlamadaTimbrado resultado = motor_->Timbrar(cfdi, QString::number(idFactura), timbrado);
  if (!log_.Fin(resultado == ResultadoLlamadaTimbrado::Aceptado)) {
    log_.Linea(QStringLiteral("No se pudo timbrar el documento ") + QString::number(idFactura));
    log_.Traza(motor_->UltimaRespuesta());
    return std::nullopt;
  }
  log_.Linea(QStringLiteral("Respuesta del servicio de timbrado: ") + motor_->UltimaRespuesta());
  log_.Paso(QStringLiteral("Conservar timbre ") + tag);
  if (!log_.Fin(GuardarTimbreRecibido(idFactura, timbrado))) {
    // Neither the record nor the data folder took it: the provider gives
    // the same stamp back when it is asked again.
    log_.Linea(QStringLiteral("El timbre del documento ") + QString::number(idFactura) +
               QStringLiteral(" no se pudo conservar; se pedirá de nuevo al proveedor."));
  }
  return timbrado;
}

// Gives the same path for writing, reading and removing the file. Characters other than letters,
// digits, hyphen and underscore become underscores: A/1, 02 and 57 give A_1_02_57.xml. The local
// copies are needed because replace changes the string in place.
QString TimbradoCFDI::RutaTimbrePendiente(qint32 idFactura) const {
  static const QRegularExpression ajenos(QStringLiteral("[^A-Za-z0-9_-]"));
  QString compania = c_.compania, sede = c_.sede;
  return QDir(c_.carpetaTimbres)
      .filePath(compania.replace(ajenos, QStringLiteral("_")) + u'_' + sede.replace(ajenos, QStringLiteral("_")) +
                u'_' + QString::number(idFactura) + QStringLiteral(".xml"));
}

// FechaTimbrado stays null here, since setting it would take the record out of the pending list
// before its data were captured. The record counts as written only when exactly one row changed;
// otherwise the stamp goes to the folder.
bool TimbradoCFDI::GuardarTimbreRecibido(qint32 idFactura, const QByteArray& timbrado) {
  qint32 filas = 0;
  if (db_.EjecutarSQLParam(QStringLiteral("UPDATE DocumentosExt SET ValorBinario = ? WHERE idFactura = ? AND "
                                          "Tipo = ? AND FechaTimbrado IS NULL"),
                           &filas, {timbrado, idFactura, kTipo}, kSinAviso) &&
      filas == 1)
    return true;
  if (c_.carpetaTimbres.isEmpty() || !QDir().mkpath(c_.carpetaTimbres)) return false;
  // QSaveFile writes to a temporary file and gives it its final name at commit. A failed open or a
  // short write stops before that, so no partial stamp appears at the path TimbrarRegistro reads.
  QSaveFile f(RutaTimbrePendiente(idFactura));
  return f.open(QIODevice::WriteOnly) && f.write(timbrado) == timbrado.size() && f.commit();
}

// Reads the stamp before opening the transaction, so an unreadable one touches nothing. The UPDATE
// requires FechaTimbrado to be null and sets it in the same statement: of two stations capturing
// one document, the second changes no row.
bool TimbradoCFDI::CapturarYGuardar(qint32 idFactura, const QByteArray& timbrado) {
  log_.Paso(QStringLiteral("Capturar información ") + Etiqueta(idFactura));
  const std::optional<DatosTimbreCFDI> d = CapturaTimbre::CapturarTimbre(timbrado);
  if (!log_.Fin(d.has_value())) return false;
  QString sql = QStringLiteral("UPDATE DocumentosExt SET ValorBinario = ?, FechaTimbrado = ?, IdentificadorFiscal = ?, "
                               "FechaExpedicion = ?, SelloEmisor = ?, SelloSAT = ?, CertificadoEmisor = ?, "
                               "CertificadoSAT = ?, FormaDePago = ?, MetodoPago = ?, LugarExpedicion = ?, "
                               "NumeroCuentaPago = ?, CadenaOriginal = ?, QR = ?, RFCReceptor = COALESCE(RFCReceptor, ?)");
  QVariantList v{timbrado,           d->fechaTimbrado,   d->uuid,        d->fechaExpedicion, d->selloEmisor,
                 d->selloSAT,        d->certificadoEmisor, d->certificadoSAT, d->formaDePago, d->metodoPago,
                 d->lugarExpedicion, d->numeroCuentaPago, d->cadenaOriginal, d->qr,
                 d->rfcReceptor};
  if (d->regimen) {
    sql += QStringLiteral(", Regimen = ?");
    v << *d->regimen;
  }
  sql += QStringLiteral(" WHERE idFactura = ? AND Tipo = ? AND FechaTimbrado IS NULL");
  v << idFactura << kTipo;

  log_.Paso(QStringLiteral("Guardar Registro ") + Etiqueta(idFactura));
  qint32 filas = 0;
  bool ok = db_.vBeginTrans() && db_.EjecutarSQLParam(sql, &filas, v, kSinAviso);
  // No row changed is not an error: the empty transaction is undone, and the method goes on to
  // remove the waiting file and report success.
  if (ok && filas == 0) {
    // Another station captured it meanwhile: the record already holds it.
    db_.vRollBackTrans();
    log_.Linea(QStringLiteral("El documento ya había sido timbrado y capturado."));
  } else if (!ok || !db_.vCommitTrans(false)) {
    db_.vRollBackTrans();
    return log_.Fin(false);
  }
  // Comes after the commit because a failed save has already returned above, leaving the file with
  // the stamp for the next run.
  QFile::remove(RutaTimbrePendiente(idFactura));
  return log_.Fin(true);
}

// ------------------------------------------------------------------ cancelling

TimbradoCFDI::Resumen TimbradoCFDI::CancelarPendientes(qint32 idFactura) {
  Resumen r;
  if (!PrepararMotor(r.aviso)) return r;
  QList<QPair<qint32, QString>> pendientes;
  const bool leidos = LeerPendientes(
      QStringLiteral("SELECT DE.idFactura, DE.IdentificadorFiscal FROM DocumentosExt DE INNER JOIN Documentos D ON "
                     "D.idFactura = DE.idFactura INNER JOIN Ventas V ON V.idVenta = D.idVenta WHERE DE.Tipo = ? AND "
                     "DE.FechaTimbrado IS NOT NULL AND DE.CanceladoConExito = 0 AND DE.IdentificadorFiscal IS NOT "
                     "NULL AND V.Anulado = 1 AND D.idCompania = ? AND D.idSedeCompania = ?"),
      idFactura, QStringLiteral("cancelar"), r, [&pendientes](const clsRecordset& rs) {
        pendientes.append({rs.Entero(QStringLiteral("idFactura")), rs.Texto(QStringLiteral("IdentificadorFiscal"))});
      });
  if (!leidos) return r;
  for (const auto& [id, uuid] : pendientes) CancelarRegistro(id, uuid, r);
  return r;
}

// Relies on CancelarPendientes having prepared the engine. If the call fails nothing is written,
// not even the attempt; if it is accepted, the folio's own result is saved whether or not it was
// cancelled.
void TimbradoCFDI::CancelarRegistro(qint32 idFactura, const QString& uuid, Resumen& r) {
  ++r.encontrados;
  r.ultimoDocumento = idFactura;
  r.ultimoGuardado = false;
  const QString tag = Etiqueta(idFactura);
  // Emptying the engine's list leaves just this document in the call, which is why its result is
  // asked at position 1 below.
  motor_->LimpiarUUIDsCancelar();
  log_.Paso(QStringLiteral("Agregar ") + tag);
  bool ok = log_.Fin(motor_->AgregarUUIDCancelar(uuid));
  QByteArray acuse;
  if (ok) {
    log_.Paso(QStringLiteral("Cancelar ") + tag);
    ok = log_.Fin(motor_->CancelarUUIDs(c_.rfcCompania, acuse) == ResultadoLlamadaTimbrado::Aceptado);
  }
  if (!ok) {
    log_.Linea(QStringLiteral("No se pudo cancelar el documento ") + QString::number(idFactura));
    log_.Traza(motor_->UltimaRespuesta());
    return;
  }
  log_.Linea(QStringLiteral("Respuesta del servicio de timbrado: ") + motor_->UltimaRespuesta());
  const ResultadoCancelacionFolio folio = motor_->ResultadoCancelacion(1);
  bool cancelado = folio.cancelado;
  // A folio answered with 202 is saved as cancelled; otherwise it would stay in the list and be
  // sent again in later runs. Its date is the moment of this run.
  if (!cancelado && folio.codigoEstado == 202) {
    cancelado = true;
    log_.Linea(QStringLiteral("Se reporta que el folio ya habia sido cancelado"));
  }
  const QVariant fecha = cancelado ? QVariant(ahora_()) : QVariant(QMetaType::fromType<QDateTime>());

  log_.Paso(QStringLiteral("Guardar Registro ") + tag);
  // The flag goes from 0 to 1 and not back: with 1 stored, a later answer of 0 still gives 1. The
  // first date is kept as well, and a null count of attempts is read as 0, so it becomes 1.
  ok = db_.vBeginTrans() &&
       db_.EjecutarSQLParam(QStringLiteral("UPDATE DocumentosExt SET CanceladoConExito = CASE WHEN "
                                           "CanceladoConExito = 1 OR ? = 1 THEN 1 ELSE 0 END, FechaCancelacion = "
                                           "COALESCE(FechaCancelacion, ?), RespuestaUltimoIntentoCancelacion = ?, "
                                           "IntentosCancelacion = COALESCE(IntentosCancelacion, 0) + 1 WHERE "
                                           "idFactura = ? AND Tipo = ?"),
                            nullptr, {cancelado ? 1 : 0, fecha, folio.codigoEstado, idFactura, kTipo}, kSinAviso);
  // The acknowledgement goes beside the stamped CFDI, which stays whole.
  if (ok && !acuse.isEmpty()) {
    // A repeated attempt overwrites the acknowledgement, and the insert runs only when the update
    // found no row. It shares the transaction with the flag, so neither is saved without the
    // other.
    qint32 filas = 0;
    ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE DocumentosExt SET ValorBinario = ? WHERE idFactura = ? AND "
                                             "Tipo = ?"),
                              &filas, {acuse, idFactura, kTipoAcuse}, kSinAviso);
    if (ok && filas == 0)
      ok = db_.EjecutarSQLParam(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo, ValorBinario) VALUES "
                                               "(?, ?, ?)"),
                                nullptr, {idFactura, kTipoAcuse, acuse}, kSinAviso);
  }
  // The provider has already answered, so only the local changes are undone. The record stays
  // listed, and an answer of 202 in a later run brings it up to date.
  if (!ok || !db_.vCommitTrans(false)) {
    db_.vRollBackTrans();
    log_.Fin(false);
    return;
  }
  log_.Fin(true);
  // Counts records saved, not folios cancelled: an accepted call whose folio was refused also adds
  // one.
  ++r.guardados;
  r.ultimoGuardado = true;
}
