// The customer tables as a new database gets them, on each engine: the
// built-in rows, the division that ships with them, and what the keys do
// when a master row in use is deleted or a customer goes.
#include "PruebaClientes.h"
#include "RestriccionesSQL.h"

// Adds nothing to the base fixture; the separate name lets the macro at the end of the file bind
// these tests, and no others, to the engines.
class TablasClientes : public PruebaClientes {};

TEST_P(TablasClientes, ANewDatabaseHasTheDefaultCustomerZoneAndMainBranch) {
  EXPECT_EQ(valor(QStringLiteral("SELECT idZona FROM Clientes WHERE idCliente = 'DEF'")).toString(), "DEF");
  EXPECT_EQ(valor(QStringLiteral("SELECT EsPrincipal FROM ClientesSedes WHERE idCliente = 'DEF' AND idSede = 'DEF'"))
                .toInt(),
            1);
  // Each entry is a table name plus its key column; gluing " = 'DEF'" to it gives the text
  // cuantos() counts, such as "Zonas WHERE idZona = 'DEF'".
  for (const char* t : {"Personal WHERE idPersonal", "EsquemaRetencionesImpuestos WHERE idEsquema",
                        "GruposClientes WHERE idGrupo", "Zonas WHERE idZona"})
    EXPECT_EQ(cuantos(QLatin1String(t) + QStringLiteral(" = 'DEF'")), 1) << t;
}

TEST_P(TablasClientes, ACustomerNamingOnlyItsCodeGetsTheColumnDefaults) {
  // Naming just the key leaves every other column to the schema. The seller, scheme and group
  // defaults are foreign keys, so this insert is accepted only while their 'DEF' master rows
  // exist.
  sql(QStringLiteral("INSERT INTO Clientes (idCliente) VALUES ('J123')"));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Activo, DiasCredito, LimiteCredito, FacturarPuertoLibre, "
                                    "VendedorPredeterminado, EsquemaRetencion, idGrupoCliente, RWVS, "
                                    "HayQueActualizarSaldo FROM Clientes WHERE idCliente = 'J123'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
  EXPECT_EQ(q.value(1).toInt(), 0);
  EXPECT_EQ(q.value(2).toDouble(), 0.0);
  EXPECT_EQ(q.value(3).toInt(), 0);
  EXPECT_EQ(q.value(4).toString(), "DEF");
  EXPECT_EQ(q.value(5).toString(), "DEF");
  EXPECT_EQ(q.value(6).toString(), "DEF");
  EXPECT_EQ(q.value(7).toInt(), 0);
  EXPECT_EQ(q.value(8).toInt(), 0);
}

TEST_P(TablasClientes, EveryUpdateStepsTheRowVersion) {
  cliente(QStringLiteral("A1"));
  sql(QStringLiteral("UPDATE Clientes SET Descripcion = 'OTRO' WHERE idCliente = 'A1'"));
  sql(QStringLiteral("UPDATE Clientes SET Descripcion = 'OTRO MAS' WHERE idCliente = 'A1'"));
  // RWVS starts at 0 by its column default, and neither UPDATE names it, so the database itself
  // must do the stepping: 0, then 1, then 2.
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM Clientes WHERE idCliente = 'A1'")).toInt(), 2);
}

TEST_P(TablasClientes, ABranchNamingOnlyItsCustomerIsTheMainBranch) {
  cliente(QStringLiteral("A1"));
  // idSede is left out on purpose: its column default has to supply 'DEF', the same code the
  // built-in customer's main branch has.
  sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, EsPrincipal) VALUES ('A1', 1)"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idSede FROM ClientesSedes WHERE idCliente = 'A1'")).toString(), "DEF");
}

