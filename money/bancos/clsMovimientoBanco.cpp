/*
 * Turns what a caller knows about one bank movement into a row of MovimientoBancos. The setters
 * fill the state, Preparar completes it through the dialog and checks the account, calcular
 * derives the signed net amount, and Escribir binds it all to one INSERT. The flag preparado_
 * joins the two halves: a Preparar that fails leaves it false and Escribir then refuses to run.
 * The setters depend on their order, since CodigoOperacion resets the concept requirement and
 * idPunto replaces the account and the retention. Amounts changed after Preparar do not reach the
 * net figure until it runs again.
 */
#include "bancos/clsMovimientoBanco.h"

#include <QMetaType>
#include <QVariant>

#include "RegistroServicios.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {

// Longer text is cut to fit, not refused: a concept of 300 characters is stored as its first 250.
constexpr int kLargoDocumento = 50;
constexpr int kLargoBeneficiario = 120;
constexpr int kLargoConcepto = 250;

// A null QVariant that still names its type, so a parameter bound as NULL does not go out untyped.
QVariant nuloEntero() { return QVariant(QMetaType(QMetaType::Int)); }
QVariant nuloTexto() { return QVariant(QMetaType(QMetaType::QString)); }
QVariant nuloFecha() { return QVariant(QMetaType(QMetaType::QDateTime)); }
QVariant textoONulo(const QString& t, int largo) { return t.isEmpty() ? nuloTexto() : QVariant(t.left(largo)); }
// Zero stands for "no linked record" in the id fields, so it becomes NULL and not a reference to
// row 0.
QVariant enteroONulo(qint32 v) { return v != 0 ? QVariant(v) : nuloEntero(); }

}  // namespace

clsMovimientoBanco::clsMovimientoBanco(clsDB& db, SesionCaja sesion, std::shared_ptr<IDialogoMovimientoBanco> dialogo)
    : db_(db), sesion_(std::move(sesion)), dialogo_(std::move(dialogo)) {}

clsMovimientoBanco::~clsMovimientoBanco() = default;

// Switching it off leaves the user and time in place, but Escribir writes them only while
// conciliado_ is true.
void clsMovimientoBanco::Conciliado(bool v) {
  conciliado_ = v;
  if (!v) return;
  conciliadoPor_ = sesion_.usuario.toUpper();
  fechaConciliado_ = sesion_.Ahora();
}

// Passing false does not withdraw the concept requirement; only loading an operation can clear it.
void clsMovimientoBanco::Ventana(bool v) {
  ventana_ = v;
  if (v) conceptoRequerido_ = true;
}

// The requirement is also what gets the text stored: Escribir writes NULL for a concept that was
// neither required nor asked for.
void clsMovimientoBanco::InfoAdicional(const QString& v) {
  if (v.isEmpty()) return;
  concepto_ = v;
  conceptoRequerido_ = true;
}

void clsMovimientoBanco::CodigoOperacion(const QString& codigo) {
  // Cleared before the read, so an unknown code or a failed query makes Preparar return false even
  // if an earlier operation had loaded well.
  operacion_.cargada = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idOperacionBanco, Descripcion, Entrada, RequiereBeneficiario, "
                                       "RequiereDocumento, RequiereInfo, RequiereErogacion, HabilitarRetenciones FROM "
                                       "OperacionBancos WHERE idOperacionBanco = ?"),
                        {codigo}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return;
  // A flag counts only when it holds the engine's true; the rest (false,
  // NULL) is not set.
  auto marcado = [&rs](const char* c) {
    const QString n = QString::fromLatin1(c);
    return !rs.EsNulo(n) && rs.Logico(n);
  };
  operacion_.codigo = rs.Texto(QStringLiteral("idOperacionBanco"));
  operacion_.descripcion = rs.EsNulo(QStringLiteral("Descripcion")) ? QString() : rs.Texto(QStringLiteral("Descripcion"));
  operacion_.entrada = marcado("Entrada");
  operacion_.requiereBeneficiario = marcado("RequiereBeneficiario");
  operacion_.requiereDocumento = marcado("RequiereDocumento");
  operacion_.requiereInfo = marcado("RequiereInfo");
  operacion_.requiereErogacion = marcado("RequiereErogacion");
  operacion_.habilitarRetenciones = marcado("HabilitarRetenciones");
  operacion_.cargada = true;
  // The concept requirement is the operation's again; the window's and a
  // given concept's come back with their switches, set after this.
  conceptoRequerido_ = operacion_.requiereInfo;
}

