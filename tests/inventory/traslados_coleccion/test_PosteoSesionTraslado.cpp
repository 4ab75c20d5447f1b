// A window's transfer stored through the session's posting on each engine:
// the lines reach the posting whole and adopt its results only after the
// commit; refusals come before any transaction; a posting that fails at any
// step, loses the last unit to another station or is killed leaves the
// database and the collection as they were.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaTrasladoColeccion.h"
#include "clsDB.h"
#include "traslados/PosteoSesionTraslado.h"
#include "traslados/clsTrasladoMercancia.h"

namespace {

std::string S(const QString& t) { return t.toStdString(); }

// Every field of every line, to compare a collection before and after.
std::string Foto(const clsTrasladoMercancia& t) {
  QString f;
  for (const LineaTraslado& l : t.Lineas()) {
    // The nine strings go into one arg call, which replaces all the marks in a single pass. A
    // description that happens to contain something like %2 is therefore copied as it is.
    f += QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|")
             .arg(l.idItem, l.Descripcion, l.idDeposito, l.idDepositoAnterior, l.CantDeposito.toString(),
                  l.CantDepositoAnterior.toString(), l.Cant.toString(), l.idUnidad, l.ItemCapaCodigo);
    f += QStringLiteral("%1|%2|%3|%4|%5;")
             .arg(l.TieneSaldoExistencia)
             .arg(l.SaldoExistencia.toString())
             .arg(l.idMovimientoInventario)
             .arg(l.RequiereSerial)
             .arg(l.Patron.idPatron);
  }
  // The external database name is part of the picture, so a refused posting that changed it would
  // be noticed as well.
  return S(f + t.DBExterna());
}

class SesionTraslado : public PruebaTrasladoColeccion {
 protected:
  // Builds the session options from the fixture's own. The hook is called with each step of the
  // posting; returning false makes that step fail, and returning true lets it go on.
  PosteoSesionTraslado::Opciones sesion(std::function<bool(PosteoTraslado::Paso)> fallar = {}) const {
    PosteoSesionTraslado::Opciones o;
    o.Posteo = opciones_;
    o.Posteo->fallar = std::move(fallar);
    return o;
  }
  // Two lines of A from DEF: 2 of lot DEF (empty lot typed) and 1.5 of L1.
  static void componer(clsTrasladoMercancia& t) {
    bool borrar = false;
    // ASSERT macros return from the function they stand in, so a failure here ends componer but
    // not the test that called it.
    ASSERT_EQ(t.Agregar(Linea("A", "2", "3.5", "DEF", "TIENDA", ""), borrar), 1);
    ASSERT_EQ(t.Agregar(Linea("A", "1.5", "2", "DEF", "TIENDA", "L1"), borrar), 2);
  }
  static RegistroTraslado encabezado() {
    RegistroTraslado e;
    e.idUsuario = QStringLiteral("OTRO");  // typed in a box: not the author
    e.FechaCreacion = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
    e.Observaciones = QStringLiteral("Reposición");
    return e;
  }
};

// Validar writes its results into the header and the collection passed to it. The header gets the
// number, the done mark and the session's user in place of the one typed, and the stored row must
// name that same user.
TEST_P(SesionTraslado, ElTrasladoSeGuardaExactoConElUsuarioDeLaSesion) {
  clsTrasladoMercancia t;
  componer(t);
  RegistroTraslado e = encabezado();
  PosteoSesionTraslado p(db_, sesion());
  ASSERT_TRUE(p.Validar(t, e)) << S(p.Motivo());
  EXPECT_GT(e.idTraslado, 0);
  EXPECT_TRUE(e.MovimientoRealizado);
  EXPECT_EQ(S(e.idUsuario), "ALMACEN");
  EXPECT_EQ(S(valor(QStringLiteral("SELECT idUsuario FROM TrasladoMercancia WHERE idTraslado = %1")
                        .arg(e.idTraslado))
                  .toString()),
            "ALMACEN");
  // Lot DEF goes from 3.5 to 1.5 at the source and from 1 to 3 in TIENDA. Lot L1 goes from 2 to
  // 0.5 and arrives in TIENDA as 1.5. The two lots of the same item are kept apart.
  EXPECT_EQ(stock("DEF", "A"), 1.5);
  EXPECT_EQ(stock("TIENDA", "A"), 3);
  EXPECT_EQ(stock("DEF", "A", "L1"), 0.5);
  EXPECT_EQ(stock("TIENDA", "A", "L1"), 1.5);
  // Each line writes one movement row, which serves both warehouses.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 4 AND Valido = 1 AND idTraslado = %1")
                        .arg(e.idTraslado)),
            2);
  EXPECT_EQ(t.ErrorRenglonCantidad, 0);

  // After the commit each line holds what the posting read back.
  ASSERT_EQ(t.Renglones(), 2);
  // The second column is what the source holds after the move and the third what the target holds.
  // For the first line that is 3.5 - 2 = 1.5 and 1 + 2 = 3.
  const struct {
    const char* capa;
    const char* anterior;
    const char* destino;
  } leido[] = {{"DEF", "1.5", "3"}, {"L1", "0.5", "1.5"}};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    const LineaTraslado& l = t.Linea(n);
    EXPECT_EQ(S(l.ItemCapaCodigo), leido[n - 1].capa);
    EXPECT_EQ(l.CantDepositoAnterior, M(leido[n - 1].anterior));
    EXPECT_EQ(l.CantDeposito, M(leido[n - 1].destino));
    EXPECT_TRUE(l.TieneSaldoExistencia);
    EXPECT_EQ(l.SaldoExistencia, M(leido[n - 1].destino));
    EXPECT_GT(l.idMovimientoInventario, 0);
  }
  // Rising movement numbers show that the lines were posted in the order of the collection.
  EXPECT_LT(t.Linea(1).idMovimientoInventario, t.Linea(2).idMovimientoInventario);

  // An edited line loses what the posting read.
  ASSERT_TRUE(t.Editar(2, t.Linea(2), false));
  EXPECT_EQ(t.Linea(2).CantDeposito, Monto());
  EXPECT_FALSE(t.Linea(2).TieneSaldoExistencia);
  EXPECT_EQ(t.Linea(2).SaldoExistencia, Monto());
  EXPECT_EQ(t.Linea(2).idMovimientoInventario, 0);
  EXPECT_EQ(t.Linea(1).CantDeposito, M("3"));
}

