// The warehouses of an inventory on both engines: the default one each
// inventory gets, what a save writes, and the delete that never takes
// stock with it.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QThread>

#include <future>

#include "EstacionEnHilo.h"
#include "PruebaDepositos.h"
#include "depositos/AlmacenDepositos.h"

namespace {

using E = AlmacenDepositos::Eliminacion;

class AlmacenDepositosPrueba : public PruebaDepositos {
 protected:
  // Each call builds a new store on the same database, so what one call leaves for the next is in
  // the tables and not in the object.
  AlmacenDepositos almacen() { return AlmacenDepositos(db_); }
};

TEST_P(AlmacenDepositosPrueba, ElPredeterminadoSoloLlegaAUnInventarioSinNingunDeposito) {
  sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV3', 'T'), ('INV4', 'C')"));
  // A system warehouse alone is a warehouse all the same.
  deposito(QStringLiteral("INV4"), QStringLiteral("SIS"), 0, true);
  struct Caso {
    const char* inv;
    bool creado;
    int filas;
  };
  // The order of the cases matters. The first call finds INV3 empty, creates its warehouse and
  // answers true; the second finds that row and answers false, still with one row. INV2 already
  // has NORTE from SetUp and INV4 has SIS, so both keep their count of 1.
  for (const Caso& c : {Caso{"INV3", true, 1}, Caso{"INV3", false, 1}, Caso{"INV2", false, 1},
                        Caso{"INV4", false, 1}}) {
    SCOPED_TRACE(c.inv);
    EXPECT_EQ(almacen().CrearPredeterminados(QString::fromLatin1(c.inv)), c.creado);
    EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = '%1'").arg(QLatin1String(c.inv))), c.filas);
  }
  DatosDeposito d;
  // Asking for "def" finds the row stored for the default warehouse, so reading does not depend on
  // the case of the code.
  ASSERT_EQ(almacen().Leer(QStringLiteral("INV3"), QStringLiteral("def"), d), LecturaFicha::Leido);
  EXPECT_EQ(d.Descripcion, QStringLiteral("ALMACEN GENERAL"));
  EXPECT_TRUE(d.DisponibleVentasPorOficina && d.DisponiblePuntoDeVenta && d.DisponibleEntrada &&
              d.DisponibleSalida && d.DisponibleAjuste && d.DisponibleTrasladoDesde && d.DisponibleTrasladoHasta);
  EXPECT_TRUE(d.ExistenciaReal);
  EXPECT_FALSE(d.ParaDevolucion);
  EXPECT_EQ(d.Tipo, DatosDeposito::Normal);
  // Read from the column itself, past the fields that Leer fills.
  EXPECT_EQ(valor(QStringLiteral("SELECT EsDepositoMP FROM Depositos WHERE Inv = 'INV3'")).toInt(), 0);
}

// BLOQUEO is in inventory DEF with Sistema at 1. The list omits it, and reading, updating and
// deleting it give the same answers as for a code that does not exist.
TEST_P(AlmacenDepositosPrueba, LosDepositosDelSistemaNoSeListanNiSeLeenNiSeTocan) {
  QStringList codigos;
  ASSERT_TRUE(almacen().Codigos(QStringLiteral("DEF"), codigos));
  EXPECT_EQ(codigos, QStringList({"DEF", "ENLACE", "NORTE"}));
  DatosDeposito d;
  EXPECT_EQ(almacen().Leer(QStringLiteral("DEF"), QStringLiteral("BLOQUEO"), d), LecturaFicha::NoExiste);
  d.idDeposito = QStringLiteral("BLOQUEO");
  d.Descripcion = QStringLiteral("otro");
  // The last argument is false for an update and true for an insert. Here the update must report
  // failure, and the description read at the end shows that "otro" was not written.
  EXPECT_FALSE(almacen().Guardar(QStringLiteral("DEF"), d, false));
  EXPECT_EQ(almacen().Eliminar(QStringLiteral("DEF"), QStringLiteral("BLOQUEO")), E::NoExiste);
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Depositos WHERE idDeposito = 'BLOQUEO'")).toString(),
            QStringLiteral("DEPOSITO BLOQUEO"));
}

