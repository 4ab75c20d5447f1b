// The bank movement builder on each engine: what each kind of movement
// writes (amounts net of the card commission and the retention, exact to
// the ten-thousandth, the release date, the VAT held), what it asks and
// never with a transaction open, the terminals it refuses by name, and a
// prepared movement written again after a rollback as one row.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "../../sales/caja/FixtureCaja.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/clsMovimientoBanco.h"

namespace {

// The result is dereferenced without a check, so the text must be a literal that parses, with a
// point for the decimals. T below asks the same of a rate.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
TasaImpuesto T(const char* texto) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(texto)); }

// The parameters dialog as a test scripts it: every question kept, whether
// one came with a transaction open, and the user's answer (or a cancel).
class DialogoGuionado : public IDialogoMovimientoBanco {
 public:
  explicit DialogoGuionado(clsDB& db) : db_(db) {}
  bool Disponible() const override { return true; }
  // The question is kept before the cancel is looked at, so a cancelled prompt counts in preguntas
  // too. With no responder set, r goes back as the builder filled it, which stands for a user who
  // accepts what is shown.
  bool Pedir(const PreguntaMovimientoBanco& p, RespuestaMovimientoBanco& r) override {
    // Only noted here, not asserted: the flag stays true once set, and a test reads it after the
    // builder is done.
    if (db_.NivelTransaccion() > 0) enTransaccion = true;
    preguntas.push_back(p);
    if (cancelar) return false;
    if (responder) responder(p, r);
    return true;
  }
  std::vector<PreguntaMovimientoBanco> preguntas;
  // Runs while the builder waits for its answer, so a test may replace it between two builders and
  // the next question gets the new one.
  std::function<void(const PreguntaMovimientoBanco&, RespuestaMovimientoBanco&)> responder;
  bool cancelar = false;
  bool enTransaccion = false;

 private:
  clsDB& db_;
};

// One dialog serves the builders of a test, so its questions add up across them; CB-1, the session
// and the fixed clock reloj_ come from the base fixture.
class MovimientoBanco : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function. Without this
    // check the inserts below would run on a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // The transport batch that the written rows are expected to carry as idLoteTransporte.
    lote_ = 31;
    dialogo_ = std::make_shared<DialogoGuionado>(db_);
    sql("INSERT INTO TablaRetenciones (idRetencion, Descripcion) VALUES ('XTDC', 'PAGOS CON TARJETA')");
    // The 1% applies to person kind 1 with domicile 0, the pair that P1 carries. P2 has the same
    // concept but a NULL person kind, so it cannot be matched to this row.
    sql("INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
        "PorcentajeRetencion) VALUES ('XTDC', 1, 0, 0.01)");
    // A second account of the session's own company, so choosing it in the dialog is valid; the
    // account of another company is added by the test that needs it.
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-OTRA', 'DEF')");
    // P1: the worked example; P2: a retention without its person kind;
    // P6: a delay the dialog does not offer; P3: no retention.
    sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino, HorasDisponibleCuenta, Comision, "
        "RetISLRConcepto, RetISLRPersoneria, RetISLRDomicilio) VALUES "
        "('P1', 'TDEBITO', 'CB-1', 24, 0.02, 'XTDC', 1, 0), "
        "('P2', 'TDEBITO', 'CB-1', 24, 0.02, 'XTDC', NULL, 0), "
        "('P6', 'TDEBITO', 'CB-1', 6, 0, NULL, NULL, NULL), "
        "('P3', 'TDEBITO', 'CB-1', 48, 0.00005, NULL, NULL, NULL)");
    // The 16% that the VAT breakdown divides by when no tax is named.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ('IVA_16.0', "
        "'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
  }
  std::unique_ptr<clsMovimientoBanco> nuevo() { return std::make_unique<clsMovimientoBanco>(db_, sesion_, dialogo_); }
  qint32 filas() { return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoBancos")).toInt(); }
  // The row's columns, as text, amounts with their four decimals.
  QSqlRecord fila(qint32 id) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT * FROM MovimientoBancos WHERE idMovimiento = ?"));
    q.addBindValue(id);
    // An id that is not there, such as the 0 of a refused movement, fails the test but does not
    // stop it; the checks that follow then read an empty record.
    EXPECT_TRUE(q.exec() && q.next()) << id;
    return q.record();
  }
  static Monto monto(const QSqlRecord& r, const char* c) {
    // A column that cannot be read as an amount becomes the largest one, so it cannot pass for an
    // expected zero.
    return Monto::desdeVariant(r.value(QString::fromLatin1(c))).value_or(Monto::maximo());
  }
  static QDateTime fecha(const QSqlRecord& r, const char* c) {
    const QVariant v = r.value(QString::fromLatin1(c));
    QDateTime d = v.toDateTime();
    // An engine may hand the date back as text; when Qt does not convert it by itself, it is read
    // in the format the scripts store.
    if (!d.isValid()) d = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return d;
  }
  // Prepared and written in a transaction of the test's own.
  qint32 escribir(clsMovimientoBanco& b) {
    // Preparing comes before the transaction because it may ask the user, and it refuses to work
    // with one open. A refusal gives 0, and no transaction is begun.
    if (!b.Preparar()) return 0;
    EXPECT_TRUE(db_.vBeginTrans());
    const qint32 id = b.Escribir(db_);
    EXPECT_TRUE(db_.vCommitTrans(false));
    return id;
  }

  std::shared_ptr<DialogoGuionado> dialogo_;
};

