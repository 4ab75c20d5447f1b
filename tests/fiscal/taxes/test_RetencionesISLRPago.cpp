// The income-tax withholdings of a payment on each engine: a concept's
// rates and subtrahend as the tables give them, the withholding figured
// without the calculator, the rows written inside the payment's
// transaction under one voucher number of the month, and eight stations
// saving payments at once without ever sharing a voucher number.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <thread>

#include "EstacionEnHilo.h"
#include "PruebaRetencionesISLR.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "taxes/ICalculadoraRetencionISLR.h"
#include "taxes/clsRenglonRetencionesISLR.h"
#include "taxes/clsRetencionISLR.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

// The first text is stored as idCompania in the rows, and the second is the country, which decides
// which concepts are found and whether a subtrahend exists.
const clsRetencionISLR::Compania kVenezolana{QStringLiteral("ACME"), QStringLiteral("VE")};
const clsRetencionISLR::Compania kColombiana{QStringLiteral("COLO"), QStringLiteral("CO")};

// The calculator as a user who picks, in turn, the withholdings scripted
// (none: cancelled), remembering what it was asked.
class CalculadoraGuionada : public ICalculadoraRetencionISLR {
 public:
  // The lists under test are built from a database and a company only, so they reach the
  // calculator through this registration. It is withdrawn in the destructor, so the registry does
  // not keep a destroyed object.
  CalculadoraGuionada() { PrestarServicio<ICalculadoraRetencionISLR>(this); }
  ~CalculadoraGuionada() override { RegistroServicios::Retirar<ICalculadoraRetencionISLR>(); }
  std::optional<typeRetencionISLR> Calcular(const PedidoRetencionISLR& p) override {
    // The request is recorded before the answer is looked up, so cancelled calls appear in pedidos
    // too. With no answer left the call counts as cancelled, and a test that scripts too few sees
    // a cancellation.
    pedidos.push_back(p);
    if (respuestas.empty()) return std::nullopt;
    auto r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  // Queues one answer and returns the object so calls can be chained. Nothing is figured here: the
  // caller must give amounts that agree, such as 600 at 0.03 withholding 18.
  CalculadoraGuionada& elegir(const char* codigo, const char* base, const char* tasa, const char* retencion,
                              const QString& concepto = QStringLiteral("Honorarios profesionales")) {
    typeRetencionISLR r;
    r.CodigoRetencion = QString::fromLatin1(codigo);
    r.Concepto = concepto;
    r.Persona = 1;
    r.Base = M(base);
    r.Porcentaje = T(tasa);
    r.Retencion = M(retencion);
    r.CodigoParaXML = 3;
    r.TipoXML = 1;
    respuestas.push_back(r);
    return *this;
  }
  CalculadoraGuionada& cancelar() {
    respuestas.push_back(std::nullopt);
    return *this;
  }
  // Taken from the front, one per call, in the order scripted. An empty optional is a
  // cancellation.
  std::deque<std::optional<typeRetencionISLR>> respuestas;
  std::vector<PedidoRetencionISLR> pedidos;
};

// The concepts used below (H001, F100, V002, C010) and the tax unit of 76 are already in the
// tables when a test starts.
class RetencionesISLRPago : public PruebaRetencionesISLR {
 protected:
  // A payment saved in a transaction of its own, as the payment window
  // saves it; false rolls it back.
  bool guardarPago(clsRenglonRetencionesISLR& l, qint32 idPago, const QDate& fecha,
                   const QString& proveedor = QStringLiteral("PROV1")) {
    if (!db_.vBeginTrans()) return false;
    if (l.Guardar(proveedor, QStringLiteral("CLI"), fecha, idPago, QStringLiteral("F-1"), QStringLiteral("C-1"),
                  fecha, QStringLiteral("F-1"), QStringLiteral("C-1"), fecha) &&
        db_.vCommitTrans(false))
      return true;
    // Reached when Guardar fails and also when the commit does, so no transaction stays open for
    // the next payment.
    db_.vRollBackTrans();
    return false;
  }
  // One text per row, in the order of idPagoRetencion: the number, a bar and the printed voucher.
  // Number 1 of December 2026 reads 1|20261200000001, that is year, month and eight digits.
  QStringList comprobantes(qint32 idPago) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT ComprobanteCorrelativoNumero, CorrelativoString FROM "
                                                "PagosCuentaRetenciones WHERE idPagoCuenta = ? ORDER BY idPagoRetencion"),
                                 {idPago}));
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext())
      r << QString::number(rs.Entero(QStringLiteral("ComprobanteCorrelativoNumero"))) + u'|' +
               rs.Texto(QStringLiteral("CorrelativoString"));
    return r;
  }
  // GoogleTest builds a new fixture for each test, so every test starts with its own registered
  // calculator and an empty queue.
  CalculadoraGuionada calculadora;
};

