// The full card's store on each engine: what a save writes and a read gives
// back, the NULLs a stored row may hold, the main branch without
// re-activation, the stamp that keeps two stations from overwriting each
// other, and deletes refused by the keys or kept with their log entry.
#include <gtest/gtest.h>

#include "PruebaFichaClientes.h"
#include "RestriccionesSQL.h"
#include "ficha/AlmacenFichaCliente.h"

namespace {

using R = AlmacenFichaCliente::Resultado;

class AlmacenFichaClientePrueba : public PruebaFichaClientes {
 protected:
  // Reads as a new customer, so the store gives its defaults, and adds a name and a zone. The name
  // has outer blanks, a double blank inside and lower case on purpose: it is stored as "COMERCIAL
  // ORIENTE", trimmed and in capitals but with the inner blanks kept.
  DatosCliente nuevo(const QString& codigo) {
    DatosCliente d;
    EXPECT_EQ(AlmacenFichaCliente(db_).Leer(codigo, true, d), LecturaFicha::Leido);
    d.Descripcion = QStringLiteral("  comercial  oriente ");
    d.idZona = QStringLiteral("ESTE");
    return d;
  }
  // Uses a store object of its own for each read, so the result cannot come from what the saving
  // object remembers.
  DatosCliente leer(const QString& codigo) {
    DatosCliente d;
    EXPECT_EQ(AlmacenFichaCliente(db_).Leer(codigo, false, d), LecturaFicha::Leido);
    return d;
  }
};

TEST_P(AlmacenFichaClientePrueba, LoGuardadoSeLeeIgual) {
  AlmacenFichaCliente a(db_);
  // The code is typed in lower case; saving must return it in the same structure as J123456789.
  DatosCliente d = nuevo(QStringLiteral("j123456789"));
  // The default start date is today; an older one is set further down to show that the save keeps
  // the value given.
  EXPECT_EQ(d.FechaInicio, QDate::currentDate());
  EXPECT_GT(a.Longitudes().value(QStringLiteral("Descripcion")), 0);
  d.RIF = QStringLiteral("J-123456789");
  // The quotes check that texts are escaped when the statement is built.
  d.Direccion = QStringLiteral("AV. BOLIVAR 'ESQ.' 3");
  d.email = QStringLiteral("ventas@oriente.com");
  d.DiasCredito = 30;
  d.DiasTolerancia = 5;
  d.LimiteCredito = *Monto::leerInvariante(u"1500.25");
  d.TipoCliente = 3;
  d.PersoneriaCliente = 1;
  d.VendedorPredeterminado = QStringLiteral("ANA");
  d.p3FechaCorte = 15;
  d.p3CantidadLineas = 2;
  d.idGrupoCliente = QStringLiteral("VIP");
  d.VWEBPermitirPedidos = true;
  d.FechaInicio = QDate(2020, 1, 31);
  // The second argument says that the customer is new, as in the read that began it; later saves
  // of the same customer pass false.
  ASSERT_EQ(a.Guardar(d, true, false), R::Hecho) << a.Error().toStdString();
  EXPECT_EQ(d.idCliente, QStringLiteral("J123456789"));

  const DatosCliente l = leer(QStringLiteral("J123456789"));
  EXPECT_EQ(l.Descripcion, QStringLiteral("COMERCIAL  ORIENTE"));
  EXPECT_EQ(l.RIF, d.RIF);
  EXPECT_EQ(l.Direccion, d.Direccion);
  EXPECT_EQ(l.email, d.email);
  EXPECT_EQ(l.DiasCredito, 30);
  EXPECT_EQ(l.DiasTolerancia, 5);
  EXPECT_EQ(l.LimiteCredito, d.LimiteCredito);
  EXPECT_EQ(l.TipoCliente, 3);
  EXPECT_EQ(l.PersoneriaCliente, 1);
  EXPECT_EQ(l.VendedorPredeterminado, QStringLiteral("ANA"));
  EXPECT_EQ(l.idZona, QStringLiteral("ESTE"));
  EXPECT_EQ(l.p3FechaCorte, 15);
  EXPECT_EQ(l.p3CantidadLineas, 2);
  EXPECT_EQ(l.idGrupoCliente, QStringLiteral("VIP"));
  EXPECT_TRUE(l.VWEBPermitirPedidos);
  EXPECT_FALSE(l.FranquiciadoActivo);
  EXPECT_EQ(l.FechaInicio, QDate(2020, 1, 31));
  EXPECT_TRUE(l.Activo);
  // Empty texts and no preferred list are stored as NULL, not as ''.
  for (const char* c : {"Representante", "PersonaContacto", "Telefonos", "Fax", "Observaciones", "p3NumeroCuenta",
                        "p3PersonaContacto", "b2bLista1"})
    EXPECT_TRUE(columna(QString::fromLatin1(c), QStringLiteral("J123456789")).isNull()) << c;
  // The new customer has its main branch.
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'J123456789' AND idSede = 'DEF'")), 1);

  // The exporter and exempt types survive a further save.
  for (qint32 tipo : {2, 3, 0}) {
    // Read again each turn, because every save moves the row's stamp and a structure with the old
    // one would be refused as changed. The type goes from 3 to 2, to 3 and to 0, so each save
    // really changes it.
    DatosCliente u = leer(QStringLiteral("J123456789"));
    u.TipoCliente = tipo;
    ASSERT_EQ(a.Guardar(u, false, false), R::Hecho) << a.Error().toStdString();
    EXPECT_EQ(leer(QStringLiteral("J123456789")).TipoCliente, tipo);
  }
}

TEST_P(AlmacenFichaClientePrueba, UnClienteGuardadoInactivoSigueInactivo) {
  // Inserted with plain SQL, so it has no branch yet and is active.
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Activo, idZona) VALUES ('V1', 'UNO', 1, 'DEF')"));
  AlmacenFichaCliente a(db_);
  DatosCliente d = leer(QStringLiteral("V1"));
  d.Activo = false;
  // Saved twice: the first adds the missing main branch, the second finds it.
  ASSERT_EQ(a.Guardar(d, false, false), R::Hecho) << a.Error().toStdString();
  // Read straight from the column: adding the main branch must not switch the customer back to
  // active.
  EXPECT_EQ(columna(QStringLiteral("Activo"), QStringLiteral("V1")).toInt(), 0);
  // The same structure can be saved again without reading, since the first save left it with the
  // current stamp.
  ASSERT_EQ(a.Guardar(d, false, false), R::Hecho) << a.Error().toStdString();
  EXPECT_EQ(columna(QStringLiteral("Activo"), QStringLiteral("V1")).toInt(), 0);
  EXPECT_FALSE(leer(QStringLiteral("V1")).Activo);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'V1'")), 1);