// Posts three different lines and loads them into a second, empty collection by transfer number.
// What comes back must match the first collection, including what the posting itself wrote into
// it.
TEST_P(SesionTraslado, ElTrasladoGuardadoVuelveEnOrdenConLotesCeldasYLecturas) {
  clsTrasladoMercancia t;
  bool borrar = false;
  LineaTraslado p = Linea("P", "3", "5");
  p.Patron.idPatron = QStringLiteral("TALLAS");
  // The cells add up to the quantity of the line: 2 + 1 = 3.
  p.Patron.celda(1) = 2;
  p.Patron.celda(2) = 1;
  p.Patron.Cantidad = 3;
  ASSERT_EQ(t.Agregar(p, borrar), 1);
  ASSERT_EQ(t.Agregar(Linea("A", "1.25", "2", "DEF", "TIENDA", "L1"), borrar), 2);
  ASSERT_EQ(t.Agregar(Linea("A", "0.0001", "3.5", "DEF", "TIENDA", ""), borrar), 3);
  RegistroTraslado e = encabezado();
  PosteoSesionTraslado posteo(db_, sesion());
  ASSERT_TRUE(posteo.Validar(t, e)) << S(posteo.Motivo());
  // The cells move along with the quantity: 2 of the first cell leave DEF and 1 stays.
  EXPECT_EQ(valor(QStringLiteral("SELECT C01 FROM Cantidades WHERE idDeposito = 'DEF' AND idItem = 'P'")).toInt(),
            1);
  // 3.5 - 0.0001 = 3.4999. The value is compared as Monto because the last decimal place is what
  // matters here.
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idDeposito = 'DEF' AND "
                                                     "idItem = 'A' AND ItemCapaCodigo = 'DEF'"))),
            M("3.4999"));

  clsTrasladoMercancia v;
  // Only the database and the transfer number are given, so everything compared below comes from
  // stored rows.
  ASSERT_TRUE(v.CargarRenglones(db_, e.idTraslado));
  ASSERT_EQ(v.Renglones(), 3);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const LineaTraslado& a = t.Linea(n);
    const LineaTraslado& b = v.Linea(n);
    EXPECT_EQ(b.idMovimientoInventario, a.idMovimientoInventario);
    EXPECT_EQ(S(b.idItem), S(a.idItem));
    EXPECT_EQ(S(b.Descripcion), S(a.Descripcion));
    EXPECT_EQ(b.Cant, a.Cant);
    EXPECT_EQ(b.CantDepositoAnterior, a.CantDepositoAnterior);
    EXPECT_EQ(b.TieneSaldoExistencia, a.TieneSaldoExistencia);
    EXPECT_EQ(b.SaldoExistencia, a.SaldoExistencia);
    EXPECT_EQ(S(b.ItemCapaCodigo), S(a.ItemCapaCodigo));
    EXPECT_EQ(S(b.idUnidad), S(a.idUnidad));
    EXPECT_EQ(S(b.idDeposito), "TIENDA");
    EXPECT_EQ(S(b.idDepositoAnterior), "DEF");
    EXPECT_EQ(S(b.Patron.idPatron), S(a.Patron.idPatron));
    EXPECT_EQ(b.Patron.C, a.Patron.C);
  }
  // This line was added with an empty lot; it is stored and read back under the name DEF.
  EXPECT_EQ(S(v.Linea(3).ItemCapaCodigo), "DEF");
  EXPECT_EQ(v.Linea(3).Cant, M("0.0001"));
  EXPECT_EQ(v.Linea(1).Patron.celda(1), 2);
}