TEST_P(RetencionesISLRPago, ObtenerPorcentajesDaElConceptoActivoDelPaisYSuSustraendo) {
  struct Caso {
    const char* nombre;
    bool venezolana;
    const char* codigo;
    qint32 persona, residencia;
    bool encontrado;
    const char* porcentaje;
    const char* sustraendo;
    qint32 xml;
  };
  // Persona is 0 for a natural payee and 1 for a juridical one; residencia is 0 for a resident and
  // 1 for a non-resident. An xml of -1 means the code was left as the test had set it.
  const Caso casos[] = {
      {"juridica", true, "H001", 1, 0, true, "0.03", "0", 3},
      // 76 x 0.01 = 0.76; x 83.3334 = 63.333384 -> 63.3334
      {"natural residente", true, "H001", 0, 0, true, "0.01", "63.3334", 2},
      {"natural no residente", true, "H001", 0, 1, true, "0.34", "0", 4},
      {"sin detalle para la persona", true, "F100", 0, 0, false, "0", "0", -1},
      {"concepto retirado", true, "V002", 1, 0, false, "0", "0", -1},
      {"concepto de otro pais", true, "C010", 1, 0, false, "0", "0", -1},
      {"fuera de Venezuela no hay sustraendo", false, "C010", 0, 0, true, "0.04", "0", 7},
      {"concepto venezolano en otro pais", false, "H001", 1, 0, false, "0", "0", -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsRetencionISLR r(db_, c.venezolana ? kVenezolana : kColombiana);
    typeRetencionISLR v;
    // The record starts with values no case expects to be written, so a field cleared can be told
    // from a field left alone. A concept not found clears the rate and the subtrahend but keeps
    // Concepto and CodigoParaXML.
    v.Concepto = QStringLiteral("antes");
    v.CodigoParaXML = -1;
    v.Base = M("500");
    v.Porcentaje = T("0.5");
    v.Sustraendo = M("9");
    EXPECT_EQ(r.ObtenerPorcentajes(v, QString::fromLatin1(c.codigo), c.persona, c.residencia), c.encontrado);
    EXPECT_EQ(v.Porcentaje, T(c.porcentaje));
    EXPECT_EQ(v.Sustraendo, M(c.sustraendo));
    EXPECT_EQ(v.CodigoParaXML, c.xml);
    // The amounts of the withholding are never touched.
    EXPECT_EQ(v.Base, M("500"));
    if (!c.encontrado) EXPECT_EQ(v.Concepto, QStringLiteral("antes"));
  }
}

TEST_P(RetencionesISLRPago, SinUnidadTributariaSoloSeRechazaLoQueLaNecesita) {
  // Without any row here there is no tax unit, and 76 x rate x 83.3334 cannot be figured.
  sql("DELETE FROM TablaValoresLey");
  clsRetencionISLR r(db_, kVenezolana);
  typeRetencionISLR v;
  v.Porcentaje = T("0.5");
  v.Sustraendo = M("9");
  // A natural, resident payee's subtrahend comes from the tax unit: never
  // made up, the record given back untouched.
  EXPECT_FALSE(r.ObtenerPorcentajes(v, QStringLiteral("H001"), 0, 0));
  // Unlike a concept that is not found, which sets both to 0, a missing tax unit leaves the
  // earlier values in place.
  EXPECT_EQ(v.Porcentaje, T("0.5"));
  EXPECT_EQ(v.Sustraendo, M("9"));
  EXPECT_FALSE(r.Recalcular(M("10000"), QStringLiteral("H001"), 0, 0));
  // A juridical or non-resident payee withholds the same without it.
  EXPECT_TRUE(r.ObtenerPorcentajes(v, QStringLiteral("H001"), 1, 0));
  EXPECT_EQ(v.Porcentaje, T("0.03"));
  // This payee's base is 90 % of the amount: 1000 x 0.9 = 900, and 900 x 0.34 = 306.
  EXPECT_TRUE(r.Recalcular(M("1000"), QStringLiteral("H001"), 0, 1));
  EXPECT_EQ(r.Valores().Retencion, M("306"));
  // Only the rows in force count: one dated later is not yet the tax unit.
  ponerUnidad(QDate(2027, 1, 15), "90", "Gaceta futura");
  // A new object is asked, so nothing r may have read before the row was added can decide the
  // result.
  EXPECT_FALSE(clsRetencionISLR(db_, kVenezolana).ObtenerPorcentajes(v, QStringLiteral("H001"), 0, 0));
}

TEST_P(RetencionesISLRPago, RecalcularFiguraComoLaCalculadora) {
  struct Caso {
    const char* nombre;
    const char* monto;
    qint32 persona, residencia;
    const char* base;
    const char* sustraendo;
    const char* retencion;
  };
  const Caso casos[] = {
      {"juridica", "1000", 1, 0, "1000", "0", "30"},
      // The concept's base is 90 % of the amount: 900 x 0.34.
      {"base parcial", "1000", 0, 1, "900", "0", "306"},
      // Below the minimum payment of 6,333.34 nothing is withheld.
      {"bajo el minimo", "5000", 0, 0, "5000", "63.3334", "0"},
      {"sobre el minimo", "10000", 0, 0, "10000", "63.3334", "36.6666"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsRetencionISLR r(db_, kVenezolana);
    ASSERT_TRUE(r.Recalcular(M(c.monto), QStringLiteral("H001"), c.persona, c.residencia));
    // The base and the subtrahend are reported even when nothing is withheld: 5000 x 0.01 = 50 is
    // less than 63.3334, so only the withholding becomes 0.
    EXPECT_EQ(r.Valores().Base, M(c.base));
    EXPECT_EQ(r.Valores().Sustraendo, M(c.sustraendo));
    EXPECT_EQ(r.Valores().Retencion, M(c.retencion));
  }
}

TEST_P(RetencionesISLRPago, UnPagoGuardaSusRetencionesBajoUnComprobanteDelMes) {
  // A payment with no withholdings still saves, but must not use up a voucher number or even
  // create the counter.
  clsRenglonRetencionesISLR sinRetenciones(db_, kVenezolana);
  EXPECT_TRUE(guardarPago(sinRetenciones, 10, QDate(2026, 12, 5)));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PagosCuentaRetenciones")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ContadoresRetencion")).toInt(), 0);

  const QString largo = QString(300, u'x');
  // The three bases, 600 + 300 + 100, fill the payment of 1000 exactly, and the withholdings add
  // up to 18 + 3 + 3 = 24. The last one carries a concept text longer than its column.
  calculadora.elegir("H001", "600", "0.03", "18").elegir("F100", "300", "0.01", "3").elegir("H001", "100", "0.03", "3", largo);
  clsRenglonRetencionesISLR l(db_, kVenezolana);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::Agregada);
  EXPECT_EQ(l.TotalBase(), M("1000"));
  EXPECT_EQ(l.TotalRetenciones(), M("24"));
  ASSERT_TRUE(guardarPago(l, 11, QDate(2026, 12, 5)));
  // All three rows carry the same voucher: the number is taken once for each payment, not for each
  // withholding.
  EXPECT_EQ(comprobantes(11), QStringList(3, QStringLiteral("1|20261200000001")));

  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM PagosCuentaRetenciones WHERE idPagoCuenta = 11 "
                                                  "ORDER BY idPagoRetencion"),
                               {}));
  EXPECT_EQ(rs.Texto(QStringLiteral("idConceptoRetencionISRL")), QStringLiteral("H001"));
  EXPECT_EQ(Monto::desdeVariant(rs.Valor(QStringLiteral("Base"))), M("600"));
  EXPECT_EQ(TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Porcentaje"))), T("0.03"));
  EXPECT_EQ(Monto::desdeVariant(rs.Valor(QStringLiteral("MontoRetencion"))), M("18"));
  // The period is stored as the first day of the month, which is what groups vouchers for the
  // counter, while the voucher keeps the day of the payment.
  EXPECT_EQ(rs.FechaHora(QStringLiteral("FechaPeriodo")).date(), QDate(2026, 12, 1));
  EXPECT_EQ(rs.FechaHora(QStringLiteral("FechaComprobante")).date(), QDate(2026, 12, 5));
  EXPECT_EQ(rs.Texto(QStringLiteral("idCompania")), QStringLiteral("ACME"));
  EXPECT_EQ(rs.Texto(QStringLiteral("idProveedor")), QStringLiteral("PROV1"));
  // Two steps lead to the third row, the one with the 300-character concept. Its first 255
  // characters are kept.
  rs.MoveNext();
  rs.MoveNext();
  EXPECT_EQ(rs.Texto(QStringLiteral("Concepto")), largo.left(255));

  // The month's next payment takes the next voucher; another month and
  // another company start again at 1.
  calculadora.elegir("H001", "50", "0.03", "1.5").elegir("H001", "50", "0.03", "1.5").elegir("H001", "50", "0.03", "1.5");
  clsRenglonRetencionesISLR siguiente(db_, kVenezolana), enero(db_, kVenezolana), otra(db_, kColombiana);
  // Each list takes one of the three queued answers. They are equal, so the vouchers below differ
  // only by month and company.
  ASSERT_TRUE(siguiente.Agregar(M("50")) && enero.Agregar(M("50")) && otra.Agregar(M("50")));
  ASSERT_TRUE(guardarPago(siguiente, 12, QDate(2026, 12, 31)));
  ASSERT_TRUE(guardarPago(enero, 13, QDate(2027, 1, 2)));
  ASSERT_TRUE(guardarPago(otra, 14, QDate(2026, 12, 31)));
  EXPECT_EQ(comprobantes(12), QStringList{QStringLiteral("2|20261200000002")});
  EXPECT_EQ(comprobantes(13), QStringList{QStringLiteral("1|20270100000001")});
  EXPECT_EQ(comprobantes(14), QStringList{QStringLiteral("1|20261200000001")});
}