// What each kind of movement writes, none of them asking anything.
TEST_P(MovimientoBanco, CadaMovimientoEscribeSusMontosYFechas) {
  // The expected amounts are texts read by M, so they are compared as exact decimals and not as
  // doubles. monto is signed as the row stores it, and horas is the distance from the clock to the
  // release date.
  struct Caso {
    const char* nombre;
    std::function<void(clsMovimientoBanco&)> preparar;
    const char* monto;
    const char* baseComision;
    const char* comision;
    const char* baseRetencion;
    const char* retencion;
    qint32 horas;
    bool entrada;
  };
  const std::vector<Caso> casos = {
      {"a card settlement: commission, then retention on what is left",
       [](clsMovimientoBanco& b) {
         b.CodigoOperacion(QStringLiteral("POS"));
         b.Monto(M("1000"));
         // The terminal brings the account, the 24 hours and both rates. 1000 x 0.02 = 20 of
         // commission leaves 980; 980 x 0.01 = 9.8 of retention leaves 970.2.
         b.idPunto(QStringLiteral("P1"));
         b.cpoDocumento(QStringLiteral("LOTE 8"));
       },
       "970.2", "1000", "20", "980", "9.8", 24, true},
      {"an exit takes neither commission nor retention",
       [](clsMovimientoBanco& b) {
         b.CodigoOperacion(QStringLiteral("CHQ"));
         b.idCB(QStringLiteral("CB-1"));
         // Both rates are given on purpose: on an exit they are ignored, their bases stay at 0,
         // and the 100 is only turned negative.
         b.cpoPuntoPorcentajeComision(T("0.02"));
         b.cpoPuntoISLRConcepto(QStringLiteral("XTDC"));
         b.cpoPuntoISLRPorcentaje(T("0.01"));
         b.cpoBeneficiario(QStringLiteral("HIELOS SA"));
         b.cpoDocumento(QStringLiteral("000123"));
         b.Monto(M("100"));
       },
       "-100", "0", "0", "0", "0", 0, false},
      {"a retention without commission is taken on the whole amount",
       [](clsMovimientoBanco& b) {
         b.CodigoOperacion(QStringLiteral("DEPTRA"));
         b.idCB(QStringLiteral("CB-1"));
         b.cpoDocumento(QStringLiteral("T-77"));
         b.cpoPuntoISLRConcepto(QStringLiteral("XTDC"));
         // With no commission to take off first, the base is the full 500: 500 x 0.01 = 5, and 495
         // is left. BaseComision stays at 0 because no commission was taken.
         b.cpoPuntoISLRPorcentaje(T("0.01"));
         b.cpoDiferimiento(24);
         b.Monto(M("500"));
       },
       "495", "0", "0", "500", "5", 24, true},
      {"an eight-decimal rate rounds half to even: 3 x 0.00005 = 0.00015",
       [](clsMovimientoBanco& b) {
         b.CodigoOperacion(QStringLiteral("POS"));
         // 0.00015 lies halfway between 0.0001 and 0.0002 and goes to the even 0.0002, leaving
         // 2.9998. Cutting the digits off would give 0.0001.
         b.Monto(M("3"));
         b.idPunto(QStringLiteral("P3"));
         b.cpoDocumento(QStringLiteral("L1"));
       },
       "2.9998", "3", "0.0002", "0", "0", 48, true},
      {"and 1 x 0.00005 = 0.00005 rounds to nothing",
       [](clsMovimientoBanco& b) {
         b.CodigoOperacion(QStringLiteral("POS"));
         // Here the halfway value goes down to the even 0, where rounding half up would take
         // 0.0001. With the case above, the two tell half to even from the other roundings. The
         // commission base is 0 as well once the commission comes to nothing.
         b.Monto(M("1"));
         b.idPunto(QStringLiteral("P3"));
         b.cpoDocumento(QStringLiteral("L2"));
       },
       "1", "0", "0", "0", "0", 48, true},
      {"an amount of nothing counts as given",
       [](clsMovimientoBanco& b) {
         b.CodigoOperacion(QStringLiteral("DEPEFE"));
         b.idCB(QStringLiteral("CB-1"));
         // A zero set by the caller differs from an amount never set: the first is written as it
         // is, the second is asked in the dialog.
         b.Monto(Monto());
       },
       "0", "0", "0", "0", "0", 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto b = nuevo();
    c.preparar(*b);
    const qint32 id = escribir(*b);
    // A fatal check leaves the whole test, so the cases after a refused one do not run; the reason
    // is printed beside the case's name.
    ASSERT_GT(id, 0) << b->UltimoMotivo().toStdString();
    EXPECT_EQ(b->CodigoNuevoMovimiento(), id);
    const QSqlRecord r = fila(id);
    EXPECT_EQ(monto(r, "Monto"), M(c.monto));
    EXPECT_EQ(monto(r, "BaseComision"), M(c.baseComision));
    EXPECT_EQ(monto(r, "MontoComision"), M(c.comision));
    EXPECT_EQ(monto(r, "BaseRetencion"), M(c.baseRetencion));
    EXPECT_EQ(monto(r, "Retencion"), M(c.retencion));
    EXPECT_EQ(r.value(QStringLiteral("Entrada")).toInt(), c.entrada ? 1 : 0);
    EXPECT_EQ(fecha(r, "Fecha"), reloj_);
    // The clock is fixed, so the release date is matched to the second: 24 hours add 86400
    // seconds. With 0 hours it equals the movement's own date.
    EXPECT_EQ(fecha(r, "FechaLiberacion"), reloj_.addSecs(3600LL * c.horas));
    EXPECT_EQ(r.value(QStringLiteral("idLoteTransporte")).toInt(), 31);
    EXPECT_EQ(r.value(QStringLiteral("RealizadoPor")).toString(), QStringLiteral("CAJERO"));
    EXPECT_EQ(r.value(QStringLiteral("idCompania")).toString(), QStringLiteral("DEF"));
    EXPECT_EQ(r.value(QStringLiteral("Conciliado")).toInt(), 0);
    EXPECT_EQ(r.value(QStringLiteral("idCB")).toString(), QStringLiteral("CB-1"));
  }
  // Checked once after the loop, since the dialog is shared: no case left out anything that its
  // operation needs.
  EXPECT_TRUE(dialogo_->preguntas.empty());
}

TEST_P(MovimientoBanco, ElConceptoYElDocumentoSoloCuandoLaOperacionLosRequiere) {
  // A concept given before the operation is the operation's to keep: a
  // deposit of cash does not require one.
  auto antes = nuevo();
  antes->InfoAdicional(QStringLiteral("ANTES"));
  antes->CodigoOperacion(QStringLiteral("DEPEFE"));
  antes->idCB(QStringLiteral("CB-1"));
  // The document is set after the operation and is dropped all the same, unlike a concept given at
  // that point.
  antes->cpoDocumento(QStringLiteral("999"));
  antes->Monto(M("10"));
  const QSqlRecord a = fila(escribir(*antes));
  EXPECT_TRUE(a.value(QStringLiteral("InfoAdic")).isNull());
  EXPECT_TRUE(a.value(QStringLiteral("Documento")).isNull());
  // Given after it, it is written, cut to its 250 characters.
  auto despues = nuevo();
  despues->CodigoOperacion(QStringLiteral("DEPEFE"));
  despues->InfoAdicional(QString(300, u'X'));
  despues->idCB(QStringLiteral("CB-1"));
  despues->Monto(M("10"));
  despues->cpoBeneficiario(QStringLiteral("ANA"));
  const QSqlRecord d = fila(escribir(*despues));
  EXPECT_EQ(d.value(QStringLiteral("InfoAdic")).toString(), QString(250, u'X'));
  EXPECT_EQ(d.value(QStringLiteral("Beneficiario")).toString(), QStringLiteral("ANA"));
}

// The VAT is taken out of a gross amount that includes it: 116 - 116 / 1.16 = 16, and 100 - 100 /
// 1.16 = 13.7931 at four decimals.
TEST_P(MovimientoBanco, ElDesgloseDelIVAUsaElImpuestoPredeterminadoSinDialogo) {
  for (const auto& [bruto, iva] : std::vector<std::pair<const char*, const char*>>{{"116", "16"}, {"100", "13.7931"}}) {
    SCOPED_TRACE(bruto);
    auto b = nuevo();
    b->CodigoOperacion(QStringLiteral("RET"));
    b->idCB(QStringLiteral("CB-1"));
    b->SolicitarDesgloseIVA(true);
    b->Monto(M(bruto));
    const QSqlRecord r = fila(escribir(*b));
    EXPECT_EQ(monto(r, "MontoInicial"), M(bruto));
    EXPECT_EQ(monto(r, "IVA"), M(iva));
    // The operation is an exit, so Monto is negative, while MontoInicial keeps the gross amount as
    // it was given.
    EXPECT_EQ(monto(r, "Monto"), -M(bruto));
  }
  EXPECT_TRUE(dialogo_->preguntas.empty());
}

TEST_P(MovimientoBanco, LasRetencionesLeidasSonLasDeLaFila) {
  // A terminal's money deposited as a transfer (whose operation does not
  // enable retentions) still carries the retention: reading it gives it.
  auto b = nuevo();
  b->CodigoOperacion(QStringLiteral("DEPTRA"));
  b->Monto(M("1000"));
  b->idPunto(QStringLiteral("P1"));
  b->cpoDocumento(QStringLiteral("T1"));
  const QSqlRecord r = fila(escribir(*b));
  EXPECT_EQ(b->BaseRetencion(), monto(r, "BaseRetencion"));
  EXPECT_EQ(b->Retencion(), monto(r, "Retencion"));
  // The figure is pinned as well, because the two comparisons above would also hold if the getter
  // and the row were both zero. It is 1% of the 980 left after the commission.
  EXPECT_EQ(b->Retencion(), M("9.8"));
  EXPECT_EQ(b->BaseRetencionImpuesto(), Monto());
}

TEST_P(MovimientoBanco, UnPuntoConRetencionSinPersoneriaSeRehusaPorSuNombre) {
  auto b = nuevo();
  b->CodigoOperacion(QStringLiteral("POS"));
  b->Monto(M("100"));
  b->idPunto(QStringLiteral("P2"));
  EXPECT_FALSE(b->Preparar());
  EXPECT_TRUE(b->UltimoMotivo().contains(QStringLiteral("P2"))) << b->UltimoMotivo().toStdString();
  EXPECT_TRUE(b->UltimoMotivo().contains(QStringLiteral("personería")));
  // Counted before the calls below, so this is the one message of Preparar, and its text is the
  // very reason that UltimoMotivo keeps.
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, b->UltimoMotivo());
  EXPECT_TRUE(dialogo_->preguntas.empty());
  // Nothing was prepared, so there is nothing to write: 0 comes back and the table stays empty.
  EXPECT_EQ(b->Escribir(db_), 0);
  EXPECT_FALSE(b->Agregar());
  EXPECT_EQ(filas(), 0);
}

