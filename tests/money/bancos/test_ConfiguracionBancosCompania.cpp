// The company's bank set-up engine: the codes it proposes and composes, the
// commission read from a percent, and the save on each engine: bank,
// account and terminals in one transaction, codes free in the whole
// database whatever company holds them, and nothing at all written when the
// account or any terminal finds no code or a statement fails.
#include <gtest/gtest.h>

#include <QLocale>

#include "EjecutorAccionesSQL.h"
#include "EstacionEnHilo.h"
#include "UbicacionScripts.h"
#include "PruebaBancosCompania.h"
#include "bancos/ConfiguracionBancosCompania.h"

namespace {

using Config = ConfiguracionBancosCompania;

// Reads an amount written with a decimal point, whatever the locale. The result is dereferenced
// unchecked, so the literal passed must be one that parses.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The proposed code joins the first three letters of each word, upper-cased and without
// punctuation, and stops at twelve characters. BANCO DE LA GRAN REPUBLICA DEL SUR gives BAN, DE,
// LA, GRA, REP and so on, and the cut at twelve leaves BANDELAGRARE. BANNACDELSUR is exactly
// twelve and loses nothing. Runs of spaces make no empty words, and a blank name gives an empty
// code.
TEST(CodigosBancosCompania, CodigoDelBancoDesdeSuNombre) {
  const struct {
    const char* nombre;
    const char* codigo;
  } casos[] = {
      {"BANCO NACIONAL DEL SUR", "BANNACDELSUR"},
      {"Banco. del Sur, C.A.", "BANDELSURCA"},
      {"  banco   sur  ", "BANSUR"},
      {"BANCO DE LA GRAN REPUBLICA DEL SUR", "BANDELAGRARE"},
      {"BOD", "BOD"},
      {"Bé a", "BÉA"},
      {"", ""},
      {"   ", ""},
  };
  // Both sides are read as UTF-8 because of the accented row: read as Latin-1, the É would become
  // two characters and take up two of the three that a word gives.
  for (const auto& c : casos)
    EXPECT_EQ(Config::CodigoBancoDesdeNombre(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.codigo)) << c.nombre;
}

// The account code is the bank's code, a space and the digits padded with zeros to four, so 12 and
// 0012 give the same code. Empty or blank digits leave the bank's code alone, with no trailing
// space, while a typed 0 counts as digits and becomes 0000.
TEST(CodigosBancosCompania, CodigoDeLaCuenta) {
  const struct {
    const char* banco;
    const char* digitos;
    const char* cuenta;
  } casos[] = {
      {"BANSUR", "4567", "BANSUR 4567"}, {"BANSUR", "12", "BANSUR 0012"}, {"BANSUR", "0012", "BANSUR 0012"},
      {"BANSUR", "0", "BANSUR 0000"},    {"BANSUR", "", "BANSUR"},         {"BANSUR", " ", "BANSUR"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Config::CodigoCuenta(QString::fromLatin1(c.banco), QString::fromLatin1(c.digitos)),
              QString::fromLatin1(c.cuenta))
        << c.digitos;
}

// The four options run in a fixed order: debit of the same bank, debit of other banks, credit of
// the same bank, credit of other banks. A terminal's name starts with the first five characters of
// the bank's code, so BANSUR gives BANSU and BOD stays whole. MISMO BANCO is added only when some
// other-bank option is ticked; otherwise the name ends at DEBITO or TDC.
TEST(CodigosBancosCompania, NombresDeLosPuntos) {
  using S = std::array<bool, Config::kOpciones>;
  const struct {
    S marcadas;
    const char* banco;
    // An empty string stands at the positions of unticked options; the loop below skips those, so
    // it is not an expected name.
    std::array<const char*, Config::kOpciones> nombres;
  } casos[] = {
      {{true, false, true, false}, "BANSUR", {"BANSU DEBITO", "", "BANSU TDC", ""}},
      {{true, true, true, false},
       "BANSUR",
       {"BANSU DEBITO MISMO BANCO", "BANSU DEBITO OTRO BANCO", "BANSU TDC MISMO BANCO", ""}},
      {{true, false, false, true}, "BANSUR", {"BANSU DEBITO MISMO BANCO", "", "", "BANSU TDC OTRO BANCO"}},
      {{true, false, true, false}, "BOD", {"BOD DEBITO", "", "BOD TDC", ""}},
  };
  for (const auto& c : casos) {
    // Worked out once from the whole selection, because one ticked option changes the names of the
    // others: in the second row, ticking debit of other banks also turns BANSU TDC into BANSU TDC
    // MISMO BANCO.
    const bool otro = Config::HayOpcionOtroBanco(c.marcadas);
    for (int i = 0; i < Config::kOpciones; ++i) {
      if (!c.marcadas[i]) continue;
      EXPECT_EQ(Config::NombrePunto(QString::fromLatin1(c.banco), i, otro), QString::fromLatin1(c.nombres[i]))
          << c.banco << " " << i;
    }
  }
}

// The percent is divided by a hundred and held between 0 and 1, so 150 gives 1 and -5 gives 0. The
// label shows the percent again with two decimals, and a tie goes to the even digit: 0.125 shows
// 0,12% and 0.135 shows 0,14%. A zero commission has an empty label, but one that merely rounds to
// zero, such as 0.0001, still shows 0,00%.
TEST(CodigosBancosCompania, ComisionDesdeElPorcentajeYSuEtiqueta) {
  // The locale is fixed so that the decimal comma in the expected labels does not depend on the
  // machine that runs the test.
  const QLocale ve(QLocale::Spanish, QLocale::Venezuela);
  const struct {
    const char* porcentaje;
    const char* fraccion;
    const char* etiqueta;
  } casos[] = {
      {"3", "0.03", "3,00%"},         {"0", "0", ""},           {"150", "1", "100,00%"},
      {"-5", "0", ""},                {"2.75", "0.0275", "2,75%"}, {"1.2345", "0.012345", "1,23%"},
      {"0.125", "0.00125", "0,12%"},  {"0.135", "0.00135", "0,14%"}, {"100", "1", "100,00%"},
      {"0.0001", "0.000001", "0,00%"},
  };
  for (const auto& c : casos) {
    // The label is made from the converted fraction and not from the typed percent, so it also
    // shows the limits: 150 is labelled 100,00%.
    const TasaImpuesto t = Config::ComisionDesdePorcentaje(M(c.porcentaje));
    EXPECT_EQ(t.toString(), QString::fromLatin1(c.fraccion)) << c.porcentaje;
    EXPECT_EQ(Config::TextoComision(t, ve), QString::fromLatin1(c.etiqueta)) << c.porcentaje;
  }
}

// Starts each test with the bank BANSUR in place, and gives the tests a ready order to save and a
// single way to save it.
class BancosCompania : public PruebaBancosCompania {
 protected:
  void SetUp() override {
    PruebaBancosCompania::SetUp();
    // A skip or a fatal failure in the base's SetUp returns from that function alone; without this
    // check the insert below would run on a database that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BANSUR', 'BANCO DEL SUR')"));
  }
  // An order for the existing bank with the digits 4567. The default ticks the first and last
  // options, so the longer MISMO BANCO and OTRO BANCO names apply. Commissions are filled in for
  // the four options, ticked or not, and they all differ, so a commission taken from the wrong
  // position shows up: the default order must store 0.02 and 0.035, never 0.5 or 0.01.
  Config::Pedido bansur(std::array<bool, Config::kOpciones> marcadas = {true, false, false, true}) {
    Config::Pedido p;
    p.idBanco = QStringLiteral("BANSUR");
    p.DigitosCuenta = QStringLiteral("4567");
    p.Seleccionado = marcadas;
    p.Comision = {T("0.02"), T("0.5"), T("0.01"), T("0.035")};
    return p;
  }
  // Builds a new engine for each save, so nothing but the database carries over from one save to
  // the next. The fixture's hook is handed over as it stands at that moment, so a test must set it
  // before calling.
  Config::Resultado guardar(const Config::Pedido& p, const QString& compania = QStringLiteral("C1")) {
    Config c(db_, sesion(compania));
    c.AlPaso = alPaso;
    return c.Guardar(p);
  }
  // Called at the steps of a save; answering false makes that step count as failed. It is empty
  // unless a test sets it.
  std::function<bool(Config::Paso)> alPaso;
};

// The whole path of a plain save: BANSUR and 4567 compose the account code, the two ticked options
// give two terminals crediting that account, and each terminal takes the commission at its own
// position.
TEST_P(BancosCompania, ElEjemploDeBansur) {
  const Config::Resultado r = guardar(bansur());
  // Stops the test on a refused save and prints its message, since the checks that follow would
  // only fail for the same reason.
  ASSERT_EQ(r.estado, Config::Estado::Guardado) << r.Mensaje.toStdString();
  EXPECT_EQ(r.idCB, QStringLiteral("BANSUR 4567"));
  // The terminals come back in the order of the options, which is part of what is compared.
  EXPECT_EQ(r.Puntos, (QStringList{QStringLiteral("BANSU DEBITO MISMO BANCO"), QStringLiteral("BANSU TDC OTRO BANCO")}));
  EXPECT_EQ(cuentas(), QStringList{QStringLiteral("BANSUR 4567|C1|BANSUR")});
  EXPECT_EQ(puntos(), (QStringList{QStringLiteral("BANSU DEBITO MISMO BANCO|BANSUR|TDEBITO|BANSUR 4567|24|~|1"),
                                   QStringLiteral("BANSU TDC OTRO BANCO|BANSUR|TCREDITO|BANSUR 4567|24|DEF|1")}));
  EXPECT_EQ(comision(QStringLiteral("BANSU DEBITO MISMO BANCO")), QStringLiteral("0.02"));
  EXPECT_EQ(comision(QStringLiteral("BANSU TDC OTRO BANCO")), QStringLiteral("0.035"));
  // A freshly set-up account is offered everywhere the payments look for one.
  EXPECT_EQ(filas(QStringLiteral("SELECT Activo, RecibeDesdeCaja, DVO, DPV, DCC, DCP FROM CuentasBancos")),
            QStringList{QStringLiteral("1|1|1|1|1|1")});
  // Checked only for being filled in, as its value changes from run to run.
  EXPECT_FALSE(valor(QStringLiteral("SELECT FechaCreacion FROM CuentasBancos")).isNull());
  // The bank was there: it is neither added nor renamed.
  EXPECT_EQ(filas(QStringLiteral("SELECT idBanco, Descripcion FROM Bancos WHERE idBanco = 'BANSUR'")),
            QStringList{QStringLiteral("BANSUR|BANCO DEL SUR")});
}

// The built-in bank DEF is left out of the offered list, so a database holding nothing else
// answers with an empty list.
TEST_P(BancosCompania, SoloLosBancosPropiosSeOfrecenYSinEllosEsBancoNuevo) {
  Config c(db_, sesion());
  EXPECT_EQ(c.Bancos(), QStringList{QStringLiteral("BANSUR")});
  sql(QStringLiteral("DELETE FROM Bancos WHERE idBanco = 'BANSUR'"));
  EXPECT_TRUE(c.Bancos().isEmpty()) << "only the built-in bank: new-bank mode";
  // The row is still in the table, which shows that the list is empty because DEF is filtered out
  // and not because it was deleted.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Bancos WHERE idBanco = 'DEF'")).toInt(), 1);
}

// Shows how typed text is normalised before it is stored: the name is trimmed and upper-cased, and
// the code "ban nac" becomes BAN_NAC. No digits are given, so the account takes the bank's code as
// it is. The terminals take its first five characters, BAN_N, and carry no MISMO BANCO because no
// other-bank option is ticked.
TEST_P(BancosCompania, UnBancoNuevoSeCreaConLaCuentaYSusPuntos) {
  Config::Pedido p;
  p.BancoNuevo = true;
  p.Nombre = QStringLiteral("  Banco Nacional del Sur ");
  p.idBanco = QStringLiteral("ban nac");
  p.Seleccionado = {true, false, true, false};
  p.Comision = {T("0.03"), T("0"), T("0"), T("0")};
  const Config::Resultado r = guardar(p);
  ASSERT_EQ(r.estado, Config::Estado::Guardado) << r.Mensaje.toStdString();
  EXPECT_EQ(filas(QStringLiteral("SELECT idBanco, Descripcion FROM Bancos WHERE idBanco NOT IN ('DEF', 'BANSUR')")),
            QStringList{QStringLiteral("BAN_NAC|BANCO NACIONAL DEL SUR")});
  EXPECT_EQ(cuentas(), QStringList{QStringLiteral("BAN_NAC|C1|BAN_NAC")});
  EXPECT_EQ(puntos(), (QStringList{QStringLiteral("BAN_N DEBITO|BAN_NAC|TDEBITO|BAN_NAC|24|~|1"),
                                   QStringLiteral("BAN_N TDC|BAN_NAC|TCREDITO|BAN_NAC|24|DEF|1")}));
  // A ticked option with a commission of zero stores 0 and still makes its terminal.
  EXPECT_EQ(comision(QStringLiteral("BAN_N TDC")), QStringLiteral("0"));
}

// A new bank whose code is already taken is neither an error nor a reason to number the code,
// unlike accounts and terminals: the account hangs from the existing bank, and the typed name is
// dropped.
TEST_P(BancosCompania, UnBancoNuevoCuyoCodigoYaExisteSeUsaComoEsta) {
  Config::Pedido p;
  p.BancoNuevo = true;
  p.Nombre = QStringLiteral("OTRO NOMBRE");
  p.idBanco = QStringLiteral("BANSUR");
  ASSERT_EQ(guardar(p).estado, Config::Estado::Guardado);
  EXPECT_EQ(filas(QStringLiteral("SELECT idBanco, Descripcion FROM Bancos WHERE idBanco <> 'DEF'")),
            QStringList{QStringLiteral("BANSUR|BANCO DEL SUR")});
  EXPECT_EQ(cuentas(), QStringList{QStringLiteral("BANSUR|C1|BANSUR")});
}

TEST_P(BancosCompania, UnCodigoDeCuentaEnUsoPasaAlSiguienteSeaDeQuienSea) {
  // Taken by another company: the key is the whole database's, so the next
  // code is taken, as for a code of the company itself.
  for (const char* dueno : {"OTRA", "C1"}) {
    SCOPED_TRACE(dueno);
    // Terminals name their account in idCBDestino, so they are removed before the accounts. The
    // second pass then starts with no code taken except the one inserted below.
    sql(QStringLiteral("DELETE FROM PuntosDePago"));
    sql(QStringLiteral("DELETE FROM CuentasBancos"));
    sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania, idBanco) VALUES ('BANSUR 4567', '%1', 'BANSUR')")
            .arg(QLatin1String(dueno)));
    // No options are ticked, so the account's code is the only one that has to be searched for.
    const Config::Resultado r = guardar(bansur({false, false, false, false}));
    ASSERT_EQ(r.estado, Config::Estado::Guardado) << r.Mensaje.toStdString();
    // The next code is the first one followed by a space and a number, counted from 1.
    EXPECT_EQ(r.idCB, QStringLiteral("BANSUR 4567 1"));
    EXPECT_EQ(cuentas(), (QStringList{QStringLiteral("BANSUR 4567|%1|BANSUR").arg(QLatin1String(dueno)),
                                      QStringLiteral("BANSUR 4567 1|C1|BANSUR")}));
  }
}

