// Withholdings and payments on account of a stored sale through its
// controller: which right each state of the sale asks for, the refusals
// that send the user elsewhere, the income-tax signs of a return, and a
// payment on account that is all or nothing (on each engine).
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <optional>

#include "EsquemaDePrueba.h"
#include "FalsosVenta.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "venta/ICobrosVenta.h"
#include "venta/IPosteoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The result is dereferenced without a check, so M is meant for literals that are known to parse.
// They use a point as decimal separator, as in "60.01", whatever the locale.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Answers with nothing but the country filled in. The field is public because the fixture keeps
// the same object that it installs, so a test can move the company to another country between two
// calls.
class CompaniaDePais : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idPais = pais;
    return d;
  }
  QString pais = QStringLiteral("ve");
};

// Plays the user and the stored payments at once: a test sets the public fields to choose the
// answers, runs the controller and then reads back the counters and amounts recorded here. Nothing
// resets the counters, so a test that calls several times must clear them or count on from the
// last value.
class CobrosDePrueba : public ICobrosVenta {
 public:
  bool CajaAbierta() override { return caja; }
  // The return value says that the lookup worked and the answer itself travels in t. The same
  // split holds for MontoPagadoVenta, so false in t means a sale with neither invoice nor account,
  // not a failed read.
  bool VentaTieneFacturaOCuenta(clsDB&, qint32, bool& t) override {
    t = tiene;
    return true;
  }
  bool MontoPagadoVenta(clsDB&, qint32, Monto& p) override {
    p = pagado;
    return true;
  }
  bool EditarRetencionIVA(qint32) override {
    ++ventanasIVA;
    return true;
  }
  // Three outcomes: nullopt when there is no calculator, false when the user declines it, true
  // when values were chosen. v is written only in the last one. The base and the flag are noted
  // first, so they can be checked whatever the outcome.
  std::optional<bool> PrepararRetencionISLR(const Monto& base, bool pedirInicial, RetencionISLRVenta& v) override {
    montoISLR = base;
    pedirMontoInicial = pedirInicial;
    if (!calculadora) return std::nullopt;
    if (elegida) v = valores;
    return elegida;
  }
  void MostrarDesgloseImpuesto(clsImpuesto*, const Monto& base, bool cambiar) override {
    ++desgloses;
    baseDesglose = base;
    cambiarImpuesto = cambiar;
  }
  // The request is counted before the answer is looked at, so a cancelled prompt counts too. That
  // lets a count of zero prove that the user was never asked.
  bool PedirMonto(const QString&, Monto& m) override {
    ++montosPedidos;
    if (!monto) return false;
    m = *monto;
    return true;
  }
  // Notes the amount even when the user then cancels. Otherwise it pays the whole amount in a
  // single line, which is the one GuardarPagosVenta later reads.
  bool SolicitarFormaDePago(IVentanaVenta*, PagosVenta& p, const Monto& m, qint32, qint32) override {
    montoFormaDePago = m;
    if (!formaDePago) return false;
    LineaFormaDePago l;
    l.idFormaDePago = QStringLiteral("EFE");
    l.Monto = m;
    p.AgregarLinea(l);
    return true;
  }
  // Needs at least one payment line, since it reads the first without looking. It writes through
  // the db it is handed, so the row shares the fate of the caller's transaction.
  bool GuardarPagosVenta(clsDB& db, const PagosVenta& p, qint32 idVenta, QString& motivo) override {
    // The payment row is written first, so that a later failure shows
    // whether the rollback took it away.
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO AbonosPrueba (idVenta, Monto) VALUES (?, ?)"), nullptr,
                             {idVenta, p.Lineas().front().Monto.toStringFijo()}))
      return false;
    // Counts down, so a value of 1 makes just the next save fail and the one after it succeed. The
    // row inserted above is left in place on purpose: taking it away is up to the caller's
    // rollback.
    if (fallosGuardar > 0) {
      --fallosGuardar;
      motivo = QStringLiteral("pago rechazado");
      return false;
    }
    return true;
  }

  // The defaults let an operation run to its end: open cash box, calculator present and accepted,
  // payment form filled in. A test changes only what it wants to go wrong.
  bool caja = true, tiene = false, calculadora = true, elegida = true, formaDePago = true;
  int fallosGuardar = 0;
  int montosPedidos = 0;
  Monto pagado;
  // Empty stands for a user who cancels the prompt, which is also the default, so a test of a
  // payment that should succeed must set it.
  std::optional<Monto> monto;
  RetencionISLRVenta valores;
  int ventanasIVA = 0;
  int desgloses = 0;
  Monto baseDesglose;
  bool cambiarImpuesto = false;
  Monto montoISLR, montoFormaDePago;
  bool pedirMontoInicial = false;
};