TEST_P(AlmacenDepositosPrueba, GuardarEscribeElEnlaceSoloEnLosDepositosDeEnlace) {
  DatosDeposito nuevo;
  // The blanks and the lower case are deliberate: the row is read back as SUR and TIENDA SUR, so a
  // save trims and upper-cases both texts.
  nuevo.idDeposito = QStringLiteral(" sur ");
  nuevo.Descripcion = QStringLiteral(" tienda sur ");
  nuevo.DisponibleEntrada = false;
  nuevo.ParaDevolucion = true;
  nuevo.DiasParaDevolucion = 15;
  // The type is not set to Enlace here, so this value must be dropped by the save; the read below
  // finds it empty.
  nuevo.idDBExterna = QStringLiteral("IGNORADA");
  ASSERT_TRUE(almacen().Guardar(QStringLiteral("DEF"), nuevo, true));
  DatosDeposito d;
  ASSERT_EQ(almacen().Leer(QStringLiteral("DEF"), QStringLiteral("SUR"), d), LecturaFicha::Leido);
  EXPECT_EQ(d.Descripcion, QStringLiteral("TIENDA SUR"));
  EXPECT_FALSE(d.DisponibleEntrada);
  // This flag was not set above, so true is what a new DatosDeposito starts with.
  EXPECT_TRUE(d.DisponibleSalida);
  EXPECT_TRUE(d.ParaDevolucion);
  EXPECT_EQ(d.DiasParaDevolucion, 15);
  EXPECT_TRUE(d.idDBExterna.isEmpty());
  // InvExterna was not filled in either: a new warehouse that is no link gets its own inventory
  // there.
  EXPECT_EQ(d.InvExterna, QStringLiteral("DEF"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Sistema FROM Depositos WHERE idDeposito = 'SUR'")).toInt(), 0);
  // A second insert of the same code is refused by the key.
  EXPECT_FALSE(almacen().Guardar(QStringLiteral("DEF"), nuevo, true));

  // Link, then back to normal: the external inventory stays.
  d.Tipo = DatosDeposito::Enlace;
  d.idDBExterna = QStringLiteral("REMOTA");
  d.InvExterna = QStringLiteral("R1");
  // The quote inside the code breaks the statement unless the value is bound or escaped, and it
  // must come back unchanged.
  d.DepositoExterno = QStringLiteral("D'1");
  ASSERT_TRUE(almacen().Guardar(QStringLiteral("DEF"), d, false));
  DatosDeposito e;
  ASSERT_EQ(almacen().Leer(QStringLiteral("DEF"), QStringLiteral("SUR"), e), LecturaFicha::Leido);
  EXPECT_EQ(e.Tipo, DatosDeposito::Enlace);
  EXPECT_EQ(e.DepositoExterno, QStringLiteral("D'1"));
  e.Tipo = DatosDeposito::Normal;
  ASSERT_TRUE(almacen().Guardar(QStringLiteral("DEF"), e, false));
  // d still holds REMOTA and D'1 from the link step, so the empty texts below prove both that the
  // save cleared the columns and that Leer overwrites what the caller passes in.
  ASSERT_EQ(almacen().Leer(QStringLiteral("DEF"), QStringLiteral("SUR"), d), LecturaFicha::Leido);
  EXPECT_TRUE(d.idDBExterna.isEmpty());
  EXPECT_TRUE(d.DepositoExterno.isEmpty());
  EXPECT_EQ(d.InvExterna, QStringLiteral("R1"));
  // The other inventory's warehouse of the same code is not touched.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Depositos WHERE Inv = 'INV2' AND idDeposito = 'SUR'")).toInt(),
            0);
}

// A quantity other than zero, of either sign, blocks the delete. Rows at zero do not block it, and
// they go together with the warehouse and the rights on it. The cases share one database, so each
// pass first puts its own rows in place.
TEST_P(AlmacenDepositosPrueba, UnDepositoConExistenciaNoSeElimina) {
  struct Caso {
    const char* nombre;
    QStringList cantidades;  // of NORTE in DEF, items A and B
    E resultado;
  };
  // The value -0.0001 catches a check that only looks for quantities above zero, or one that
  // rounds to whole units. Item A at zero beside it shows that one row with stock is enough to
  // refuse.
  const QList<Caso> casos = {
      {"positive stock", {"5", "0"}, E::ConExistencia},
      {"negative stock", {"0", "-0.0001"}, E::ConExistencia},
      {"only empty rows", {"0", "0"}, E::Eliminado},
      {"no rows", {}, E::Eliminado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Cantidades"));
    sql(QStringLiteral("DELETE FROM UsuariosDepositos"));
    // A case that ends in Eliminado takes NORTE away, so the next one needs it back: "no rows"
    // runs right after "only empty rows" has deleted it.
    if (cuantos(QStringLiteral("Depositos WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")) == 0)
      deposito(QStringLiteral("DEF"), QStringLiteral("NORTE"), 0, false);
    const QStringList items = {"A", "B"};
    for (int i = 0; i < c.cantidades.size(); ++i)
      existencia(QStringLiteral("DEF"), QStringLiteral("NORTE"), items[i], c.cantidades[i]);
    // The other inventory's NORTE, with stock and a right, never counts.
    existencia(QStringLiteral("INV2"), QStringLiteral("NORTE"), QStringLiteral("A"), QStringLiteral("7"));
    // DEF's own row at zero and the right of LUIS on it are controls in the same inventory. With
    // the INV2 row and right they make the two counts of 2 checked below, whatever the result of
    // the case.
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("0"));
    derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE"));
    derecho(QStringLiteral("ANA"), QStringLiteral("INV2"), QStringLiteral("NORTE"));
    derecho(QStringLiteral("LUIS"), QStringLiteral("DEF"), QStringLiteral("DEF"));

    // The code is given in lower case while the rows hold NORTE, so the delete must normalise it
    // for the warehouse, the stock and the rights alike.
    EXPECT_EQ(almacen().Eliminar(QStringLiteral("DEF"), QStringLiteral("norte")), c.resultado);
    // Whether the delete went through or was refused, no transaction may stay open on the shared
    // connection, or later statements would run inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    const bool fue = c.resultado == E::Eliminado;
    EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")), fue ? 0 : 1);
    // After a refusal the stock rows must all be there, the empty ones too: for {"5", "0"} the
    // count stays at 2.
    EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")),
              fue ? 0 : c.cantidades.size());
    EXPECT_EQ(cuantos(QStringLiteral("UsuariosDepositos WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")), fue ? 0 : 1);
    EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE Inv = 'INV2' OR idDeposito = 'DEF'")), 2);
    EXPECT_EQ(cuantos(QStringLiteral("UsuariosDepositos WHERE Inv = 'INV2' OR idDeposito = 'DEF'")), 2);
    EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = 'INV2'")), 1);
  }
}