// The number goes up until a code is free: the plain name and the one ending in 1 are taken, so
// the credit terminal gets 2. The search is separate for each terminal, so the debit one, whose
// name is free, keeps it without a number.
TEST_P(BancosCompania, UnPuntoEnUsoPasaAlSiguienteCodigo) {
  // An account of another company, there so that the terminals already in use have an account to
  // point to.
  sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania, idBanco) VALUES ('VIEJA', 'OTRA', 'BANSUR')"));
  sql(QStringLiteral("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('BANSU TDC OTRO BANCO', 'VIEJA')"));
  sql(QStringLiteral("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('BANSU TDC OTRO BANCO 1', 'VIEJA')"));
  const Config::Resultado r = guardar(bansur());
  ASSERT_EQ(r.estado, Config::Estado::Guardado) << r.Mensaje.toStdString();
  EXPECT_EQ(r.Puntos, (QStringList{QStringLiteral("BANSU DEBITO MISMO BANCO"), QStringLiteral("BANSU TDC OTRO BANCO 2")}));
  // The terminal that had to change its code must still credit the account made in the same save.
  EXPECT_EQ(filas(QStringLiteral("SELECT idCBDestino FROM PuntosDePago WHERE idPunto = 'BANSU TDC OTRO BANCO 2'")),
            QStringList{QStringLiteral("BANSUR 4567")});
}

