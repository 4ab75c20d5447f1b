// What the look-ups say of a typed serial, on each engine, from the rows a
// serial's life leaves: in stock where its open entry or return says, sold
// or taken out by the newest closed row, free to be entered again, fit to
// be returned, carried by another item; a tie in date goes to the later
// ledger row, voided and unfinished rows and other inventories count for
// nothing, codes and serials compare without case.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "PruebaBusquedasSeriales.h"
#include "seriales/DocumentoSerial.h"

namespace {

using Ids = std::map<std::string, qint32>;
using P = PruebaBusquedasSeriales;

// Puts three look-ups of basSeriales to the rows that each test stores with the fixture's helpers:
// movimiento adds a ledger row and gives its id, serial hangs a serial on that row, and cerrar
// ends the serial's stay with a sale or an exit. Two tables walk through whole histories, and the
// other tests take one rule each. The stock and entry look-ups answer by their result and by
// references for the state and the blocking row, while the item look-up answers with a bool alone.
// Histories are stored oldest first, since storing order settles a tie in date.
class VerificacionSeriales : public PruebaBusquedasSeriales {};

// Puts three questions to the same rows: may a sale take the serial from the wanted warehouse, may
// it be entered, may it be returned. Asked together they show how the answers differ: after a sale
// the serial may be entered and returned, after a goods exit it may only be entered.
TEST_P(VerificacionSeriales, VidaDeUnSerialEnCadaVerificacion) {
  struct Caso {
    const char* nombre;
    // Stores the rows and files, under short keys, the ids that the expectations look up.
    std::function<void(P&, const QString&, Ids&)> historia;
    const char* buscado;  // the warehouse a sale wants it in
    // In stock in that warehouse, its code and the ledger row that blocks
    // it (empty: -1).
    bool disponible;
    qint32 estado;
    const char* bloquea;
    // Fit to be entered again, and to be returned.
    bool entrada;
    qint32 estadoEntrada;
    // Key of the row that refuses a new entry. Left empty while entrada is false, the reported row
    // is not compared at all, which only the unclosed sale makes use of.
    const char* bloqueaEntrada;
    bool devolucion;
    qint32 estadoDevolucion;
  };
  using E = EstadoSerial::Codigo;
  const Caso casos[] = {
      {"never entered", [](P&, const QString&, Ids&) {}, "DEF", false, E::kNoRegistradoEntrada, "", true, E::kOK, "",
       false, E::kNoProcesadoVenta},
      {"entered",
       [](P& p, const QString& s, Ids& id) { p.serial(id["e"] = p.movimiento(0, 1, 10), s); },
       "DEF", true, E::kOK, "", false, E::kProcesadoEntrada, "e", false, E::kNoProcesadoVenta},
      {"entered and sold",
       [](P& p, const QString& s, Ids& id) {
         // The first argument tells the kind of movement, 0 for an entry, 1 for a goods exit and 2
         // for a sale; the third orders them in time, here 10 before 20.
         p.serial(id["e"] = p.movimiento(0, 1, 10), s);
         p.serial(id["v"] = p.movimiento(2, 1, 20), s);
         p.cerrar(s, MotivoCiclo::kVenta);
       },
       "DEF", false, E::kYaVendido, "v", true, E::kOK, "", true, E::kOK},
      {"sold and returned into the shop",
       [](P& p, const QString& s, Ids& id) {
         p.serial(id["e"] = p.movimiento(0, 1, 10), s);
         p.serial(id["v"] = p.movimiento(2, 1, 20), s);
         p.cerrar(s, MotivoCiclo::kVenta);
         // A return is a sale movement with sign -1. It puts the serial in TIENDA although the
         // entry at 10 was in DEF, and from then on a second return is refused.
         p.serial(id["d"] = p.movimiento(2, -1, 30, QStringLiteral("TIENDA")), s, QStringLiteral("TIENDA"));
       },
       "TIENDA", true, E::kOK, "", false, E::kProcesadoEntrada, "d", false, E::kNoProcesadoVenta},
      {"sold and entered again",
       [](P& p, const QString& s, Ids& id) {
         p.serial(p.movimiento(0, 1, 10), s);
         p.serial(id["v"] = p.movimiento(2, 1, 20), s);
         p.cerrar(s, MotivoCiclo::kVenta);
         // The entry at 30 puts the serial in stock again, so e2 and not the first entry is the
         // row that refuses another one. The earlier sale still allows a return.
         p.serial(id["e2"] = p.movimiento(0, 1, 30), s);
       },
       "DEF", true, E::kOK, "", false, E::kProcesadoEntrada, "e2", true, E::kOK},
      {"taken out by a goods exit",
       [](P& p, const QString& s, Ids& id) {
         p.serial(p.movimiento(0, 1, 10), s);
         // Built like a sale except for the kind and the closing reason, but the state differs and
         // no return is accepted, because nothing was sold.
         p.serial(id["x"] = p.movimiento(1, 1, 20), s);
         p.cerrar(s, MotivoCiclo::kSalida);
       },
       "DEF", false, E::kProcesadoSalida, "x", true, E::kOK, "", false, E::kNoProcesadoVenta},
      {"in another warehouse",
       [](P& p, const QString& s, Ids& id) { p.serial(id["e"] = p.movimiento(0, 1, 10), s); },
       "TIENDA", false, E::kDepositoIncorrecto, "", false, E::kProcesadoEntrada, "e", false, E::kNoProcesadoVenta},
      {"entry and sale in the same minute",
       [](P& p, const QString& s, Ids& id) {
         // Both rows carry time 10, so the date cannot order them. The sale is stored second and
         // has to win, otherwise the serial would still look in stock.
         p.serial(p.movimiento(0, 1, 10), s);
         p.serial(id["v"] = p.movimiento(2, 1, 10), s);
         p.cerrar(s, MotivoCiclo::kVenta);
       },
       "DEF", false, E::kYaVendido, "v", true, E::kOK, "", true, E::kOK},
      {"a sale not yet closed passes over",
       [](P& p, const QString& s, Ids& id) {
         // The same two rows as in the sold case, without the call to cerrar. That alone turns the
         // stock answer from sold to available, while a return is already accepted.
         p.serial(p.movimiento(0, 1, 10), s);
         p.serial(p.movimiento(2, 1, 20), s);
       },
       "DEF", true, E::kOK, "", false, E::kProcesadoEntrada, "", true, E::kOK},
      {"a voided entry",
       [](P& p, const QString& s, Ids&) { p.serial(p.movimiento(0, 1, 10, "DEF", "S", "DEF", 1, 1), s); },
       "DEF", false, E::kNoRegistradoEntrada, "", true, E::kOK, "", false, E::kNoProcesadoVenta},
      {"an entry not yet valid",
       [](P& p, const QString& s, Ids&) { p.serial(p.movimiento(0, 1, 10, "DEF", "S", "DEF", 0, 0), s); },
       "DEF", false, E::kNoRegistradoEntrada, "", true, E::kOK, "", false, E::kNoProcesadoVenta},
      {"an entry of another inventory",
       [](P& p, const QString& s, Ids&) { p.serial(p.movimiento(0, 1, 10, "LEJOS", "S", "INV2"), s, "LEJOS"); },
       "DEF", false, E::kNoRegistradoEntrada, "", true, E::kOK, "", false, E::kNoProcesadoVenta},
      {"typed in lower case, warehouse too",
       [](P& p, const QString& s, Ids& id) { p.serial(id["e"] = p.movimiento(0, 1, 10), s.toUpper()); },
       "def", true, E::kOK, "", false, E::kProcesadoEntrada, "e", false, E::kNoProcesadoVenta},
  };
  // The counter gives ser1, ser2 and so on, so the rows of one case never answer for the next,
  // although all cases share one database.
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case its own serial, in lower case: the stored one may differ.
    const QString s = QStringLiteral("ser%1").arg(++n);
    Ids id;
    c.historia(*this, s, id);
    // Turns an expected key into the id its history stored, and an empty key into -1. The at call
    // throws on a key that was never filed, so a misspelt one cannot pass as id 0.
    auto bloqueo = [&](const char* nombre) { return *nombre ? id.at(nombre) : -1; };

    // Starting from -7 shows that the call wrote the row id itself: an untouched value would match
    // neither -1 nor a stored id.
    qint32 estado = -7, codigo = -7;
    QString deposito = QString::fromLatin1(c.buscado);
    // The first flag would hand back the warehouse found and the second would allow a transfer.
    // Both are off, so a serial in another warehouse must be reported as such.
    EXPECT_EQ(basSeriales::VerificarSerialDisponible(s, estado, codigo, db_, QStringLiteral("S"), deposito, false, false),
              c.disponible);
    EXPECT_EQ(estado, c.estado);
    EXPECT_EQ(codigo, bloqueo(c.bloquea));
    EXPECT_EQ(deposito, QString::fromLatin1(c.buscado)) << "the wanted warehouse is left alone";

    estado = codigo = -7;
    // The flag chooses between entry, false, and return, true. The final 0 leaves no document out.
    EXPECT_EQ(basSeriales::VerificarSerialEntradaODevolucion(s, estado, codigo, db_, QStringLiteral("S"), false, 0),
              c.entrada);
    EXPECT_EQ(estado, c.estadoEntrada);
    // When an entry is allowed the row must be -1, and when a key is given it must be that row.
    // Only a refusal without a key goes unchecked.
    if (*c.bloqueaEntrada || c.entrada) {
      EXPECT_EQ(codigo, bloqueo(c.bloqueaEntrada));
    }

    estado = -7;
    EXPECT_EQ(basSeriales::VerificarSerialEntradaODevolucion(s, estado, codigo, db_, QStringLiteral("S"), true, 0),
              c.devolucion);
    EXPECT_EQ(estado, c.estadoDevolucion);
  }
  // Asked once after the loop, this covers all the cases: not one refusal may have opened a
  // message.
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(OpcionesGuionadas::titulos.isEmpty()) << "no transfer was allowed, none offered";
}

