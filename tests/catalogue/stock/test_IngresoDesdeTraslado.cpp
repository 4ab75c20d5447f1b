// A transfer's ledger rows turned into a goods document for the posting
// engine (a stand-in here): in this database, for a point, and into an
// external database whose items are copied first in one transaction that a
// failure rolls back whole. Also the order numbers of a day.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "stock/IngresoDesdeTraslado.h"

namespace {

// Drives IngresoDesdeTraslado against a real test database and checks the document it hands to the
// posting service. The fixture lends a recording fake as that service, seeds warehouses and two
// articles, and writes ledger rows that share one transfer number. A test adds its rows, sets the
// options, calls the generator and then reads the captured document or the error text. For an
// external target a second database is opened, and its row counts show whether the copies stayed.
// The fake must be lent before the generator runs and withdrawn before the fixture goes.
constexpr qint32 kTraslado = 1532;

// Picks the engine the test is not running on, so that a copy to the external database crosses
// from SQLite to MariaDB or the other way round.
MotorPrueba otroMotor(MotorPrueba m) { return m == MotorPrueba::SQLite ? MotorPrueba::MariaDB : MotorPrueba::SQLite; }

::testing::AssertionResult ejecutar(QSqlDatabase db, const QString& texto, const QVariantList& valores = {}) {
  // Values are bound by position, so their order and number must match the placeholders in the
  // text. The handle taken by value still refers to the caller's connection.
  QSqlQuery q(db);
  q.prepare(texto);
  for (const QVariant& v : valores) q.addBindValue(v);
  if (q.exec()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << texto.toStdString() << ": " << q.lastError().text().toStdString();
}

// Records what it is handed, and what the target's transaction looked like
// at that moment.
class PublicacionFalsa : public ServiciosEntradaSalidaInventario {
 public:
  // Accepts what it is given and answers a fixed order number, so a failed generation in these
  // tests comes from the generator. The document is copied because tests read it after the call
  // has returned; the transaction level has to be read here, since afterwards it could already
  // have changed.
  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& d, QWidget*, clsDB& db, QString& numeroPedido,
                                      QString&) override {
    ++llamadas;
    documento = d;
    base = &db;
    nivelTransaccion = db.NivelTransaccion();
    numeroPedido = QStringLiteral("261227001");
    return true;
  }
  int llamadas = 0;
  DocumentoEntradaSalida documento;
  clsDB* base = nullptr;
  // Starts at -1 so that a fake that was not called cannot pass for one called outside a
  // transaction, which is level 0.
  int nivelTransaccion = -1;
};

// Fixture with two stocked articles: A costs 7.5 and B has no cost rows. The external database is
// not opened here; a test that needs it calls abrirDestino.
class IngresoDesdeTrasladoPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // asked for here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosEntradaSalidaInventario>(&publicacion_);
    if (!db_.ExisteTabla(QStringLiteral("Depositos")))
      sql(QStringLiteral("CREATE TABLE Depositos (Inv VARCHAR(12) NOT NULL, idDeposito VARCHAR(12) NOT NULL, "
                         "Descripcion VARCHAR(50) NULL, DepositoExterno VARCHAR(12) NULL, InvExterna VARCHAR(12) NULL, "
                         "HabilitadoRecibirVWEB INT NOT NULL DEFAULT 0, PRIMARY KEY (Inv, idDeposito))"));
    // PRINCIPAL stands for warehouse RECEPCION of inventory INV2 in the other database. MALO
    // points to NOHAY, an inventory abrirDestino does not create, which is what makes a copy fail
    // on purpose.
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, DepositoExterno, InvExterna) VALUES ('DEF', "
                       "'PRINCIPAL', 'RECEPCION', 'INV2'), ('DEF', 'MALO', 'X', 'NOHAY')"));
    articulo(QStringLiteral("A"), QStringLiteral("7.5"));
    articulo(QStringLiteral("B"), QString());
  }
  // Order matters: the service is withdrawn while the fake still exists, and destino_ lets go of
  // its connection before the database object that owns it is destroyed.
  void TearDown() override {
    PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
    destino_.Conexion(QSqlDatabase());
    destinoBase_.reset();
    PruebaItems::TearDown();
  }
  // An article with its principal unit and, with a cost, its unit and lot
  // rows in DEF.
  void articulo(const QString& id, const QString& costo) {
    item(id);
    unidad(id, QStringLiteral("UND"), true);
    // Without cost rows the article still has its item and principal unit, so it can be
    // transferred, but its line comes out with price zero.
    if (costo.isEmpty()) return;
    // The cost is placed in the SQL as a bare number, so it must be written with a decimal point,
    // as in 7.5.
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', '%1', "
                       "'UND', %2)")
            .arg(id, costo));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                       "VALUES ('DEF', '%1', 'UND', 'DEF', %2)")
            .arg(id, costo));
  }
  // Adds one ledger row of type 4 to the shared transfer. The quantity goes into DiferenciaAjuste,
  // which is where the generator finds the amount moved: 3 at a cost of 7.5 gives a line total of
  // 22.5. The company is a parameter so that a test can mix companies within one transfer.
  void renglon(const QString& item, const QString& deposito, const QString& cantidad, bool seriales = false,
               const QString& compania = QStringLiteral("C1")) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, idItem, "
                       "idDeposito, idUnidad, ItemCapaCodigo, idTraslado, DiferenciaAjuste, AlicuotaImpuesto, "
                       "Impuesto, Exento, RequiereSeriales) VALUES ('%1', 'S1', 'DEF', 4, '%2', '%3', 'UND', "
                       "'DEF', %4, %5, 0.16, 1.2, 0, %6)")
            .arg(compania, item, deposito)
            .arg(kTraslado)
            .arg(cantidad)
            .arg(seriales ? 1 : 0));
  }
  // Skips and assertions in here return only from this helper, so a caller must check IsSkipped
  // and HasFatalFailure before going on; otherwise it would work with a destination that is not
  // ready.
  void abrirDestino() {
    destinoBase_ = std::make_unique<BaseDePruebas>(otroMotor(motor()));
    if (!destinoBase_->abrir()) {
      // A missing MariaDB is excused only when the variable is set to 1. In any other case a
      // destination that will not open is a failure, so the test cannot drop out unnoticed.
      if (otroMotor(motor()) == MotorPrueba::MariaDB && qEnvironmentVariableIntValue("VELMORA_SIN_MARIADB") == 1)
        GTEST_SKIP() << "MariaDB left out";
      FAIL() << destinoBase_->error().toStdString();
    }
    ASSERT_TRUE(crearEsquemaDePrueba(destinoBase_->db(), otroMotor(motor())));
    destino_.Conexion(destinoBase_->db());
    // INV2 must exist in the destination because PRINCIPAL maps to it and the unit rows of the
    // copied items are written under it.
    ASSERT_TRUE(ejecutar(destinoBase_->db(),
                         QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'S')")));
  }
  // The argument is pasted after FROM, so it may carry its own WHERE. A query that fails gives -1,
  // which cannot be mistaken for a count of zero rows.
  int enDestino(const QString& desde) {
    QSqlQuery q(destinoBase_->db());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + desde) || !q.next()) return -1;
    return q.value(0).toInt();
  }

  PublicacionFalsa publicacion_;
  // Members are destroyed in reverse order, so destino_ goes before the database it is attached
  // to.
  std::unique_ptr<BaseDePruebas> destinoBase_;
  clsDB destino_;
};