// Deleting a master row somebody still uses is refused with the system's
// "in use" sentence; the row stays.
TEST_P(TablasClientes, DeletingAMasterRowInUseIsRefusedAsInUse) {
  // One way of using a master row: uso inserts the row that refers to it, borrar tries to delete
  // the master, and queda is the table and condition that must still count one row afterwards.
  struct Caso {
    const char* uso;
    const char* borrar;
    const char* queda;
  };
  // Zones appear twice because customers and branches each hold their own key to them, and either
  // one alone must block the delete. The route is reached through a branch address.
  const Caso casos[] = {
      {"INSERT INTO Clientes (idCliente, idZona) VALUES ('C1', 'NORTE')", "DELETE FROM Zonas WHERE idZona = 'NORTE'",
       "Zonas WHERE idZona = 'NORTE'"},
      {"INSERT INTO ClientesSedes (idCliente, idSede, idZona) VALUES ('DEF', 'S1', 'NORTE')",
       "DELETE FROM Zonas WHERE idZona = 'NORTE'", "Zonas WHERE idZona = 'NORTE'"},
      {"INSERT INTO Clientes (idCliente, VendedorPredeterminado) VALUES ('C1', 'DEF')",
       "DELETE FROM Personal WHERE idPersonal = 'DEF'", "Personal WHERE idPersonal = 'DEF'"},
      {"INSERT INTO Clientes (idCliente, idGrupoCliente) VALUES ('C1', 'DEF')",
       "DELETE FROM GruposClientes WHERE idGrupo = 'DEF'", "GruposClientes WHERE idGrupo = 'DEF'"},
      {"INSERT INTO Clientes (idCliente, EsquemaRetencion) VALUES ('C1', 'DEF')",
       "DELETE FROM EsquemaRetencionesImpuestos WHERE idEsquema = 'DEF'",
       "EsquemaRetencionesImpuestos WHERE idEsquema = 'DEF'"},
      {"INSERT INTO ClientesSedesDirecciones (idCliente, idSede, idRuta) VALUES ('DEF', 'DEF', 'R1')",
       "DELETE FROM RutasVenta WHERE idRuta = 'R1'", "RutasVenta WHERE idRuta = 'R1'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.uso);
    // The cases share one database, so what the previous one inserted is cleared first. No
    // customer here is called 'ZZZ', so the condition matches every address row.
    sql(QStringLiteral("DELETE FROM ClientesSedesDirecciones WHERE idCliente <> 'ZZZ'"));
    // Branch 'DEF' of customer 'DEF' has to survive the cleaning, because the last case hangs its
    // address from it.
    sql(QStringLiteral("DELETE FROM ClientesSedes WHERE idCliente = 'DEF' AND idSede <> 'DEF'"));
    sql(QStringLiteral("DELETE FROM Clientes WHERE idCliente = 'C1'"));
    // A refused delete leaves its master behind. The first case creates 'NORTE' and the second
    // finds it still there, so an unconditional insert would collide with the existing key.
    if (cuantos(QStringLiteral("Zonas WHERE idZona = 'NORTE'")) == 0) zona(QStringLiteral("NORTE"));
    if (cuantos(QStringLiteral("RutasVenta WHERE idRuta = 'R1'")) == 0)
      sql(QStringLiteral("INSERT INTO RutasVenta (idRuta) VALUES ('R1')"));
    sql(QLatin1String(c.uso));
    const QSqlError e = falla(QLatin1String(c.borrar));
    // Stops here if the delete succeeded, since there would be no error left to classify.
    ASSERT_TRUE(e.isValid()) << "the delete went through";
    // The classifier gets the statement as well as the error: a broken key on a DELETE must read
    // as "in use", while the next test expects a missing reference from an INSERT.
    EXPECT_EQ(RestriccionesSQL::Clasificar(e, esMySQL(), QLatin1String(c.borrar)), RestriccionesSQL::Tipo::EnUso)
        << e.text().toStdString();
    EXPECT_EQ(cuantos(QLatin1String(c.queda)), 1);
  }
}

TEST_P(TablasClientes, AnUnknownZoneOrSellerIsRefused) {
  // Each statement has a single bad reference. The third names the existing customer 'DEF', so its
  // zone alone is at fault; the fourth fails on the customer itself. As every insert must be
  // refused, 'C1' and 'S1' can be used again without cleaning.
  for (const char* s : {"INSERT INTO Clientes (idCliente, idZona) VALUES ('C1', 'NOHAY')",
                        "INSERT INTO Clientes (idCliente, VendedorPredeterminado) VALUES ('C1', 'NOHAY')",
                        "INSERT INTO ClientesSedes (idCliente, idSede, idZona) VALUES ('DEF', 'S1', 'NOHAY')",
                        "INSERT INTO ClientesSedes (idCliente, idSede) VALUES ('NOHAY', 'S1')"}) {
    const QSqlError e = falla(QLatin1String(s));
    ASSERT_TRUE(e.isValid()) << s;
    EXPECT_EQ(RestriccionesSQL::Clasificar(e, esMySQL(), QLatin1String(s)),
              RestriccionesSQL::Tipo::ReferenciaInexistente)
        << s << ": " << e.text().toStdString();
  }
}

// A customer's branches, their categorised addresses and its tags are its
// own rows: they go with it, and a deleted branch takes its address row.
TEST_P(TablasClientes, DeletingACustomerOrABranchTakesItsOwnRows) {
  cliente(QStringLiteral("A1"));
  sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede) VALUES ('A1', 'DEF'), ('A1', '000001S')"));
  // One address per branch, so that deleting a single branch can be told apart from deleting them
  // all.
  sql(QStringLiteral("INSERT INTO ClientesSedesDirecciones (idCliente, idSede, idPais) VALUES ('A1', 'DEF', 'VE'), "
                     "('A1', '000001S', 'VE')"));
  sql(QStringLiteral("INSERT INTO Clientes_Tags (idCliente, Tag) VALUES ('A1', 'MAYORISTA')"));
  sql(QStringLiteral("DELETE FROM ClientesSedes WHERE idCliente = 'A1' AND idSede = '000001S'"));
  // The address that remains belongs to branch 'DEF'. A count of 2 would mean the branch delete
  // did not cascade, and 0 that it reached too far.
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedesDirecciones WHERE idCliente = 'A1'")), 1);
  // The remaining address goes too, although the statement names neither its table nor its branch;
  // the tag row hangs from the customer alone.
  sql(QStringLiteral("DELETE FROM Clientes WHERE idCliente = 'A1'"));
  for (const char* t : {"ClientesSedes", "ClientesSedesDirecciones", "Clientes_Tags"})
    EXPECT_EQ(cuantos(QLatin1String(t) + QStringLiteral(" WHERE idCliente = 'A1'")), 0) << t;
}