TEST_P(MovimientoBanco, UnaOperacionDesconocidaNoEscribeNiDiceNada) {
  auto b = nuevo();
  b->CodigoOperacion(QStringLiteral("NOEXISTE"));
  b->idCB(QStringLiteral("CB-1"));
  b->Monto(M("5"));
  EXPECT_FALSE(b->Agregar());
  // An unknown code is not kept: the operation reads back empty, and Agregar then fails without a
  // message or a question.
  EXPECT_TRUE(b->CodigoOperacion().isEmpty());
  EXPECT_EQ(filas(), 0);
  EXPECT_TRUE(guion_.preguntas().empty());
  EXPECT_TRUE(dialogo_->preguntas.empty());
}

TEST_P(MovimientoBanco, ElDialogoPideSoloLoQueFaltaYSusRespuestasSeEscriben) {
  dialogo_->responder = [](const PreguntaMovimientoBanco&, RespuestaMovimientoBanco& r) {
    r.idCB = QStringLiteral("CB-OTRA");
    r.Monto = M("250.5");
    // The spaces around the answers and the lower case are deliberate: the row must hold the
    // document and the concept trimmed, and the beneficiary and the concept in capitals.
    r.Documento = QStringLiteral(" 4455 ");
    r.Beneficiario = QStringLiteral("luis diaz");
    r.Concepto = QStringLiteral(" pago de alquiler ");
  };
  auto b = nuevo();
  b->CodigoOperacion(QStringLiteral("CHQ"));
  b->Ventana(true);
  // Marking it reconciled also fills in who did it and when, from the session's user and the
  // clock, as checked below.
  b->Conciliado(true);
  ASSERT_TRUE(b->Agregar()) << b->UltimoMotivo().toStdString();
  ASSERT_EQ(dialogo_->preguntas.size(), 1u);
  // A reference into the dialog's vector: the next question may move its elements, so p must not
  // be used after the second builder asks.
  const PreguntaMovimientoBanco& p = dialogo_->preguntas[0];
  EXPECT_EQ(p.Titulo, QStringLiteral("EMISIÓN DE CHEQUE"));
  EXPECT_TRUE(p.PedirCuenta && p.PedirMonto && p.PedirBeneficiario && p.PedirDocumento && p.PedirConcepto);
  EXPECT_FALSE(p.PedirErogacion);
  EXPECT_FALSE(dialogo_->enTransaccion);
  const QSqlRecord r = fila(b->CodigoNuevoMovimiento());
  EXPECT_EQ(r.value(QStringLiteral("idCB")).toString(), QStringLiteral("CB-OTRA"));
  // The user types 250.5 without a sign; the operation being an exit makes it negative.
  EXPECT_EQ(monto(r, "Monto"), M("-250.5"));
  EXPECT_EQ(r.value(QStringLiteral("Documento")).toString(), QStringLiteral("4455"));
  EXPECT_EQ(r.value(QStringLiteral("Beneficiario")).toString(), QStringLiteral("LUIS DIAZ"));
  EXPECT_EQ(r.value(QStringLiteral("InfoAdic")).toString(), QStringLiteral("PAGO DE ALQUILER"));
  EXPECT_EQ(r.value(QStringLiteral("Ventana")).toInt(), 1);
  EXPECT_EQ(r.value(QStringLiteral("Conciliado")).toInt(), 1);
  EXPECT_EQ(r.value(QStringLiteral("ConciliadoPor")).toString(), QStringLiteral("CAJERO"));
  EXPECT_EQ(fecha(r, "FechaConciliado"), reloj_);

  // What the caller gave stands; a cancel writes nothing.
  dialogo_->cancelar = true;
  auto c = nuevo();
  c->CodigoOperacion(QStringLiteral("CHQ"));
  c->idCB(QStringLiteral("CB-1"));
  c->Monto(M("3"));
  EXPECT_FALSE(c->Agregar());
  // The cancelled question is the second of the shared dialog. It leaves out the account and the
  // amount, which the caller gave, and still asks for the concept.
  ASSERT_EQ(dialogo_->preguntas.size(), 2u);
  EXPECT_FALSE(dialogo_->preguntas[1].PedirCuenta);
  EXPECT_FALSE(dialogo_->preguntas[1].PedirMonto);
  EXPECT_TRUE(dialogo_->preguntas[1].PedirConcepto);
  // The one row is that of the first movement; the cancelled one added none.
  EXPECT_EQ(filas(), 1);
}