TEST_P(RetencionesISLRPago, LoQueNoSeNombraQuedaNuloYLosNumerosLargosGuardanSuFinal) {
  calculadora.elegir("H001", "100", "0.03", "3");
  clsRenglonRetencionesISLR l(db_, kVenezolana);
  ASSERT_TRUE(l.Agregar(M("100")));
  // Long document numbers keep their last 25 characters, the part that tells them apart: here the
  // leading FAC- is lost and 1234 survives.
  const QString factura = QStringLiteral("FAC-0000000000000000000001234");  // 29 characters
  ASSERT_TRUE(db_.vBeginTrans());
  // The document data comes twice: first the number, control number and date of the single
  // document, then the same three for the voucher. The last date is given while the first is not,
  // so a mix-up of the two shows in the checks below.
  ASSERT_TRUE(l.Guardar(QString(), QString(), QDate(2026, 12, 5), 20, factura, QString(), QDate(), QString(),
                        QString(), QDate(2026, 11, 30)));
  ASSERT_TRUE(db_.vCommitTrans(false));
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT * FROM PagosCuentaRetenciones WHERE idPagoCuenta = 20")));
  ASSERT_FALSE(rs.Eof());
  // An empty text or an invalid date is stored as NULL and not as an empty value.
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("idProveedor")));
  EXPECT_EQ(rs.Texto(QStringLiteral("NumeroFacturaUnica")), factura.right(25));
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("NumeroControlUnico")));
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("FechaDocumentoUnica")));
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("NumerosFacturaComprobante")));
  EXPECT_EQ(rs.FechaHora(QStringLiteral("FechaDocumentoComprobante")).date(), QDate(2026, 11, 30));
}