TEST_P(BancosCompania, SinOpcionesSoloLaCuenta) {
  // The order still carries its four commissions; the ticks alone decide whether a terminal is
  // made.
  auto p = bansur({false, false, false, false});
  const Config::Resultado r = guardar(p);
  ASSERT_EQ(r.estado, Config::Estado::Guardado);
  EXPECT_TRUE(r.Puntos.isEmpty());
  EXPECT_EQ(cuentas().size(), 1);
  EXPECT_TRUE(puntos().isEmpty()) << "an option unticked after its commission makes no terminal";
}

TEST_P(BancosCompania, UnPuntoSinCodigoLibreHaceFallarTodoYSeNombra) {
  sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania, idBanco) VALUES ('VIEJA', 'OTRA', 'BANSUR')"));
  // Takes the codes the search can try: the plain name for k = 0, then the name followed by 1, 2
  // and so on up to kIntentosCodigo - 1. The bound is the engine's own constant, so the test keeps
  // filling the whole range if that changes.
  for (int k = 0; k < Config::kIntentosCodigo; ++k)
    sql(QStringLiteral("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('BANSU TDC OTRO BANCO%1', 'VIEJA')")
            .arg(k ? QStringLiteral(" ") + QString::number(k) : QString()));
  // Taken after the rows above are in, so that the comparison at the end covers the save alone.
  const QString antes = huella();
  // A new bank too: it goes with the rest.
  Config::Pedido p = bansur();
  // BANSURE shares its first five letters with BANSUR, so its terminals are also called BANSU and
  // still run into the taken codes.
  p.BancoNuevo = true;
  p.idBanco = QStringLiteral("BANSURE");
  p.Nombre = QStringLiteral("BANCO DEL SUR ESTE");
  const Config::Resultado r = guardar(p);
  EXPECT_EQ(r.estado, Config::Estado::SinCodigo);
  EXPECT_TRUE(r.Mensaje.contains(QStringLiteral("BANSU TDC OTRO BANCO"))) << r.Mensaje.toStdString();
  // The message names the option as the user sees it as well as the code, so the user knows which
  // one to untick.
  EXPECT_TRUE(r.Mensaje.contains(QStringLiteral("Tarjetas de Crédito (de otros Bancos)"))) << r.Mensaje.toStdString();
  // The codes found before the failure must not come back in the result, because the rows they
  // name were undone.
  EXPECT_TRUE(r.idCB.isEmpty());
  EXPECT_TRUE(r.Puntos.isEmpty());
  EXPECT_EQ(huella(), antes) << "nothing of the save stays";
}