// With the first flag on, the wanted warehouse is not a condition but an output, so it starts
// empty and comes back as TIENDA. A return with no earlier rows is enough to put the serial in
// stock.
TEST_P(VerificacionSeriales, DevolverDepositoDiceDondeEsta) {
  serial(movimiento(2, -1, 10, QStringLiteral("TIENDA")), QStringLiteral("R1"), QStringLiteral("TIENDA"));
  qint32 estado = 0, codigo = 0;
  QString deposito;
  EXPECT_TRUE(basSeriales::VerificarSerialDisponible(QStringLiteral("R1"), estado, codigo, db_, QStringLiteral("S"),
                                                     deposito, true, true));
  EXPECT_EQ(estado, EstadoSerial::kOK);
  EXPECT_EQ(deposito, QStringLiteral("TIENDA"));
  // Another item's serial of the same name is not this one.
  EXPECT_FALSE(basSeriales::VerificarSerialDisponible(QStringLiteral("R1"), estado, codigo, db_, QStringLiteral("T"),
                                                      deposito, true, true));
  EXPECT_EQ(estado, EstadoSerial::kNoRegistradoEntrada);
}

// A document being edited finds its own stored row, which would refuse the very serial it already
// holds. Passing the document's row id as the last argument leaves that row out.
TEST_P(VerificacionSeriales, ElDocumentoEditadoNoSeBloqueaASiMismo) {
  const qint32 propio = movimiento(0, 1, 10);
  serial(propio, QStringLiteral("E1"));
  qint32 estado = 0, codigo = 0;
  EXPECT_TRUE(basSeriales::VerificarSerialEntradaODevolucion(QStringLiteral("E1"), estado, codigo, db_,
                                                             QStringLiteral("S"), false, propio));
  EXPECT_EQ(estado, EstadoSerial::kOK);
  // A second entry of it still blocks.
  const qint32 otra = movimiento(0, 1, 20);
  serial(otra, QStringLiteral("E1"));
  EXPECT_FALSE(basSeriales::VerificarSerialEntradaODevolucion(QStringLiteral("E1"), estado, codigo, db_,
                                                              QStringLiteral("S"), false, propio));
  EXPECT_EQ(estado, EstadoSerial::kProcesadoEntrada);
  // The reported row must be the second entry, not the excluded one, so that the user is pointed
  // to the document that really stands in the way.
  EXPECT_EQ(codigo, otra);
}

