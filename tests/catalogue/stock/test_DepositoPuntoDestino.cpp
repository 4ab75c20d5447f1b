// The receiving warehouse of a destination point, picked when the entry
// order of a transfer is made for a point of this database: the point's
// only receiving warehouse is taken without asking, several are offered in
// the pick-one list (which cannot be cancelled) and every line goes to the
// one chosen, none is the warning and posts nothing, and a pick that does
// not succeed posts nothing and says nothing. On both engines.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "ServicioPrestado.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "nucleo/IVentanasCore.h"
#include "nucleo/ModeloPedirLista.h"
#include "stock/IngresoDesdeTraslado.h"

namespace {

// Written into the ledger rows by SetUp and passed to the generator, which finds the transfer's
// lines by it.
constexpr qint32 kTraslado = 77;

// Stands in for the posting service: it accepts every document and keeps what it was given, so the
// tests can inspect the document without a real posting.
class PublicacionAnotada : public ServiciosEntradaSalidaInventario {
 public:
  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& d, QWidget*, clsDB&, QString& numeroPedido,
                                      QString&) override {
    ++llamadas;
    // A copy, because the document belongs to the caller and is examined after the call has
    // returned.
    documento = d;
    numeroPedido = QStringLiteral("270101001");
    return true;
  }
  int llamadas = 0;
  DocumentoEntradaSalida documento;
};

// The pick-one list as the user answers it: the row chosen, or cancelled.
class ListaContestada : public IVentanasCore {
 public:
  int elegir = 0;
  bool aceptar = true;
  int veces = 0;
  QString caption, prompt;
  // Starts as true, so the false expected later can only come from a real call.
  bool permitioCancelar = true;
  QStringList claves;
  bool MostrarPedirLista(ModeloPedirLista& lista, const QString& c, const QString& p, bool cancelar, bool) override {
    ++veces;
    caption = c;
    prompt = p;
    permitioCancelar = cancelar;
    claves.clear();
    // The keys are noted in list order, which lets the tests check both the content and the order
    // offered.
    for (int i = 0; i < lista.NumeroElementos(); ++i) claves << lista.Clave(i);
    // The row is selected even when the answer will be a refusal. The generator must therefore go
    // by the return value and not by the selection.
    lista.Seleccionar(elegir);
    return aceptar;
  }
  QString PedirDescripcion(const QString& t, const QString&, qint32, QWidget*, bool) override { return t; }
  void MostrarMensaje(const QString&, const QString&) override {}
  bool AbrirOpcionesSistema(QWidget*) override { return false; }
  void BloquearCombo(QComboBox*, bool) override {}
};

class DepositoPuntoPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or fatal failure in the base SetUp leaves only that function, so it has to be tested
    // here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The services are lent as plain pointers to members of the fixture. TearDown takes them back
    // before those members are destroyed.
    PrestarServicio<ServiciosEntradaSalidaInventario>(&publicacion_);
    PrestarServicio<IVentanasCore>(&ventanas_);
    // Both branches use inventory INV2, which is how a point leads to its warehouses: UNO belongs
    // to S2, and S2 keeps its stock in INV2.
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('DEF', "
                       "'S2', 'INV2', 'Sucursal'), ('DEF', 'S3', 'INV2', 'Otra')"));
    sql(QStringLiteral("INSERT INTO Puntos (idPunto, idCompania, idSedeCompania) VALUES ('UNO', 'DEF', 'S2'), "
                       "('DOS', 'DEF', 'S3'), ('NINGUNO', 'DEF', 'S2')"));
    item(QStringLiteral("A"));
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    // Two ledger rows of the same transfer from different warehouses, so the entry has two lines
    // and the tests can see both redirected to one destination.
    for (const char* dep : {"PRINCIPAL", "TIENDA"})
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, idItem, "
                         "idDeposito, idUnidad, ItemCapaCodigo, idTraslado, DiferenciaAjuste) VALUES ('C1', 'S1', "
                         "'DEF', 4, 'A', '%1', 'UND', 'DEF', %2, 1)")
              .arg(QLatin1String(dep))
              .arg(kTraslado));
  }
  void TearDown() override {
    PrestarServicio<IVentanasCore>(nullptr);
    PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
    PruebaItems::TearDown();
  }
  // The receiving warehouses of INV2: one, two, or none.
  void depositos(int cuantos) {
    // Clears the inventory first, so the cases of one test can call this repeatedly. At most two
    // receiving warehouses can be asked for, the length of the code list.
    sql(QStringLiteral("DELETE FROM Depositos WHERE Inv = 'INV2'"));
    const char* codigos[] = {"RECIBE", "RECIBE2"};
    for (int i = 0; i < cuantos; ++i)
      sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, HabilitadoRecibirVWEB) VALUES "
                         "('INV2', '%1', 'Recepcion %1', 1)")
              .arg(QLatin1String(codigos[i])));
    // One that does not receive is never offered.
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, HabilitadoRecibirVWEB) VALUES ('INV2', "
                       "'CERRADO', 'No recibe', 0)"));
  }

  PublicacionAnotada publicacion_;
  ListaContestada ventanas_;
};