void clsMovimientoBanco::idPunto(const QString& punto) {
  // The previous terminal's account and retention go first. If this terminal is not found, or its
  // account belongs to another company, idCB_ stays empty and Preparar asks for an account.
  islrConcepto_.clear();
  islrTasa_ = TasaImpuesto();
  idCB_.clear();
  idPunto_ = punto;
  puntoInvalido_.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT P.idCBDestino, P.HorasDisponibleCuenta, P.Comision, P.RetISLRConcepto, "
                                       "P.RetISLRPersoneria, P.RetISLRDomicilio FROM PuntosDePago P INNER JOIN "
                                       "CuentasBancos C ON C.idCB = P.idCBDestino WHERE P.idPunto = ? AND "
                                       "C.idCompania = ?"),
                        {punto, sesion_.idCompania}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return;
  idCB_ = rs.Texto(QStringLiteral("idCBDestino"));
  diferimiento_ = rs.Entero(QStringLiteral("HorasDisponibleCuenta"));
  comisionTasa_ = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Comision"))).value_or(TasaImpuesto());
  islrConcepto_ =
      rs.EsNulo(QStringLiteral("RetISLRConcepto")) ? QString() : rs.Texto(QStringLiteral("RetISLRConcepto")).trimmed();
  // An empty concept means the terminal retains nothing; calcular tests the same field to skip the
  // retention.
  if (islrConcepto_.isEmpty()) return;
  // Without the person kind and residence there is no rate to look up: the
  // terminal must be corrected before its money goes to the bank.
  if (rs.EsNulo(QStringLiteral("RetISLRPersoneria")) || rs.EsNulo(QStringLiteral("RetISLRDomicilio"))) {
    // The reason is only kept here; Preparar shows it and refuses before it asks the user
    // anything.
    puntoInvalido_ = QStringLiteral("El punto de venta %1 aplica la retención %2 pero no indica la personería o el "
                                    "domicilio del beneficiario. Corrija el punto de venta antes de registrar su "
                                    "liquidación.")
                         .arg(punto, islrConcepto_);
    return;
  }
  islrPersoneria_ = rs.Entero(QStringLiteral("RetISLRPersoneria"));
  islrDomicilio_ = rs.Entero(QStringLiteral("RetISLRDomicilio"));
  clsRecordset r;
  // The rate hangs on the concept, the person kind and the residence together.
  if (db_.AbrirRsParam(r,
                       QStringLiteral("SELECT PorcentajeRetencion FROM TablaRetencionesDetalle WHERE idRetencion = ? "
                                      "AND PersoneriaBeneficiario = ? AND DomicilioBeneficiario = ?"),
                       {islrConcepto_, *islrPersoneria_, *islrDomicilio_}, {.soloAvance = true, .avisarError = false}) &&
      !r.Eof())
    islrTasa_ = TasaImpuesto::desdeVariant(r.Valor(QStringLiteral("PorcentajeRetencion"))).value_or(TasaImpuesto());
}

// Returns false so that a check can end with "return fallar(...)", and drops preparado_ so that
// the refused movement cannot be written.
bool clsMovimientoBanco::fallar(const QString& motivo) {
  motivo_ = motivo;
  preparado_ = false;
  return false;
}

