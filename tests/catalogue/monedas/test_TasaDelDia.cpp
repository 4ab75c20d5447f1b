// The rate of the day: read once stored, asked for and stored the first time
// of the day starting from the currency's standing rate, by whoever pays in
// the currency first (no right is asked), never stored at 0, and the first
// rate stored wins when two stations type it at once.
#include <gtest/gtest.h>

#include "numeros/TasaImpuesto.h"

#include <QDate>

#include "PruebaCatalogo.h"
#include "monedas/LectorMonedas.h"
#include "monedas/TasaDelDia.h"

namespace {

// Runs the rate of the day and the currency reader against a database prepared by the base
// fixture. The rate tests script the user's answer in mensajes_ before each call, then judge the
// result three ways: the amount handed back, the rows in TasasDeCambio and the events logged in
// the security double. A stored row changes what the next call does, so the order of calls inside
// a test matters. The reader tests need no scripted answers: they set FactorConversion in Monedas
// and check the values read back. Amounts are written as invariant text through M, where an
// unreadable literal quietly becomes Monto().
Monto M(const char* invariante) { return Monto::leerInvariante(QString::fromLatin1(invariante)).value_or(Monto()); }

// Refuses every right, so that a rate that asked for one could not be typed;
// keeps the events logged.
class SeguridadTasas : public ServiciosSeguridad {
 public:
  // Counted apart from the refusal, because a right that was asked for and refused could otherwise
  // go unnoticed; the tests expect 0 here.
  int consultas = 0;
  struct Evento { qint32 tipo; QString corto, descripcion, clave, autorizadoPor; };
  std::vector<Evento> eventos;
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    ++consultas;
    // The caller may pass no place for the name, so the pointer is tested first; clearing it keeps
    // an earlier name from passing as the authoriser.
    if (autorizadoPor) autorizadoPor->clear();
    return false;
  }
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32, const QString& clave,
                       qint32, clsDB*, const QString& autorizadoPor) override {
    eventos.push_back({tipo, corto, descripcion, clave, autorizadoPor});
    return true;
  }
};

class TasaDelDiaPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // looked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&derechos_);
  }
  // Context of a call made diasAtras days before the fixed date: hoy(1) is 16 May 2024. The user,
  // ANA, is the name later expected in CreadoPor.
  TasaDelDia::Contexto hoy(int diasAtras = 0) const {
    return {hoy_.addDays(-diasAtras), QStringLiteral("VE"), QStringLiteral("VEF"), QStringLiteral("ANA")};
  }
  int filas() { return entero(QStringLiteral("SELECT COUNT(*) FROM TasasDeCambio")); }
  // Reads back a rate stored by the code under test: rows without CreadoPor are left out, which
  // skips the one LaDeAyerNoSirveHoy inserts by hand.
  QString factorDeHoy() {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT Factor FROM TasasDeCambio WHERE MonedaExtranjera = 'USD' "
                                                    "AND CreadoPor IS NOT NULL ORDER BY Fecha DESC")))
        .value_or(Monto())
        .toString();
  }

  // Fixed, because the question's text is compared word for word and carries the date as
  // 17-may-24.
  const QDate hoy_ = QDate(2024, 5, 17);
  SeguridadTasas derechos_;
};