TEST_P(IngresoDesdeTrasladoPrueba, UnaSalidaDeEstaBaseLlevaCostosYLaCompaniaDelUltimoRenglon) {
  // The first row belongs to C0 and the next to C1; the document is expected to take C1, the
  // company of the last row read.
  renglon(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), QStringLiteral("3"), true, QStringLiteral("C0"));
  renglon(QStringLiteral("B"), QStringLiteral("TIENDA"), QStringLiteral("2"));
  IngresoDesdeTraslado g(db_);
  IngresoDesdeTraslado::Opciones o;
  o.esEntrada = false;
  o.registrarOrigen = true;
  QString pedido;
  ASSERT_TRUE(g.GenerarIngresoDesdeTraslado(kTraslado, o, pedido)) << g.Error().toStdString();
  EXPECT_EQ(pedido, "261227001");
  ASSERT_EQ(publicacion_.llamadas, 1);
  EXPECT_EQ(publicacion_.base, &db_);
  // Level 0 means the generator holds no transaction open on this database when it hands over the
  // document.
  EXPECT_EQ(publicacion_.nivelTransaccion, 0);
  const DocumentoEntradaSalida& d = publicacion_.documento;
  EXPECT_EQ(d.Documento, "TR1532");
  EXPECT_FALSE(d.EsEntrada);
  EXPECT_TRUE(d.DesdeTraslado);
  EXPECT_EQ(d.idTrasladoOrigen, kTraslado);
  EXPECT_EQ(d.idCompania, "C1");
  EXPECT_EQ(d.Inv, "DEF");
  EXPECT_EQ(d.FechaDoc.daysTo(d.Vence), 30);
  // The rows carry a rate of 0.16, which in ten-thousandths is 1600.
  EXPECT_EQ(d.AlicuotaUnica, Monto::desdeDiezmilesimas(1600));
  // Amounts are in ten-thousandths: A costs 7.5, so 75000, and 3 units make 22.5, so 225000. B has
  // no cost, and its line is kept with zeros instead of being dropped.
  const struct {
    const char* item;
    const char* deposito;
    qint64 precio;  // ten-thousandths
    qint64 total;
    bool seriales;
  } lineas[] = {{"A", "PRINCIPAL", 75000, 225000, true}, {"B", "TIENDA", 0, 0, false}};
  // Fatal on purpose, since the loop below indexes both lines.
  ASSERT_EQ(d.Renglones.size(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(lineas[i].item);
    const RenglonEntradaSalida& r = d.Renglones[i];
    EXPECT_EQ(r.idItem, lineas[i].item);
    EXPECT_EQ(r.Descripcion, QStringLiteral("ITEM ") + lineas[i].item);
    EXPECT_EQ(r.idDeposito, lineas[i].deposito);
    EXPECT_EQ(r.PrecioUnitario, Monto::desdeDiezmilesimas(lineas[i].precio));
    EXPECT_EQ(r.Total, Monto::desdeDiezmilesimas(lineas[i].total));
    EXPECT_EQ(r.RequiereSeriales, lineas[i].seriales);
    EXPECT_GT(r.idMovimientoOrigen, 0);
    EXPECT_FALSE(r.EsEntrada);
  }
}