// The posting's stock check before the payment: refuses with `motivo`
// while it is set, noting each request.
struct ExistenciaDePrueba : IPosteoVenta {
  std::vector<SolicitudPosteoVenta> chequeos;
  std::optional<QString> motivo;
  // The request is kept before the decision, so refused checks can be inspected as well. With no
  // reason set the step passes with an empty message.
  ResultadoPasoVenta ExistenciaAntesDelCobro(const SolicitudPosteoVenta& s) override {
    chequeos.push_back(s);
    if (!motivo) return {true, {}};
    return {false, *motivo};
  }
};

// Runs without opening a database: db is handed to the controller, but what would be read through
// it comes from the fields of cobros, and the sale's state comes from estado().
class Retenciones : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistroServicios::Instalar<ICobrosVenta>(cobros);
    RegistroServicios::Instalar<ServiciosCompania>(compania);
    registro = std::make_unique<clsRegistroVenta>(entorno, clsRegistroVenta::FabricaRenglones{}, &db);
    // The reload reports success and leaves the header alone, so the state a test sets through
    // estado() is still there when the controller decides.
    registro->RecargarParaReversar = [](clsRegistroVenta&) { return true; };
    // All the rights in the table are granted, so the cases tell which right is asked for and not
    // whether the user holds it.
    entorno->permisos = {1608, 1609, 1610, 1611, 1612, 1613};
  }
  // The controller goes first, while the services it was working with are still installed. They
  // are then withdrawn because the registry is reached statically and would carry them into the
  // next test.
  void TearDown() override {
    registro.reset();
    RegistroServicios::Retirar<ICobrosVenta>();
    RegistroServicios::Retirar<ServiciosCompania>();
  }
  // Starts from a new header, so nothing from an earlier case survives. The applied withholding of
  // 1 is a marker: if it is still 1 after a call, the call stored nothing over it.
  void estado(bool realizada, bool credito = false, bool anulada = false) {
    EncabezadoVenta e;
    e.idVenta = 5;
    e.VentaRealizada = realizada;
    e.VentaACredito = credito;
    e.Anulado = anulada;
    e.RetencionISLR.AplicaRetISLR = true;
    e.RetencionISLR.RetISLR_Monto = M("1");
    registro->Encabezado(e);
  }

  clsDB db;
  std::shared_ptr<EntornoDePrueba> entorno = std::make_shared<EntornoDePrueba>();
  std::shared_ptr<CobrosDePrueba> cobros = std::make_shared<CobrosDePrueba>();
  std::shared_ptr<CompaniaDePais> compania = std::make_shared<CompaniaDePais>();
  // Holds a pointer to db, so it is declared after it and would be destroyed before it even
  // without the reset in TearDown.
  std::unique_ptr<clsRegistroVenta> registro;
  MensajesGuionados guion;
};

// The state of the stored sale decides the right, or refuses first.
struct CasoRetencion {
  const char* nombre;
  // The first three describe the stored sale; caja and tiene are the answers the payment double
  // gives about it.
  bool realizada, credito, anulada, caja, tiene;
  const char* pais;
  qint32 permisoIVA;   // 0: none asked
  qint32 permisoISLR;  // 0: none asked
  // Whether a message is expected. A zero right with no message is a silent refusal, as for the
  // annulled sale.
  bool avisoIVA, avisoISLR;
};

// The IVA right runs 1608, 1609, 1610 and the ISLR right 1611, 1612, 1613 for a sale not
// validated, validated without invoice or account, and validated with one. The annulled row also
// has realizada false, yet asks for nothing, so annulment has to be tested before the not
// validated state.
const CasoRetencion kRetenciones[] = {
    {"anulada", false, false, true, true, false, "ve", 0, 0, false, false},
    {"no validada", false, false, false, true, false, "ve", 1608, 1611, false, false},
    {"a credito", true, true, false, true, false, "ve", 0, 0, true, true},
    // Only the VAT withholding looks at the cash box.
    {"caja cerrada", true, false, false, false, false, "ve", 0, 1612, false, false},
    {"sin factura ni cuenta", true, false, false, true, false, "ve", 1609, 1612, false, false},
    {"con factura", true, false, false, true, true, "ve", 1610, 1613, false, false},
    {"con factura en Mexico", true, false, false, true, true, "mx", 0, 0, true, true},
};

