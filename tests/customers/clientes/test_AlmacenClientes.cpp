// The customer row through its store on each engine: what a save writes
// and a read gives back, the Nulls and what they read as, the free-zone
// rule, a change another station made meanwhile, and the delete with its
// refusals and its log.
#include <memory>

#include "PruebaClientes.h"
#include "RegistroServicios.h"
#include "RestriccionesSQL.h"
#include "ServiciosSeguridad.h"
#include "clientes/AlmacenClientes.h"
#include "sedes/SedesCliente.h"

namespace {

// Takes the place of the security service and keeps each event it is told about, so a test can see
// what was logged and in what order. It reports success for every event.
class EventosDePrueba : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32,
                       const QString& codigo, qint32, clsDB* db, const QString&) override {
    // The transaction level has to be read during the call, since it is back to zero by the time a
    // test looks. A null database counts as outside a transaction.
    eventos.push_back({tipo, nombreCorto, descripcion, codigo, db != nullptr && db->NivelTransaccion() > 0});
    return true;
  }
  struct Evento {
    qint32 tipo;
    QString nombre;
    QString descripcion;
    QString codigo;
    bool enTransaccion;
  };
  std::vector<Evento> eventos;
};

// A customer with nearly every field filled with a value of its own, so a swapped or forgotten
// column shows up. Seller, withholding scheme and customer group are left alone on purpose of the
// read-back test, which expects "DEF" in them.
DatosCliente completo(const QString& codigo) {
  DatosCliente d;
  d.idCliente = codigo;
  d.Activo = true;
  // The apostrophe would end an SQL text early if it were not escaped.
  d.Descripcion = QStringLiteral("INVERSIONES O'HARA, C.A.");
  d.RIF = QStringLiteral("J-12345678-9");
  d.Representante = QStringLiteral("Ana Pérez");
  d.Direccion = QStringLiteral("AV. FRANCISCO DE MIRANDA");
  d.Telefonos = QStringLiteral("0212-5551234");
  d.Fax = QStringLiteral("0212-5551235");
  d.DiasCredito = 30;
  d.DiasTolerancia = 5;
  // The amount is given in ten-thousandths: 12345678 stands for 1234.5678, which uses all four
  // decimals.
  d.LimiteCredito = Monto::desdeDiezmilesimas(12345678);
  d.Observaciones = QStringLiteral("paga los viernes");
  d.TipoCliente = 1;
  d.email = QStringLiteral("ventas@ohara.com.ve");
  d.PersoneriaCliente = 1;
  d.idZona = QStringLiteral("DEF");
  d.p3FechaCorte = 15;
  d.p3CantidadLineas = 3;
  d.p3NumeroCuenta = QStringLiteral("CTA-77");
  d.p3PersonaContacto = QStringLiteral("Luis");
  d.b2bLista1 = QStringLiteral("DEF");
  d.b2bZonaLibre = true;
  d.FranquiciadoActivo = true;
  d.VWEBPermitirPedidos = true;
  d.FechaInicio = QDate(2024, 2, 29);
  d.FacturarPuertoLibre = true;
  d.PersonaContacto = QStringLiteral("Marta Gil");
  return d;
}

}  // namespace

// Adds the recording security service to the fresh database, so each test starts with an empty
// list of events.
class AlmacenClientesPrueba : public PruebaClientes {
 protected:
  void SetUp() override {
    PruebaClientes::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function. Without this
    // check the service would be installed for a test that is not going to run.
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<ServiciosSeguridad>(eventos_);
  }
  void TearDown() override {
    // The service goes before the base takes down its part. GoogleTest calls TearDown after a
    // skipped or failed SetUp too, so this line can run with nothing installed.
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaClientes::TearDown();
  }
  // Reads through a new store, so nothing held by the store under test can colour the result. It
  // returns a value and so cannot use ASSERT; after a failed read the test goes on with whatever
  // the record holds.
  DatosCliente leer(const QString& codigo) {
    DatosCliente d;
    EXPECT_EQ(AlmacenClientes(db_).Leer(codigo, d), LecturaFicha::Leido) << codigo.toStdString();
    return d;
  }
  // The fixture shares ownership with the registry, which lets a test look into the recorded
  // events while the service is in use.
  std::shared_ptr<EventosDePrueba> eventos_ = std::make_shared<EventosDePrueba>();
};