TEST_P(IngresoDesdeTrasladoPrueba, UnPuntoRecibeEnSuDepositoSoloSiSuInventarioEsOtro) {
  renglon(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), QStringLiteral("1"));
  const struct {
    const char* nombre;
    const char* inventario;
    const char* deposito;
    bool exito;
    const char* mensaje;
  } casos[] = {
      {"otro inventario", "INV2", "RECIBE", true, ""},
      {"el mismo, en otra escritura", "def", "RECIBE", false, "es el mismo que el del punto origen"},
      {"sin inventario", "", "RECIBE", false, "no posee un inventario válido"},
      {"sin depósito", "INV2", "", false, "No se encontraron depósitos disponibles"},
  };
  // The single row, from inventory DEF, serves each case. Only the point's options change, and a
  // new generator keeps one case's error out of the next.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The fake lives for the whole test, so its counter is cleared to make the expected 1 or 0
    // belong to this case alone.
    publicacion_.llamadas = 0;
    IngresoDesdeTraslado g(db_);
    IngresoDesdeTraslado::Opciones o;
    o.puntoDestino = QStringLiteral("P9");
    o.inventarioPunto = QString::fromLatin1(c.inventario);
    o.depositoPunto = QString::fromLatin1(c.deposito);
    QString pedido;
    EXPECT_EQ(g.GenerarIngresoDesdeTraslado(kTraslado, o, pedido), c.exito);
    EXPECT_EQ(publicacion_.llamadas, c.exito ? 1 : 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    // The successful case has an empty message, and contains is true for an empty string, so there
    // this line checks nothing; the refusals are told apart by their text.
    EXPECT_TRUE(g.Error().contains(QString::fromUtf8(c.mensaje))) << g.Error().toStdString();
    if (!c.exito) continue;
    const DocumentoEntradaSalida& d = publicacion_.documento;
    EXPECT_EQ(d.Renglones.value(0).idDeposito, "RECIBE");
    EXPECT_EQ(d.PuntoDestino, "P9");
    EXPECT_EQ(d.InventarioDestino, "INV2");
    // An entry is stamped by the engine from its destination.
    EXPECT_TRUE(d.idCompania.isEmpty());
  }
}