TEST_F(Retenciones, ElEstadoDeLaVentaDecideElPermiso) {
  for (const CasoRetencion& c : kRetenciones) {
    SCOPED_TRACE(c.nombre);
    compania->pais = QString::fromLatin1(c.pais);
    cobros->caja = c.caja;
    cobros->tiene = c.tiene;
    // One controller and one double serve the whole table, so the count goes back to zero for each
    // row, like the requests and messages cleared below.
    cobros->ventanasIVA = 0;

    estado(c.realizada, c.credito, c.anulada);
    entorno->pedidos.clear();
    guion.limpiar();
    EXPECT_EQ(registro->AplicarRetencionIVA(), c.permisoIVA != 0);
    // Compares the whole list, so asking for a second right, or the same one twice, would fail as
    // much as asking for the wrong one.
    EXPECT_EQ(entorno->pedidos, c.permisoIVA ? std::vector<qint32>{c.permisoIVA} : std::vector<qint32>{});
    EXPECT_EQ(cobros->ventanasIVA, c.permisoIVA ? 1 : 0);
    EXPECT_EQ(guion.preguntas().size(), c.avisoIVA ? 1u : 0u);

    // The header is set again so that the ISLR half starts from the same state as the IVA half. It
    // also puts the marker back, which an accepted ISLR withholding in an earlier row has replaced
    // with the calculator's values.
    estado(c.realizada, c.credito, c.anulada);
    entorno->pedidos.clear();
    guion.limpiar();
    registro->AplicarRetencionISLR();
    EXPECT_EQ(entorno->pedidos, c.permisoISLR ? std::vector<qint32>{c.permisoISLR} : std::vector<qint32>{});
    EXPECT_EQ(guion.preguntas().size(), c.avisoISLR ? 1u : 0u);
    // A refused withholding leaves the header's as it was.
    if (!c.permisoISLR) {
      EXPECT_EQ(registro->Encabezado().RetencionISLR.RetISLR_Monto, M("1"));
    }
  }
  // The table only counts messages. Here the text itself is checked, on a validated credit sale.
  estado(true, true);
  guion.limpiar();
  registro->AplicarRetencionIVA();
  EXPECT_EQ(guion.ultima().texto, QString::fromUtf8("Esta venta es a crédito. Favor establezca la retención IVA "
                                                    "desde la ventana \"Cuentas por Cobrar\""));
}

TEST_F(Retenciones, SinPermisoNoSeAbreLaVentana) {
  // The doubles would accept everything, so the missing rights are the only thing that can stop
  // either call. A marker still at 1 shows that the calculator's values did not reach the header.
  entorno->permisos.clear();
  estado(false);
  EXPECT_FALSE(registro->AplicarRetencionIVA());
  EXPECT_EQ(cobros->ventanasIVA, 0);
  EXPECT_FALSE(registro->AplicarRetencionISLR());
  EXPECT_EQ(registro->Encabezado().RetencionISLR.RetISLR_Monto, M("1"));
}

TEST_F(Retenciones, ISLRDeUnaDevolucionEnNegativo) {
  estado(false);
  LineaVenta l;
  l.idItem = QStringLiteral("A");
  l.Cant = M("-2");
  l.PrecioUnitario = M("5");
  // The totals derive from quantity and price, so this has to follow both assignments. Here -2 x 5
  // gives -10.
  l.CalcularTotales();
  bool condensar = false;
  registro->Renglones().AgregarLinea(l, condensar);
  // The calculator works in positive amounts: 10 x 0.03 = 0.3, with 0.1 to subtract. The
  // controller has to hand it 10 for a line worth -10 and turn the signs back when it stores the
  // result.
  cobros->valores.AplicaRetISLR = true;
  cobros->valores.RetISLR_idRetencion = QStringLiteral("H01");
  cobros->valores.RetISLR_Base = M("10");
  cobros->valores.RetISLR_Alicuota = M("0.03");
  cobros->valores.RetISLR_Monto = M("0.3");
  cobros->valores.RetISLR_Sustraendo = M("0.1");
  ASSERT_TRUE(registro->AplicarRetencionISLR());
  EXPECT_EQ(cobros->montoISLR, M("10"));
  EXPECT_TRUE(cobros->pedirMontoInicial);
  const RetencionISLRVenta r = registro->Encabezado().RetencionISLR;
  EXPECT_EQ(r.RetISLR_Base, M("-10"));
  EXPECT_EQ(r.RetISLR_Monto, M("-0.3"));
  EXPECT_EQ(r.RetISLR_Sustraendo, M("-0.1"));
  // The rate is a factor, not an amount, so it keeps its sign while base, amount and subtrahend
  // are negated.
  EXPECT_EQ(r.RetISLR_Alicuota, M("0.03"));
  EXPECT_EQ(r.RetISLR_idRetencion, "H01");
}

