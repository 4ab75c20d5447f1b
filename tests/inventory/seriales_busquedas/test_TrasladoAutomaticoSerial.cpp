// A serial a sale wants in the shop while it sits in the warehouse: the
// user is asked first, right 1603 decides, and then one transfer of one
// unit is posted that carries the serial and moves it; the second look-up
// finds it in the shop. Declining, a denied right, a warehouse closed for
// transfers or an open transaction post nothing and leave code 8, and only
// this item's rows of this inventory move. On each engine.
#include <gtest/gtest.h>

#include "PruebaBusquedasSeriales.h"
#include "seriales/DocumentoSerial.h"

namespace {

// Puts CEL1 in warehouse DEF and asks for it in TIENDA, with the prompt's answer queued
// beforehand. pedirEnTienda() makes the request, and nadaCambio() checks that a refused or failed
// one posted no transfer and left the serial in place. Queued answers and recorded titles are
// static, so a case that loops has to reset what it counts.
class TrasladoAutomaticoSerial : public PruebaBusquedasSeriales {
 protected:
  void SetUp() override {
    PruebaBusquedasSeriales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    entrada_ = movimiento(0, 1, 10);
    serial(entrada_, QStringLiteral("CEL1"));
    // The same serial and item in another inventory stays where it is.
    lejana_ = movimiento(0, 1, 10, QStringLiteral("LEJOS"), QStringLiteral("S"), QStringLiteral("INV2"));
    // The ledger row is in LEJOS, but the serial's own row says DEF, like the local one, so only
    // the inventory tells the two apart when rows are moved.
    serial(lejana_, QStringLiteral("CEL1"), QStringLiteral("DEF"));
  }

  bool pedirEnTienda(qint32& estado, qint32& codigo) {
    QString deposito = QStringLiteral("TIENDA");
    return basSeriales::VerificarSerialDisponible(QStringLiteral("CEL1"), estado, codigo, db_, QStringLiteral("S"),
                                                  deposito, false, true);
  }
  // Each ledger row here carries a single serial, so its id is enough to find the warehouse.
  QString dondeEsta(qint32 id) {
    return valor(QStringLiteral("SELECT DepositoActual FROM MovimientoInventario_Seriales_A WHERE "
                                "idMovimientoInventario = %1")
                     .arg(id))
        .toString();
  }
  void nadaCambio() {
    EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 4")), 0);
    EXPECT_EQ(dondeEsta(entrada_), QStringLiteral("DEF"));
  }

  qint32 entrada_ = 0, lejana_ = 0;
};

TEST_P(TrasladoAutomaticoSerial, ElegirElTrasladoLoPublicaYLoEncuentraEnTienda) {
  // Answer 1 is the first option, making the transfer; 2 is the second, leaving the serial where
  // it is.
  OpcionesGuionadas::respuestas = {1};
  qint32 estado = 0, codigo = 0;
  EXPECT_TRUE(pedirEnTienda(estado, codigo));
  EXPECT_EQ(estado, EstadoSerial::kOK);
  EXPECT_EQ(codigo, -1);
  // A single title: the look-up after the transfer finds the serial in TIENDA and has nothing to
  // ask.
  EXPECT_EQ(OpcionesGuionadas::titulos, QStringList{QStringLiteral("Serial se encuentra en depósito: DEF")});
  EXPECT_EQ(OpcionesGuionadas::opciones,
            QStringList{QStringLiteral("Realizar traslado hacia depósito TIENDA | No realizar traslado")});
  EXPECT_EQ(seguridad_.pedidos, QList<qint32>{1603});

  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TrasladoMercancia WHERE DesdeVentanaSerial = 2 AND "
                                 "MovimientoRealizado = 1 AND Observaciones = 'TRASLADO AUTOMATICO PARA VENTA'"))
                .toInt(),
            1);
  // With no matching row the value converts to 0, which the fatal check below stops before the id
  // is used.
  const qint32 linea = valor(QStringLiteral("SELECT idMovimientoInventario FROM MovimientoInventario_A WHERE Tipo = 4 "
                                            "AND idDeposito = 'TIENDA' AND idDepositoAnterior = 'DEF' AND Cant = 1"))
                           .toInt();
  ASSERT_GT(linea, 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_Seriales_A WHERE idMovimientoInventario = "
                                 "%1 AND Serial = 'CEL1' AND DepositoActual = 'TIENDA' AND idCiclo IS NULL AND "
                                 "idItemCompuesto = 'S'")
                    .arg(linea))
                .toInt(),
            1);
  // The entry's older row moves along with the new transfer row, so the serial's open rows agree
  // on where it is.
  EXPECT_EQ(dondeEsta(entrada_), QStringLiteral("TIENDA"));
  EXPECT_EQ(dondeEsta(lejana_), QStringLiteral("DEF"));
  // The fixture starts DEF with 5 units of S; one is transferred, leaving 4 there and 1 in TIENDA.
  EXPECT_EQ(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idDeposito = 'DEF' AND idItem = 'S'")).toDouble(),
            4.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idDeposito = 'TIENDA' AND idItem = 'S'"))
                .toDouble(),
            1.0);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // Wanted back in the warehouse, it is asked again the other way.
  OpcionesGuionadas::respuestas = {2};
  // The serial is now in TIENDA, so asking for it in DEF swaps the two warehouses in the prompt.
  QString deposito = QStringLiteral("DEF");
  EXPECT_FALSE(basSeriales::VerificarSerialDisponible(QStringLiteral("CEL1"), estado, codigo, db_,
                                                      QStringLiteral("S"), deposito, false, true));
  EXPECT_EQ(estado, EstadoSerial::kDepositoIncorrecto);
  EXPECT_EQ(OpcionesGuionadas::titulos.last(), QStringLiteral("Serial se encuentra en depósito: TIENDA"));
}