// The empty optional keeps a failed read apart from a company without accounts, which Preparar
// reports with different messages.
std::optional<bool> clsMovimientoBanco::hayCuentasActivas() {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT COUNT(*) AS n FROM CuentasBancos WHERE idCompania = ? AND Activo = ") +
                            db_.Sintaxis().Logico(true),
                        {sesion_.idCompania}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  return rs.Valor(0).toInt() > 0;
}

// Collects what is missing, asks for it in a single dialog, then checks the account and works out
// the amounts. The answers land in the same fields the setters fill, so a later call asks only for
// what is still empty.
bool clsMovimientoBanco::Preparar() {
  motivo_.clear();
  preparado_ = false;
  if (!operacion_.cargada) return false;
  const QString titulo = operacion_.descripcion.isEmpty() ? Seguridad::NombreProducto() : operacion_.descripcion;
  auto avisar = [&](const QString& texto) {
    // Never a message with a transaction open: the caller tells it after.
    if (db_.NivelTransaccion() == 0) ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
    return fallar(texto);
  };
  if (!puntoInvalido_.isEmpty()) return avisar(puntoInvalido_);

  PreguntaMovimientoBanco p;
  p.Titulo = titulo;
  p.idCompania = sesion_.idCompania;
  // Tells whether the dialog has to open at all; each missing item that justifies it sets this
  // along with its own flag.
  bool necesario = false;
  if (idCB_.isEmpty()) {
    p.SoloCuentasCaja = soloCaja_;
    p.PedirCuenta = necesario = true;
  }
  if (!montoDado_) p.PedirMonto = necesario = true;
  if (beneficiario_.isEmpty() && operacion_.requiereBeneficiario) p.PedirBeneficiario = necesario = true;
  if (documento_.isEmpty() && operacion_.requiereDocumento) p.PedirDocumento = necesario = true;
  // A missing concept does not open the dialog by itself, but joins it when something else does.
  // With only the amount missing, both amount and concept are asked, even if the operation does
  // not require a concept.
  if (concepto_.isEmpty() && (conceptoRequerido_ || necesario)) p.PedirConcepto = true;
  if (erogacion_.isEmpty() && operacion_.requiereErogacion) p.PedirErogacion = necesario = true;
  // Reset so that a concept asked for in an earlier run does not count as asked in this one.
  conceptoPedido_ = false;

  if (necesario) {
    // Waiting for the user here would hold the transaction open for as long as the window stays
    // up.
    if (db_.NivelTransaccion() > 0)
      return fallar(QStringLiteral("El movimiento bancario requiere datos del usuario y no se pueden pedir con una "
                                   "transacción abierta."));
    // An account to choose among none: say where the accounts are made
    // instead of a window whose list is empty.
    if (p.PedirCuenta) {
      const std::optional<bool> hay = hayCuentasActivas();
      if (!hay) return fallar(QStringLiteral("No se pudieron leer las cuentas bancarias de la compañía."));
      if (!*hay)
        return avisar(QStringLiteral("La compañía no tiene cuentas bancarias activas donde registrar este "
                                     "movimiento. Puede crearlas con el botón «Asistente Bancario» (o «Cuentas "
                                     "Bancarias») de la pestaña «Caja y Bancos»."));
    }
    auto dialogo = dialogo_ ? dialogo_ : RegistroServicios::obtener<IDialogoMovimientoBanco>();
    p.HabilitarDiferimiento = !bloquearDiferimiento_;
    p.Obligado = obligado_;
    p.PreCargar = precargar_;
    // With preloading, a beneficiary already given is offered for editing; setting the flag is
    // also what lets the edited text be read back below.
    if (precargar_ && !beneficiario_.isEmpty()) p.PedirBeneficiario = true;
    p.idCB = idCB_;
    p.Monto = montoDado_ ? monto_ : ::Monto();
    p.Documento = documento_;
    p.Beneficiario = beneficiario_;
    p.Concepto = concepto_;
    p.Diferimiento = diferimiento_;
    p.Diferimientos = IDialogoMovimientoBanco::Diferimientos(diferimiento_);
    // The answer starts from the current values, so a field the dialog leaves alone comes back as
    // the builder had it.
    RespuestaMovimientoBanco r;
    r.idCB = idCB_;
    r.Monto = p.Monto;
    r.Documento = documento_;
    r.Beneficiario = beneficiario_;
    r.Concepto = concepto_;
    r.idErogacion = erogacion_;
    r.Diferimiento = diferimiento_;
    // Nothing has been copied back yet, so a cancel leaves the given data intact and the builder
    // can be prepared again.
    if (!dialogo->Pedir(p, r)) return false;
    // Only what was asked is taken from the answer; values given by the caller are not replaced by
    // what the dialog returns for them.
    if (p.PedirCuenta) idCB_ = r.idCB.trimmed();
    if (p.PedirMonto) {
      monto_ = r.Monto;
      montoDado_ = true;
    }
    if (p.PedirDocumento) documento_ = r.Documento.trimmed();
    if (p.PedirBeneficiario) beneficiario_ = r.Beneficiario.trimmed().left(kLargoBeneficiario).toUpper();
    if (p.HabilitarDiferimiento) diferimiento_ = r.Diferimiento;
    if (p.PedirConcepto) {
      concepto_ = r.Concepto.trimmed().toUpper();
      conceptoPedido_ = true;
    }
    if (p.PedirErogacion) erogacion_ = r.idErogacion.trimmed();
    // Kept whatever the delay, but Escribir looks at it only when diferimiento_ is -1.
    fechaElegida_ = r.FechaLiberacion;
  }
  // Still needed after the dialog, which can be accepted with the account blank.
  if (idCB_.isEmpty()) return avisar(QStringLiteral("Debe seleccionar una cuenta bancaria"));
  // Only the session company's accounts take its money.
  {
    clsRecordset rs;
    // Applies to accounts given by the caller as well as chosen ones. A failed read or an unknown
    // account is refused like another company's, so no movement is prepared on an account that
    // could not be checked.
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCompania FROM CuentasBancos WHERE idCB = ?"), {idCB_},
                          {.soloAvance = true, .avisarError = false}) ||
        rs.Eof() || rs.Texto(QStringLiteral("idCompania")).compare(sesion_.idCompania, Qt::CaseInsensitive) != 0)
      return avisar(QStringLiteral("La cuenta bancaria %1 no es una cuenta de la compañía %2.")
                        .arg(idCB_, sesion_.idCompania));
  }

  // The VAT a gross amount holds, at the default tax's rate (its current
  // row of the general class); no such tax, no VAT.
  iva_ = ::Monto();
  if (desgloseIVA_) {
    clsRecordset rs;
    if (db_.AbrirRsParam(rs,
                         QStringLiteral("SELECT Alicuota FROM Impuestos WHERE Activo = ") + db_.Sintaxis().sTrue() +
                             QStringLiteral(" AND IndiceClase = ?"),
                         {0}, {.soloAvance = true, .avisarError = false}) &&
        !rs.Eof()) {
      const TasaImpuesto r = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Alicuota"))).value_or(TasaImpuesto());
      const auto sinIva = r.sinImpuesto(monto_);
      if (!sinIva) return avisar(QStringLiteral("El monto del movimiento bancario está fuera de rango."));
      // Taking the VAT as the difference makes net and VAT add up exactly to the gross. At a rate
      // of 16 %, 116.00 holds 100.00 net and 16.00 of VAT.
      iva_ = monto_ - *sinIva;
    }
  }
  if (!calcular()) return avisar(QStringLiteral("El monto del movimiento bancario está fuera de rango."));
  preparado_ = true;
  return true;
}