TEST_P(SesionTraslado, LosDestinosDecidenLaBaseExternaYUnaMezclaNoEmpieza) {
  // REMOTO belongs to the external database SUR and NORTE1 to NORTE, so the cases can mix local
  // targets, one external database and two.
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, idDBExterna, DepositoExterno, "
                     "InvExterna) VALUES ('DEF', 'REMOTO', 'Sur', 1, 'SUR', 'RECEPCION', 'INV2'), ('DEF', 'NORTE1', "
                     "'Norte', 1, 'NORTE', 'ALMACEN', 'INV3')"));
  const struct {
    const char* caso;
    std::vector<const char*> destinos;
    const char* dbDestino;
    bool entra;
    const char* dbExterna;  // what the document and the collection name
    qint32 renglon;         // the line refused; 0 for none
  } casos[] = {
      {"external targets, the document silent", {"REMOTO", "remoto"}, "", true, "SUR", 0},
      {"the document names the same one", {"REMOTO"}, "sur", true, "sur", 0},
      {"inside this database", {"TIENDA"}, "", true, "", 0},
      {"the document names another one", {"REMOTO"}, "NORTE", false, "", 0},
      {"local targets, the document names one", {"TIENDA"}, "SUR", false, "", 0},
      {"local and external mixed", {"TIENDA", "REMOTO"}, "", false, "", 2},
      {"two external databases", {"REMOTO", "NORTE1"}, "", false, "", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    clsTrasladoMercancia t;
    bool borrar = false;
    for (const char* d : c.destinos) ASSERT_GT(t.Agregar(Linea("A", "0.25", "3.5", "DEF", d), borrar), 0);
    // Starts from a known 0, so the number checked after a refusal can only come from this
    // posting.
    t.ErrorRenglonCantidad = 0;
    const std::string coleccion = Foto(t);
    const QString antes = foto();
    RegistroTraslado e = encabezado();
    e.DBDestino = QString::fromLatin1(c.dbDestino);
    bool empezo = false;
    // The assignment yields true, so the hook lets every step pass and at the same time records
    // that the posting began.
    PosteoSesionTraslado p(db_, sesion([&](PosteoTraslado::Paso) { return empezo = true; }));
    ASSERT_EQ(p.Validar(t, e), c.entra) << S(p.Motivo());
    if (!c.entra) {
      EXPECT_FALSE(empezo);
      EXPECT_FALSE(p.Motivo().isEmpty());
      EXPECT_EQ(t.ErrorRenglonCantidad, c.renglon);
      EXPECT_EQ(Foto(t), coleccion);
      EXPECT_EQ(S(foto()), S(antes));
      continue;
    }
    // A silent document takes the name from the warehouse, SUR. A name already typed stays as
    // typed, here in lower case.
    EXPECT_EQ(S(e.DBDestino), c.dbExterna);
    EXPECT_EQ(S(valor(QStringLiteral("SELECT DBDestino FROM TrasladoMercancia WHERE idTraslado = %1")
                          .arg(e.idTraslado))
                    .toString()),
              c.dbExterna);
    // Compared without regard to case, since the document may say sur where the warehouse says
    // SUR.
    EXPECT_EQ(t.DBExterna().compare(QString::fromLatin1(c.dbExterna), Qt::CaseInsensitive), 0) << S(t.DBExterna());
    // The stand-in warehouse here receives nothing: the export carries the
    // goods.
    EXPECT_EQ(stock("REMOTO", "A"), -1);
    // The right side is true when the expected name is empty. A balance is read back for a target
    // inside this database, not for an external one.
    EXPECT_EQ(t.Linea(1).TieneSaldoExistencia, *c.dbExterna == 0);
  }
}