TEST_P(MovimientoBanco, ElConceptoQueElDialogoPidioSeEscribe) {
  // A deposit of cash requires no concept, but a dialog that is up for the
  // account asks for one too: what the user typed is kept.
  dialogo_->responder = [](const PreguntaMovimientoBanco&, RespuestaMovimientoBanco& r) {
    r.idCB = QStringLiteral("CB-1");
    r.Concepto = QStringLiteral("depósito de la mañana");
  };
  auto b = nuevo();
  b->CodigoOperacion(QStringLiteral("DEPEFE"));
  // The amount is given but the account is not, and that is what opens the dialog.
  b->Monto(M("12"));
  const qint32 id = escribir(*b);
  ASSERT_GT(id, 0);
  ASSERT_EQ(dialogo_->preguntas.size(), 1u);
  EXPECT_TRUE(dialogo_->preguntas[0].PedirConcepto);
  EXPECT_EQ(fila(id).value(QStringLiteral("InfoAdic")).toString(), QStringLiteral("DEPÓSITO DE LA MAÑANA"));
}

TEST_P(MovimientoBanco, UnaCuentaDeOtraCompaniaOQueNoExisteSeRehusa) {
  sql("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda) SELECT 'OTRA', 'OTRA', idPais, idMoneda FROM "
      "Companias WHERE idCompania = 'DEF'");
  sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-AJENA', 'OTRA')");
  for (const char* cuenta : {"CB-AJENA", "CB-NINGUNA"}) {
    SCOPED_TRACE(cuenta);
    // Clears the messages of the previous account, so that the count of one below holds for each
    // pass.
    guion_.limpiar();
    auto b = nuevo();
    b->CodigoOperacion(QStringLiteral("DEPEFE"));
    b->idCB(QString::fromLatin1(cuenta));
    b->Monto(M("5"));
    EXPECT_FALSE(b->Agregar());
    EXPECT_TRUE(b->UltimoMotivo().contains(QString::fromLatin1(cuenta))) << b->UltimoMotivo().toStdString();
    EXPECT_EQ(guion_.preguntas().size(), 1u);
  }
  EXPECT_EQ(filas(), 0);
}