TEST_P(AlmacenClientesPrueba, AWholeCustomerReadsBackAsItWasSaved) {
  AlmacenClientes a(db_);
  // Saved in lower case and read back in upper case: the code is normalised on its way into the
  // table.
  const DatosCliente d = completo(QStringLiteral("j123456789"));
  ASSERT_EQ(a.Insertar(d), AlmacenClientes::Resultado::Hecho) << a.UltimoError().text().toStdString();
  const DatosCliente r = leer(QStringLiteral("J123456789"));
  EXPECT_EQ(r.idCliente, "J123456789");
  EXPECT_EQ(r.Descripcion, d.Descripcion);
  EXPECT_EQ(r.RIF, d.RIF);
  EXPECT_EQ(r.Representante, d.Representante);
  EXPECT_EQ(r.Direccion, d.Direccion);
  EXPECT_EQ(r.Telefonos, d.Telefonos);
  EXPECT_EQ(r.Fax, d.Fax);
  EXPECT_EQ(r.DiasCredito, 30);
  EXPECT_EQ(r.DiasTolerancia, 5);
  EXPECT_EQ(r.LimiteCredito.diezmilesimas(), 12345678);
  EXPECT_EQ(r.Observaciones, d.Observaciones);
  EXPECT_EQ(r.TipoCliente, 1);
  EXPECT_EQ(r.email, d.email);
  EXPECT_EQ(r.PersoneriaCliente, 1);
  // Nothing in completo sets this field, nor the scheme or the group checked below, so "DEF" is
  // their default and not a value sent by the test.
  EXPECT_EQ(r.VendedorPredeterminado, "DEF");
  EXPECT_EQ(r.EsquemaRetencion, "DEF");
  EXPECT_EQ(r.idZona, "DEF");
  EXPECT_EQ(r.p3FechaCorte, 15);
  EXPECT_EQ(r.p3CantidadLineas, 3);
  EXPECT_EQ(r.p3NumeroCuenta, d.p3NumeroCuenta);
  EXPECT_EQ(r.p3PersonaContacto, d.p3PersonaContacto);
  EXPECT_EQ(r.b2bLista1, "DEF");
  EXPECT_TRUE(r.b2bZonaLibre);
  EXPECT_EQ(r.idGrupoCliente, "DEF");
  EXPECT_TRUE(r.FranquiciadoActivo);
  EXPECT_TRUE(r.VWEBPermitirPedidos);
  EXPECT_EQ(r.FechaInicio, QDate(2024, 2, 29));
  EXPECT_TRUE(r.FacturarPuertoLibre);
  EXPECT_EQ(r.PersonaContacto, d.PersonaContacto);
  // A new row starts with stamp 0; a successful update raises it, and the check for changes by
  // another station rests on it.
  EXPECT_EQ(r.RWVS, 0);
}

TEST_P(AlmacenClientesPrueba, EmptyTextsAndNoPriceListAreStoredAsNull) {
  AlmacenClientes a(db_);
  DatosCliente d = completo(QStringLiteral("V1"));
  // Blanks alone count as an empty text, so this field must end up Null just like the cleared
  // ones.
  d.Direccion = QStringLiteral("   ");
  d.PersonaContacto.clear();
  d.Representante.clear();
  d.b2bLista1.clear();
  ASSERT_EQ(a.Insertar(d), AlmacenClientes::Resultado::Hecho);
  for (const char* c : {"Direccion", "PersonaContacto", "Representante", "b2bLista1"})
    EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'V1' AND %1 IS NULL").arg(QLatin1String(c))), 1) << c;
  // The same on an update.
  d = leer(QStringLiteral("V1"));
  // The update is tested in both directions at once: a filled text becomes Null and a Null price
  // list gets a value.
  d.Telefonos.clear();
  d.b2bLista1 = QStringLiteral("DEF");
  ASSERT_EQ(a.Actualizar(d, false), AlmacenClientes::Resultado::Hecho);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'V1' AND Telefonos IS NULL AND b2bLista1 = 'DEF'")), 1);
}