TEST_P(RetencionesISLRPago, UnPagoDeshechoDevuelveSuNumeroYNoDejaFilas) {
  calculadora.elegir("H001", "100", "0.03", "3").elegir("H001", "100", "0.03", "3");
  clsRenglonRetencionesISLR l(db_, kVenezolana);
  ASSERT_TRUE(l.Agregar(M("100")));
  // The payment's own statements fail after its withholdings were written.
  ASSERT_TRUE(db_.vBeginTrans());
  // This save takes voucher 1 and writes its row, both of them still uncommitted when the
  // transaction is rolled back.
  ASSERT_TRUE(l.Guardar(QStringLiteral("P"), QString(), QDate(2026, 12, 5), 30, QString(), QString(), QDate(),
                        QString(), QString(), QDate(2026, 12, 5)));
  db_.vRollBackTrans();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PagosCuentaRetenciones")).toInt(), 0);
  // Outside a transaction nothing is numbered nor written.
  EXPECT_FALSE(l.Guardar(QStringLiteral("P"), QString(), QDate(2026, 12, 5), 30, QString(), QString(), QDate(),
                         QString(), QString(), QDate(2026, 12, 5)));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PagosCuentaRetenciones")).toInt(), 0);
  // The same list is saved again after a rollback and a refusal. It still holds its withholding,
  // and it must ask for a number again instead of keeping the one undone: 1 comes back.
  ASSERT_TRUE(guardarPago(l, 31, QDate(2026, 12, 5)));
  EXPECT_EQ(comprobantes(31), QStringList{QStringLiteral("1|20261200000001")});
}