// A stored exit or sale checked again leaves its own row out: the stay it
// closed is open again, unless the serial came back and left once more.
TEST_P(VerificacionSeriales, LaSalidaGuardadaSeVerificaSinSuRenglon) {
  struct Caso {
    const char* nombre;
    std::function<void(P&, const QString&, Ids&)> historia;
    const char* excluido;  // the stored document's row
    const char* buscado;
    bool disponible;
    qint32 estado;
    const char* bloquea;
  };
  using E = EstadoSerial::Codigo;
  // Shared by three cases, so that only the row left out and the wanted warehouse change between
  // them.
  auto vendido = [](P& p, const QString& s, Ids& id) {
    p.serial(id["e"] = p.movimiento(0, 1, 10), s);
    p.serial(id["v"] = p.movimiento(2, 1, 20), s);
    p.cerrar(s, MotivoCiclo::kVenta);
  };
  // Without row v the closed stay counts as open: DEF answers OK, and TIENDA answers wrong
  // warehouse with row -1. Leaving out the entry e instead changes nothing, and v still reports
  // the serial as sold.
  const Caso casos[] = {
      {"its own sale", vendido, "v", "DEF", true, E::kOK, ""},
      {"its own sale, wanted elsewhere", vendido, "v", "TIENDA", false, E::kDepositoIncorrecto, ""},
      {"another document's row", vendido, "e", "DEF", false, E::kYaVendido, "v"},
      {"its own exit",
       [](P& p, const QString& s, Ids& id) {
         p.serial(p.movimiento(0, 1, 10), s);
         p.serial(id["x"] = p.movimiento(1, 1, 20), s);
         p.cerrar(s, MotivoCiclo::kSalida);
       },
       "x", "DEF", true, E::kOK, ""},
      {"sold, entered again and sold by another sale",
       [](P& p, const QString& s, Ids& id) {
         p.serial(p.movimiento(0, 1, 10), s);
         p.serial(id["v"] = p.movimiento(2, 1, 20), s);
         p.cerrar(s, MotivoCiclo::kVenta);
         // The serial comes back at 30 and leaves again at 40 with v2. Leaving out v reopens only
         // the first stay, so v2 still has to block.
         p.serial(p.movimiento(0, 1, 30), s);
         p.serial(id["v2"] = p.movimiento(2, 1, 40), s);
         p.cerrar(s, MotivoCiclo::kVenta);
       },
       "v", "DEF", false, E::kYaVendido, "v2"},
      {"the only row is its own",
       [](P& p, const QString& s, Ids& id) { p.serial(id["v"] = p.movimiento(2, 1, 20), s); },
       "v", "DEF", false, E::kNoRegistradoEntrada, ""},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString s = QStringLiteral("exc%1").arg(++n);
    Ids id;
    c.historia(*this, s, id);
    qint32 estado = -7, codigo = -7;
    QString deposito = QString::fromLatin1(c.buscado);
    // Here the optional last argument is given: the id of the stored document's own row.
    EXPECT_EQ(basSeriales::VerificarSerialDisponible(s, estado, codigo, db_, QStringLiteral("S"), deposito, false,
                                                     false, id.at(c.excluido)),
              c.disponible);
    EXPECT_EQ(estado, c.estado);
    // A wrong warehouse or a missing entry has no blocking row to name, so -1 is expected there.
    EXPECT_EQ(codigo, *c.bloquea ? id.at(c.bloquea) : -1);
  }
}