// Stock is checked twice, on adding the line and again in the posting, so both checks have to be
// turned off. Taking 2.0001 from 2 then leaves -0.0001, in the line and in the table alike.
TEST_P(SesionTraslado, ElMovimientoSinVerificarDejaElOrigenBajoCero) {
  clsTrasladoMercancia t;
  bool borrar = false;
  ASSERT_EQ(t.Agregar(Linea("A", "2.0001", "2", "DEF", "TIENDA", "L1"), borrar, false), 1);
  RegistroTraslado e = encabezado();
  PosteoSesionTraslado::Opciones o = sesion();
  o.SinVerificarExistencia = true;
  PosteoSesionTraslado p(db_, o);
  ASSERT_TRUE(p.Validar(t, e)) << S(p.Motivo());
  EXPECT_EQ(t.Linea(1).CantDepositoAnterior, M("-0.0001"));
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idDeposito = 'DEF' AND "
                                                     "idItem = 'A' AND ItemCapaCodigo = 'L1'"))),
            M("-0.0001"));
}

TEST_P(SesionTraslado, LoQueSeRechazaAntesDeLaTransaccionNoEscribeNada) {
  const QString antes = foto();
  {
    clsTrasladoMercancia t;
    RegistroTraslado e = encabezado();
    // The hook turns any step reached into a test failure, so a refusal that came only after the
    // posting had begun would not pass unnoticed.
    PosteoSesionTraslado p(db_, sesion([](PosteoTraslado::Paso) {
      ADD_FAILURE() << "the posting began";
      return true;
    }));
    EXPECT_FALSE(p.Validar(t, e));
    EXPECT_EQ(S(p.Motivo()), "Esta operación no tiene renglones");
    EXPECT_EQ(e.idTraslado, 0);
  }
  {
    clsTrasladoMercancia t;
    componer(t);
    bool borrar = false;
    LineaTraslado s = Linea("S", "1", "2");
    s.RequiereSerial = true;
    // The line with a serial comes after two good ones. The whole transfer must be refused for it,
    // without posting the first two.
    ASSERT_EQ(t.Agregar(s, borrar, true, QStringLiteral("SN1")), 3);
    const std::string coleccion = Foto(t);
    RegistroTraslado e = encabezado();
    PosteoSesionTraslado p(db_, sesion([](PosteoTraslado::Paso) {
      ADD_FAILURE() << "the posting began";
      return true;
    }));
    EXPECT_FALSE(p.Validar(t, e));
    EXPECT_TRUE(p.Motivo().endsWith(QStringLiteral(" no está disponible en esta instalación."))) << S(p.Motivo());
    EXPECT_NE(p.Motivo().indexOf(QStringLiteral("renglón 3")), -1) << S(p.Motivo());
    // The line number is given both by the session object and by the collection, and the reason
    // names it too.
    EXPECT_EQ(p.RenglonError(), 3);
    EXPECT_EQ(t.ErrorRenglonCantidad, 3);
    EXPECT_EQ(Foto(t), coleccion);
    EXPECT_EQ(e.idTraslado, 0);
  }
  EXPECT_EQ(S(foto()), S(antes));
}