TEST_P(MovimientoBanco, UnaCuentaQueNadieEligeNoSeEscribe) {
  // The user accepts the dialog with no account chosen. This is not a cancel, so the builder
  // itself has to refuse and give its reason.
  dialogo_->responder = [](const PreguntaMovimientoBanco&, RespuestaMovimientoBanco& r) { r.idCB.clear(); };
  auto b = nuevo();
  b->CodigoOperacion(QStringLiteral("DEPEFE"));
  b->Monto(M("3"));
  EXPECT_FALSE(b->Agregar());
  EXPECT_EQ(b->UltimoMotivo(), QStringLiteral("Debe seleccionar una cuenta bancaria"));
  EXPECT_EQ(filas(), 0);
}

// With no active account to choose (a shop that left the banks for later)
// the user is told where accounts are made, not shown an empty list.
TEST_P(MovimientoBanco, SinCuentasActivasSeDiceDondeCrearlasSinAbrirElDialogo) {
  // Deactivates the accounts of the whole table, so the refusal comes before the dialog is opened.
  sql("UPDATE CuentasBancos SET Activo = 0");
  auto b = nuevo();
  b->CodigoOperacion(QStringLiteral("DEPEFE"));
  b->Monto(M("3"));
  EXPECT_FALSE(b->Agregar());
  EXPECT_TRUE(dialogo_->preguntas.empty());
  EXPECT_TRUE(b->UltimoMotivo().contains(QStringLiteral("no tiene cuentas bancarias activas")))
      << b->UltimoMotivo().toStdString();
  EXPECT_TRUE(b->UltimoMotivo().contains(QStringLiteral("«Asistente Bancario»")));
  EXPECT_EQ(filas(), 0);
  // An account given needs no choice: it is written as before.
  sql("UPDATE CuentasBancos SET Activo = 1 WHERE idCB = 'CB-OTRA'");
  auto c = nuevo();
  c->CodigoOperacion(QStringLiteral("DEPEFE"));
  c->Monto(M("3"));
  // The account is still chosen in the dialog: with one active again there is something to offer,
  // and the answer picks it.
  dialogo_->responder = [](const PreguntaMovimientoBanco&, RespuestaMovimientoBanco& r) {
    r.idCB = QStringLiteral("CB-OTRA");
  };
  EXPECT_TRUE(c->Agregar()) << c->UltimoMotivo().toStdString();
  EXPECT_EQ(filas(), 1);
}