// What a stored Null, or a value outside its list, reads as.
TEST_P(AlmacenClientesPrueba, NullsAndPositionsOutsideTheirListsReadAsTheCardShowsThem) {
  // Goes around the store with plain SQL, because only so can the row hold Nulls and positions
  // such as 7 and -1 that the lists do not have.
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Activo, TipoCliente, PersoneriaCliente, "
                     "VendedorPredeterminado, EsquemaRetencion, FechaInicio, p3FechaCorte, p3CantidadLineas) VALUES "
                     "('N1', 'NULOS', NULL, 7, -1, NULL, NULL, NULL, NULL, NULL)"));
  // Probes the edges: customer type 3 is still in its list and is kept, while legal status 2 is
  // just past the end of its own and reads as 0.
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, TipoCliente, PersoneriaCliente) VALUES "
                     "('N2', 'FUERA', 3, 2)"));
  // The date comes from the store's own new customer instead of the test machine's clock, which
  // may differ from the database server's.
  const QDate hoy = AlmacenClientes(db_).Nuevo(QStringLiteral("X")).FechaInicio;
  const DatosCliente n1 = leer(QStringLiteral("N1"));
  // A Null in Activo reads as active, which is why the save at the end of this test stores 1.
  EXPECT_TRUE(n1.Activo);
  EXPECT_EQ(n1.TipoCliente, 0);
  EXPECT_EQ(n1.PersoneriaCliente, 0);
  EXPECT_EQ(n1.VendedorPredeterminado, "DEF");
  EXPECT_EQ(n1.EsquemaRetencion, "DEF");
  EXPECT_EQ(n1.FechaInicio, hoy);
  EXPECT_EQ(n1.p3FechaCorte, 1);
  EXPECT_EQ(n1.p3CantidadLineas, 0);
  const DatosCliente n2 = leer(QStringLiteral("N2"));
  EXPECT_EQ(n2.TipoCliente, 3);
  EXPECT_EQ(n2.PersoneriaCliente, 0);

  // The next save stores the server's date and the default seller.
  DatosCliente d = n1;
  // The record is saved untouched. The defaults filled in by the read are therefore written for
  // good, and the Nulls in these columns are gone from the row.
  ASSERT_EQ(AlmacenClientes(db_).Actualizar(d, false), AlmacenClientes::Resultado::Hecho);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'N1' AND FechaInicio IS NOT NULL AND "
                                   "VendedorPredeterminado = 'DEF' AND Activo = 1")),
            1);
}

TEST_P(AlmacenClientesPrueba, ANewCustomerTakesTheFirstZoneAndTheServersDate) {
  // The zone is added after "DEF" but sorts before it, so the expected "AAA" shows that the first
  // zone goes by order of code and not by age.
  sql(QStringLiteral("INSERT INTO Zonas (idZona, Descripcion) VALUES ('AAA', 'PRIMERA')"));
  // Blanks around the code are trimmed and letters raised, so " v123 " becomes "V123". Nothing is
  // saved here; Nuevo only prepares a record.
  const DatosCliente d = AlmacenClientes(db_).Nuevo(QStringLiteral(" v123 "));
  EXPECT_EQ(d.idCliente, "V123");
  EXPECT_EQ(d.idZona, "AAA");
  EXPECT_TRUE(d.Activo);
  EXPECT_EQ(d.VendedorPredeterminado, "DEF");
  EXPECT_EQ(d.idGrupoCliente, "DEF");
  EXPECT_TRUE(d.FechaInicio.isValid());
  EXPECT_TRUE(d.b2bLista1.isEmpty());
}