TEST_P(IngresoDesdeTrasladoPrueba, ElPuntoDaSuInventarioYSusDepositosDeRecepcion) {
  sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('DEF', 'S2', "
                     "'INV2', 'Sucursal')"));
  sql(QStringLiteral("INSERT INTO Puntos (idPunto, idCompania, idSedeCompania) VALUES ('P1', 'DEF', 'DEF'), ('P2', "
                     "'DEF', 'S2'), ('SUELTO', NULL, NULL)"));
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, HabilitadoRecibirVWEB) VALUES ('INV2', "
                     "'RECIBE', 'Recepcion', 1), ('INV2', 'CERRADO', 'No recibe', 0)"));
  // P1 belongs to inventory DEF, whose warehouses keep the default flag 0, so none is listed. P2
  // leads to INV2, where RECIBE accepts and CERRADO does not. A point without a company and one
  // that does not exist both give an empty inventory and an empty list, which still counts as a
  // successful read.
  const struct {
    const char* punto;
    const char* inventario;
    const char* depositos;
  } casos[] = {{"P1", "DEF", ""}, {"P2", "INV2", "RECIBE"}, {"SUELTO", "", ""}, {"NADIE", "", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.punto);
    const QString punto = QString::fromLatin1(c.punto);
    EXPECT_EQ(IngresoDesdeTraslado::InventarioDePunto(db_, punto), c.inventario);
    QList<IngresoDesdeTraslado::DepositoPunto> depositos;
    ASSERT_TRUE(IngresoDesdeTraslado::DepositosRecepcionPunto(db_, punto, depositos));
    QStringList codigos;
    for (const auto& d : depositos) codigos << d.idDeposito;
    EXPECT_EQ(codigos.join(QLatin1Char(',')), c.depositos);
  }
  // Without an inventory given, the point's own is compared with the rows'.
  renglon(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), QStringLiteral("1"));
  for (const char* punto : {"P1", "P2"}) {
    SCOPED_TRACE(punto);
    IngresoDesdeTraslado g(db_);
    IngresoDesdeTraslado::Opciones o;
    o.puntoDestino = QString::fromLatin1(punto);
    o.depositoPunto = QStringLiteral("RECIBE");
    QString pedido;
    // The row is in DEF, so P1 is refused as the same inventory and P2, in INV2, goes through.
    // MismoInventario lets the caller recognise that refusal without reading the error text.
    const bool otro = o.puntoDestino == "P2";
    EXPECT_EQ(g.GenerarIngresoDesdeTraslado(kTraslado, o, pedido), otro) << g.Error().toStdString();
    EXPECT_EQ(g.MismoInventario(), !otro);
  }
  // Counted over both points: only P2 reached the engine.
  EXPECT_EQ(publicacion_.llamadas, 1);
}

