// The short card's rows: a new customer gets the fixed values of what the
// card does not show, an update writes only the card's columns, keeps the
// taxpayer type unless the tax id changed ("Exportador" and "Exento"
// always), never overwrites a row changed meanwhile, and the customer and
// its main branch are stored together or not at all.
#include <gtest/gtest.h>

#include "../support/PruebaFichasClientes.h"
#include "TipoClienteGuardado.h"
#include "lite/AlmacenClientesLite.h"

namespace {

// Elegir is called directly, with no database. It takes the stored type, the stored and the new
// tax id and the type derived from the new one, and returns the type to keep: 0 and 1 give way to
// the derived type only if the tax ids differ, while 2 and 3 come back unchanged.
TEST(TipoClienteGuardado, SoloUnRIFCambiadoCambiaElTipoYNuncaSobreDosOTres) {
  struct Caso {
    int guardado;
    const char* rifGuardado;
    const char* rifNuevo;
    int calculado;
    int esperado;
  };
  // The comparison ignores letter case and surrounding blanks, so " v12345678 " equals "V12345678"
  // and the stored 1 stays although 0 was derived. Adding the check digit ("V12345678-1") or
  // clearing the tax id does count as a change, so there the derived 1 and 0 are taken.
  const Caso casos[] = {
      {0, "V12345678", "V12345678", 1, 0},   {1, "V12345678", " v12345678 ", 0, 1},
      {0, "V12345678", "V12345678-1", 1, 1}, {1, "J12345678-4", "", 0, 0},
      {2, "V12345678", "V12345678-1", 1, 2}, {3, "", "J12345678-4", 1, 3},
      {2, "V12345678", "V12345678", 0, 2},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TipoClienteGuardado::Elegir(c.guardado, QString::fromLatin1(c.rifGuardado),
                                          QString::fromLatin1(c.rifNuevo), c.calculado),
              c.esperado)
        << c.guardado << " '" << c.rifGuardado << "' -> '" << c.rifNuevo << "'";
}

class AlmacenClientesLitePrueba : public PruebaFichasClientes {
 protected:
  // Fills a card that can be saved as it is. Telefonos and Referencia are left unset, so a test
  // can check how an untouched box is stored. Passed to Guardar with std::nullopt as the row read
  // before, it becomes an insert under the given code.
  DatosClienteLite nuevo(const QString& id) {
    DatosClienteLite d;
    d.idCliente = id;
    d.Descripcion = QStringLiteral("FERRETERIA LA LLAVE");
    d.RIF = QStringLiteral("J12345678-4");
    d.Direccion = QStringLiteral("CALLE REAL");
    d.EsquemaRetencion = QStringLiteral("DEF");
    d.TipoCliente = 1;
    d.PersoneriaCliente = 1;
    return d;
  }
};

TEST_P(AlmacenClientesLitePrueba, UnClienteNuevoSeGuardaYSeRecargaConSusValoresFijos) {
  AlmacenClientesLite a(db_);
  DatosClienteLite d = nuevo(QStringLiteral("J123456784"));
  d.Referencia = QStringLiteral("FRENTE A LA PLAZA");
  DatosClienteLite final;
  QString error;
  // std::nullopt says that no row was read before, which makes this an insert. An ASSERT stops the
  // test here, since the checks below need the stored row.
  ASSERT_EQ(a.Guardar(d, std::nullopt, &final, &error), AlmacenClientesLite::Resultado::Guardado)
      << error.toStdString();
  auto leido = a.Cargar(QStringLiteral("J123456784"));
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->Descripcion, d.Descripcion);
  EXPECT_EQ(leido->RIF, d.RIF);
  EXPECT_EQ(leido->Referencia, d.Referencia);
  EXPECT_EQ(leido->TipoCliente, 1);
  EXPECT_EQ(leido->PersoneriaCliente, 1);
  const QString id = d.idCliente;
  // The phone was never set on the card, and it must reach the table as Null, not as an empty
  // string.
  EXPECT_TRUE(nulo(QStringLiteral("Telefonos"), id));
  EXPECT_TRUE(nulo(QStringLiteral("email"), id));
  // Only one customer besides 'DEF' exists in this test, so excluding 'DEF' picks out the new row.
  EXPECT_EQ(valor(QStringLiteral("SELECT FranquiciadoActivo FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT Activo FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 1);
  EXPECT_EQ(texto(QStringLiteral("idZona"), id), QStringLiteral("DEF"));
  EXPECT_EQ(texto(QStringLiteral("idGrupoCliente"), id), QStringLiteral("DEF"));
  // Only the day is compared; a time after it in the column does not matter.
  EXPECT_TRUE(texto(QStringLiteral("FechaInicio"), id).startsWith(QStringLiteral("2026-03-14")));
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idSede = 'DEF' AND idCliente <> 'DEF'")), 1);
}

TEST_P(AlmacenClientesLitePrueba, LosTiposDosYTresSobrevivenAGuardarYRecargar) {
  AlmacenClientesLite a(db_);
  for (int tipo : {TipoClienteGuardado::kExportador, TipoClienteGuardado::kExento}) {
    // Both rounds use the same customer code, so the rows of the first must go before the second.
    // Branches are deleted ahead of customers, so that no branch is left pointing to a missing
    // customer.
    sql(QStringLiteral("DELETE FROM ClientesSedes WHERE idCliente <> 'DEF'"));
    sql(QStringLiteral("DELETE FROM Clientes WHERE idCliente <> 'DEF'"));
    cliente(QStringLiteral("J123456784"), QStringLiteral("EXPORTA"), QStringLiteral("J12345678-4"), tipo, 1);
    auto leido = a.Cargar(QStringLiteral("J123456784"));
    ASSERT_TRUE(leido);
    // Guards the premise: if the stored type did not load as 2 or 3, the checks after the save
    // would prove nothing.
    ASSERT_EQ(leido->TipoCliente, tipo);
    // The identity calls the tax id a plain taxpayer: the type stays.
    DatosClienteLite d = *leido;
    d.Telefonos = QStringLiteral("0241-555");
    d.TipoCliente = 1;
    // Both output arguments may be null when the caller wants neither the stored row nor the error
    // text.
    ASSERT_EQ(a.Guardar(d, leido, nullptr, nullptr), AlmacenClientesLite::Resultado::Guardado);
    EXPECT_EQ(a.Cargar(d.idCliente)->TipoCliente, tipo);
    // Even with the tax id changed.
    leido = a.Cargar(d.idCliente);
    // The edit starts again from a freshly loaded row because the save above changed it. Saving
    // against the older leido would be answered with Cambiado, not Guardado.
    d = *leido;
    d.RIF = QStringLiteral("J12345679-2");
    d.TipoCliente = 1;
    ASSERT_EQ(a.Guardar(d, leido, nullptr, nullptr), AlmacenClientesLite::Resultado::Guardado);
    EXPECT_EQ(a.Cargar(d.idCliente)->TipoCliente, tipo);
  }
}

TEST_P(AlmacenClientesLitePrueba, UnaActualizacionDejaLoQueLaFichaNoMuestra) {
  cliente(QStringLiteral("C1"), QStringLiteral("ANA"), QStringLiteral(""));
  // The seller is inserted first, so that the customer's VendedorPredeterminado below names an
  // existing Personal row.
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion) VALUES ('V01', 'VENDEDOR')"));
  // These values differ from what an insert by the card would give (Activo 1, email Null), so a
  // save that rewrote columns it does not show would be noticed.
  sql(QStringLiteral("UPDATE Clientes SET Activo = 0, email = 'ana@correo.com', VendedorPredeterminado = 'V01' WHERE idCliente <> 'DEF'"));
  AlmacenClientesLite a(db_);
  auto leido = a.Cargar(QStringLiteral("C1"));
  ASSERT_TRUE(leido);
  DatosClienteLite d = *leido;
  d.Descripcion = QStringLiteral("ANA PEREZ");
  d.Referencia.clear();
  ASSERT_EQ(a.Guardar(d, leido, nullptr, nullptr), AlmacenClientesLite::Resultado::Guardado);
  EXPECT_EQ(texto(QStringLiteral("Descripcion"), QStringLiteral("C1")), QStringLiteral("ANA PEREZ"));
  EXPECT_EQ(texto(QStringLiteral("email"), QStringLiteral("C1")), QStringLiteral("ana@correo.com"));
  EXPECT_EQ(texto(QStringLiteral("VendedorPredeterminado"), QStringLiteral("C1")), QStringLiteral("V01"));
  // The test never sets DiasCredito, so 30 is what the row already held before the save.
  EXPECT_EQ(valor(QStringLiteral("SELECT DiasCredito FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 30);
  // Not re-activated by a card save; its main branch is made.
  EXPECT_EQ(valor(QStringLiteral("SELECT Activo FROM Clientes WHERE idCliente <> 'DEF'")).toInt(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1'")), 1);
}

TEST_P(AlmacenClientesLitePrueba, UnaFilaCambiadaEnOtraEstacionNoSePierde) {
  cliente(QStringLiteral("C1"), QStringLiteral("ANA"), QStringLiteral(""));
  AlmacenClientesLite a(db_);
  auto leido = a.Cargar(QStringLiteral("C1"));
  ASSERT_TRUE(leido);
  // A second clsDB over the same database connection plays the other station. Each store works
  // through its own clsDB, and both start from the same leido.
  clsDB otra;
  otra.Conexion(db());
  AlmacenClientesLite b(otra);
  DatosClienteLite deOtra = *leido;
  deOtra.Direccion = QStringLiteral("DE LA OTRA");
  ASSERT_EQ(b.Guardar(deOtra, leido, nullptr, nullptr), AlmacenClientesLite::Resultado::Guardado);
  // The second station is finished, so its clsDB lets go of the shared connection before the first
  // one saves.
  otra.Conexion(QSqlDatabase());

  DatosClienteLite mia = *leido;
  mia.Direccion = QStringLiteral("MIA");
  DatosClienteLite final;
  // leido is out of date by now, so nothing is written. The result is Cambiado and final receives
  // the row as the other station left it, ready to be shown to the user.
  EXPECT_EQ(a.Guardar(mia, leido, &final, nullptr), AlmacenClientesLite::Resultado::Cambiado);
  EXPECT_EQ(texto(QStringLiteral("Direccion"), QStringLiteral("C1")), QStringLiteral("DE LA OTRA"));
  EXPECT_EQ(final.Direccion, QStringLiteral("DE LA OTRA"));
  // A refused save must also close its transaction, or later work on db_ would run inside it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(AlmacenClientesLitePrueba, UnFalloEnCadaPasoNoDejaNada) {
  AlmacenClientesLite a(db_);
  // The insert itself: a code already taken.
  cliente(QStringLiteral("C1"), QStringLiteral("ANA"), QStringLiteral(""));
  QString error;
  // With std::nullopt the store inserts without having looked the code up, so the taken code C1
  // makes the insert fail. The existing row must keep "ANA" instead of the name from nuevo().
  EXPECT_EQ(a.Guardar(nuevo(QStringLiteral("C1")), std::nullopt, nullptr, &error),
            AlmacenClientesLite::Resultado::Error);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(texto(QStringLiteral("Descripcion"), QStringLiteral("C1")), QStringLiteral("ANA"));
  // The main-branch step.
  quitarTabla(QStringLiteral("ClientesSedes"));
  error.clear();
  EXPECT_EQ(a.Guardar(nuevo(QStringLiteral("C2")), std::nullopt, nullptr, &error),
            AlmacenClientesLite::Resultado::Error);
  EXPECT_FALSE(error.isEmpty());
  // C2 had no row before, so a count of 0 shows that the insert was rolled back along with the
  // failed branch.
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'C2'")), 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(AlmacenClientesLitePrueba, EliminarQuitaAlClienteConSusSedes) {
  AlmacenClientesLite a(db_);
  // Guardar stores the customer and its main branch, so Eliminar has rows to remove in both
  // tables.
  ASSERT_EQ(a.Guardar(nuevo(QStringLiteral("C1")), std::nullopt, nullptr, nullptr),
            AlmacenClientesLite::Resultado::Guardado);
  QString error;
  EXPECT_TRUE(a.Eliminar(QStringLiteral("C1"), &error)) << error.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente <> 'DEF'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente <> 'DEF'")), 0);
  EXPECT_FALSE(a.Cargar(QStringLiteral("C1")));
  // The default customer stays, whatever the letter case.
  error.clear();
  EXPECT_FALSE(a.Eliminar(QStringLiteral("def"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'DEF'")), 1);
}

VELMORA_EN_CADA_MOTOR(AlmacenClientesLitePrueba);

}  // namespace