TEST_P(AlmacenClientesPrueba, TheStatementsNameTheirColumnsInTheirFixedOrder) {
  AlmacenClientes a(db_);
  // The statement is only built, not run, so the text itself can be compared, down to its uneven
  // blanks.
  const QString ins = a.SentenciaInsertar(completo(QStringLiteral("A")));
  EXPECT_TRUE(ins.startsWith(QStringLiteral(
      "INSERT INTO Clientes( idCliente, Activo, Descripcion, RIF, Representante, Direccion, Telefonos, Fax, "
      "DiasCredito, DiasTolerancia, LimiteCredito, Observaciones, TipoCliente, email, PersoneriaCliente, "
      "VendedorPredeterminado, EsquemaRetencion, idZona, p3FechaCorte, p3CantidadLineas, p3NumeroCuenta, "
      "p3PersonaContacto, b2bLista1, b2bZonaLibre, idGrupoCliente, FranquiciadoActivo, VWEBPermitirPedidos, "
      "FechaInicio, FacturarPuertoLibre, PersonaContacto  ) VALUES (")))
      << ins.toStdString();
  // The blanks in these names matter: "b2bLista1 = " and "PersonaContacto= " are matched exactly
  // as the statement spells them.
  const QStringList orden{"Activo=", "p3NumeroCuenta=", "p3PersonaContacto=", "p3FechaCorte=", "p3CantidadLineas=",
                          "Descripcion=", "RIF=", "Representante=", "Direccion=", "Telefonos=", "email=", "Fax=",
                          "DiasCredito=", "DiasTolerancia=", "LimiteCredito=", "Observaciones=", "TipoCliente=",
                          "PersoneriaCliente=", "VendedorPredeterminado=", "EsquemaRetencion=", "idZona=",
                          "FacturarPuertoLibre=", "idGrupoCliente=", "FranquiciadoActivo=", "VWEBPermitirPedidos=",
                          "FechaInicio=", "b2bLista1 = ", "b2bZonaLibre = ", "PersonaContacto= ", " WHERE idCliente="};
  for (bool zl : {true, false}) {
    SCOPED_TRACE(zl);
    const QString upd = a.SentenciaActualizar(completo(QStringLiteral("A")), zl);
    EXPECT_TRUE(upd.startsWith(QStringLiteral("UPDATE Clientes SET Activo=")));
    qsizetype desde = 0;
    for (const QString& c : orden) {
      // Each search starts where the previous name ended, so a column that moved ahead of its
      // predecessor is not found. "Activo=" is at 20 and 7 long, so the next search starts at 27.
      const qsizetype i = upd.indexOf(c, desde);
      if (c == QLatin1String("FacturarPuertoLibre=") && !zl) {
        // Searches from the beginning, because without the free-zone capability the column may not
        // appear anywhere. The starting point stays put, and the next name is sought from the same
        // place.
        EXPECT_EQ(upd.indexOf(c), -1);
        continue;
      }
      ASSERT_GE(i, desde) << c.toStdString() << " in " << upd.toStdString();
      desde = i + c.size();
    }
  }
}

// Only a workstation set up for free-zone invoicing changes the flag.
TEST_P(AlmacenClientesPrueba, TheFreeZoneFlagChangesOnlyWhereTheWorkstationMayChangeIt) {
  struct Caso {
    bool guardado, capacidad, pedido, queda;
  };
  // In every row the requested value differs from the stored one, so an ignored change cannot pass
  // unnoticed. Without the capability the stored value stays; with it the requested one wins.
  const Caso casos[] = {{false, false, true, false}, {true, false, false, true}, {false, true, true, true},
                        {true, true, false, false}};
  int n = 0;
  for (const Caso& c : casos) {
    // Each row gets a customer of its own, ZL1 to ZL4, since a second insert under the same code
    // would be refused.
    const QString codigo = QStringLiteral("ZL%1").arg(++n);
    SCOPED_TRACE(codigo.toStdString());
    DatosCliente d = completo(codigo);
    d.FacturarPuertoLibre = c.guardado;
    AlmacenClientes a(db_);
    ASSERT_EQ(a.Insertar(d), AlmacenClientes::Resultado::Hecho);
    // Reading the row again gives the update the current stamp; the flag is then the only thing
    // changed.
    d = leer(codigo);
    d.FacturarPuertoLibre = c.pedido;
    ASSERT_EQ(a.Actualizar(d, c.capacidad), AlmacenClientes::Resultado::Hecho);
    EXPECT_EQ(leer(codigo).FacturarPuertoLibre, c.queda);
  }
}