// The same exhaustion one level up: the codes for the account run out, so there is no account for
// a terminal to credit.
TEST_P(BancosCompania, UnaCuentaSinCodigoLibreNoEscribeNada) {
  for (int k = 0; k < Config::kIntentosCodigo; ++k)
    sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania, idBanco) VALUES ('BANSUR 4567%1', 'OTRA', "
                       "'BANSUR')")
            .arg(k ? QStringLiteral(" ") + QString::number(k) : QString()));
  const QString antes = huella();
  const Config::Resultado r = guardar(bansur());
  EXPECT_EQ(r.estado, Config::Estado::SinCodigo);
  // This code is a literal, while the loop above follows kIntentosCodigo; a change to that
  // constant does not carry over to this text.
  EXPECT_TRUE(r.Mensaje.contains(QStringLiteral("BANSUR 4567 10"))) << r.Mensaje.toStdString();
  EXPECT_EQ(huella(), antes);
}

// Makes the save fail at each of its steps in turn, the commit included, and expects the database
// as it was and no transaction left open.
TEST_P(BancosCompania, UnaSentenciaQueFallaNoDejaNada) {
  for (Config::Paso falla : {Config::Paso::Banco, Config::Paso::Cuenta, Config::Paso::Punto,
                             Config::Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(falla));
    int puntos = 0;
    // The hook holds references to the variables of this pass, so it is set again on every pass
    // and must not be called once the pass is over.
    alPaso = [&](Config::Paso p) {
      // The second terminal's statement fails, after the first was written.
      if (p == Config::Paso::Punto && falla == Config::Paso::Punto) return ++puntos < 2;
      return p != falla;
    };
    Config::Pedido p = bansur();
    // A new bank is asked for so that the bank step has something to write; the order's two ticked
    // options do the same for the second terminal.
    p.BancoNuevo = true;
    p.idBanco = QStringLiteral("NUEVO");
    p.Nombre = QStringLiteral("BANCO NUEVO");
    const QString antes = huella();
    const Config::Resultado r = guardar(p);
    EXPECT_EQ(r.estado, Config::Estado::Fallido);
    EXPECT_FALSE(r.Mensaje.isEmpty());
    EXPECT_EQ(huella(), antes);
    // A level other than zero would mean the failed save left its transaction open, and later
    // writes on this connection would fall inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// Each row leaves one thing missing or wrong and expects the field it belongs to, so that the
// caller can tell the user where to correct it. The last two rows cover the account's digits: a
// letter among them, and five digits where four are the limit.
TEST_P(BancosCompania, LoIncompletoSeNombraYNoSeEscribe) {
  const struct {
    bool nuevo;
    const char* banco;
    const char* nombre;
    const char* digitos;
    Config::Campo campo;
    // Null where the exact wording is not fixed; those rows only need some message.
    const char* mensaje;
  } casos[] = {
      {false, "", "", "4567", Config::Campo::Banco, "Debe seleccionar un banco de la lista"},
      {false, "NOHAY", "", "", Config::Campo::Banco, "El banco NOHAY ya no existe. Debe seleccionar un banco de la lista"},
      {true, "NUEVO", "  ", "", Config::Campo::Nombre, "Favor introduzca aquí el nombre de su banco"},
      {true, "   ", "BANCO NUEVO", "", Config::Campo::Codigo,
       "Favor introduzca aquí el código de su banco (por ejemplo las siglas o una abreviatura del mismo)"},
      {false, "BANSUR", "", "45a", Config::Campo::Cuenta, nullptr},
      {false, "BANSUR", "", "12345", Config::Campo::Cuenta, nullptr},
  };
  // One snapshot serves the whole table, since no row may change anything.
  const QString antes = huella();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.banco);
    Config::Pedido p = bansur();
    p.BancoNuevo = c.nuevo;
    p.idBanco = QString::fromLatin1(c.banco);
    p.Nombre = QString::fromLatin1(c.nombre);
    p.DigitosCuenta = QString::fromLatin1(c.digitos);
    const Config::Resultado r = guardar(p);
    EXPECT_EQ(r.estado, Config::Estado::Incompleto);
    EXPECT_EQ(r.campo, c.campo);
    // The expected text is read as UTF-8 because some messages carry accents; the other columns
    // are plain ASCII.
    if (c.mensaje) EXPECT_EQ(r.Mensaje, QString::fromUtf8(c.mensaje));
    else EXPECT_FALSE(r.Mensaje.isEmpty());
    EXPECT_EQ(huella(), antes);
  }
}