TEST_P(RetencionesISLRPago, AgregarPideElMontoAbiertoYNadaCuandoNoQuedaMonto) {
  clsRenglonRetencionesISLR l(db_, kVenezolana);
  l.Persona = 1;
  // The three answers serve the three calls that open the calculator: a base of 700, a
  // cancellation, then the remaining 300.
  calculadora.elegir("H001", "700", "0.03", "21").cancelar().elegir("F100", "300", "0.01", "3");
  ASSERT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::Agregada);
  // A cancelled calculator leaves the list as it was.
  EXPECT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::Cancelada);
  EXPECT_EQ(l.Cuenta(), 1);
  ASSERT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::Agregada);
  ASSERT_EQ(calculadora.pedidos.size(), 3u);
  EXPECT_EQ(calculadora.pedidos[0].montoSujeto, M("1000"));
  // The amount asked for is what the earlier bases leave open: 1000 - 700 = 300. The cancelled
  // call is this second request, and as it added nothing the third one starts from 300 as well.
  EXPECT_EQ(calculadora.pedidos[1].montoSujeto, M("300"));
  EXPECT_EQ(calculadora.pedidos[2].persona, 1);
  EXPECT_TRUE(calculadora.pedidos[2].pedirMontoInicial);
  // The bases now take the whole payment: the calculator is not opened.
  EXPECT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::SinMontoAbierto);
  // Still three requests, which shows the full list was recognised before the calculator was
  // called.
  EXPECT_EQ(calculadora.pedidos.size(), 3u);
  EXPECT_EQ(l.TotalRetenciones(), M("24"));
  // Rows keyed in order, the rate as a percentage.
  const QStringList fila = l.Retenciones()[1]->TextosFila();
  ASSERT_EQ(fila.size(), 6);
  EXPECT_EQ(fila[0], QStringLiteral("3"));
  EXPECT_EQ(fila[5], QStringLiteral("Honorarios profesionales"));
  l.Limpiar();
  EXPECT_EQ(l.TotalBase(), Monto());
  // A company of another country is never asked for the amount subject.
  clsRenglonRetencionesISLR otra(db_, kColombiana);
  // The queue is empty by now, so the calculator answers as cancelled. The request is recorded all
  // the same, and that is what the next line reads.
  EXPECT_EQ(otra.AgregarAlPago(M("10")), clsRenglonRetencionesISLR::Agregado::Cancelada);
  EXPECT_FALSE(calculadora.pedidos.back().pedirMontoInicial);
}

// Eight stations as eight processes, each saving payments of two
// withholdings of one company and month, each payment in a transaction of
// its own tried again when the server gave up on it.
class CarreraRetencionesISLR : public RetencionesISLRPago {
 protected:
  static constexpr int kEstaciones = 8;
  static constexpr int kPagos = 25;
  static constexpr int kIntentos = 400;