TEST_P(IngresoDesdeTrasladoPrueba, HaciaOtraBaseLosItemsSeCopianYLasLineasNoLlevanCosto) {
  abrirDestino();
  if (IsSkipped() || HasFatalFailure()) return;
  renglon(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), QStringLiteral("3"));
  renglon(QStringLiteral("B"), QStringLiteral("PRINCIPAL"), QStringLiteral("1"));
  IngresoDesdeTraslado g(db_);
  IngresoDesdeTraslado::Opciones o;
  o.destino = &destino_;
  QString pedido;
  ASSERT_TRUE(g.GenerarIngresoDesdeTraslado(kTraslado, o, pedido)) << g.Error().toStdString();
  ASSERT_EQ(publicacion_.llamadas, 1);
  EXPECT_EQ(publicacion_.base, &destino_);
  // The copies were committed before the engine took over.
  EXPECT_EQ(publicacion_.nivelTransaccion, 0);
  EXPECT_EQ(enDestino(QStringLiteral("Items WHERE idItem IN ('A', 'B')")), 2);
  // The unit row was stored under DEF here and arrives under INV2, the inventory that PRINCIPAL
  // names as its external one.
  EXPECT_EQ(enDestino(QStringLiteral("ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = 'A'")), 1);
  const DocumentoEntradaSalida& d = publicacion_.documento;
  EXPECT_EQ(d.InventarioDestino, "INV2");
  ASSERT_EQ(d.Renglones.size(), 2);
  for (const RenglonEntradaSalida& r : d.Renglones) {
    EXPECT_EQ(r.idDeposito, "RECEPCION");
    // A costs 7.5 in this database, yet its line goes out with zero: the local cost is not passed
    // to another database.
    EXPECT_EQ(r.PrecioUnitario, Monto());
  }
}

TEST_P(IngresoDesdeTrasladoPrueba, UnaCopiaQueFallaDeshaceLasAnterioresYNoSePublicaNada) {
  abrirDestino();
  if (IsSkipped() || HasFatalFailure()) return;
  // This row could be copied by itself, since PRINCIPAL maps to an inventory that exists there. It
  // is here to show that its copy does not survive the failure of the other one.
  renglon(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), QStringLiteral("3"));
  // This warehouse stands for an inventory the other database lacks, where
  // the unit rows of C cannot go.
  articulo(QStringLiteral("C"), QStringLiteral("2"));
  renglon(QStringLiteral("C"), QStringLiteral("MALO"), QStringLiteral("1"));
  IngresoDesdeTraslado g(db_);
  IngresoDesdeTraslado::Opciones o;
  o.destino = &destino_;
  QString pedido;
  EXPECT_FALSE(g.GenerarIngresoDesdeTraslado(kTraslado, o, pedido));
  EXPECT_FALSE(g.Error().isEmpty());
  EXPECT_EQ(publicacion_.llamadas, 0);
  EXPECT_EQ(destino_.NivelTransaccion(), 0);
  // Neither item may remain. Finding A here would mean that each item was committed separately.
  EXPECT_EQ(enDestino(QStringLiteral("Items WHERE idItem IN ('A', 'C')")), 0);
}