// Two stations edit the same customer: the second save is refused and the
// first one's values stay; a customer deleted meanwhile is reported so.
TEST_P(AlmacenClientesPrueba, ASaveOverARowChangedMeanwhileIsRefusedAndOverwritesNothing) {
  AlmacenClientes a(db_);
  ASSERT_EQ(a.Insertar(completo(QStringLiteral("C1"))), AlmacenClientes::Resultado::Hecho);
  DatosCliente primera = leer(QStringLiteral("C1"));
  // Both copies carry stamp 0, as two stations that opened the card at the same time would.
  DatosCliente segunda = leer(QStringLiteral("C1"));
  primera.Telefonos = QStringLiteral("PRIMERA");
  ASSERT_EQ(a.Actualizar(primera, false), AlmacenClientes::Resultado::Hecho);
  // Actualizar writes the new stamp back into the record it was given, which lets the same station
  // save again without reading first.
  EXPECT_EQ(primera.RWVS, 1);
  segunda.Telefonos = QStringLiteral("SEGUNDA");
  // This copy still has stamp 0 while the row is at 1, so the update must not touch the row.
  EXPECT_EQ(a.Actualizar(segunda, false), AlmacenClientes::Resultado::Cambiado);
  EXPECT_EQ(leer(QStringLiteral("C1")).Telefonos, "PRIMERA");
  // The first station goes on with the stamp it got back.
  primera.Telefonos = QStringLiteral("OTRA VEZ");
  EXPECT_EQ(a.Actualizar(primera, false), AlmacenClientes::Resultado::Hecho);

  sql(QStringLiteral("DELETE FROM Clientes WHERE idCliente = 'C1'"));
  // A missing row and a changed one both fail to match the stamp, yet they have to be reported
  // differently.
  EXPECT_EQ(a.Actualizar(primera, false), AlmacenClientes::Resultado::NoExiste);
}

TEST_P(AlmacenClientesPrueba, ASaveTheDatabaseRefusesSaysWhy) {
  AlmacenClientes a(db_);
  ASSERT_EQ(a.Insertar(completo(QStringLiteral("C1"))), AlmacenClientes::Resultado::Hecho);
  struct Caso {
    const char* codigo;
    const char* zona;
    const char* nombre;
    AlmacenClientes::Resultado esperado;
  };
  // The code "c1" collides with the stored "C1" once raised to upper case. An unknown zone counts
  // as a broken reference, and a name or a code made of blanks is invalid.
  const Caso casos[] = {
      {"c1", "DEF", "OTRO", AlmacenClientes::Resultado::YaExiste},
      {"C2", "NOHAY", "OTRO", AlmacenClientes::Resultado::Referencia},
      {"C3", "DEF", "  ", AlmacenClientes::Resultado::Invalido},
      {" ", "DEF", "OTRO", AlmacenClientes::Resultado::Invalido},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    DatosCliente d = completo(QLatin1String(c.codigo));
    d.idZona = QLatin1String(c.zona);
    d.Descripcion = QLatin1String(c.nombre);
    EXPECT_EQ(a.Insertar(d), c.esperado);
    EXPECT_FALSE(AlmacenClientes::Texto(c.esperado).isEmpty());
  }
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente IN ('C2', 'C3')")), 0);
  DatosCliente d = leer(QStringLiteral("C1"));
  // An update has to report a broken reference as an insert does, and the stored seller must
  // survive the attempt.
  d.VendedorPredeterminado = QStringLiteral("NOHAY");
  EXPECT_EQ(a.Actualizar(d, false), AlmacenClientes::Resultado::Referencia);
  EXPECT_EQ(leer(QStringLiteral("C1")).VendedorPredeterminado, "DEF");
}

// The default customer is refused before anything reaches the database: a
// store without a connection still answers so.
TEST_P(AlmacenClientesPrueba, TheDefaultCustomerIsNeverDeletedAndNoSqlIsSent) {
  // An empty connection makes any statement fail, so an answer of Predeterminado without an error
  // shows that the check comes first.
  db_.Conexion(QSqlDatabase());
  AlmacenClientes a(db_);
  // The default code is recognised whatever its case and the blanks around it, the same
  // normalising other codes get.
  for (const char* c : {"DEF", "def", " Def "}) EXPECT_EQ(a.Eliminar(QLatin1String(c)), AlmacenClientes::Resultado::Predeterminado) << c;
  EXPECT_EQ(a.UltimoError().type(), QSqlError::NoError);
  // The store's database object is shared by the whole fixture, so its real connection is put
  // back. The count below does not depend on it, as it queries through db().
  db_.Conexion(db());
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'DEF'")), 1);
  EXPECT_TRUE(eventos_->eventos.empty());
}