// With no company in the session the save ends as failed and not as incomplete: there is no field
// the user could fill in to mend it.
TEST_P(BancosCompania, SinCompaniaNoSeGuarda) {
  const QString antes = huella();
  const Config::Resultado r = guardar(bansur(), QString());
  EXPECT_EQ(r.estado, Config::Estado::Fallido);
  EXPECT_EQ(huella(), antes);
}

// Saving the same order twice does not update the first set-up. The account and both terminals are
// added again with the next number, which leaves four terminals.
TEST_P(BancosCompania, UnaSegundaConfiguracionDejaLaPrimeraYTomaOtrosCodigos) {
  ASSERT_EQ(guardar(bansur()).estado, Config::Estado::Guardado);
  const Config::Resultado r = guardar(bansur());
  ASSERT_EQ(r.estado, Config::Estado::Guardado) << r.Mensaje.toStdString();
  EXPECT_EQ(r.idCB, QStringLiteral("BANSUR 4567 1"));
  EXPECT_EQ(r.Puntos,
            (QStringList{QStringLiteral("BANSU DEBITO MISMO BANCO 1"), QStringLiteral("BANSU TDC OTRO BANCO 1")}));
  EXPECT_EQ(puntos().size(), 4);
}

// Both stations start from the same order and so want the same codes. Which one gets the plain
// code is not fixed, so the test compares the two results with each other and not with given
// names.
TEST_P(BancosCompania, DosEstacionesALaVezTomanCodigosDistintos) {
  std::array<Config::Resultado, 2> r;
  const Config::Pedido p = bansur();
  // Each station works through its own connection and writes only its own element of r, while the
  // order they share is only read.
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) { r[i] = Config(db, sesion()).Guardar(p); });
  for (const Config::Resultado& x : r) ASSERT_EQ(x.estado, Config::Estado::Guardado) << x.Mensaje.toStdString();
  EXPECT_NE(r[0].idCB, r[1].idCB);
  EXPECT_EQ(cuentas().size(), 2);
  // Each station's terminals credit its own account.
  for (const Config::Resultado& x : r) {
    // Stops here if the terminals are missing; otherwise the loop below would check nothing and
    // pass.
    ASSERT_EQ(x.Puntos.size(), 2);
    for (const QString& punto : x.Puntos)
      EXPECT_EQ(filas(QStringLiteral("SELECT idCBDestino FROM PuntosDePago WHERE idPunto = '%1'").arg(punto)),
                QStringList{x.idCB});
  }
  EXPECT_EQ(puntos().size(), 4);
}

