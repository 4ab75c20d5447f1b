// A customer's branches: the main one rewrites the customer's address, a
// failure at any statement keeps nothing, refusals write nothing, the names
// of a vanished division level survive a re-save, and a deleted branch
// takes its address row along.
#include <gtest/gtest.h>

#include "PruebaSedes.h"
#include "clsDB.h"
#include "sedes/AlmacenSedesCliente.h"

namespace {

using G = AlmacenSedesCliente::Guardado;
using E = AlmacenSedesCliente::Eliminacion;

class AlmacenSedesClientePrueba : public PruebaSedes {
 protected:
  // A new store for every call: what a test reads afterwards cannot come from something the saving
  // object kept.
  AlmacenSedesCliente almacen() { return AlmacenSedesCliente(db_); }
  QString cliente(const char* columna) {
    return texto(QStringLiteral("SELECT %1 FROM Clientes WHERE idCliente = 'C1'").arg(QString::fromLatin1(columna)));
  }
  // Looks at the raw value, because read as text a NULL and an empty string look alike.
  bool clienteNulo(const char* columna) {
    return valor(QStringLiteral("SELECT %1 FROM Clientes WHERE idCliente = 'C1'").arg(QString::fromLatin1(columna)))
        .isNull();
  }
};

// One branch saved three times: new, edited, then no longer categorised. The order matters, since
// the later steps check what the earlier ones left in the customer row.
TEST_P(AlmacenSedesClientePrueba, LaPrincipalCategorizadaEsLaDireccionDelCliente) {
  DatosSedeCliente d = sede(QStringLiteral("DEF"));
  // Lower case and a trailing blank, to be stored as MARACAIBO.
  d.municipio = {QStringLiteral("M1"), QStringLiteral("maracaibo ")};
  d.comunidad = {};  // no community chosen
  // Read first so that the save can be seen to raise RWVS by exactly one.
  const int rwvs = entero(QStringLiteral("SELECT RWVS FROM Clientes WHERE idCliente = 'C1'"));
  ASSERT_EQ(almacen().Guardar(d, true), G::Guardada);
  EXPECT_EQ(entero(QStringLiteral("SELECT EsPrincipal FROM ClientesSedes WHERE idCliente = 'C1' AND idSede = 'DEF'")),
            1);
  // The branch is given no description here and gets its zone code, NORTE, not the zone's name
  // ZONA NORTE.
  EXPECT_EQ(texto(QStringLiteral("SELECT Descripcion FROM ClientesSedes WHERE idCliente = 'C1' AND idSede = 'DEF'")),
            QStringLiteral("NORTE"));
  EXPECT_EQ(texto(QStringLiteral("SELECT NombreMunicipio FROM ClientesSedesDirecciones WHERE idSede = 'DEF'")),
            QStringLiteral("MARACAIBO"));
  // An unchosen level is stored as NULL, not as an empty text.
  EXPECT_TRUE(
      valor(QStringLiteral("SELECT NombreComunidad FROM ClientesSedesDirecciones WHERE idSede = 'DEF'")).isNull());
  EXPECT_EQ(cuantos(QStringLiteral("RutasVenta WHERE idRuta = 'RUTA1'")), 1);
  // The address runs from the street up to the state, with the empty community skipped and the
  // country left out.
  EXPECT_EQ(cliente("Direccion"), QStringLiteral("AV 5 DE JULIO OLEGARIO MARACAIBO ZULIA"));
  EXPECT_EQ(cliente("Telefonos"), QStringLiteral("0261-2"));
  // A new main branch writes only the address and the phones.
  EXPECT_EQ(cliente("email"), QStringLiteral("uno@c.com"));
  EXPECT_EQ(entero(QStringLiteral("SELECT RWVS FROM Clientes WHERE idCliente = 'C1'")), rwvs + 1);

  // An edit with empty boxes leaves those columns of the customer alone.
  d.email.clear();
  d.personaContacto.clear();
  d.telefonos = QStringLiteral("0261-9");
  ASSERT_EQ(almacen().Guardar(d, false), G::Guardada);
  EXPECT_EQ(cliente("email"), QStringLiteral("uno@c.com"));
  EXPECT_EQ(cliente("PersonaContacto"), QStringLiteral("ANA"));
  EXPECT_EQ(cliente("Telefonos"), QStringLiteral("0261-9"));

  // Not categorised any more: the address row goes and the customer stays.
  d.categorizada = false;
  d.direccion = QStringLiteral("OTRA CALLE");
  ASSERT_EQ(almacen().Guardar(d, false), G::Guardada);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedesDirecciones")), 0);
  // The branch was saved with OTRA CALLE, yet the customer keeps the address of the last
  // categorised save.
  EXPECT_EQ(cliente("Direccion"), QStringLiteral("AV 5 DE JULIO OLEGARIO MARACAIBO ZULIA"));
}

// An empty phone means two things: on a new main branch it sets the customer's number to NULL, on
// an edit, as in the test above, it leaves the number alone.
TEST_P(AlmacenSedesClientePrueba, UnaPrincipalNuevaSinTelefonosLosDejaNulos) {
  DatosSedeCliente d = sede(QStringLiteral("DEF"));
  d.telefonos.clear();
  ASSERT_EQ(almacen().Guardar(d, true), G::Guardada);
  EXPECT_TRUE(clienteNulo("Telefonos"));
  // Another branch never touches the customer.
  DatosSedeCliente otra = sede(QStringLiteral("000001S"));
  otra.direccion = QStringLiteral("SUCURSAL");
  ASSERT_EQ(almacen().Guardar(otra, true), G::Guardada);
  EXPECT_EQ(
      entero(QStringLiteral("SELECT EsPrincipal FROM ClientesSedes WHERE idCliente = 'C1' AND idSede = '000001S'")), 0);
  // Still the address of DEF, not SUCURSAL. Here the community was given, and it stands between
  // the street and the parish.
  EXPECT_EQ(cliente("Direccion"), QStringLiteral("AV 5 DE JULIO DELICIAS (4001) OLEGARIO MARACAIBO ZULIA"));
}

// S1 is the one branch on file. Each case starts from a valid branch S2 with an unused route,
// applies its change and then finds the tables as they were after S1.
TEST_P(AlmacenSedesClientePrueba, LoRechazadoNoEscribeNada) {
  ASSERT_EQ(almacen().Guardar(sede(QStringLiteral("S1")), true), G::Guardada);
  // The code s1 collides with S1 because case does not matter. Blanks count as nothing: two spaces
  // are a missing street and one space a missing route.
  const struct Caso {
    const char* nombre;
    bool nueva;
    void (*cambiar)(DatosSedeCliente&);
    G esperado;
  } casos[] = {
      {"sin direccion", true, [](DatosSedeCliente& d) { d.direccion = QStringLiteral("  "); }, G::FaltaDireccion},
      {"ruta vaciada", true, [](DatosSedeCliente& d) { d.idRuta.clear(); }, G::FaltaRuta},
      {"ruta vaciada sin categorizar", false,
       [](DatosSedeCliente& d) {
         // An edit of the existing S1: the route is required even when the branch is not
         // categorised.
         d.idSede = QStringLiteral("S1");
         d.categorizada = false;
         d.idRuta = QStringLiteral(" ");
       },
       G::FaltaRuta},
      {"zona desconocida", true, [](DatosSedeCliente& d) { d.idZona = QStringLiteral("MARTE"); }, G::ZonaInexistente},
      {"codigo tomado", true, [](DatosSedeCliente& d) { d.idSede = QStringLiteral("s1"); }, G::YaExiste},
      {"sede borrada", false, [](DatosSedeCliente& d) { d.idSede = QStringLiteral("S9"); }, G::NoExiste},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosSedeCliente d = sede(QStringLiteral("S2"));
    d.idRuta = QStringLiteral("RUTA_NUEVA");
    c.cambiar(d);
    EXPECT_EQ(almacen().Guardar(d, c.nueva), c.esperado);
    EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1'")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("ClientesSedesDirecciones")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("RutasVenta WHERE idRuta = 'RUTA_NUEVA'")), 0);
    EXPECT_EQ(texto(QStringLiteral("SELECT Direccion FROM ClientesSedes WHERE idCliente = 'C1' AND idSede = 'S1'")),
              QStringLiteral("AV 5 DE JULIO"));
    // A refusal must not leave a transaction open for the next save to fall into.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// One statement of the save fails: the route, the branch, its address row
// and the customer's columns are all as they were, and the failure is told
// once the transaction is over.
TEST_P(AlmacenSedesClientePrueba, UnaFallaEnCadaSentenciaNoDejaNada) {
  // Saved under RUTA0, so that RUTA_NUEVA would be a new row in the cases below and its absence
  // shows that nothing of the save was kept.
  DatosSedeCliente guardada = sede(QStringLiteral("DEF"));
  guardada.idRuta = QStringLiteral("RUTA0");
  ASSERT_EQ(almacen().Guardar(guardada, true), G::Guardada);
  const QString direccionCliente = cliente("Direccion");
  // The cases follow a save statement by statement. A new S1 writes the route, the branch and its
  // address; an edit replaces the address row by deleting and inserting it, and also updates the
  // customer because DEF is the main branch.
  const struct Caso {
    const char* verbo;
    const char* tabla;
    bool nueva;  // a new branch "S1"; else an edit of "DEF"
  } casos[] = {
      {"INSERT", "RutasVenta", true},
      {"INSERT", "ClientesSedes", true},
      {"INSERT", "ClientesSedesDirecciones", true},
      {"INSERT", "RutasVenta", false},
      {"UPDATE", "ClientesSedes", false},
      {"DELETE", "ClientesSedesDirecciones", false},
      {"INSERT", "ClientesSedesDirecciones", false},
      {"UPDATE", "Clientes", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.verbo) + " " + c.tabla + (c.nueva ? " nueva" : " editada"));
    const QString tabla = QString::fromLatin1(c.tabla);
    fallar(QString::fromLatin1(c.verbo), tabla);
    DatosSedeCliente d = sede(c.nueva ? QStringLiteral("S1") : QStringLiteral("DEF"));
    d.idRuta = QStringLiteral("RUTA_NUEVA");
    d.direccion = QStringLiteral("CAMBIADA");
    // ARAGUA in place of ZULIA: the check on idEstado 'Z' then tells the old address row from a
    // new one.
    d.estado = {QStringLiteral("A"), QStringLiteral("ARAGUA")};
    mensajes_.limpiar();
    EXPECT_EQ(almacen().Guardar(d, c.nueva), G::Error);
    // Dropped before the next case, because the trigger is named after the table alone and some
    // tables come back.
    sinFalla(tabla);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(cuantos(QStringLiteral("RutasVenta WHERE idRuta = 'RUTA_NUEVA'")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1'")), 1);
    EXPECT_EQ(texto(QStringLiteral("SELECT Direccion FROM ClientesSedes WHERE idCliente = 'C1' AND idSede = 'DEF'")),
              QStringLiteral("AV 5 DE JULIO"));
    EXPECT_EQ(cuantos(QStringLiteral("ClientesSedesDirecciones WHERE idSede = 'DEF' AND idEstado = 'Z'")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("ClientesSedesDirecciones")), 1);
    EXPECT_EQ(cliente("Direccion"), direccionCliente);
  }
  // With nothing in the way the same save goes through.
  DatosSedeCliente d = sede(QStringLiteral("DEF"));
  d.direccion = QStringLiteral("CAMBIADA");
  EXPECT_EQ(almacen().Guardar(d, false), G::Guardada);
}

// The rows are written directly, with state Q and municipality Q1, which the seeded division does
// not have.
TEST_P(AlmacenSedesClientePrueba, LosNombresDeUnNivelDesaparecidoSeConservan) {
  // Stored when its state and municipality still existed; they are gone now.
  sql(
      QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Direccion, idZona) VALUES ('C1', 'S1', 'CALLE', "
                     "'DEF')"));
  sql(QStringLiteral("INSERT INTO RutasVenta (idRuta) VALUES ('R1')"));
  sql(
      QStringLiteral("INSERT INTO ClientesSedesDirecciones (idCliente, idSede, idRuta, idPais, idEstado, idMunicipio, "
                     "NombreEstado, NombreMunicipio, NombrePais) VALUES ('C1', 'S1', 'R1', 'XX', 'Q', 'Q1', "
                     "'ESTADO VIEJO', 'MUNICIPIO VIEJO', 'PRUEBALANDIA')"));
  DatosSedeCliente d;
  ASSERT_EQ(almacen().Leer(QStringLiteral("C1"), QStringLiteral("S1"), d), LecturaFicha::Leido);
  // The address row is what makes a branch read as categorised.
  ASSERT_TRUE(d.categorizada);
  EXPECT_EQ(d.estado.codigo, QStringLiteral("Q"));
  EXPECT_EQ(d.municipio.nombre, QStringLiteral("MUNICIPIO VIEJO"));
  EXPECT_EQ(d.idRuta, QStringLiteral("R1"));

  // The editor's lists have no entry for them and still show the names.
  DatosSedeCliente otra = d;
  // No code is chosen and the text still equals the stored name, so the old code and name are both
  // kept. Case does not matter, as municipio viejo shows on the next line.
  otra.estado = AlmacenSedesCliente::NivelAGuardar(QString(), QStringLiteral("ESTADO VIEJO"), d.estado);
  otra.municipio = AlmacenSedesCliente::NivelAGuardar(QString(), QStringLiteral("municipio viejo"), d.municipio);
  // Nothing chosen and no text: the level comes out empty and is stored as NULL.
  otra.parroquia = AlmacenSedesCliente::NivelAGuardar(QString(), QString(), d.parroquia);
  ASSERT_EQ(almacen().Guardar(otra, false), G::Guardada);
  EXPECT_EQ(texto(QStringLiteral("SELECT idEstado FROM ClientesSedesDirecciones WHERE idSede = 'S1'")),
            QStringLiteral("Q"));
  EXPECT_EQ(texto(QStringLiteral("SELECT NombreMunicipio FROM ClientesSedesDirecciones WHERE idSede = 'S1'")),
            QStringLiteral("MUNICIPIO VIEJO"));
  EXPECT_TRUE(valor(QStringLiteral("SELECT idParroquia FROM ClientesSedesDirecciones WHERE idSede = 'S1'")).isNull());

  // The list shows the stored names where the division has none.
  QList<FilaSedeCliente> filas;
  ASSERT_TRUE(almacen().Listar(QStringLiteral("C1"), filas));
  ASSERT_EQ(filas.size(), 1);
  EXPECT_TRUE(filas[0].referencia.startsWith(QStringLiteral("ESTADO VIEJO, MUNICIPIO VIEJO\r\n")))
      << filas[0].referencia.toStdString();
}

// A chosen code wins, and its text is trimmed and put in capitals: " aragua " gives ARAGUA.
// Without a code, a text that matches the stored name returns the stored pair as it was written.
// Otherwise the level is empty, even if some text was typed.
TEST_P(AlmacenSedesClientePrueba, QueGuardaCadaNivel) {
  const NivelDivisionSede guardado{QStringLiteral("Q"), QStringLiteral("ESTADO VIEJO")};
  const struct {
    const char* elegido;
    const char* texto;
    NivelDivisionSede guardado;
    NivelDivisionSede esperado;
  } casos[] = {
      {"A", " aragua ", guardado, {QStringLiteral("A"), QStringLiteral("ARAGUA")}},
      {"", "Estado Viejo", guardado, guardado},
      {"", "OTRO TEXTO", guardado, {}},
      {"", "", guardado, {}},
      {"", "ALGO", {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const NivelDivisionSede n =
        AlmacenSedesCliente::NivelAGuardar(QString::fromLatin1(c.elegido), QString::fromLatin1(c.texto), c.guardado);
    EXPECT_EQ(n.codigo, c.esperado.codigo);
    EXPECT_EQ(n.nombre, c.esperado.nombre);
  }
}

// The main branch is saved second, and 000001S sorts before DEF, so neither the order of saving
// nor the code would put it first.
TEST_P(AlmacenSedesClientePrueba, ElListadoPonePrimeroLaPrincipal) {
  ASSERT_EQ(almacen().Guardar(sede(QStringLiteral("000001S"), false), true), G::Guardada);
  ASSERT_EQ(almacen().Guardar(sede(QStringLiteral("DEF")), true), G::Guardada);
  QList<FilaSedeCliente> filas;
  ASSERT_TRUE(almacen().Listar(QStringLiteral("C1"), filas));
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[0].idSede, QStringLiteral("DEF"));
  // In the reference that follows, the community is listed as DELICIAS, its name in the division,
  // although DELICIAS (4001) was saved.
  EXPECT_TRUE(filas[0].direccion.startsWith(QStringLiteral("Domicilio fiscal del cliente:\r\nAV 5 DE JULIO")));
  // Linked to the division: its own names.
  EXPECT_EQ(filas[0].referencia, QStringLiteral("FRENTE A LA PLAZA\r\nZULIA, MARACAIBO\r\nOLEGARIO\r\nDELICIAS"));
  EXPECT_EQ(filas[1].idSede, QStringLiteral("000001S"));
  EXPECT_EQ(filas[1].direccion, QStringLiteral("NORTE\r\nAV 5 DE JULIO\r\nTeléfonos: 0261-2\r\n"));
  // Without an address row only the reference.
  EXPECT_EQ(filas[1].referencia, QStringLiteral("FRENTE A LA PLAZA\r\n"));
  // The list still holds two rows from the call before: an unknown customer must empty it and
  // still count as a success.
  ASSERT_TRUE(almacen().Listar(QStringLiteral("NADIE"), filas));
  EXPECT_TRUE(filas.isEmpty());
}

TEST_P(AlmacenSedesClientePrueba, EliminarSeLlevaLaDireccionYRespetaLaPrincipal) {
  ASSERT_EQ(almacen().Guardar(sede(QStringLiteral("DEF")), true), G::Guardada);
  ASSERT_EQ(almacen().Guardar(sede(QStringLiteral("000001S")), true), G::Guardada);
  // The main branch is recognised in lower or mixed case and with a leading blank.
  for (const char* c : {"DEF", "def", " Def"})
    EXPECT_EQ(almacen().Eliminar(QStringLiteral("C1"), QString::fromLatin1(c)), E::Principal) << c;
  EXPECT_EQ(almacen().Eliminar(QStringLiteral("C1"), QStringLiteral("NOHAY")), E::NoExiste);

  // The delete of the branch row fails, and its address row must still be there afterwards: both
  // go or neither does.
  fallar(QStringLiteral("DELETE"), QStringLiteral("ClientesSedes"));
  EXPECT_EQ(almacen().Eliminar(QStringLiteral("C1"), QStringLiteral("000001S")), E::Error);
  sinFalla(QStringLiteral("ClientesSedes"));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedesDirecciones WHERE idSede = '000001S'")), 1);

  EXPECT_EQ(almacen().Eliminar(QStringLiteral("C1"), QStringLiteral("000001s")), E::Eliminada);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1' AND idSede = '000001S'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedesDirecciones WHERE idSede = '000001S'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1' AND idSede = 'DEF'")), 1);
  // The next branch of that code starts without an address.
  ASSERT_EQ(almacen().Guardar(sede(QStringLiteral("000001S"), false), true), G::Guardada);
  // An address row left behind would make the reused code read as categorised.
  DatosSedeCliente d;
  ASSERT_EQ(almacen().Leer(QStringLiteral("C1"), QStringLiteral("000001S"), d), LecturaFicha::Leido);
  EXPECT_FALSE(d.categorizada);
}

TEST_P(AlmacenSedesClientePrueba, UnClienteDesconocidoNoSeLee) {
  QString nombre;
  EXPECT_EQ(almacen().LeerCliente(QStringLiteral("C1"), nombre), LecturaFicha::Leido);
  EXPECT_EQ(nombre, QStringLiteral("CLIENTE UNO"));
  EXPECT_EQ(almacen().LeerCliente(QStringLiteral("NADIE"), nombre), LecturaFicha::NoExiste);
  // A null code is answered as a customer that does not exist, not as an error.
  EXPECT_EQ(almacen().LeerCliente(QString(), nombre), LecturaFicha::NoExiste);
}

// A plain TEST without the fixture: the address is put together from the arguments and needs no
// database.
TEST(ComponerDireccionCliente, CalleYNivelesNoVaciosEnMayusculas) {
  EXPECT_EQ(AlmacenSedesCliente::ComponerDireccionCliente(QStringLiteral("av 1"), QString(), QStringLiteral("p"),
                                                          QStringLiteral("m"), QStringLiteral("e")),
            QStringLiteral("AV 1 P M E"));
  // 250 letters, a blank and the nine of comunidad make 260, cut to 255.
  EXPECT_EQ(AlmacenSedesCliente::ComponerDireccionCliente(QString(250, QLatin1Char('a')), QStringLiteral("comunidad"),
                                                          QString(), QString(), QString())
                .size(),
            255);
}

VELMORA_EN_CADA_MOTOR(AlmacenSedesClientePrueba);

}  // namespace