// The table also fixes the order of the checks: the denied right is met after the question, while
// a closed warehouse prevents the question even though answer 1 is waiting.
TEST_P(TrasladoAutomaticoSerial, SinTrasladoQuedaEnOtroDeposito) {
  const struct {
    const char* caso;
    qint32 respuesta;
    bool sinDerecho;
    bool cerrado;
    bool preguntado;
  } casos[] = {
      {"declined", 2, false, false, true},
      {"the prompt cancelled", 0, false, false, true},
      {"right 1603 denied", 1, true, false, true},
      {"the shop closed for transfers into it", 1, false, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Drops the titles of the round before, since each round counts its own.
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas = {c.respuesta};
    // The right and the warehouse flag are both set again in each round, so one round's obstacle
    // does not carry over to the next.
    seguridad_.negados = c.sinDerecho ? QList<qint32>{1603} : QList<qint32>{};
    sql(QStringLiteral("UPDATE Depositos SET DisponibleTrasladoHasta = %1 WHERE idDeposito = 'TIENDA'")
            .arg(c.cerrado ? 0 : 1));
    qint32 estado = 0, codigo = 0;
    EXPECT_FALSE(pedirEnTienda(estado, codigo));
    EXPECT_EQ(estado, EstadoSerial::kDepositoIncorrecto);
    EXPECT_EQ(OpcionesGuionadas::titulos.size(), c.preguntado ? 1 : 0);
    nadaCambio();
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Refuses in turn the transfer's header, its ledger row, the move of the serial's existing rows
// and the new serial row. The later the refusal, the more earlier work has to be rolled back.
TEST_P(TrasladoAutomaticoSerial, UnPasoQueFallaNoDejaNadaYSeAvisaDespues) {
  const struct {
    const char* operacion;
    const char* tabla;
  } casos[] = {
      {"INSERT", "TrasladoMercancia"},
      {"INSERT", "MovimientoInventario_A"},
      {"UPDATE", "MovimientoInventario_Seriales_A"},
      {"INSERT", "MovimientoInventario_Seriales_A"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.operacion) + " " + c.tabla);
    mensajes_.limpiar();
    OpcionesGuionadas::respuestas = {1};
    rechazar(c.operacion, c.tabla);
    qint32 estado = 0, codigo = 0;
    EXPECT_FALSE(pedirEnTienda(estado, codigo));
    // Dropped before the checks, because a fatal one would leave the function with the trigger
    // still in place, and the next round creates one of the same name.
    quitarRechazo();
    EXPECT_EQ(estado, EstadoSerial::kDepositoIncorrecto);
    nadaCambio();
    // Still the initial 5: the stock taken from DEF went back with the rest.
    EXPECT_EQ(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idDeposito = 'DEF' AND idItem = 'S'"))
                  .toDouble(),
              5.0);
    // The two rows are those of SetUp, CEL1 in DEF and CEL1 in INV2.
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Seriales_A")), 2);
    // Told why, last, after the rollback. (The system adjustment's own
    // store shows a refused statement of its own as it happens.)
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_FALSE(mensajes_.ultima().texto.isEmpty());
    EXPECT_EQ(mensajes_.ultima().estilo, vb::OKOnly | vb::Exclamation);
    // Level 0 means that the failed posting closed its own transaction, so the next round can
    // start one.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // Once the database takes it again, the same serial moves.
  OpcionesGuionadas::respuestas = {1};
  qint32 estado = 0, codigo = 0;
  EXPECT_TRUE(pedirEnTienda(estado, codigo));
  // One header after four refused attempts and one success: the refused ones left none.
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
}

TEST_P(TrasladoAutomaticoSerial, NuncaDentroDeUnaTransaccionAbierta) {
  // An accepting answer is waiting, so the refusal can come only from the open transaction and not
  // from the user.
  OpcionesGuionadas::respuestas = {1};
  ASSERT_TRUE(db_.vBeginTrans());
  qint32 estado = 0, codigo = 0;
  EXPECT_FALSE(pedirEnTienda(estado, codigo));
  EXPECT_EQ(estado, EstadoSerial::kDepositoIncorrecto);
  EXPECT_TRUE(OpcionesGuionadas::titulos.isEmpty()) << "nothing is asked while a transaction is open";
  db_.vRollBackTrans();
  nadaCambio();
}

VELMORA_EN_CADA_MOTOR(TrasladoAutomaticoSerial);

}  // namespace