// Runs the tests above on the engines; a parameterised suite that is never instantiated runs none
// of its tests.
VELMORA_EN_CADA_MOTOR(BancosCompania);

// The ribbon's wizard checks a right of its own: a new database has it in
// its permission tree, and an existing one gets it with its upgrade.
class PermisoAsistenteBancario : public PruebaConMotor {
 protected:
  // A fresh executor for each creation or upgrade, so no state or log of an earlier run reaches
  // the next. The database name stays empty on SQLite and is taken from the connection on the
  // other engines.
  std::unique_ptr<EjecutorAccionesSQL> ejecutor() {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), UbicacionScripts::Carpeta());
    e->DatabaseEstaCreadaYEnBlanco = true;
    e->Desatendido = true;
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }
  // Reads the right's rows as parent and name. A failed query returns its error text as the single
  // row, so the comparison fails and shows the cause.
  QStringList permiso() {
    QSqlQuery q(db());
    QStringList r;
    if (!q.exec(QStringLiteral("SELECT Padre, Nombre FROM DetalleArbol WHERE idModulo = 'VELMORA' AND "
                               "idCategoria = 26184")))
      return {q.lastError().text()};
    while (q.next()) r << q.value(0).toString() + u'|' + q.value(1).toString();
    return r;
  }
};