// Returns false when a result does not fit in a Monto. An entry of 1000.00 with 2 % commission and
// 5 % retention gives a commission of 20.00, a base of 980.00, a retention of 49.00 and a net of
// 931.00; an exit of 1000.00 gives -1000.00.
bool clsMovimientoBanco::calcular() {
  comision_ = baseRetencion_ = retencion_ = ::Monto();
  // An exit ends here with commission and retention at zero, even if a terminal had loaded their
  // rates.
  if (!operacion_.entrada) {
    const auto n = monto_.negado();
    if (!n) return false;
    neto_ = *n;
    return true;
  }
  if (!comisionTasa_.esCero()) {
    const auto c = comisionTasa_.aplicar(monto_);
    if (!c) return false;
    comision_ = *c;
  }
  // The retention is worked out on what is left after the commission, so the commission has to be
  // known first.
  if (!islrConcepto_.isEmpty()) {
    const auto b = monto_.restar(comision_);
    if (!b) return false;
    const auto r = islrTasa_.aplicar(*b);
    if (!r) return false;
    baseRetencion_ = *b;
    retencion_ = *r;
  }
  const auto n = monto_.restar(comision_);
  const auto m = n ? n->restar(retencion_) : std::nullopt;
  if (!m) return false;
  neto_ = *m;
  return true;
}