TEST_P(TablasClientes, RenamingAZoneFollowsIntoItsCustomersAndBranches) {
  zona(QStringLiteral("NORTE"));
  cliente(QStringLiteral("A1"), QStringLiteral("NORTE"));
  sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, idZona) VALUES ('A1', 'DEF', 'NORTE')"));
  // Changing a key in use must carry on into the rows that refer to it, unlike deleting it, which
  // is refused. Both A1 and its branch hold 'NORTE' at this point.
  sql(QStringLiteral("UPDATE Zonas SET idZona = 'NORESTE' WHERE idZona = 'NORTE'"));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idZona = 'NORESTE'")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idZona = 'NORESTE'")), 1);
}

// The shipped division: every level hangs from the one above it (the keys
// see to that), a state is marked principal, and a community may lack its
// postal zone.
TEST_P(TablasClientes, TheShippedDivisionReachesDownToCommunitiesWithPostalZones) {
  EXPECT_EQ(valor(QStringLiteral("SELECT NombreCorto FROM DireccionesPaises WHERE idPais = 'VE'")).toString(),
            "Venezuela");
  // An exact count, so adding or dropping a state in the shipped data has to be matched here.
  EXPECT_EQ(cuantos(QStringLiteral("DireccionesEstados WHERE idPais = 'VE'")), 24);
  EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM DireccionesEstados WHERE idPais = 'VE' AND Principal = 1"))
                .toString(),
            "Distrito Capital");
  // A municipality is looked up by country, state and its own code together; the codes are text,
  // and their leading zeros count.
  EXPECT_EQ(valor(QStringLiteral("SELECT Capital FROM DireccionesMunicipios WHERE idPais = 'VE' AND idEstado = '01' "
                                 "AND idMunicipio = '0101'"))
                .toString(),
            "Caracas");
  EXPECT_EQ(valor(QStringLiteral("SELECT ZP FROM DireccionesComunidades WHERE idComunidad = '15010101'")).toString(),
            "1060");
  // Guards the nullable column: filling unknown postal zones with an empty string would bring this
  // count to 0.
  EXPECT_GT(cuantos(QStringLiteral("DireccionesComunidades WHERE ZP IS NULL")), 0);
  // The accented letter shows that the shipped text survives loading and reading back on each
  // engine with its encoding intact.
  EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM DireccionesEstados WHERE idPais = 'VE' AND idEstado = '03'")).toString(),
            QString::fromUtf8("Anzoátegui"));
}

// TEST_P only describes the tests; they run once this line supplies the engines as parameters, so
// it must name the same fixture as the tests above.
VELMORA_EN_CADA_MOTOR(TablasClientes);