// Makes the posting fail at one step after another, up to the commit itself. By then all the rows
// have been written, so the later steps show that the writes are undone together.
TEST_P(SesionTraslado, UnFalloEnCadaPasoDejaLaBaseYLaColeccionComoEstaban) {
  using P = PosteoTraslado::Paso;
  const QString antes = foto();
  for (P paso : {P::Existencia, P::AjusteSistema, P::Encabezado, P::Renglones, P::Costo, P::Realizado, P::Estado,
                 P::RevisarSerial, P::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(paso));
    clsTrasladoMercancia t;
    componer(t);
    t.SetDBExterna(QString());
    const std::string coleccion = Foto(t);
    RegistroTraslado e = encabezado();
    // Every step passes except the one under test, where the hook returns false.
    PosteoSesionTraslado p(db_, sesion([paso](P x) { return x != paso; }));
    EXPECT_FALSE(p.Validar(t, e));
    EXPECT_FALSE(p.Motivo().isEmpty());
    EXPECT_EQ(Foto(t), coleccion);
    EXPECT_EQ(e.idTraslado, 0);
    // The header still holds the user typed in it. The session's user and the transfer number
    // reach it only when the posting succeeds.
    EXPECT_EQ(S(e.idUsuario), "OTRO");
    EXPECT_EQ(S(foto()), S(antes));
  }
}

TEST_P(SesionTraslado, SinExistenciaElRenglonQueloImpideQuedaNombrado) {
  // Line 2 was added unchecked (the quick window's move) and asks for more
  // than lot L1 holds.
  clsTrasladoMercancia t;
  bool borrar = false;
  ASSERT_EQ(t.Agregar(Linea("A", "1", "3.5"), borrar), 1);
  ASSERT_EQ(t.Agregar(Linea("A", "2.0001", "2", "DEF", "TIENDA", "L1"), borrar, false), 2);
  const std::string coleccion = Foto(t);
  const QString antes = foto();
  RegistroTraslado e = encabezado();
  PosteoSesionTraslado p(db_, sesion());
  EXPECT_FALSE(p.Validar(t, e));
  EXPECT_EQ(p.RenglonError(), 2);
  EXPECT_EQ(t.ErrorRenglonCantidad, 2);
  EXPECT_EQ(Foto(t), coleccion);
  EXPECT_EQ(S(foto()), S(antes));
  // Kept until another failure overwrites it.
  ASSERT_TRUE(t.Editar(2, Linea("A", "2", "2", "DEF", "TIENDA", "L1")));
  // The same header and session object are used again, so a refusal must leave both fit for a
  // second attempt. With exactly 2 asked for, the lot suffices.
  ASSERT_TRUE(p.Validar(t, e)) << S(p.Motivo());
  EXPECT_EQ(t.ErrorRenglonCantidad, 2);
}