TEST_F(Retenciones, DeclinarLaCalculadoraQuitaLaRetencionSoloSiSeConfirma) {
  cobros->elegida = false;
  estado(false);
  // The answer must be queued before the call, because the question is asked inside it. After No
  // the header still has its withholding, so the second call below starts from the same state
  // without another estado().
  guion.responder(vb::No);
  EXPECT_FALSE(registro->AplicarRetencionISLR());
  EXPECT_EQ(guion.ultima().texto, QStringLiteral("¿Desea quitar la retención aplicada?"));
  EXPECT_TRUE(registro->Encabezado().RetencionISLR.AplicaRetISLR);
  guion.responder(vb::Yes);
  EXPECT_TRUE(registro->AplicarRetencionISLR());
  EXPECT_FALSE(registro->Encabezado().RetencionISLR.AplicaRetISLR);
  EXPECT_TRUE(registro->Encabezado().RetencionISLR.RetISLR_Monto.esCero());

  // Without the calculator nothing is removed.
  cobros->calculadora = false;
  // The confirmed removal above emptied the withholding, so it is put back. Otherwise the last
  // check could not show that a missing calculator leaves it alone.
  estado(false);
  EXPECT_FALSE(registro->AplicarRetencionISLR());
  EXPECT_EQ(guion.ultima().texto, ICobrosVenta::CalculadoraNoDisponible());
  EXPECT_TRUE(registro->Encabezado().RetencionISLR.AplicaRetISLR);
}

TEST_F(Retenciones, DesgloseDeImpuestoSoloEnVenezuela) {
  estado(false);
  registro->FormularioDesglosarImpuesto(true);
  EXPECT_EQ(cobros->desgloses, 1);
  // The default tax may change only while the new sale has no lines.
  EXPECT_TRUE(cobros->cambiarImpuesto);
  LineaVenta l;
  l.idItem = QStringLiteral("A");
  l.Cant = M("3");
  l.PrecioUnitario = M("5");
  l.CalcularTotales();
  bool condensar = false;
  registro->Renglones().AgregarLinea(l, condensar);
  registro->FormularioDesglosarImpuesto(true);
  EXPECT_FALSE(cobros->cambiarImpuesto);
  // The base is the total of the lines: 3 x 5 = 15.
  EXPECT_EQ(cobros->baseDesglose, M("15"));
  compania->pais = QStringLiteral("co");
  registro->FormularioDesglosarImpuesto(true);
  // The count was already 2 before this call; staying there shows that no breakdown opened for the
  // other country.
  EXPECT_EQ(cobros->desgloses, 2);
}