TEST_P(TasaDelDiaPrueba, LaPrimeraVezSePreguntaYLuegoSeLee) {
  TasaDelDia tasa(db_, hoy());
  Monto factor;
  // Typed with a decimal comma, and expected back as 36.5. The answer must be queued before the
  // call, which asks for it while running.
  mensajes_.responderTexto(QStringLiteral("36,5"));
  ASSERT_TRUE(tasa.ObtenerTasaDeCambio(QStringLiteral("USD"), factor));
  EXPECT_EQ(factor, M("36.5"));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Favor introduzca la tasa de cambio de la moneda USD correspondiente a la fecha 17-may-24"));
  EXPECT_EQ(derechos_.consultas, 0);
  EXPECT_EQ(factorDeHoy(), QStringLiteral("36.5"));
  EXPECT_EQ(texto(QStringLiteral("SELECT CreadoPor FROM TasasDeCambio")), QStringLiteral("ANA"));
  // Fatal on purpose: the next lines index eventos[0], which must exist.
  ASSERT_EQ(derechos_.eventos.size(), 1u);
  EXPECT_EQ(derechos_.eventos[0].corto, TasaDelDia::kEvento);
  EXPECT_EQ(derechos_.eventos[0].clave, QStringLiteral("USD"));
  EXPECT_TRUE(derechos_.eventos[0].autorizadoPor.isEmpty());

  // The second time of the day nothing is asked, nothing checked.
  mensajes_.limpiar();
  derechos_.consultas = 0;
  Monto otra;
  // A new object, so the rate cannot come from anything the first one kept in itself.
  ASSERT_TRUE(TasaDelDia(db_, hoy()).ObtenerTasaDeCambio(QStringLiteral("USD"), otra));
  EXPECT_EQ(otra, M("36.5"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(derechos_.consultas, 0);
  // Another market is another rate.
  mensajes_.responderTexto(QStringLiteral("40"));
  // The same day and currency under another market finds no rate, so it asks again and leaves a
  // second row beside the 36.5.
  ASSERT_TRUE(TasaDelDia(db_, hoy()).ObtenerTasaDeCambio(QStringLiteral("USD"), otra, QStringLiteral("PARALELO")));
  EXPECT_EQ(otra, M("40"));
  EXPECT_EQ(filas(), 2);
}

TEST_P(TasaDelDiaPrueba, LaDeAyerNoSirveHoy) {
  // The row is written with market DEF, and the call for yesterday below finds it without naming a
  // market.
  sql(QStringLiteral("INSERT INTO TasasDeCambio (Fecha, idPais, idMercado, MonedaLocal, MonedaExtranjera, Factor) "
                     "VALUES (") +
      db_.Sintaxis().Fecha(QDateTime(hoy_.addDays(-1), QTime(0, 0))) + QStringLiteral(", 'VE', 'DEF', 'VEF', 'USD', 35)"));
  Monto factor;
  mensajes_.responderTexto(QStringLiteral("36"));
  ASSERT_TRUE(TasaDelDia(db_, hoy()).ObtenerTasaDeCambio(QStringLiteral("USD"), factor));
  EXPECT_EQ(factor, M("36"));
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(filas(), 2);
  // Yesterday's rate is still yesterday's.
  Monto ayer;
  ASSERT_TRUE(TasaDelDia(db_, hoy(1)).ObtenerTasaDeCambio(QStringLiteral("USD"), ayer));
  EXPECT_EQ(ayer, M("35"));
}

TEST_P(TasaDelDiaPrueba, NadaSeGuardaSinTasa) {
  struct Caso { const char* nombre; const char* texto; bool ok; };
  // The cancelled case carries a valid 36, so only the ok flag can refuse it; the other texts are
  // accepted by the user but give no positive amount.
  const Caso casos[] = {
      {"cancelada", "36", false},
      {"cero", "0", true},
      {"negativa", "-5", true},
      {"ilegible", "treinta", true},
  };
  for (const auto& c : casos) {
    mensajes_.limpiar();
    mensajes_.responderTexto(QString::fromLatin1(c.texto), c.ok);
    Monto factor;
    EXPECT_FALSE(TasaDelDia(db_, hoy()).ObtenerTasaDeCambio(QStringLiteral("USD"), factor)) << c.nombre;
    EXPECT_EQ(mensajes_.preguntas().size(), 1u) << c.nombre;
    // Checked inside the loop, since a row left by one case would answer the next one without a
    // question.
    EXPECT_EQ(filas(), 0) << c.nombre;
    mensajes_.limpiar();
  }
  EXPECT_TRUE(derechos_.eventos.empty());
}

// The box starts from the rate the currency's card holds; a currency whose
// card holds none starts from 0. Once stored, the day's rate is not asked
// again.
TEST_P(TasaDelDiaPrueba, SeParteDeLaTasaDeLaFichaYNoSeVuelveAPreguntar) {
  sql(QStringLiteral("UPDATE Monedas SET FactorConversion = 40 WHERE idMoneda = 'USD'"));
  sql(QStringLiteral("UPDATE Monedas SET FactorConversion = 0 WHERE idMoneda = 'EUR'"));
  struct Caso { const char* moneda; const char* propuesto; const char* tecleado; };
  // USD accepts the proposed 40 as it stands. EUR is proposed 0, which could not be stored, so the
  // user types 41.
  for (const Caso& c : {Caso{"USD", "40", "40"}, Caso{"EUR", "0", "41"}}) {
    SCOPED_TRACE(c.moneda);
    mensajes_.limpiar();
    mensajes_.responderTexto(QString::fromLatin1(c.tecleado));
    Monto factor;
    ASSERT_TRUE(TasaDelDia(db_, hoy()).ObtenerTasaDeCambio(QString::fromLatin1(c.moneda), factor));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().propuesto, QString::fromLatin1(c.propuesto));
    EXPECT_EQ(factor, M(c.tecleado));
    mensajes_.limpiar();
    Monto otra;
    // No answer is queued after the cleanup above, so this call has to find the stored row.
    ASSERT_TRUE(TasaDelDia(db_, hoy()).ObtenerTasaDeCambio(QString::fromLatin1(c.moneda), otra));
    EXPECT_EQ(otra, factor);
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
  EXPECT_EQ(derechos_.consultas, 0);
  EXPECT_EQ(filas(), 2);
}

// The other station stores its rate while this user is still typing.
class OtraEstacionTeclea : public IServicioMensajes {
 public:
  explicit OtraEstacionTeclea(std::function<void()> otra) : otra_(std::move(otra)) {}
  // Keeps the texts so that the test can tell that losing the race shows the user no message.
  int MsgBox(const QString& texto, int, const QString&) override {
    mensajes << texto;
    return vb::OK;
  }
  // Runs the other station's insert before handing back 99: the row appears after this call found
  // none and before the typed rate can be stored.
  bool InputBox(const QString&, const QString&, QString& valor) override {
    otra_();
    valor = QStringLiteral("99");
    return true;
  }
  QStringList mensajes;

 private:
  std::function<void()> otra_;
};

TEST_P(TasaDelDiaPrueba, DosEstacionesALaVezQuedanConLaPrimeraTasa) {
  OtraEstacionTeclea otra([this] {
    sql(QStringLiteral("INSERT INTO TasasDeCambio (Fecha, idPais, idMercado, MonedaLocal, MonedaExtranjera, Factor, "
                       "CreadoPor) VALUES (") +
        db_.Sintaxis().Fecha(QDateTime(hoy_, QTime(0, 0))) + QStringLiteral(", 'VE', 'DEF', 'VEF', 'USD', 36.5, 'LUIS')"));
  });
  ServicioMensajes::establecer(&otra);
  Monto factor;
  const bool ok = TasaDelDia(db_, hoy()).ObtenerTasaDeCambio(QStringLiteral("USD"), factor);
  // Put back before any check, as otra is local to this test and must not stay installed once it
  // ends.
  ServicioMensajes::establecer(&mensajes_);
  EXPECT_TRUE(ok);
  // The caller gets the 36.5 standing in the table, not the 99 typed here, so both stations work
  // with one rate.
  EXPECT_EQ(factor, M("36.5"));
  EXPECT_TRUE(otra.mensajes.isEmpty());
  EXPECT_EQ(filas(), 1);
  EXPECT_EQ(texto(QStringLiteral("SELECT CreadoPor FROM TasasDeCambio")), QStringLiteral("LUIS"));
  // Nothing was stored here, so nothing is logged here.
  EXPECT_TRUE(derechos_.eventos.empty());
}

TEST_P(TasaDelDiaPrueba, UnFalloAlGuardarSeMuestraYNoHayTasa) {
  Monto factor;
  // A currency that is not in Monedas cannot have a rate.
  mensajes_.responderTexto(QStringLiteral("10"));
  EXPECT_FALSE(TasaDelDia(db_, hoy()).ObtenerTasaDeCambio(QStringLiteral("XYZ"), factor));
  // Two entries against the single one of a stored rate: the question and then the failure shown.
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(filas(), 0);
  EXPECT_TRUE(derechos_.eventos.empty());
}

VELMORA_EN_CADA_MOTOR(TasaDelDiaPrueba);

class LectorMonedasPrueba : public PruebaCatalogo {};

TEST_P(LectorMonedasPrueba, RegistroVacioDeCostoDeImportacion) {
  sql(QStringLiteral("UPDATE Monedas SET FactorConversion = 0 WHERE idMoneda = 'EUR'"));
  sql(QStringLiteral("UPDATE Monedas SET FactorConversion = 36.5 WHERE idMoneda = 'USD'"));
  struct Caso { const char* moneda; const char* factor; };
  // EUR has a row holding 0 and XYZ has no row, yet both give 1, as the empty code does; only USD
  // brings its own factor.
  const Caso casos[] = {{"", "1"}, {"USD", "36.5"}, {"EUR", "1"}, {"XYZ", "1"}};
  for (const auto& c : casos) {
    const typeCostoImportacion r = LectorMonedas(db_).CostoImportacionVacio(QString::fromLatin1(c.moneda));
    EXPECT_EQ(r.Ext_Moneda, QString::fromLatin1(c.moneda));
    EXPECT_EQ(r.Ext_FactorCambio, TasaImpuesto::desdeMonto(M(c.factor))) << c.moneda;
    EXPECT_EQ(r.Ext_FactorCambioDEF, TasaImpuesto::desdeMonto(M(c.factor))) << c.moneda;
    EXPECT_EQ(r.Imp_PctArancel, TasaImpuesto());
    // These two percentages start at 0.005 even in an empty record, unlike Imp_PctArancel, which
    // starts at zero.
    EXPECT_EQ(r.Imp_PctNac, *TasaImpuesto::leerInvariante(u"0.005"));
    EXPECT_EQ(r.Imp_PctNac2, *TasaImpuesto::leerInvariante(u"0.005"));
    EXPECT_FALSE(r.EsImportado);
    EXPECT_EQ(r.Ext_CostoUnitario, Monto());
    EXPECT_EQ(r.Imp_Comisiones, Monto());
  }
}

TEST_P(LectorMonedasPrueba, FactorDeCambioPorCodigoLocalOExtranjera) {
  sql(QStringLiteral("UPDATE Monedas SET FactorConversion = 36.5 WHERE idMoneda = 'USD'"));
  // With an empty codigo, local or extranjera picks the currency. The call rewrites codigo, so
  // queda is the code expected afterwards: "usd" becomes USD, while XYZ stays and gets factor 1
  // although the call returns false.
  struct Caso { const char* codigo; bool local; bool extranjera; bool hay; const char* queda; const char* factor; };
  const Caso casos[] = {{"usd", false, false, true, "USD", "36.5"},
                        {"", true, false, true, "VES", "1"},
                        {"", false, true, true, "USD", "36.5"},
                        {"XYZ", false, false, false, "XYZ", "1"}};
  for (const auto& c : casos) {
    QString codigo = QString::fromLatin1(c.codigo);
    QString simbolo;
    Monto factor;
    bool esLocal = false, esExtranjera = false;
    EXPECT_EQ(LectorMonedas(db_).ObtenerFactorCambio(codigo, factor, c.local, simbolo, esLocal, c.extranjera,
                                                     esExtranjera),
              c.hay)
        << c.codigo;
    EXPECT_EQ(codigo, QString::fromLatin1(c.queda));
    EXPECT_EQ(factor, M(c.factor)) << c.codigo;
    EXPECT_EQ(esLocal, c.local);
    // The flag tells what was found, not what was asked: "usd" is looked up with extranjera false
    // and still comes back as the foreign currency.
    EXPECT_EQ(esExtranjera, c.hay && !c.local && QString::fromLatin1(c.queda) == QLatin1String("USD"));
  }
}

VELMORA_EN_CADA_MOTOR(LectorMonedasPrueba);

}  // namespace