TEST_P(AlmacenDepositosPrueba, ElPredeterminadoNuncaSeEliminaYUnFalloDejaTodo) {
  // Case and outer blanks are removed before the comparison with the default code; otherwise " Def
  // " would pass as some other warehouse.
  for (const char* c : {"DEF", "def", " Def "}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(almacen().Eliminar(QStringLiteral("DEF"), QString::fromLatin1(c)), E::Predeterminado);
  }
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE idDeposito = 'DEF'")), 1);
  // An unknown code has its own result, distinct from the refusal of the default and from a
  // database error.
  EXPECT_EQ(almacen().Eliminar(QStringLiteral("DEF"), QStringLiteral("NADA")), E::NoExiste);

  // A step that fails leaves the warehouse, its empty rows and its rights.
  existencia(QStringLiteral("DEF"), QStringLiteral("NORTE"), QStringLiteral("A"), QStringLiteral("0"));
  derecho(QStringLiteral("ANA"), QStringLiteral("DEF"), QStringLiteral("NORTE"));
  // Taking away one table at a time makes a different step of the delete fail in each pass, and
  // the outcome must be the same: Error, with nothing changed.
  for (const char* tabla : {"Cantidades", "UsuariosDepositos"}) {
    SCOPED_TRACE(tabla);
    const QString t = QString::fromLatin1(tabla);
    // QString::arg replaces each occurrence of %1, so one argument gives both names, for example
    // Cantidades and CantidadesFuera.
    sql(QStringLiteral("ALTER TABLE %1 RENAME TO %1Fuera").arg(t));
    EXPECT_EQ(almacen().Eliminar(QStringLiteral("DEF"), QStringLiteral("NORTE")), E::Error);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    // The table gets its name back before the counts, which read it. A count of 1 in all three
    // tables shows that the steps done before the failure were rolled back.
    sql(QStringLiteral("ALTER TABLE %1Fuera RENAME TO %1").arg(t));
    EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("UsuariosDepositos")), 1);
  }
}