TEST_P(IngresoDesdeTrasladoPrueba, SinRenglonesLegiblesNoSePublicaUnDocumentoVacio) {
  IngresoDesdeTraslado g(db_);
  QString pedido;
  // A transfer without rows.
  EXPECT_FALSE(g.GenerarIngresoDesdeTraslado(kTraslado, {}, pedido));
  EXPECT_EQ(publicacion_.llamadas, 0);
  // Rows that cannot be read.
  renglon(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), QStringLiteral("3"));
  // Renaming the table makes the read itself fail, which must be reported as such and not taken
  // for a transfer without rows.
  sql(QStringLiteral("ALTER TABLE MovimientoInventario_A RENAME TO MovimientoAparte"));
  EXPECT_FALSE(g.GenerarIngresoDesdeTraslado(kTraslado, {}, pedido));
  EXPECT_TRUE(g.Error().startsWith(QStringLiteral("No se pudieron leer"))) << g.Error().toStdString();
  EXPECT_EQ(publicacion_.llamadas, 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// A line of an item with sizes carries the cells its transfer row moved; a
// line without them carries none; sizes that cannot be read post nothing.
TEST_P(IngresoDesdeTrasladoPrueba, LasTallasDelRenglonViajanConLaLinea) {
  sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron) VALUES ('TALLAS')"));
  renglon(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), QStringLiteral("3"));
  renglon(QStringLiteral("B"), QStringLiteral("PRINCIPAL"), QStringLiteral("2"));
  // A's row moved 2 of size 1 and 1 of size 36; its other cells (kind 2)
  // are not what it moved.
  sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, idPatron, "
                     "C01, C36, Descripcion) SELECT idMovimientoInventario, 1, 'TALLAS', 2, 1, 'S:2 XL:1' FROM "
                     "MovimientoInventario_A WHERE idItem = 'A'"));
  // If this row were read as well, the line of A would show 9 in its first cell or the text
  // 'libro' in place of the expected 2 and 'S:2 XL:1'.
  sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, idPatron, "
                     "C01, Descripcion) SELECT idMovimientoInventario, 2, 'TALLAS', 9, 'libro' FROM "
                     "MovimientoInventario_A WHERE idItem = 'A'"));
  IngresoDesdeTraslado g(db_);
  IngresoDesdeTraslado::Opciones o;
  o.esEntrada = false;
  o.registrarOrigen = true;
  QString pedido;
  ASSERT_TRUE(g.GenerarIngresoDesdeTraslado(kTraslado, o, pedido)) << g.Error().toStdString();
  const QList<RenglonEntradaSalida>& lineas = publicacion_.documento.Renglones;
  ASSERT_EQ(lineas.size(), 2);
  const struct {
    const char* item;
    const char* patron;
    qint32 c1, c2, c36;
    const char* texto;
  } casos[] = {{"A", "TALLAS", 2, 0, 1, "S:2 XL:1"}, {"B", "", 0, 0, 0, ""}};
  for (int i = 0; i < 2; ++i) {
    const auto& c = casos[i];
    SCOPED_TRACE(c.item);
    EXPECT_EQ(lineas[i].idItem, c.item);
    EXPECT_EQ(lineas[i].idPatron, c.patron);
    EXPECT_EQ(lineas[i].Celdas[0], c.c1);
    EXPECT_EQ(lineas[i].Celdas[1], c.c2);
    // Cells are counted from zero while columns start at C01, so C36 is found at index 35.
    EXPECT_EQ(lineas[i].Celdas[35], c.c36);
    EXPECT_EQ(lineas[i].DescripcionPatron, c.texto);
  }
  // Sizes that cannot be read: nothing is posted.
  sql(QStringLiteral("ALTER TABLE MovimientoInventario_Patrones_A RENAME TO PatronesAparte"));
  // The first generation has already posted once, so the count is compared with its earlier value
  // and not with zero.
  const int antes = publicacion_.llamadas;
  EXPECT_FALSE(g.GenerarIngresoDesdeTraslado(kTraslado, o, pedido));
  EXPECT_EQ(publicacion_.llamadas, antes);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(IngresoDesdeTrasladoPrueba, SinMotorDePublicacionSeDiceQueNoEstaDisponible) {
  PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
  renglon(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), QStringLiteral("3"));
  IngresoDesdeTraslado g(db_);
  // Starts with an old number to show that a failed call clears the output, so a caller cannot go
  // on with a stale order number.
  QString pedido = QStringLiteral("viejo");
  EXPECT_FALSE(g.GenerarIngresoDesdeTraslado(kTraslado, {}, pedido));
  EXPECT_TRUE(pedido.isEmpty());
  EXPECT_TRUE(g.Error().contains(QStringLiteral("no está disponible"))) << g.Error().toStdString();
}