// Reads on the connection it is given, so it sees the caller's transaction. MAX over no rows still
// returns one row holding NULL, hence the null test besides Eof.
std::optional<QDateTime> clsMovimientoBanco::ultimoCierre(clsDB& db) const {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT MAX(Fecha) AS F FROM JornadaBancos WHERE idCB = ? AND Valido = ") +
                           db.Sintaxis().sTrue(),
                       {idCB_}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof() || rs.EsNulo(QStringLiteral("F")))
    return std::nullopt;
  const QDateTime f = rs.FechaHora(QStringLiteral("F"));
  return f.isValid() ? std::optional<QDateTime>(f) : std::nullopt;
}

qint32 clsMovimientoBanco::Escribir(clsDB& db) {
  codigoNuevo_ = 0;
  if (!preparado_) {
    motivo_ = QStringLiteral("El movimiento bancario no fue preparado.");
    return 0;
  }
  motivo_.clear();
  // The clock is read once, so the movement date and the release date are identical when there is
  // no delay.
  const QDateTime ahora = sesion_.Ahora();
  // A delay of 24 hours at 10:00 on Monday gives a release at 10:00 on Tuesday, while the movement
  // itself stays dated on Monday.
  QDateTime fecha = ahora;
  // -1 without a picked date (no dialog) is no delay.
  QDateTime liberacion = diferimiento_ == -1 ? (fechaElegida_.isValid() ? fechaElegida_ : ahora)
                                             : ahora.addSecs(static_cast<qint64>(diferimiento_) * 3600);
  // If today is the 10th and the 5th was picked, both dates become the 5th; with the account
  // closed up to the 7th, both become the 7th.
  if (liberacion < fecha) {
    // A release date in the past dates the movement back, but never into
    // a month of the account already closed.
    if (const auto cierre = ultimoCierre(db); cierre && liberacion < *cierre) liberacion = *cierre;
    fecha = liberacion;
  }
  const qint32 lote = sesion_.LoteAbierto(db);
  // Counting a concept that was asked keeps what the user typed even when the operation does not
  // require one.
  const bool conConcepto = conceptoRequerido_ || conceptoPedido_;
  const bool conComision = !comision_.esCero();
  // Decided by the concept and not by the amount, so the base is recorded even when the retention
  // comes to zero.
  const bool conRetencion = !islrConcepto_.isEmpty() && operacion_.entrada;
  // The values below are bound by position and must follow the column list. DiferenciaConciliado
  // is the literal 0 in the statement, so 28 columns take 27 values.
  clsSentenciaPreparada& insertar = db.SentenciaReutilizableSilenciosa(QStringLiteral(
      "INSERT INTO MovimientoBancos (idCB, idLoteTransporte, idCuenta, Documento, InfoAdic, Monto, BaseComision, "
      "MontoComision, BaseRetencion, Retencion, idCaja, Fecha, Entrada, RealizadoPor, Beneficiario, idOperacionBanco, "
      "idCompania, idSedeCompania, FechaLiberacion, idPagoCuenta, Conciliado, ConciliadoPor, FechaConciliado, "
      "DiferenciaConciliado, Ventana, MontoInicial, IVA, idErogacion) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"));
  // Amounts are bound as fixed decimal text, which keeps them out of binary floating point on the
  // way to the statement.
  const QString cero = ::Monto().toStringFijo();
  // A document given for an operation that does not require one is stored as NULL.
  if (!insertar.Ejecutar(
          {idCB_, lote > 0 ? QVariant(lote) : nuloEntero(), enteroONulo(idMovimientoCuenta_),
           operacion_.requiereDocumento ? textoONulo(documento_, kLargoDocumento) : nuloTexto(),
           conConcepto ? textoONulo(concepto_, kLargoConcepto) : nuloTexto(), neto_.toStringFijo(),
           conComision ? monto_.toStringFijo() : cero, conComision ? comision_.toStringFijo() : cero,
           conRetencion ? baseRetencion_.toStringFijo() : cero, conRetencion ? retencion_.toStringFijo() : cero,
           enteroONulo(idMovimientoCaja_), fecha, operacion_.entrada ? 1 : 0, sesion_.usuario.toUpper(),
           textoONulo(beneficiario_, kLargoBeneficiario), operacion_.codigo, textoONulo(sesion_.idCompania, 12),
           textoONulo(sesion_.idSedeCompania, 12), liberacion, idPagoCuenta_ > 0 ? QVariant(idPagoCuenta_) : nuloEntero(),
           conciliado_ ? 1 : 0, conciliado_ ? textoONulo(conciliadoPor_, 50) : nuloTexto(),
           conciliado_ && fechaConciliado_.isValid() ? QVariant(fechaConciliado_) : nuloFecha(), ventana_ ? 1 : 0,
           desgloseIVA_ ? monto_.toStringFijo() : cero, desgloseIVA_ ? iva_.toStringFijo() : cero,
           textoONulo(erogacion_, 12)})) {
    motivo_ = db.UltimoError().text();
    return 0;
  }
  // Read on the same connection straight after the insert, before another insert there can replace
  // it.
  codigoNuevo_ = static_cast<qint32>(db.UltimoIdInsertado());
  return codigoNuevo_;
}