// Covers one, several and no receiving warehouses, plus a refused list. Only a successful pick may
// reach the posting service, and no outcome may leave a transaction open.
TEST_P(DepositoPuntoPrueba, TodasLasLineasVanAlDepositoElegido) {
  const struct {
    const char* caso;
    int depositos;
    int elegir;
    bool aceptar;
    bool exito;
    int ventanas;
    const char* deposito;
    const char* mensaje;
  } casos[] = {
      {"one warehouse, no question", 1, 0, true, true, 0, "RECIBE", ""},
      {"two, the second chosen", 2, 1, true, true, 1, "RECIBE2", ""},
      {"two, the list not accepted", 2, 0, false, false, 1, "", ""},
      {"none", 0, 0, true, false, 0, "", "No se encontraron depósitos disponibles en el punto destino UNO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    depositos(c.depositos);
    // Assigning a fresh object clears the count and the recorded call but keeps the address, so
    // the pointer lent in SetUp stays valid.
    ventanas_ = ListaContestada();
    ventanas_.elegir = c.elegir;
    ventanas_.aceptar = c.aceptar;
    publicacion_.llamadas = 0;
    IngresoDesdeTraslado g(db_);
    IngresoDesdeTraslado::Opciones o;
    o.puntoDestino = QStringLiteral("UNO");
    QString pedido;
    EXPECT_EQ(g.GenerarIngresoDesdeTraslado(kTraslado, o, pedido), c.exito) << g.Error().toStdString();
    EXPECT_EQ(publicacion_.llamadas, c.exito ? 1 : 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(ventanas_.veces, c.ventanas);
    if (c.ventanas) {
      EXPECT_EQ(ventanas_.caption, "Seleccionar Depósito");
      EXPECT_EQ(ventanas_.prompt, "Seleccione el depósito del punto destino");
      EXPECT_FALSE(ventanas_.permitioCancelar);
      // CERRADO exists in the same inventory but must be missing here, since it does not receive.
      EXPECT_EQ(ventanas_.claves, (QStringList{"RECIBE", "RECIBE2"}));
    }
    // An expected message must open the error text. A failure without one, the refused list, must
    // leave the error empty so that the user sees no second notice.
    if (*c.mensaje)
      EXPECT_TRUE(g.Error().startsWith(QString::fromUtf8(c.mensaje))) << g.Error().toStdString();
    else if (!c.exito)
      EXPECT_TRUE(g.Error().isEmpty()) << g.Error().toStdString();
    // After a failure the recorded document is still that of an earlier case, so it must not be
    // examined.
    if (!c.exito) continue;
    ASSERT_EQ(publicacion_.documento.Renglones.size(), 2);
    for (const RenglonEntradaSalida& r : publicacion_.documento.Renglones)
      EXPECT_EQ(r.idDeposito, QString::fromLatin1(c.deposito));
    // The options name only the point; the inventory is found through its branch.
    EXPECT_EQ(publicacion_.documento.InventarioDestino, "INV2");
  }
}

// Two warehouses would normally bring up the list, so a count of zero shows that the given one is
// taken directly.
TEST_P(DepositoPuntoPrueba, UnDepositoDadoNoSePregunta) {
  depositos(2);
  IngresoDesdeTraslado g(db_);
  IngresoDesdeTraslado::Opciones o;
  o.puntoDestino = QStringLiteral("UNO");
  o.depositoPunto = QStringLiteral("RECIBE");
  QString pedido;
  ASSERT_TRUE(g.GenerarIngresoDesdeTraslado(kTraslado, o, pedido)) << g.Error().toStdString();
  EXPECT_EQ(ventanas_.veces, 0);
  EXPECT_EQ(publicacion_.documento.Renglones.value(1).idDeposito, "RECIBE");
}

// Calls the static pick with a function of its own in place of the window. That function receives
// the query, runs it and reports the codes it saw.
TEST_P(DepositoPuntoPrueba, LaEleccionPropiaRecibeLaConsultaDelPunto) {
  depositos(2);
  // A caller's own pick sees the point's warehouses; a quote in the point
  // stays inside its literal.
  for (const char* punto : {"UNO", "UNO' OR '1' = '1"}) {
    SCOPED_TRACE(punto);
    QStringList vistos;
    QString deposito;
    QString error;
    const bool hay = IngresoDesdeTraslado::ElegirDepositoPunto(
        db_, QString::fromLatin1(punto),
        [&](const QString& sql, QString& d) {
          clsRecordset rs;
          if (!db_.AbrirRs(rs, sql)) return false;
          for (; !rs.Eof(); rs.MoveNext()) vistos << rs.Texto(QStringLiteral("idDeposito"));
          // With no rows this gives an empty code and the function still returns true. The pick as
          // a whole must nevertheless fail with an error.
          d = vistos.value(0);
          return true;
        },
        deposito, &error);
    const bool uno = qstrcmp(punto, "UNO") == 0;
    EXPECT_EQ(hay, uno);
    // If the quote ended the literal, the condition '1' = '1' would match and warehouses would
    // appear for the second point. The expected list is empty.
    EXPECT_EQ(vistos, uno ? (QStringList{"RECIBE", "RECIBE2"}) : QStringList());
    EXPECT_EQ(deposito, uno ? "RECIBE" : "");
    EXPECT_EQ(error.isEmpty(), uno);
  }
  EXPECT_EQ(ventanas_.veces, 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DepositoPuntoPrueba);