// Payments on account on a real database: the payment row goes in the
// same transaction as everything the payment part stores.
class Abonos : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure inside the base SetUp returns only from that function. Without
    // this check the code below would go on to use a database that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE AbonosPrueba (idVenta INT NOT NULL, Monto DECIMAL(19,4) NOT NULL)")))
        << q.lastError().text().toStdString();
    // The open account the payments are taken on.
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Ventas (idVenta, GranTotal, Borrador, PuntoDeVenta) VALUES (9, 100, "
                                      "1, 1)")))
        << q.lastError().text().toStdString();
    RegistroServicios::Instalar<ICobrosVenta>(cobros);
    registro = std::make_unique<clsRegistroVenta>(entorno, clsRegistroVenta::FabricaRenglones{}, &db_);
    // Counts the reloads and, at the chosen one, marks the header validated as if another station
    // had done it. Since lecturas is raised before the comparison, the default 0 never matches.
    // The stored row is not read, so a change made by SQL does not reach the header this way.
    registro->RecargarParaReversar = [this](clsRegistroVenta& r) {
      ++lecturas;
      EncabezadoVenta e = r.Encabezado();
      if (lecturas == validarEnLectura) e.VentaRealizada = true;
      r.Encabezado(e);
      return true;
    };
    // Repeats the id and total of the row inserted above. Both have to agree, because the payment
    // is judged against the header and against the stored sale.
    EncabezadoVenta e;
    e.idVenta = 9;
    e.GranTotal = M("100");
    registro->Encabezado(e);
  }
  // Google Test calls this even when SetUp returned early; resetting a controller that was never
  // built does nothing.
  void TearDown() override {
    registro.reset();
    RegistroServicios::Retirar<ICobrosVenta>();
    PruebaConEsquema::TearDown();
  }
  // An ASSERT returns only from the function it stands in, which must be void. A failed statement
  // is therefore reported, but the calling test carries on.
  void sqlPrueba(const char* texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromLatin1(texto))) << q.lastError().text().toStdString();
  }
  // SUM over an empty table gives NULL, which COALESCE turns into 0, so "nothing stored" can be
  // compared with Monto().
  Monto abonado() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM AbonosPrueba")) && q.next());
    return *Monto::desdeVariant(q.value(0));
  }
  // The texts in the order shown, so that a test can compare a whole exchange at once, including
  // messages that should not have appeared.
  std::vector<QString> avisos() const {
    std::vector<QString> t;
    for (const auto& p : guion.preguntas()) t.push_back(p.texto);
    return t;
  }

  std::shared_ptr<EntornoDePrueba> entorno = std::make_shared<EntornoDePrueba>();
  std::shared_ptr<CobrosDePrueba> cobros = std::make_shared<CobrosDePrueba>();
  std::unique_ptr<clsRegistroVenta> registro;
  MensajesGuionados guion;
  VentanaGrabadora ventana;
  int lecturas = 0;
  int validarEnLectura = 0;
};

const QString kNoSeCompleto = QString::fromUtf8("No se completó el abono a cuenta");

TEST_P(Abonos, ElMontoRestanteSeAceptaUnCentimoMasNo) {
  cobros->pagado = M("40");
  cobros->monto = M("60.01");
  EXPECT_FALSE(registro->AbonarCuentaAVenta(&ventana));
  // An ASSERT because the next lines index the vector.
  ASSERT_EQ(avisos().size(), 2u);
  EXPECT_TRUE(avisos()[0].startsWith(QStringLiteral("Favor introduzca un monto igual o menor al monto restante (")));
  // The remainder in the money mask, as the account shows it.
  EXPECT_EQ(avisos()[0], QStringLiteral("Favor introduzca un monto igual o menor al monto restante (60,00)"));
  EXPECT_EQ(avisos()[1], kNoSeCompleto);
  EXPECT_EQ(abonado(), Monto());

  guion.limpiar();
  cobros->monto = M("60");
  ASSERT_TRUE(registro->AbonarCuentaAVenta(&ventana));
  EXPECT_EQ(avisos(), std::vector<QString>{QString::fromUtf8("Abono a cuenta realizado con éxito")});
  // Payment entry takes what the account will have received.
  EXPECT_EQ(cobros->montoFormaDePago, M("100"));
  // The double stores the amount of the payment line, which is 40 already paid plus 60 now. The 40
  // lived only in the pagado field, so the 100 is a single row.
  EXPECT_EQ(abonado(), M("100"));
}

TEST_P(Abonos, CuentaYaPagadaOCajaCerrada) {
  cobros->pagado = M("100");
  cobros->monto = M("1");
  EXPECT_FALSE(registro->AbonarCuentaAVenta(&ventana));
  EXPECT_EQ(avisos(), (std::vector<QString>{QStringLiteral("El monto abonado ya supera el monto de la cuenta"),
                                            kNoSeCompleto}));
  guion.limpiar();
  // The account is still fully paid, yet no message appears, not even the closing one: the cash
  // box is looked at before the amounts and its refusal adds nothing here.
  cobros->caja = false;
  EXPECT_FALSE(registro->AbonarCuentaAVenta(&ventana));
  EXPECT_TRUE(avisos().empty());
}