TEST_P(AlmacenClientesPrueba, ADeleteIsLoggedInItsTransactionAndACustomerInUseStays) {
  AlmacenClientes a(db_);
  ASSERT_EQ(a.Insertar(completo(QStringLiteral("C1"))), AlmacenClientes::Resultado::Hecho);
  ASSERT_EQ(a.Insertar(completo(QStringLiteral("C2"))), AlmacenClientes::Resultado::Hecho);
  // Gives C1 a branch row, so its delete has something to clear in ClientesSedes as well.
  ASSERT_TRUE(SedesCliente(db_).AsegurarSedePrincipalCliente(QStringLiteral("C1")));
  // A document of the customer, as sales will keep them.
  sql(QStringLiteral("CREATE TABLE DocumentoDePrueba (n INT NOT NULL PRIMARY KEY, idCliente VARCHAR(20) NOT NULL, "
                     "FOREIGN KEY (idCliente) REFERENCES Clientes (idCliente) ON UPDATE CASCADE ON DELETE NO ACTION)"));
  // Only C2 gets a document. The foreign key has no delete action, so the database itself refuses
  // to remove C2 while C1 stays free to go.
  sql(QStringLiteral("INSERT INTO DocumentoDePrueba (n, idCliente) VALUES (1, 'C2')"));

  EXPECT_EQ(a.Eliminar(QStringLiteral("C2")), AlmacenClientes::Resultado::EnUso);
  EXPECT_EQ(AlmacenClientes::Texto(AlmacenClientes::Resultado::EnUso), RestriccionesSQL::kTextoEnUso);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'C2'")), 1);
  // The refused delete must also close its transaction; a level left open would swallow the work
  // that follows.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_TRUE(eventos_->eventos.empty());

  EXPECT_EQ(a.Eliminar(QStringLiteral("c1")), AlmacenClientes::Resultado::Hecho);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'C1'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1'")), 0);
  ASSERT_EQ(eventos_->eventos.size(), 1u);
  EXPECT_EQ(eventos_->eventos[0].tipo, AlmacenClientes::kTipoEvento);
  EXPECT_EQ(eventos_->eventos[0].codigo, "C1");
  // The event is recorded before the commit, so the log entry and the delete stand or fall
  // together.
  EXPECT_TRUE(eventos_->eventos[0].enTransaccion);

  // With no row to delete the answer is NoExiste and the list of events stays at one.
  EXPECT_EQ(a.Eliminar(QStringLiteral("C1")), AlmacenClientes::Resultado::NoExiste);
  EXPECT_EQ(eventos_->eventos.size(), 1u);
}

// A card save with "Cliente Activo" cleared keeps the customer inactive:
// the main-branch step that follows it re-activates only for a sale.
TEST_P(AlmacenClientesPrueba, AnInactiveCustomerStaysSoAfterACardSaveAndItsMainBranchStep) {
  AlmacenClientes a(db_);
  ASSERT_EQ(a.Insertar(completo(QStringLiteral("C1"))), AlmacenClientes::Resultado::Hecho);
  DatosCliente d = leer(QStringLiteral("C1"));
  d.Activo = false;
  ASSERT_EQ(a.Actualizar(d, false), AlmacenClientes::Resultado::Hecho);
  // Without the second argument the call leaves Activo as the card saved it; only the later call
  // with true turns the customer active again.
  ASSERT_TRUE(SedesCliente(db_).AsegurarSedePrincipalCliente(QStringLiteral("C1")));
  EXPECT_FALSE(leer(QStringLiteral("C1")).Activo);
  ASSERT_TRUE(SedesCliente(db_).AsegurarSedePrincipalCliente(QStringLiteral("C1"), true));
  EXPECT_TRUE(leer(QStringLiteral("C1")).Activo);
}

// TEST_P bodies run only once their fixture is instantiated with parameters, so the tests above
// depend on this line to run on the engines.
VELMORA_EN_CADA_MOTOR(AlmacenClientesPrueba);