  // The same rule for a new customer, whose row and main branch are created by one save.
  DatosCliente n = nuevo(QStringLiteral("V2"));
  n.Activo = false;
  ASSERT_EQ(a.Guardar(n, true, false), R::Hecho) << a.Error().toStdString();
  EXPECT_EQ(columna(QStringLiteral("Activo"), QStringLiteral("V2")).toInt(), 0);
}

TEST_P(AlmacenFichaClientePrueba, LosNulosSeMuestranComoDiceLaFicha) {
  // The row leaves every column that the card gives a substitute value as NULL, which a row
  // written outside the card may hold.
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Activo, FechaInicio, p3FechaCorte, "
                     "p3CantidadLineas, b2bZonaLibre, FranquiciadoActivo, VWEBPermitirPedidos, TipoCliente) VALUES "
                     "('V9', 'NULOS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
  const DatosCliente d = leer(QStringLiteral("V9"));
  // NULL is not read as zero throughout: Activo becomes true, the cut-off day 1 and the start date
  // today, while the line count and the type become 0 and the other flags false.
  EXPECT_TRUE(d.Activo);
  EXPECT_EQ(d.FechaInicio, QDate::currentDate());
  EXPECT_EQ(d.p3FechaCorte, 1);
  EXPECT_EQ(d.p3CantidadLineas, 0);
  EXPECT_FALSE(d.b2bZonaLibre);
  EXPECT_FALSE(d.FranquiciadoActivo);
  EXPECT_FALSE(d.VWEBPermitirPedidos);
  EXPECT_EQ(d.TipoCliente, 0);
  // The server's date shown is stored at the next save.
  DatosCliente g = d;
  ASSERT_EQ(AlmacenFichaCliente(db_).Guardar(g, false, false), R::Hecho);
  EXPECT_EQ(leer(QStringLiteral("V9")).FechaInicio, QDate::currentDate());
  EXPECT_FALSE(columna(QStringLiteral("FechaInicio"), QStringLiteral("V9")).isNull());
}

TEST_P(AlmacenFichaClientePrueba, UnCambioDeOtraEstacionNoSeSobrescribe) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona) VALUES ('V5', 'CINCO', 'DEF')"));
  AlmacenFichaCliente a(db_);
  // Both reads take the same stamp, like two stations with the card open. The first save moves the
  // stamp in the row, so the second save no longer finds the one it read, returns Cambiado and
  // leaves the first station's telephone in place.
  DatosCliente primera = leer(QStringLiteral("V5"));
  DatosCliente segunda = leer(QStringLiteral("V5"));
  primera.Telefonos = QStringLiteral("0212-5550000");
  ASSERT_EQ(a.Guardar(primera, false, false), R::Hecho);
  segunda.Telefonos = QStringLiteral("0414-1111111");
  EXPECT_EQ(a.Guardar(segunda, false, false), R::Cambiado);
  EXPECT_TRUE(a.Error().contains(QStringLiteral("modificó este cliente")));
  EXPECT_EQ(columna(QStringLiteral("Telefonos"), QStringLiteral("V5")).toString(), QStringLiteral("0212-5550000"));
  // The first station goes on from the stamp its save left.
  primera.Fax = QStringLiteral("0212-5550001");
  EXPECT_EQ(a.Guardar(primera, false, false), R::Hecho);
  // A customer deleted meanwhile is reported, not re-created.
  DatosCliente tercera = leer(QStringLiteral("V5"));
  // With the row gone, the save must answer NoExiste and not Cambiado, so that the user learns the
  // customer was deleted.
  sql(QStringLiteral("DELETE FROM Clientes WHERE idCliente = 'V5'"));
  EXPECT_EQ(a.Guardar(tercera, false, false), R::NoExiste);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'V5'")), 0);
}