TEST_P(Abonos, UnFalloEnCadaEtapaNoGuardaNada) {
  // The lambdas capture by reference and run just before their own call. lecturas keeps growing
  // from case to case, so lecturas + 2 means the second reload of the coming call and + 3 the
  // third. Adding or removing a reload in AbonarCuentaAVenta moves the point these cases hit. The
  // two SQL cases change the row but not the header, so only a look at the stored sale can catch
  // them.
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
  } casos[] = {
      {"monto cancelado", [&] { cobros->monto.reset(); }},
      {"forma de pago cancelada", [&] { cobros->formaDePago = false; }},
      {"validada en otra estacion antes del pago", [&] { validarEnLectura = lecturas + 2; }},
      {"validada en otra estacion durante el pago", [&] { validarEnLectura = lecturas + 3; }},
      {"el pago no se guarda", [&] { cobros->fallosGuardar = 1; }},
      {"anulada en otra estacion", [&] { sqlPrueba("UPDATE Ventas SET Anulado = 1 WHERE idVenta = 9"); }},
      {"validada en otra estacion sin que se lea", [&] { sqlPrueba("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = 9"); }},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The working answers come back first and the case then spoils one of them; in the other order
    // the spoiling would be undone.
    cobros->monto = M("30");
    cobros->formaDePago = true;
    c.preparar();
    guion.limpiar();
    EXPECT_FALSE(registro->AbonarCuentaAVenta(&ventana));
    EXPECT_EQ(guion.ultima().texto, kNoSeCompleto);
    EXPECT_EQ(abonado(), Monto());
    // Undoes what the case left in the header, the reload trigger and the stored row. A leftover
    // validated mark would make the next case fail for the previous one's reason and hide its own.
    EncabezadoVenta e = registro->Encabezado();
    e.VentaRealizada = false;
    registro->Encabezado(e);
    validarEnLectura = 0;
    sqlPrueba("UPDATE Ventas SET Anulado = 0, VentaRealizada = 0 WHERE idVenta = 9");
  }
  // Once the payment part works again the same payment goes through.
  cobros->monto = M("30");
  // Shows that the setup itself was good: with the same amount and nothing spoiled the payment is
  // stored, so the refusals above came from their cases.
  ASSERT_TRUE(registro->AbonarCuentaAVenta(&ventana));
  EXPECT_EQ(abonado(), M("30"));
}

// Money on account pays for the account's lines: one the stock cannot give
// (as the posting would check it) is refused with its reason before any
// amount or payment is asked; once the stock is there the same payment
// goes through.
TEST_P(Abonos, UnaLineaSinExistenciaSeRechazaAntesDePedirElMonto) {
  ExistenciaDePrueba posteo;
  posteo.motivo =
      QStringLiteral("No se puede procesar el siguiente artículo con cantidad cero o insuficiente:\r\rArtículo: A");
  PrestarServicio<IPosteoVenta>(&posteo);
  // Withdraws the lent pointer on every way out, including an ASSERT that returns early. It is
  // declared after posteo, so it is destroyed first and the registry never points to a dead
  // object.
  struct Retiro {
    ~Retiro() { PrestarServicio<IPosteoVenta>(nullptr); }
  } retiro;
  // An amount is ready, so the payment would go on if the stock check did not stop it.
  cobros->monto = M("30");
  EXPECT_FALSE(registro->AbonarCuentaAVenta(&ventana));
  // The reason stands alone: unlike the refusals above, this one is not followed by the closing
  // message.
  EXPECT_EQ(avisos(), std::vector<QString>{*posteo.motivo});
  EXPECT_EQ(cobros->montosPedidos, 0);
  EXPECT_EQ(cobros->montoFormaDePago, Monto());
  EXPECT_EQ(abonado(), Monto());
  ASSERT_EQ(posteo.chequeos.size(), 1u);
  EXPECT_FALSE(posteo.chequeos[0].EsNueva);
  EXPECT_FALSE(posteo.chequeos[0].CobroAdelantado);

  guion.limpiar();
  posteo.motivo.reset();
  ASSERT_TRUE(registro->AbonarCuentaAVenta(&ventana));
  // The count is not reset between the two calls, so 1 covers both: none in the refused one and
  // one here.
  EXPECT_EQ(cobros->montosPedidos, 1);
  EXPECT_EQ(abonado(), M("30"));
}

// The TEST_P bodies above run only once their suite is instantiated, which this does for the
// engines.
VELMORA_EN_CADA_MOTOR(Abonos);

}  // namespace