TEST_P(SesionTraslado, DosEstacionesConLaUltimaUnidadUnaGanaYLaOtraQuedaIntacta) {
  // Leaves a single unit in lot DEF, which both stations will try to move.
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idDeposito = 'DEF' AND idItem = 'A' AND "
                     "ItemCapaCodigo = 'DEF'"));
  std::atomic<bool> empezo{false};
  // Starts as true, so the test fails if the other station never gets to post. The other thread
  // writes these variables, and they are read here after Esperar.
  bool otraOk = true;
  std::string otraAntes, otraDespues;
  qint32 otraError = 0;
  EstacionEnHilo otra;
  // This station has moved the unit and not yet committed when the other
  // one posts the same unit through its own session.
  auto fallar = [&](PosteoTraslado::Paso paso) {
    // Acts at the commit step and just once, so the other station is launched a single time, with
    // this station's changes written and still pending.
    if (paso == PosteoTraslado::Paso::Confirmar && !empezo.load()) {
      otra.Lanzar(base(), [&](clsDB& otraDb) {
        clsTrasladoMercancia t;
        bool borrar = false;
        // Both stations take the stock to be 1, so adding the line succeeds on each side. The
        // conflict can only come out in the posting.
        t.Agregar(Linea("A", "1", "1"), borrar);
        otraAntes = Foto(t);
        RegistroTraslado e = encabezado();
        PosteoSesionTraslado p(otraDb, sesion());
        // Raised just before Validar, so the first station's wait ends when the second is about to
        // post.
        empezo = true;
        otraOk = p.Validar(t, e);
        otraError = t.ErrorRenglonCantidad;
        otraDespues = Foto(t);
      });
      while (!empezo.load()) std::this_thread::yield();
      // Gives the other station time to reach the stock this one has changed. Waiting for it to
      // finish could hang, because it may itself be waiting for this transaction to end.
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  };
  clsTrasladoMercancia t;
  bool borrar = false;
  ASSERT_EQ(t.Agregar(Linea("A", "1", "1"), borrar), 1);
  RegistroTraslado e = encabezado();
  PosteoSesionTraslado p(db_, sesion(fallar));
  const bool ok = p.Validar(t, e);
  // Called once the first posting has returned, when its transaction no longer holds the other
  // station up.
  otra.Esperar();
  EXPECT_TRUE(ok) << S(p.Motivo());
  EXPECT_FALSE(otraOk);
  EXPECT_EQ(otraError, 1);
  EXPECT_EQ(otraDespues, otraAntes);
  // The unit moved once: DEF goes from 1 to 0 and TIENDA from 1 to 2, with one transfer and one
  // movement row. Had both succeeded, two transfers would be stored.
  EXPECT_EQ(stock("DEF", "A"), 0);
  EXPECT_EQ(stock("TIENDA", "A"), 2);
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 4")), 1);
}

// Unlike the failing hook, a killed station cannot undo anything itself, so the database has to
// discard the unfinished transaction.
TEST_P(SesionTraslado, UnaEstacionMuertaAMitadDelPosteoNoDejaNadaYElReintentoGuardaUnoSolo) {
  using P = PosteoTraslado::Paso;
  const QString antes = foto();
  for (P paso : {P::Existencia, P::AjusteSistema, P::Encabezado, P::Renglones, P::Costo, P::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(paso));
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      clsTrasladoMercancia t;
      componer(t);
      RegistroTraslado e = encabezado();
      // The hook calls detenerse at the chosen step, which is where the station is then killed; at
      // the other steps it simply lets the posting go on.
      PosteoSesionTraslado(db, sesion([&](P x) {
        if (x == paso) detenerse();
        return true;
      })).Validar(t, e);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // Compared after each kill, so leftovers are traced to the step that caused them.
    EXPECT_EQ(S(foto()), S(antes));
  }
  clsTrasladoMercancia t;
  componer(t);
  RegistroTraslado e = encabezado();
  PosteoSesionTraslado p(db_, sesion());
  // After six killed attempts an ordinary posting must still go through, so no lock may remain.
  // Exactly one transfer is stored, and the stock moves once, from 3.5 to 1.5 in DEF.
  ASSERT_TRUE(p.Validar(t, e)) << S(p.Motivo());
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
  EXPECT_EQ(stock("DEF", "A"), 1.5);
  EXPECT_EQ(stock("TIENDA", "A"), 3);
}

}  // namespace

// Tests written with TEST_P run only for the parameters an instantiation supplies, so the tests
// above depend on this line to run at all.
VELMORA_EN_CADA_MOTOR(SesionTraslado);