TEST_P(AlmacenDepositosPrueba, LaExistenciaQueOtraEstacionPostaMientrasTantoNoSePierde) {
  // Another station has put stock in the warehouse and not yet committed
  // when this one deletes it; the stock must still have its warehouse.
  existencia(QStringLiteral("DEF"), QStringLiteral("NORTE"), QStringLiteral("B"), QStringLiteral("0"));
  // Carries from the thread whether its insert worked. It is captured by reference, so it is
  // declared before the station and is destroyed after it.
  std::promise<bool> lista;
  std::future<bool> enCurso = lista.get_future();
  EstacionEnHilo otra;
  // The other station works through a clsDB handed to it inside the thread, because a Qt database
  // connection may only be used from the thread that created it.
  otra.Lanzar(base(), [&lista](clsDB& estacion) {
    QSqlDatabase c = estacion.Conexion();
    bool ok = c.isOpen() && c.transaction();
    QSqlQuery q(c);
    ok = ok && q.exec(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, Cantidad) VALUES "
                                     "('DEF', 'NORTE', 'A', 'UND', 5)"));
    // The signal comes after the insert and before the commit, so the delete below starts while
    // the other transaction is open. It is sent on failure too, or the test would wait on the
    // future forever.
    lista.set_value(ok);
    // Keeps the transaction open long enough for the delete to run into it. Without the pause the
    // commit could come first, and the test would only see ordinary stored stock.
    QThread::msleep(800);
    if (ok) c.commit();
    else c.rollback();
  });
  ASSERT_TRUE(enCurso.get());
  const E r = almacen().Eliminar(QStringLiteral("DEF"), QStringLiteral("NORTE"));
  // The counts below need the other station's commit, so the thread must have ended before they
  // run.
  otra.Esperar();
  // A server waits for the other station and then refuses; the embedded
  // engine finds the database busy and gives up.
  EXPECT_TRUE(r == E::ConExistencia || r == E::Error);
  // On the server only ConExistencia will do: the delete has to see the quantity of 5 once the
  // other station commits, and not a view of the table from before it.
  if (motor() == MotorPrueba::MariaDB) EXPECT_EQ(r, E::ConExistencia);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = 'DEF' AND idDeposito = 'NORTE'")), 1);
  // The stock is still there and so is its warehouse, which is the point of the test whichever of
  // the two results came back.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idDeposito = 'NORTE' AND Cantidad = 5")), 1);
}

TEST_P(AlmacenDepositosPrueba, LosDiasDeDevolucionSeLeenComoNumeroEnteroOSeRechazan) {
  struct Caso {
    const char* texto;
    bool ok;
    qint32 dias;
  };
  // Blank text counts as 0 days, and outer blanks and leading zeros are accepted. 2147483647 is
  // the largest qint32, so one more must be refused and not wrap round to a negative number. The
  // last case is an Arabic-Indic digit three, which Unicode classes as a digit, yet only 0 to 9
  // are accepted.
  for (const Caso& c : {Caso{"", true, 0}, Caso{"  ", true, 0}, Caso{"30", true, 30}, Caso{" 007 ", true, 7},
                        Caso{"2147483647", true, 2147483647}, Caso{"2147483648", false, 0}, Caso{"-3", false, 0},
                        Caso{"1.5", false, 0}, Caso{"3a", false, 0}, Caso{"\u0663", false, 0}}) {
    SCOPED_TRACE(c.texto);
    // Starts at a value no accepted case yields, so an expected 0 proves that LeerDias wrote it.
    qint32 dias = -1;
    EXPECT_EQ(AlmacenDepositos::LeerDias(QString::fromUtf8(c.texto), dias), c.ok);
    if (c.ok) EXPECT_EQ(dias, c.dias);
  }
}

TEST_P(AlmacenDepositosPrueba, LosDatosDelUsuarioDelMismoCodigo) {
  QString descripcion, grupo;
  EXPECT_TRUE(almacen().DatosUsuario(QStringLiteral("ana"), descripcion, grupo));
  EXPECT_EQ(descripcion, QStringLiteral("ANA PEREZ"));
  EXPECT_EQ(grupo, QStringLiteral("VENDEDORES"));
  // NORTE is a warehouse code but not a user. Both texts still hold ANA's data from the call
  // above, so a failed lookup has to empty them.
  EXPECT_FALSE(almacen().DatosUsuario(QStringLiteral("NORTE"), descripcion, grupo));
  EXPECT_TRUE(descripcion.isEmpty() && grupo.isEmpty());
}

VELMORA_EN_CADA_MOTOR(AlmacenDepositosPrueba);

}  // namespace