TEST_P(MovimientoBanco, UnDiferimientoQueElDialogoNoTieneSeOfreceYSeConserva) {
  // The terminal's 6 hours are among the choices and pre-selected; the
  // user accepts as shown.
  auto b = nuevo();
  // Shows up in the question as PreCargar, checked below.
  b->CompletarInformacionEnPrompt(true);
  b->CodigoOperacion(QStringLiteral("POS"));
  b->Monto(M("10"));
  b->idPunto(QStringLiteral("P6"));
  const qint32 id = escribir(*b);
  ASSERT_GT(id, 0);
  ASSERT_EQ(dialogo_->preguntas.size(), 1u);
  const PreguntaMovimientoBanco& p = dialogo_->preguntas[0];
  EXPECT_TRUE(p.PreCargar);
  EXPECT_EQ(p.Diferimiento, 6);
  // The 6 hours take their place in ascending order between 0 and 12. The last entry, -1, is no
  // number of hours: it goes with a release date of the user's own.
  EXPECT_EQ(p.Diferimientos, (QVector<qint32>{0, 6, 12, 24, 36, 48, 60, 72, -1}));
  EXPECT_EQ(fecha(fila(id), "FechaLiberacion"), reloj_.addSecs(6 * 3600));
  // Locked, the builder's delay stands whatever the dialog says.
  dialogo_->responder = [](const PreguntaMovimientoBanco&, RespuestaMovimientoBanco& r) { r.Diferimiento = 0; };
  auto l = nuevo();
  l->CodigoOperacion(QStringLiteral("POS"));
  l->Monto(M("10"));
  l->idPunto(QStringLiteral("P6"));
  l->BloquearControlDisponibilidad(true);
  const qint32 id2 = escribir(*l);
  EXPECT_FALSE(dialogo_->preguntas.back().HabilitarDiferimiento);
  EXPECT_EQ(fecha(fila(id2), "FechaLiberacion"), reloj_.addSecs(6 * 3600));
}