TEST_P(IngresoDesdeTrasladoPrueba, NumerosDePedidoDelDia) {
  sql(QStringLiteral("CREATE TABLE PedidosPrueba (NumeroPedido VARCHAR(12) NULL)"));
  const QDate dia(2026, 12, 27);
  // Replaces the stored numbers before each case. Up to 999 inserts go in one transaction so that
  // they are not committed one by one. The lambda must return nothing, because ASSERT_TRUE leaves
  // it with a bare return.
  auto guardar = [&](const QStringList& codigos) {
    sql(QStringLiteral("DELETE FROM PedidosPrueba"));
    QSqlDatabase base = db();
    base.transaction();
    QSqlQuery q(base);
    q.prepare(QStringLiteral("INSERT INTO PedidosPrueba (NumeroPedido) VALUES (?)"));
    for (const QString& c : codigos) {
      q.addBindValue(c);
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    base.commit();
  };
  QStringList todos;
  // The counter is padded to three digits, so 7 gives 261227007 and the day has room for 001 to
  // 999.
  for (int n = 1; n <= 999; ++n) todos << QStringLiteral("261227%1").arg(n, 3, 10, QLatin1Char('0'));
  QStringList casiTodos = todos;
  casiTodos.removeLast();
  // The cases show that the lowest free number is taken: with 001 and 003 stored the answer is
  // 002, not 004. With 001 to 099 stored it is 100, and with only 999 free it is 999.
  const struct {
    const char* nombre;
    QStringList guardados;
    const char* esperado;  // empty: no number left
  } casos[] = {
      {"ninguno", {}, "261227001"},
      {"el primer hueco", {"261227001", "261227003"}, "261227002"},
      {"otro día no cuenta", {"261226001", "261228001"}, "261227001"},
      {"después del 099", [] {
         QStringList l;
         for (int n = 1; n <= 99; ++n) l << QStringLiteral("261227%1").arg(n, 3, 10, QLatin1Char('0'));
         return l;
       }(),
       "261227100"},
      {"el último", casiTodos, "261227999"},
      {"agotados", todos, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    guardar(c.guardados);
    // Preset to a value that is not a code, so the exhausted case proves that the output is
    // emptied and not just left alone.
    QString codigo = QStringLiteral("x");
    QString error;
    const bool ok = IngresoDesdeTraslado::GenerarCodigoUnico(db_, dia, QStringLiteral("PedidosPrueba"),
                                                             QStringLiteral("NumeroPedido"), codigo, &error);
    EXPECT_EQ(ok, *c.esperado != '\0');
    EXPECT_EQ(codigo, QString::fromLatin1(c.esperado));
    // The error text is filled exactly when the call fails, which includes running out of numbers.
    EXPECT_EQ(error.isEmpty(), ok);
  }
  // The day is the server's.
  guardar({});
  QString codigo;
  ASSERT_TRUE(IngresoDesdeTraslado::GenerarCodigoUnico(db_, QStringLiteral("PedidosPrueba"),
                                                       QStringLiteral("NumeroPedido"), codigo));
  // The expected date comes from the clock of the machine running the test, so this holds while
  // that machine and the server agree on the day.
  EXPECT_EQ(codigo, QDate::currentDate().toString(QStringLiteral("yyMMdd")) + QStringLiteral("001"));
}

// Parameterised tests run only for the parameters instantiated here.
VELMORA_EN_CADA_MOTOR(IngresoDesdeTrasladoPrueba);

}  // namespace