TEST_P(AlmacenFichaClientePrueba, FacturarExentoSoloCambiaEnEstacionDeZonaLibre) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona, FacturarPuertoLibre) VALUES "
                     "('V6', 'SEIS', 'DEF', 1)"));
  AlmacenFichaCliente a(db_);
  DatosCliente d = leer(QStringLiteral("V6"));
  EXPECT_TRUE(d.FacturarPuertoLibre);
  d.FacturarPuertoLibre = false;
  // The third argument says whether the station is in the free zone. With false the save succeeds
  // but the column keeps its 1; the same structure saved with true then writes the 0.
  ASSERT_EQ(a.Guardar(d, false, false), R::Hecho);
  EXPECT_EQ(columna(QStringLiteral("FacturarPuertoLibre"), QStringLiteral("V6")).toInt(), 1);
  ASSERT_EQ(a.Guardar(d, false, true), R::Hecho);
  EXPECT_EQ(columna(QStringLiteral("FacturarPuertoLibre"), QStringLiteral("V6")).toInt(), 0);
}

TEST_P(AlmacenFichaClientePrueba, SinNombreNoSeEscribeNada) {
  DatosCliente d = nuevo(QStringLiteral("V7"));
  // Blanks alone count as no name once trimmed, and the refusal comes before anything is written.
  d.Descripcion = QStringLiteral("   ");
  EXPECT_EQ(AlmacenFichaCliente(db_).Guardar(d, true, false), R::Invalido);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'V7'")), 0);
}

TEST_P(AlmacenFichaClientePrueba, EliminarRespetaLasClavesYQuedaEnElRegistro) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona) VALUES ('V1', 'USADO', 'DEF'), "
                     "('V2', 'LIBRE', 'DEF')"));
  // V2 has a branch of its own, which is part of the customer and must go with it; the document
  // made for V1 belongs to another area and must block the delete.
  sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede) VALUES ('V2', 'DEF')"));
  crearDocumento(QStringLiteral("V1"));
  AlmacenFichaCliente a(db_);

  // The default customer is recognised whatever the case typed, and is refused.
  EXPECT_EQ(a.Eliminar(QStringLiteral("def")), R::Predeterminado);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'DEF'")), 1);

  EXPECT_EQ(a.Eliminar(QStringLiteral("V1")), R::EnUso);
  // The foreign key's refusal reaches the user as the shared "in use" text and not as the engine's
  // message.
  EXPECT_EQ(a.Error(), RestriccionesSQL::kTextoEnUso);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'V1'")), 1);

  // Neither refusal may leave an event, since the log is written in the delete's own transaction.
  EXPECT_EQ(cuantos(QStringLiteral("Eventos")), 0);

  // Typed in lower case, yet the row is found and the event carries the code as V2.
  EXPECT_EQ(a.Eliminar(QStringLiteral("v2")), R::Hecho) << a.Error().toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'V2'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'V2'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE CodigoRegistroCadena = 'V2' AND Tipo = 30")), 1);

  // Deleting again finds no row, and the count of events stays at 1.
  EXPECT_EQ(a.Eliminar(QStringLiteral("V2")), R::NoExiste);
  EXPECT_EQ(cuantos(QStringLiteral("Eventos")), 1);
}

TEST_P(AlmacenFichaClientePrueba, LasListasDeLaFicha) {
  // One virtual list and one ordinary list: the card offers MAYOR and leaves WEB out.
  listaPrecios(QStringLiteral("WEB"), true);
  listaPrecios(QStringLiteral("MAYOR"), false);
  AlmacenFichaCliente a(db_);
  // DEF is in the new database already; the fixture adds ESTE and ANA. ANA comes before DEF
  // although it was inserted later, so the lists are sorted by code.
  EXPECT_EQ(a.Zonas(), (QStringList{QStringLiteral("DEF"), QStringLiteral("ESTE")}));
  EXPECT_EQ(a.Vendedores(), (QStringList{QStringLiteral("ANA"), QStringLiteral("DEF")}));
  EXPECT_TRUE(a.ListasPrecios().contains(QStringLiteral("MAYOR")));
  EXPECT_FALSE(a.ListasPrecios().contains(QStringLiteral("WEB")));
}

// The tests above take the engine as a parameter and need this line to run once for each.
VELMORA_EN_CADA_MOTOR(AlmacenFichaClientePrueba);

}  // namespace