// Preparar runs before the transaction begins because it may have to wait for the user.
bool clsMovimientoBanco::Agregar() {
  if (!Preparar()) return false;
  qint32 id = 0;
  const auto fin = db_.EjecutarTransaccion([&] {
    id = Escribir(db_);
    return id > 0;
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    // Escribir may have set the id before the commit failed, and a row that was not confirmed must
    // not be reported.
    codigoNuevo_ = 0;
    // A reason left by Escribir is the more precise one; the database error fills in only when the
    // failure came from elsewhere.
    if (motivo_.isEmpty()) motivo_ = db_.UltimoError().text();
    return false;
  }
  codigoNuevo_ = id;
  return true;
}

// The idCaja IS NULL condition leaves movements that already have a tag untouched, so repeating
// the call does not move them. A lot of 0 is bound as NULL, and COALESCE then keeps the lot the
// row had.
bool clsMovimientoBanco::EtiquetarJornada(clsDB& db, const QList<qint32>& ids, qint32 etiqueta, qint32 lote) {
  clsSentenciaPreparada& etiquetar = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("UPDATE MovimientoBancos SET idCaja = ?, idLoteTransporte = COALESCE(?, idLoteTransporte) WHERE "
                     "idMovimiento = ? AND idCaja IS NULL"));
  // Stops at the first failure; undoing the rows already tagged is left to the caller's
  // transaction.
  for (qint32 id : ids)
    if (!etiquetar.Ejecutar({etiqueta, lote > 0 ? QVariant(lote) : nuloEntero(), id})) return false;
  return true;
}