// A serial may be known by a second code kept in InfoSeriales, and a look-up by that code has to
// reach the rows stored under the first one.
TEST_P(VerificacionSeriales, ElPrimerAlternoEsElMismoSerial) {
  serial(movimiento(0, 1, 10), QStringLiteral("IMEI1"));
  // NumeroAlternos says how many alternates count. With 1, Alterno01 is read, so IMEI2 leads to
  // the entry of IMEI1.
  sql(QStringLiteral("INSERT INTO InfoSeriales (Serial, NumeroAlternos, Alterno01) VALUES ('IMEI1', 1, 'IMEI2')"));
  qint32 estado = 0, codigo = 0;
  EXPECT_FALSE(basSeriales::VerificarSerialEntradaODevolucion(QStringLiteral("imei2"), estado, codigo, db_,
                                                              QStringLiteral("S"), false, 0));
  EXPECT_EQ(estado, EstadoSerial::kProcesadoEntrada);
  // Nor may another item carry it.
  EXPECT_FALSE(basSeriales::VerificarSerialOtroItem(QStringLiteral("IMEI2"), QStringLiteral("T"), db_, false));
  // Alternates counted as none are not looked at.
  sql(QStringLiteral("UPDATE InfoSeriales SET NumeroAlternos = 0"));
  // With the count at 0 the column still holds IMEI2 but no longer links it, so the same code is
  // now free for entry and for another item.
  EXPECT_TRUE(basSeriales::VerificarSerialEntradaODevolucion(QStringLiteral("IMEI2"), estado, codigo, db_,
                                                             QStringLiteral("S"), false, 0));
  EXPECT_TRUE(basSeriales::VerificarSerialOtroItem(QStringLiteral("IMEI2"), QStringLiteral("T"), db_, false));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Ownership by an item is checked across inventories, unlike stock: the row in INV2 does not put
// the serial in stock for DEF, yet it keeps item T from using it.
TEST_P(VerificacionSeriales, UnSerialEsDeUnSoloArticuloEnTodaLaBase) {
  // Stored for S in another inventory.
  serial(movimiento(0, 1, 10, QStringLiteral("LEJOS"), QStringLiteral("S"), QStringLiteral("INV2")),
         QStringLiteral("X1"), QStringLiteral("LEJOS"));
  // The last argument asks for a warning on refusal. Here the item is the same one in another
  // case, so there is nothing to refuse.
  EXPECT_TRUE(basSeriales::VerificarSerialOtroItem(QStringLiteral("x1"), QStringLiteral("s"), db_, true));
  EXPECT_FALSE(basSeriales::VerificarSerialOtroItem(QStringLiteral("X1"), QStringLiteral("T"), db_, false));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  qint32 estado = 0, codigo = 0;
  // Unlike the direct call above, which was told to stay silent, the entry look-up shows the
  // warning itself and reports the conflict as kErrorVerificar.
  EXPECT_FALSE(basSeriales::VerificarSerialEntradaODevolucion(QStringLiteral("X1"), estado, codigo, db_,
                                                              QStringLiteral("T"), false, 0));
  EXPECT_EQ(estado, EstadoSerial::kErrorVerificar);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Este serial fue registrado en otro Item y no se puede duplicar:\n\nS: ITEM S"));

  // Inside a transaction the answer is the same, and nothing is shown.
  ASSERT_TRUE(db_.vBeginTrans());
  // The warning is asked for, but a message box would hold the transaction open while it waits for
  // the user. Only the result tells of the refusal, and the message count stays at 1.
  EXPECT_FALSE(basSeriales::VerificarSerialOtroItem(QStringLiteral("X1"), QStringLiteral("T"), db_, true));
  db_.vRollBackTrans();
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);

  // A voided movement carries nothing.
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET Anulado = 1"));
  EXPECT_TRUE(basSeriales::VerificarSerialOtroItem(QStringLiteral("X1"), QStringLiteral("T"), db_, true));
}