  // Runs in a forked child and ends the process itself, with the number of unsaved payments as
  // exit status. The fork gives each child its own copy of calculadora, so the scripted answers of
  // two stations never mix.
  [[noreturn]] void estacion(int indice) {
    int faltan = kPagos;
    // Each station saves through a connection of its own; the one inherited by the fork stays with
    // the parent.
    EnConexionPropia(base(), [&](clsDB& d) {
      for (int k = 0; k < kPagos && d.Conexion().isOpen(); ++k) {
        calculadora.elegir("H001", "100", "0.03", "3").elegir("F100", "50", "0.01", "0.5");
        // The list is filled once, outside the retry loop. A failed attempt saves the same two
        // withholdings again without asking the calculator, which has only two answers for each
        // payment.
        clsRenglonRetencionesISLR l(d, kVenezolana);
        // Leaving the loop here keeps the payment counted as missing, so the parent sees the
        // failure in the exit status.
        if (!l.Agregar(M("150")) || !l.Agregar(M("50"))) break;
        for (int intento = 0; intento < kIntentos; ++intento) {
          if (d.vBeginTrans()) {
            // Payment numbers never meet between stations: the first uses 1000 to 1024 and the
            // eighth 8000 to 8024. The check that a voucher has one payment only depends on this.
            if (l.Guardar(QStringLiteral("P"), QString(), QDate(2026, 12, 10), indice * 1000 + k, QString(),
                          QString(), QDate(), QString(), QString(), QDate(2026, 12, 10)) &&
                d.vCommitTrans(false)) {
              // Counted only after the commit. When either step fails, the rollback below removes
              // the rows and gives back the voucher number, so the next attempt leaves no gap.
              --faltan;
              break;
            }
            d.vRollBackTrans();
          }
          // Waits 1 to 7 ms depending on the attempt, leaving the other stations time to finish
          // their transactions.
          std::this_thread::sleep_for(std::chrono::milliseconds(1 + intento % 7));
        }
      }
    });
    _exit(faltan > 255 ? 255 : faltan);
  }
};

TEST_P(CarreraRetencionesISLR, OchoProcesosGuardandoPagosNuncaCompartenUnComprobante) {
  std::vector<pid_t> hijos;
  for (int i = 0; i < kEstaciones; ++i) {
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    // The child never returns from this call, so only the parent goes on forking and collecting
    // process ids.
    if (hijo == 0) estacion(i + 1);
    hijos.push_back(hijo);
  }
  for (pid_t h : hijos) {
    int estado = 0;
    ASSERT_EQ(waitpid(h, &estado, 0), h);
    // A child killed by a signal fails here, before its exit status is read as a count.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "payments a station could not save";
  }
  // 8 x 25 = 200 payments of two withholdings each: 400 rows are expected, but only 200 voucher
  // numbers, as both rows of a payment share one.
  const int pagos = kEstaciones * kPagos;
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PagosCuentaRetenciones")).toInt(), 2 * pagos);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT ComprobanteCorrelativoNumero) FROM PagosCuentaRetenciones"))
                .toInt(),
            pagos);
  // The printed voucher is checked apart from the number, since two different numbers written as
  // the same text would pass the check above.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT CorrelativoString) FROM PagosCuentaRetenciones")).toInt(),
            pagos);
  // Each number belongs to one payment only, and none is skipped.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM (SELECT ComprobanteCorrelativoNumero FROM "
                                 "PagosCuentaRetenciones GROUP BY ComprobanteCorrelativoNumero HAVING "
                                 "COUNT(DISTINCT idPagoCuenta) <> 1) X"))
                .toInt(),
            0);
  // With numbers that start at 1, a maximum of 200 over 200 distinct values leaves no room for a
  // gap, even after rolled back attempts.
  EXPECT_EQ(valor(QStringLiteral("SELECT MAX(ComprobanteCorrelativoNumero) FROM PagosCuentaRetenciones")).toInt(),
            pagos);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(RetencionesISLRPago);
// The race fixture needs its own instantiation, as it does not take over the TEST_P cases of
// RetencionesISLRPago or their engines.
VELMORA_EN_CADA_MOTOR(CarreraRetencionesISLR);
