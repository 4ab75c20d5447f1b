// Finding and writing a customer by tax id: the code is composed as typed,
// a cédula typed with and without its check digit is one customer, two
// stations registering one customer end with one row, an update never
// overwrites a row changed meanwhile, and a save writes the customer and
// its main branch together or not at all.
#include <gtest/gtest.h>

#include "../support/PruebaFichasClientes.h"
#include "identity/clsInfoFiscalClienteVE.h"
#include "rif/CapturaRIF.h"

namespace {

// The code is the prefix, the number padded with zeros to eight digits, and the check digit if one
// was typed. "V" with "1234567" gives V01234567, while "J", "12345678" and "4" give J123456784.
TEST(ComponerRIF, RellenaElNumeroYAgregaElDigitoCuandoSeEscribio) {
  struct Caso {
    const char* prefijo;
    const char* numero;
    const char* digito;
    const char* codigo;
    const char* numeroFinal;
  };
  const Caso casos[] = {
      {"V", "1234567", "", "V01234567", "01234567"},
      {"V", "12345678", "", "V12345678", "12345678"},
      {"J", "12345678", "4", "J123456784", "12345678"},
      {"E", "5", "", "E00000005", "00000005"},
  };
  for (const Caso& c : casos) {
    // A variable is needed because ComponerRIF also writes the padded number back into it: "5"
    // becomes "00000005".
    QString numero = QString::fromLatin1(c.numero);
    EXPECT_EQ(CapturaRIF::ComponerRIF(QString::fromLatin1(c.prefijo), numero, QString::fromLatin1(c.digito)),
              QString::fromLatin1(c.codigo));
    EXPECT_EQ(numero, QString::fromLatin1(c.numeroFinal));
  }
}

// FormasDelCodigo lists the codes under which one tax id may be stored: first the one typed, then
// the same number with its check digit added or removed.
TEST(FormasDelCodigo, UnaCedulaSeBuscaConYSinSuDigito) {
  clsInfoFiscalClienteVE ve;
  struct Caso {
    const char* compuesto;
    QStringList formas;
  };
  // Eight digits get the computed check digit (V12345678 adds V123456781), and nine digits lose
  // theirs. For V01234567 the digit is 0, which must still be appended.
  const Caso casos[] = {
      {"V12345678", {"V12345678", "V123456781"}},
      {"V123456781", {"V123456781", "V12345678"}},
      // A digit that does not verify still names the same number.
      {"V123456785", {"V123456785", "V12345678"}},
      {"J123456784", {"J123456784", "J12345678"}},
      {"V01234567", {"V01234567", "V012345670"}},
  };
  // The lists are compared in order, since the typed form has to come first for Buscar to prefer
  // it.
  for (const Caso& c : casos)
    EXPECT_EQ(CapturaRIF::FormasDelCodigo(QString::fromLatin1(c.compuesto), &ve), c.formas) << c.compuesto;
  // Without an identity only the number as typed is known.
  EXPECT_EQ(CapturaRIF::FormasDelCodigo(QStringLiteral("V12345678"), nullptr), QStringList{"V12345678"});
}

class CapturaRIFPrueba : public PruebaFichasClientes {
 protected:
  // Uses the Venezuelan identity of the fixture, so that the lists passed to Buscar and Guardar
  // hold both forms of the code.
  QStringList formas(const QString& compuesto) { return CapturaRIF::FormasDelCodigo(compuesto, &ve_); }
  // Builds what the capture would hand over for saving. The type is 0 unless given, and Telefonos
  // stays unset, so it can be checked for Null.
  DatosClienteRIF captura(const QString& codigo, const QString& nombre, const QString& rif, int tipo = 0) {
    DatosClienteRIF d;
    d.idCliente = codigo;
    d.Descripcion = nombre;
    d.RIF = rif;
    d.Direccion = QStringLiteral("AV. BOLIVAR");
    d.EsquemaRetencion = QStringLiteral("DEF");
    d.TipoCliente = tipo;
    return d;
  }
  clsInfoFiscalClienteVE ve_;
};

TEST_P(CapturaRIFPrueba, UnaPersonaEscritaDeLasDosFormasSigueSiendoUnCliente) {
  CapturaRIF c(db_);
  // Registered first as a cédula, typed later with its check digit.
  DatosClienteRIF final;
  QString error;
  // Guardar takes the new data, the row read before (std::nullopt for a new customer) and the
  // forms of the code, and returns the stored row and an error text through the last two
  // arguments.
  ASSERT_EQ(c.Guardar(captura("V12345678", "ANA PEREZ", "V12345678"), std::nullopt, formas("V12345678"), &final,
                      &error),
            CapturaRIF::Resultado::Guardado)
      << error.toStdString();
  auto hallado = c.Buscar(formas(QStringLiteral("V123456781")));
  ASSERT_TRUE(hallado);
  // The row found keeps its own code, not the one typed. The update below is made from this copy,
  // so it goes to V12345678 and no second customer appears under V123456781.
  EXPECT_EQ(hallado->idCliente, QStringLiteral("V12345678"));
  DatosClienteRIF cambio = *hallado;
  cambio.Telefonos = QStringLiteral("0212-5551234");
  ASSERT_EQ(c.Guardar(cambio, hallado, formas("V123456781"), &final, &error), CapturaRIF::Resultado::Guardado);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente <> 'DEF'")), 1);
  EXPECT_EQ(texto(QStringLiteral("Telefonos"), QStringLiteral("V12345678")), QStringLiteral("0212-5551234"));

  // The other way round: stored with the digit, typed without it.
  cliente(QStringLiteral("E876543217"), QStringLiteral("LUIS GIL"), QStringLiteral("E87654321-7"), 1);
  hallado = c.Buscar(formas(QStringLiteral("E87654321")));
  ASSERT_TRUE(hallado);
  EXPECT_EQ(hallado->idCliente, QStringLiteral("E876543217"));
  EXPECT_EQ(hallado->TipoCliente, 1);
}

// With both forms stored as separate customers, each search must return the row whose code was
// typed. Returning whichever row the database gives first would open the wrong customer.
TEST_P(CapturaRIFPrueba, LaFormaEscritaGanaCuandoAmbasEstanGuardadas) {
  cliente(QStringLiteral("V12345678"), QStringLiteral("SIN DIGITO"), QStringLiteral("V12345678"));
  cliente(QStringLiteral("V123456781"), QStringLiteral("CON DIGITO"), QStringLiteral("V12345678-1"));
  CapturaRIF c(db_);
  EXPECT_EQ(c.Buscar(formas(QStringLiteral("V123456781")))->Descripcion, QStringLiteral("CON DIGITO"));
  EXPECT_EQ(c.Buscar(formas(QStringLiteral("V12345678")))->Descripcion, QStringLiteral("SIN DIGITO"));
}

TEST_P(CapturaRIFPrueba, UnClienteNuevoLlevaLosValoresFijosYSuSedePrincipal) {
  CapturaRIF c(db_);
  DatosClienteRIF d = captura("J123456784", "INVERSIONES XYZ", "J12345678-4", 1);
  d.PersoneriaCliente = 1;
  DatosClienteRIF final;
  ASSERT_EQ(c.Guardar(d, std::nullopt, formas("J123456784"), &final, nullptr), CapturaRIF::Resultado::Guardado);
  const QString id = QStringLiteral("J123456784");
  EXPECT_EQ(valor(QStringLiteral("SELECT Activo FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 1);
  // The capture stores 1 here, whereas an insert by AlmacenClientesLite stores 0, so the fixed
  // values of the two stores are not interchangeable.
  EXPECT_EQ(valor(QStringLiteral("SELECT FranquiciadoActivo FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT DiasCredito + DiasTolerancia FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT LimiteCredito FROM Clientes WHERE idCliente <> 'DEF'")).toDouble(), 0.0);
  EXPECT_EQ(texto(QStringLiteral("idZona"), id), QStringLiteral("DEF"));
  EXPECT_EQ(texto(QStringLiteral("idGrupoCliente"), id), QStringLiteral("DEF"));
  EXPECT_TRUE(texto(QStringLiteral("FechaInicio"), id).startsWith(QStringLiteral("2026-03-14")));
  EXPECT_EQ(valor(QStringLiteral("SELECT PersoneriaCliente FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 1);
  // Empty boxes are stored as Null.
  EXPECT_TRUE(nulo(QStringLiteral("Telefonos"), id));
  EXPECT_TRUE(nulo(QStringLiteral("email"), id));
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'J123456784' AND idSede = 'DEF'")), 1);
  // After an insert, final holds the stored customer, so the caller can go on without searching
  // for it again.
  EXPECT_EQ(final.idCliente, id);
}

TEST_P(CapturaRIFPrueba, UnaActualizacionSoloEscribeLoQueLaCapturaMuestra) {
  cliente(QStringLiteral("V12345678"), QStringLiteral("ANA PEREZ"), QStringLiteral("V12345678"));
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion) VALUES ('V01', 'VENDEDOR')"));
  // Activo is set to 0 because an insert stores 1: if an update wrote the fixed values of a new
  // customer, the check below would see it.
  sql(QStringLiteral("UPDATE Clientes SET Activo = 0, VendedorPredeterminado = 'V01' WHERE idCliente <> 'DEF'"));
  // The main branch already exists, so the save has to find it. Adding another would fail or raise
  // the count checked at the end.
  sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, EsPrincipal) VALUES ('V12345678', 'DEF', 1)"));
  CapturaRIF c(db_);
  auto leido = c.Buscar(formas(QStringLiteral("V12345678")));
  ASSERT_TRUE(leido);
  DatosClienteRIF d = *leido;
  d.Descripcion = QStringLiteral("ANA MARIA PEREZ");
  ASSERT_EQ(c.Guardar(d, leido, formas("V12345678"), nullptr, nullptr), CapturaRIF::Resultado::Guardado);
  const QString id = QStringLiteral("V12345678");
  EXPECT_EQ(texto(QStringLiteral("Descripcion"), id), QStringLiteral("ANA MARIA PEREZ"));
  // Nothing in this test sets DiasCredito, so 30 was in the row before. The fixed values of a new
  // customer would have turned it into 0.
  EXPECT_EQ(valor(QStringLiteral("SELECT DiasCredito FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 30);
  EXPECT_EQ(texto(QStringLiteral("VendedorPredeterminado"), id), QStringLiteral("V01"));
  // A card save does not re-activate the customer, and finds its branch.
  EXPECT_EQ(valor(QStringLiteral("SELECT Activo FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente <> 'DEF'")), 1);
}

// Checks in the database the rule that TipoClienteGuardado applies: the caller always hands over
// the derived type, and Guardar decides which one is written. With the stored 0 and RIF
// "V12345678", a new "V12345678-1" and a derived 1, the row ends with 1.
TEST_P(CapturaRIFPrueba, ElTipoDeContribuyenteSoloSigueAUnRIFCambiado) {
  struct Caso {
    int guardado;
    const char* rifNuevo;
    int calculado;
    int esperado;
  };
  // Stored with RIF "V12345678".
  const Caso casos[] = {
      {1, "V12345678", 0, 1},    // same tax id: the stored type stays
      {0, "V12345678-1", 1, 1},  // new tax id: the derived type
      {2, "V12345678-1", 1, 2},  // "Exportador" is never replaced
      {3, "V12345678-1", 0, 3},  // nor "Exento"
      {3, "V12345678", 0, 3},
  };
  CapturaRIF c(db_);
  for (const Caso& k : casos) {
    // The cases reuse one customer code with another stored type, so the previous rows are removed
    // first, branches before customers.
    sql(QStringLiteral("DELETE FROM ClientesSedes WHERE idCliente <> 'DEF'"));
    sql(QStringLiteral("DELETE FROM Clientes WHERE idCliente <> 'DEF'"));
    cliente(QStringLiteral("V12345678"), QStringLiteral("ANA"), QStringLiteral("V12345678"), k.guardado);
    auto leido = c.Buscar({QStringLiteral("V12345678")});
    ASSERT_TRUE(leido);
    DatosClienteRIF d = *leido;
    d.RIF = QString::fromLatin1(k.rifNuevo);
    // The derived type is set even when the tax id is unchanged, so keeping the stored type is the
    // work of the save and not of the caller.
    d.TipoCliente = k.calculado;
    ASSERT_EQ(c.Guardar(d, leido, {d.idCliente}, nullptr, nullptr), CapturaRIF::Resultado::Guardado);
    EXPECT_EQ(valor(QStringLiteral("SELECT TipoCliente FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), k.esperado)
        << k.guardado << " " << k.rifNuevo;
  }
}

TEST_P(CapturaRIFPrueba, DosEstacionesQueRegistranAlMismoClienteDejanUnaFila) {
  CapturaRIF estacion1(db_);
  clsDB otra;
  // Two clsDB objects over one database connection play the two stations, each with its own
  // transaction level.
  otra.Conexion(db());
  CapturaRIF estacion2(otra);
  // Both looked the id up before either saved.
  ASSERT_FALSE(estacion1.Buscar(formas(QStringLiteral("V12345678"))));
  // Both searches must come back empty before the first save; otherwise the second station would
  // already know the row and take the path of an update.
  ASSERT_FALSE(estacion2.Buscar(formas(QStringLiteral("V12345678"))));
  ASSERT_EQ(estacion1.Guardar(captura("V12345678", "PRIMERA", "V12345678"), std::nullopt, formas("V12345678"),
                              nullptr, nullptr),
            CapturaRIF::Resultado::Guardado);
  DatosClienteRIF final;
  QString error;
  // The second station still passes std::nullopt, yet it gets YaExistia and not Error. Its own
  // data is dropped and final brings the row of the first, so the caller can show "PRIMERA" to the
  // user.
  EXPECT_EQ(estacion2.Guardar(captura("V12345678", "SEGUNDA", "V12345678"), std::nullopt, formas("V12345678"),
                              &final, &error),
            CapturaRIF::Resultado::YaExistia)
      << error.toStdString();
  EXPECT_EQ(final.Descripcion, QStringLiteral("PRIMERA"));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente <> 'DEF'")), 1);
  EXPECT_EQ(texto(QStringLiteral("Descripcion"), QStringLiteral("V12345678")), QStringLiteral("PRIMERA"));
  EXPECT_EQ(otra.NivelTransaccion(), 0);
  // Lets go of the shared connection now that the second station is done.
  otra.Conexion(QSqlDatabase());
}

TEST_P(CapturaRIFPrueba, UnaFilaCambiadaEntretantoNoSeSobrescribe) {
  cliente(QStringLiteral("V12345678"), QStringLiteral("ANA"), QStringLiteral("V12345678"));
  CapturaRIF c(db_);
  auto leido = c.Buscar({QStringLiteral("V12345678")});
  ASSERT_TRUE(leido);
  // Another station saves first.
  sql(QStringLiteral("UPDATE Clientes SET Telefonos = 'OTRA', RWVS = RWVS + 1 WHERE idCliente = 'V12345678'"));
  DatosClienteRIF d = *leido;
  d.Telefonos = QStringLiteral("ESTA");
  DatosClienteRIF final;
  // leido is out of date, so nothing is written and final receives the current row with "OTRA".
  EXPECT_EQ(c.Guardar(d, leido, {d.idCliente}, &final, nullptr), CapturaRIF::Resultado::Cambiado);
  EXPECT_EQ(texto(QStringLiteral("Telefonos"), QStringLiteral("V12345678")), QStringLiteral("OTRA"));
  EXPECT_EQ(final.Telefonos, QStringLiteral("OTRA"));
  // Saved again over the fresh row, it wins.
  d = final;
  d.Telefonos = QStringLiteral("ESTA");
  // Passing final as the row read before is what lets this save through, since it matches what is
  // stored. Repeating the call with the old leido would end in Cambiado again.
  EXPECT_EQ(c.Guardar(d, final, {d.idCliente}, nullptr, nullptr), CapturaRIF::Resultado::Guardado);
  EXPECT_EQ(texto(QStringLiteral("Telefonos"), QStringLiteral("V12345678")), QStringLiteral("ESTA"));
}

TEST_P(CapturaRIFPrueba, SinSedePrincipalNoQuedaElCliente) {
  // The branch step fails: the new customer is not left behind.
  quitarTabla(QStringLiteral("ClientesSedes"));
  CapturaRIF c(db_);
  QString error;
  EXPECT_EQ(c.Guardar(captura("V12345678", "ANA", "V12345678"), std::nullopt, formas("V12345678"), nullptr, &error),
            CapturaRIF::Resultado::Error);
  EXPECT_FALSE(error.isEmpty());
  // The insert of the customer comes undone with the failed branch step, and the transaction level
  // returns to 0, so db_ is ready for other work.
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente <> 'DEF'")), 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(CapturaRIFPrueba, UnaConsultaQueNoCorreSeDistingueDeUnClienteNuevo) {
  // The branches table goes first because its rows refer to customers.
  quitarTabla(QStringLiteral("ClientesSedes"));
  quitarTabla(QStringLiteral("Clientes"));
  CapturaRIF c(db_);
  // exito starts as true, so the false expected below can only have been written by Buscar.
  bool exito = true;
  // The result is empty both for an unknown customer and for a failed query; only exito tells them
  // apart. A caller that ignores it could offer to register a customer who already exists.
  EXPECT_FALSE(c.Buscar({QStringLiteral("V12345678")}, &exito));
  EXPECT_FALSE(exito);
}

VELMORA_EN_CADA_MOTOR(CapturaRIFPrueba);

}  // namespace