// Goes through creation, an upgrade without the right, and an upgrade that finds it already there.
// Comparing the whole list also catches a duplicate row.
TEST_P(PermisoAsistenteBancario, EstaEnUnaBaseNuevaYEnUnaActualizada) {
  auto creador = ejecutor();
  QString descripcion;
  ASSERT_TRUE(creador->CrearBaseDeDatos(descripcion)) << creador->Log().toStdString();
  const QStringList esperado{QStringLiteral("51000000|Asistente Bancario")};
  EXPECT_EQ(permiso(), esperado);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria = 26184")));
  // Sets the stored version back to 12, so that the upgrade runs the later steps again, the one
  // that adds the right among them.
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Valores SET ValorLargo = 12 WHERE idVariable = 'DBVERSION'")));
  auto actualizador = ejecutor();
  ASSERT_TRUE(actualizador->ActualizarBaseDeDatos()) << actualizador->Log().toStdString();
  EXPECT_EQ(permiso(), esperado);
  // Run again, it adds no second row.
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Valores SET ValorLargo = 12 WHERE idVariable = 'DBVERSION'")));
  ASSERT_TRUE(ejecutor()->ActualizarBaseDeDatos());
  EXPECT_EQ(permiso(), esperado);
}

VELMORA_EN_CADA_MOTOR(PermisoAsistenteBancario);

}  // namespace