// Quotes in a serial or an item have to be compared as part of the value, not read as SQL.
TEST_P(VerificacionSeriales, UnValorConComillasNoCambiaLaConsulta) {
  serial(movimiento(0, 1, 10), QStringLiteral("A'B"));
  qint32 estado = 0, codigo = 0;
  QString deposito = QStringLiteral("DEF");
  EXPECT_TRUE(basSeriales::VerificarSerialDisponible(QStringLiteral("A'B"), estado, codigo, db_, QStringLiteral("S"),
                                                     deposito, false, false));
  // The stored serial belongs to S, and this whole text is another item, so the answer is no. Read
  // as a condition, it could match S.
  EXPECT_TRUE(basSeriales::VerificarSerialOtroItem(QStringLiteral("A'B"), QStringLiteral("S' OR '1'='1"), db_, false) ==
              false);
  // No row holds this serial, so T may use it. Read as a condition, it would match the row of A'B
  // and T would be refused.
  EXPECT_TRUE(basSeriales::VerificarSerialOtroItem(QStringLiteral("Z' OR '1'='1"), QStringLiteral("T"), db_, false));
}

TEST_P(VerificacionSeriales, UnaConsultaQueFallaDejaErrorAlVerificar) {
  // Both look-ups read this table for the alternates, so dropping it makes their queries fail.
  sql(QStringLiteral("DROP TABLE InfoSeriales"));
  qint32 estado = 0, codigo = 0;
  EXPECT_FALSE(basSeriales::VerificarSerialEntradaODevolucion(QStringLiteral("Q1"), estado, codigo, db_,
                                                              QStringLiteral("S"), false, 0));
  EXPECT_EQ(estado, EstadoSerial::kErrorVerificar);
  // A query that fails counts as a refusal, never as a free serial. The warning was asked for but
  // stays away, since no other item was found to name in it.
  EXPECT_FALSE(basSeriales::VerificarSerialOtroItem(QStringLiteral("Q1"), QStringLiteral("S"), db_, true));
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "a failed look-up warns of nothing";
}

// TEST_P bodies run only for the parameters a suite is instantiated with, so without this line
// none of the tests above would run.
VELMORA_EN_CADA_MOTOR(VerificacionSeriales);

}  // namespace