TEST_P(MovimientoBanco, UnaFechaPasadaFechaElMovimientoPeroNoAntesDelUltimoCierre) {
  const QDateTime hace2Dias = reloj_.addDays(-2);
  // Holds hace2Dias by reference, while the dialog belongs to the fixture, so it may only be
  // called while this body is running.
  dialogo_->responder = [&](const PreguntaMovimientoBanco&, RespuestaMovimientoBanco& r) {
    r.Diferimiento = -1;
    r.FechaLiberacion = hace2Dias;
  };
  // The amount is left out so that the dialog opens; it is the only way these dates reach the
  // builder.
  auto movimiento = [&] {
    auto b = nuevo();
    b->CodigoOperacion(QStringLiteral("DEPEFE"));
    b->idCB(QStringLiteral("CB-1"));
    return b;
  };
  auto b = movimiento();
  const QSqlRecord r = fila(escribir(*b));  // the amount is asked
  EXPECT_EQ(fecha(r, "Fecha"), hace2Dias);
  EXPECT_EQ(fecha(r, "FechaLiberacion"), hace2Dias);
  // A closing of the account yesterday: the month before it is closed.
  const QDateTime ayer = reloj_.addDays(-1);
  sql(QStringLiteral("INSERT INTO JornadaBancos (idCB, Fecha, Valido) VALUES ('CB-1', '%1', 1)")
          .arg(ayer.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
  // A closing being written (not valid yet) of another account bounds nothing.
  sql("INSERT INTO JornadaBancos (idCB, Fecha, Valido) VALUES ('CB-OTRA', '2026-05-02 09:00:00', 0)");
  auto c = movimiento();
  // The same answer of two days ago is now moved up to the closing, and both dates take
  // yesterday's time.
  const QSqlRecord s = fila(escribir(*c));
  EXPECT_EQ(fecha(s, "Fecha"), ayer);
  EXPECT_EQ(fecha(s, "FechaLiberacion"), ayer);
  // A date in the future leaves the movement at the insert time.
  dialogo_->responder = [&](const PreguntaMovimientoBanco&, RespuestaMovimientoBanco& respuesta) {
    respuesta.Diferimiento = -1;
    respuesta.FechaLiberacion = reloj_.addDays(3);
  };
  auto f = movimiento();
  const QSqlRecord t = fila(escribir(*f));
  EXPECT_EQ(fecha(t, "Fecha"), reloj_);
  EXPECT_EQ(fecha(t, "FechaLiberacion"), reloj_.addDays(3));
}

TEST_P(MovimientoBanco, NadaSePreguntaConUnaTransaccionAbierta) {
  ASSERT_TRUE(db_.vBeginTrans());
  auto b = nuevo();
  // A cheque with no account would need the dialog, so the builder has to refuse instead of asking
  // while the transaction is open.
  b->CodigoOperacion(QStringLiteral("CHQ"));
  b->Monto(M("20"));
  EXPECT_FALSE(b->Preparar());
  EXPECT_FALSE(b->Agregar());
  EXPECT_EQ(b->Escribir(db_), 0);
  db_.vRollBackTrans();
  EXPECT_TRUE(dialogo_->preguntas.empty());
  EXPECT_TRUE(guion_.preguntas().empty());
  EXPECT_EQ(filas(), 0);
}

TEST_P(MovimientoBanco, TrasUnaReversionSeEscribeOtraVezSinPreguntarYQuedaUnaFila) {
  dialogo_->responder = [](const PreguntaMovimientoBanco&, RespuestaMovimientoBanco& r) {
    r.Documento = QStringLiteral("CHQ-1");
    r.Beneficiario = QStringLiteral("ANA");
    r.Concepto = QStringLiteral("X");
  };
  auto b = nuevo();
  b->CodigoOperacion(QStringLiteral("CHQ"));
  b->idCB(QStringLiteral("CB-1"));
  b->Monto(M("40"));
  ASSERT_TRUE(b->Preparar());
  ASSERT_TRUE(db_.vBeginTrans());
  // The id is handed out although the row is about to be undone, so it must not be kept past the
  // rollback.
  EXPECT_GT(b->Escribir(db_), 0);
  db_.vRollBackTrans();
  EXPECT_EQ(filas(), 0);
  ASSERT_TRUE(db_.vBeginTrans());
  // Written again from what Preparar gathered, with no second Preparar: the count of one question
  // below proves that the answers were kept.
  const qint32 id = b->Escribir(db_);
  ASSERT_GT(id, 0);
  ASSERT_TRUE(db_.vCommitTrans(false));
  EXPECT_EQ(dialogo_->preguntas.size(), 1u);
  EXPECT_EQ(filas(), 1);
  // The builder now gives the id of the second writing, the one whose row exists.
  EXPECT_EQ(b->CodigoNuevoMovimiento(), id);
  EXPECT_EQ(fila(id).value(QStringLiteral("Documento")).toString(), QStringLiteral("CHQ-1"));
}

TEST_P(MovimientoBanco, LaEtiquetaDeJornadaSoloParaLosQueNoTienen) {
  auto uno = [&](qint32 caja) {
    auto b = nuevo();
    b->CodigoOperacion(QStringLiteral("DEPEFE"));
    b->idCB(QStringLiteral("CB-1"));
    b->Monto(M("1"));
    b->idMovimientoCaja(caja);
    return escribir(*b);
  };
  // Both rows are written with batch 31; the first has no register movement (0), the second has
  // -4.
  const qint32 a = uno(0), t = uno(-4);
  ASSERT_TRUE(db_.vBeginTrans());
  // Only the row without a register movement takes the label: its idCaja becomes -9 and its batch
  // goes from 31 to 55. The other keeps -4 and 31, although its id is in the list too.
  EXPECT_TRUE(clsMovimientoBanco::EtiquetarJornada(db_, {a, t}, -9, 55));
  ASSERT_TRUE(db_.vCommitTrans(false));
  EXPECT_EQ(fila(a).value(QStringLiteral("idCaja")).toInt(), -9);
  EXPECT_EQ(fila(a).value(QStringLiteral("idLoteTransporte")).toInt(), 55);
  EXPECT_EQ(fila(t).value(QStringLiteral("idCaja")).toInt(), -4);
  EXPECT_EQ(fila(t).value(QStringLiteral("idLoteTransporte")).toInt(), 31);
}

}  // namespace

// A TEST_P body runs only once its suite is instantiated with parameters; this gives the tests
// above the engines to run on.
VELMORA_EN_CADA_MOTOR(MovimientoBanco);
