// Breaking larger units into the unit a line takes, on both engines: the
// stock of the item in simple units is the same before and after, the line
// counts as covered only when it is, a failure at any step leaves nothing
// once the caller rolls back, and a station killed in the middle of the
// posting leaves the stock as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "EstacionMatable.h"
#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "stock/AjustesSistema.h"
#include "stock/DescomposicionUnidades.h"
#include "stock/ServiciosInventarioCatalogo.h"

namespace {

using Operacion = DescomposicionUnidades::Operacion;

// Pieces, boxes of 12 pieces and crates of 2 boxes, as a shop stocks them.
struct Unidad {
  const char* codigo;
  // Counted in the simplest unit and not in the next one down: a crate is 24 pieces, so breaking
  // it gives 24 / 12 = 2 boxes.
  const char* multiplicador;
  const char* descomponer;  // the unit it breaks into, or none
  bool solicitar;           // may be refilled from a larger unit
  bool venta;               // may be broken for a sale
  bool salida;              // may be broken for a goods exit
};

struct Existencias {
  double pza, caja, huac;  // -1: no stock row
};

// Builds an item with a chain of units and its stock, and measures that stock in simple units, the
// quantity a breaking must leave unchanged.
class DescomposicionPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    contexto_.Inventario = contexto_.Compania = contexto_.Sede = QStringLiteral("DEF");
    contexto_.Usuario = QStringLiteral("CAJERO");
    // The batch number 7 is looked for later in the header. A function returning -1 stands for no
    // open batch and makes the adjustment fail.
    contexto_.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 7; };
  }

  // Creates the units in list order and flags the first one, so every list must begin with the
  // simplest unit.
  void cadena(const QList<Unidad>& unidades) {
    item(QStringLiteral("A"));
    bool primera = true;
    for (const Unidad& u : unidades) {
      const QString c = QString::fromLatin1(u.codigo);
      unidad(QStringLiteral("A"), c, primera, QStringLiteral("DEF"));
      primera = false;
      sql(QStringLiteral("UPDATE ItemsUnidades SET Multiplicador = %1, Descomponer = %2, SolicitarDescomponer = %3, "
                         "DescomponerVenta = %4, DescomponerSalida = %5 WHERE idItem = 'A' AND idUnidad = '%6'")
              .arg(QString::fromLatin1(u.multiplicador),
                   u.descomponer ? QStringLiteral("'%1'").arg(QString::fromLatin1(u.descomponer))
                                 : QStringLiteral("NULL"))
              .arg(u.solicitar ? 1 : 0)
              .arg(u.venta ? 1 : 0)
              .arg(u.salida ? 1 : 0)
              .arg(c));
    }
  }
  // A negative quantity creates no row at all. That is a different start from a zero row, because
  // the breaking must then make the row before it can add to it.
  void existencias(const Existencias& e) {
    const struct {
      const char* u;
      double q;
    } filas[] = {{"PZA", e.pza}, {"CAJA", e.caja}, {"HUAC", e.huac}};
    for (const auto& f : filas)
      if (f.q >= 0)
        existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"),
                   QString::fromLatin1(f.u), QString::number(f.q, 'f', 4));
  }
  // -1 when the row is missing.
  double stock(const char* u) {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = "
                                            "'PRINCIPAL' AND idItem = 'A' AND idUnidad = '%1'")
                                 .arg(QString::fromLatin1(u)));
    // Rounded to four decimals so that sums held in doubles, such as 0.4 + 24, compare equal to
    // the expected 24.4.
    return v.isValid() ? std::round(v.toDouble() * 10000) / 10000 : -1;
  }
  // Weighs each quantity by its multiplier. Five crates are 5 x 24 = 120, and after the breaking
  // 60 pieces, 1 box and 2 crates are 60 + 12 + 48 = 120 again.
  double totalSimple() {
    return std::round(valor(QStringLiteral("SELECT SUM(C.Cantidad * IU.Multiplicador) FROM Cantidades C INNER JOIN "
                                           "ItemsUnidades IU ON (C.idItem = IU.idItem AND C.idUnidad = IU.idUnidad) "
                                           "WHERE C.idItem = 'A'"))
                          .toDouble() *
                      10000) /
           10000;
  }
  LineaDescomposicion linea(const char* unidad, const char* cantidad) {
    LineaDescomposicion l;
    l.idItem = QStringLiteral("A");
    l.Unidad = QString::fromLatin1(unidad);
    l.Cantidad = *Monto::leerInvariante(QString::fromLatin1(cantidad));
    l.Deposito = QStringLiteral("PRINCIPAL");
    return l;
  }

  ContextoAjusteSistema contexto_;
};

// Pieces and boxes may both be refilled, so a shortage of pieces can reach up to the crates. Boxes
// and crates may be broken for a sale but not for an exit.
const QList<Unidad> kTresNiveles = {{"PZA", "1", nullptr, true, false, false},
                                    {"CAJA", "12", "PZA", true, true, false},
                                    {"HUAC", "24", "CAJA", false, true, false}};
// As above, but boxes are not refilled from crates: once the boxes on hand are used up, the chain
// stops there.
const QList<Unidad> kCajasSinRecarga = {{"PZA", "1", nullptr, true, false, false},
                                        {"CAJA", "12", "PZA", false, true, false},
                                        {"HUAC", "24", "CAJA", false, true, false}};

struct Caso {
  const char* nombre;
  QList<Unidad> unidades;
  Existencias antes;
  const char* unidad;
  const char* cantidad;
  Operacion operacion;
  // The expected answer of both the check and the posting.
  bool cubierta;
  Existencias despues;
  // Each level broken writes two rows, one for the unit removed and one for the unit obtained, so
  // crates to boxes to pieces makes four.
  int movimientos;  // ledger rows written
};

// In the first case 60 pieces need 60 / 12 = 5 boxes. Those 5 boxes are 60 pieces, which need 3
// crates of 24. The 3 crates give 6 boxes, 5 are broken, and 60 pieces, 1 box and 2 crates remain.
// In "boxes refilled by their own shortage only", 36 pieces need 3 boxes and 2 are on hand, so a
// single crate is opened for the missing one.
const Caso kCasos[] = {
    {"crates to boxes to pieces", kTresNiveles, {0, 0, 5}, "PZA", "60", Operacion::Venta, true, {60, 1, 2}, 4},
    {"one box for five pieces short", kTresNiveles, {7, 1, 0}, "PZA", "12", Operacion::Venta, true, {19, 0, 0}, 2},
    {"a fraction short takes the true ceiling", kTresNiveles, {0.4, 3, 0}, "PZA", "24", Operacion::Venta, true,
     {24.4, 1, 0}, 2},
    {"boxes refilled by their own shortage only", kTresNiveles, {0, 2, 5}, "PZA", "36", Operacion::Venta, true,
     {36, 1, 4}, 4},
    {"the last box does not cover the line", kCajasSinRecarga, {0, 1, 3}, "PZA", "30", Operacion::Venta, false,
     {12, 0, 3}, 2},
    {"the pieces' row is made before the box moves", kTresNiveles, {-1, 2, 0}, "PZA", "5", Operacion::Venta, true,
     {12, 1, 0}, 2},
    {"enough on hand breaks nothing", kTresNiveles, {8, 2, 1}, "PZA", "8", Operacion::Venta, true, {8, 2, 1}, 0},
    {"a line of nothing breaks nothing", kTresNiveles, {0, 2, 1}, "PZA", "0", Operacion::Venta, true, {0, 2, 1}, 0},
    {"boxes may not be broken for an exit", kTresNiveles, {0, 2, 1}, "PZA", "5", Operacion::Salida, false,
     {0, 2, 1}, 0},
    {"any other operation has no restriction", kTresNiveles, {0, 2, 1}, "PZA", "5", Operacion::Otra, true,
     {12, 1, 1}, 2},
    {"crates into boxes for a line of boxes", kTresNiveles, {0, 0, 1}, "CAJA", "1", Operacion::Venta, true,
     {0, 2, 0}, 2},
    {"pieces not refillable", {{"PZA", "1", nullptr, false, false, false}, {"CAJA", "12", "PZA", true, true, false}},
     {0, 2, -1}, "PZA", "5", Operacion::Venta, false, {0, 2, -1}, 0},
    {"an item with one unit", {{"PZA", "1", nullptr, true, false, false}}, {0, -1, -1}, "PZA", "5",
     Operacion::Venta, false, {0, -1, -1}, 0},
};

TEST_P(DescomposicionPrueba, CadenasDeUnidades) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one database, so each starts by emptying the tables. Dependent rows go
    // first: ledger before headers, stock and units before the item.
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM AjusteInventario"));
    sql(QStringLiteral("DELETE FROM Cantidades"));
    sql(QStringLiteral("DELETE FROM ItemsUnidadesInv"));
    sql(QStringLiteral("DELETE FROM ItemsUnidades"));
    sql(QStringLiteral("DELETE FROM Items"));
    cadena(c.unidades);
    existencias(c.antes);
    // Taken before anything is broken and compared afterwards; every case must keep it, covered or
    // not.
    const double total = totalSimple();

    AjustesSistema ajustes(db_, contexto_);
    DescomposicionUnidades d(ajustes);
    // The check foretells what the posting does, and writes nothing.
    const DescomposicionUnidades::Comprobacion chequeo = d.Comprobar(linea(c.unidad, c.cantidad), c.operacion, true);
    EXPECT_EQ(chequeo.Cubierta, c.cubierta);
    // The third argument of the check was true, which allows going without stock, so this flag
    // stays false even in the cases that are not covered.
    EXPECT_FALSE(chequeo.SinExistencia);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);

    qint32 idAjuste = 0;
    // False does not mean that nothing was written. In "the last box does not cover the line" the
    // only box is broken, giving 12 of the 30 pieces and two ledger rows, and the answer is still
    // false. Undoing that is up to the caller's transaction.
    EXPECT_EQ(d.Descomponer(linea(c.unidad, c.cantidad), c.operacion, idAjuste), c.cubierta);
    EXPECT_EQ(stock("PZA"), c.despues.pza);
    EXPECT_EQ(stock("CAJA"), c.despues.caja);
    EXPECT_EQ(stock("HUAC"), c.despues.huac);
    EXPECT_EQ(totalSimple(), total);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), c.movimientos);
    // Every move of the document hangs under one header made by the system.
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), c.movimientos ? 1 : 0);
    // The header is made with the first move and not beforehand, so a line that breaks nothing
    // leaves no empty header behind.
    if (c.movimientos) {
      EXPECT_GT(idAjuste, 0);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idAjuste = %1").arg(idAjuste)), c.movimientos);
      EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario WHERE idAjuste = %1 AND Sistema = 1 AND AjusteRealizado = 1 "
                                       "AND RealizadoPor = 'CAJERO' AND idLoteTransporte = 7 AND Inv = 'DEF'")
                            .arg(idAjuste)),
                1);
      // One server time for the whole document.
      EXPECT_EQ(cuantos(QStringLiteral("(SELECT DISTINCT M.Fecha FROM MovimientoInventario_A M INNER JOIN "
                                       "AjusteInventario A ON (A.idAjuste = M.idAjuste AND A.Fecha = M.Fecha)) F")),
                1);
    }
  }
}

// The line wants 12 pieces and 7 are on hand. The 5 missing take one box, which leaves 7 + 12 = 19
// pieces and no boxes.
TEST_P(DescomposicionPrueba, FilasDelLibro) {
  cadena(kTresNiveles);
  existencias({7, 1, 0});
  AjustesSistema ajustes(db_, contexto_);
  qint32 idAjuste = 0;
  ASSERT_TRUE(DescomposicionUnidades(ajustes).Descomponer(linea("PZA", "12"), Operacion::Venta, idAjuste));
  // Type 9 is the unit removed and type 8 the unit obtained. The difference is positive in both
  // rows, so the direction lies in the type alone.
  const struct {
    int tipo;
    const char* unidad;
    double cant, diferencia, anterior;
  } filas[] = {{9, "CAJA", 0, 1, 1}, {8, "PZA", 19, 12, 7}};
  for (const auto& f : filas) {
    SCOPED_TRACE(f.tipo);
    // The third value fills two places: the quantity and the balance of a row must both equal the
    // stock left after the move.
    const QString donde = QStringLiteral(
                              "MovimientoInventario_A WHERE Tipo = %1 AND idUnidad = '%2' AND Cant = %3 AND "
                              "DiferenciaAjuste = %4 AND SaldoExistencia = %3 AND TieneSaldoExistencia = 1 AND "
                              "Valido = 1 AND ItemCapaCodigo = 'DEF' AND idDeposito = 'PRINCIPAL' AND Inv = 'DEF' AND "
                              "MotivoAjuste IS NULL AND idCompania = 'DEF' AND idAjuste = %5")
                              .arg(f.tipo)
                              .arg(QString::fromLatin1(f.unidad))
                              .arg(f.cant)
                              .arg(f.diferencia)
                              .arg(idAjuste);
    EXPECT_EQ(cuantos(donde), 1);
    // The stock row also remembers the quantity it had before the move, 1 box and 7 pieces here.
    EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idUnidad = '%1' AND CantidadAnterior = %2")
                          .arg(QString::fromLatin1(f.unidad))
                          .arg(f.anterior)),
              1);
  }
}

// Two pieces cannot cover five and there is no larger unit. The line is uncovered in both cases,
// but lack of stock is reported only when going without stock is not allowed.
TEST_P(DescomposicionPrueba, SinNadaQueRomper) {
  const struct {
    bool puedeSinExistencia;
    bool sinExistencia;
  } casos[] = {{false, true}, {true, false}};
  item(QStringLiteral("A"));
  unidad(QStringLiteral("A"), QStringLiteral("PZA"), true, QStringLiteral("DEF"));
  existencias({2, -1, -1});
  AjustesSistema ajustes(db_, contexto_);
  for (const auto& c : casos) {
    const auto r = DescomposicionUnidades(ajustes).Comprobar(linea("PZA", "5"), Operacion::Venta, c.puedeSinExistencia);
    EXPECT_FALSE(r.Cubierta);
    EXPECT_EQ(r.SinExistencia, c.sinExistencia);
  }
}

TEST_P(DescomposicionPrueba, AjusteConValoresPredeterminados) {
  cadena(kTresNiveles);
  // The cost the adjustment must find by itself for the box in lot DEF.
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES "
                     "('DEF', 'A', 'CAJA', 'DEF', 3.5)"));
  AjustesSistema ajustes(db_, contexto_);
  // Inventory, lot, cost, type and reason are left unset. The call fills in the first three on
  // this same object, as checked below; the row gets type 6 and a NULL reason.
  AjusteSistema a;
  a.idItem = QStringLiteral("A");
  a.Deposito = QStringLiteral("PRINCIPAL");
  a.Cantidad = Monto(4);
  a.Presentacion = QStringLiteral("CAJA");
  qint32 idAjuste = 0;
  ASSERT_TRUE(ajustes.InsertarAjusteSistema(a, idAjuste));
  EXPECT_GT(idAjuste, 0);
  EXPECT_EQ(a.Inventario, "DEF");
  EXPECT_EQ(a.Capa, "DEF");
  EXPECT_EQ(a.Costo, *Monto::leerInvariante(u"3.5"));
  // The net total is quantity times the cost found: 4 x 3.5 = 14.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 6 AND MotivoAjuste IS NULL AND CostoUnitario "
                                   "= 3.5 AND CostoTotalNeto = 14 AND idAjuste = %1")
                        .arg(idAjuste)),
            1);
  // A second row given the number refers to the same header.
  AjusteSistema b = a;
  b.Motivo = 3;
  // The number is no longer zero, so the row joins the existing header and the header count stays
  // at 1.
  ASSERT_TRUE(ajustes.InsertarAjusteSistema(b, idAjuste));
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE MotivoAjuste = 3")), 1);

  // No header, no ledger row: the adjustment fails.
  contexto_.LoteAbierto = [](clsDB&, const QString&, const QString&) { return -1; };
  AjustesSistema sinLote(db_, contexto_);
  // Starts at zero so that a new header is needed. Without an open batch none can be made, and the
  // number must still be zero afterwards.
  qint32 otro = 0;
  EXPECT_FALSE(sinLote.InsertarAjusteSistema(a, otro));
  EXPECT_EQ(otro, 0);
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 2);
}

// A fault at one step of the posting: the caller's transaction is rolled
// back and the stock, the ledger and the headers are as before.
TEST_P(DescomposicionPrueba, UnFalloEnCadaPasoNoDejaNada) {
  // The two engines write a failing trigger differently: SQLite takes a WHEN clause and RAISE, the
  // other an IF around SIGNAL.
  const bool sqlite = motor() == MotorPrueba::SQLite;
  const struct {
    const char* paso;
    const char* tabla;  // of the trigger; none: the batch cannot be had
    const char* evento;
    const char* condicion;
  } casos[] = {
      {"header", nullptr, nullptr, nullptr},
      {"crates removed", "Cantidades", "UPDATE", "NEW.idUnidad = 'HUAC'"},
      {"crates recorded", "MovimientoInventario_A", "INSERT", "NEW.Tipo = 9 AND NEW.idUnidad = 'HUAC'"},
      {"boxes obtained", "MovimientoInventario_A", "INSERT", "NEW.Tipo = 8 AND NEW.idUnidad = 'CAJA'"},
      {"boxes removed", "MovimientoInventario_A", "INSERT", "NEW.Tipo = 9 AND NEW.idUnidad = 'CAJA'"},
      {"pieces added", "Cantidades", "UPDATE", "NEW.idUnidad = 'PZA'"},
      {"pieces recorded", "MovimientoInventario_A", "INSERT", "NEW.Tipo = 8 AND NEW.idUnidad = 'PZA'"},
      {"pieces' row made", "Cantidades", "INSERT", "NEW.idUnidad = 'PZA'"},
  };
  cadena(kTresNiveles);
  // With no row for pieces, no boxes and five crates, a line of 60 pieces passes through each step
  // in the table, including the making of the pieces' row.
  existencias({-1, 0, 5});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.paso);
    // A copy for each case, so the missing batch of the first one does not carry over to the rest.
    ContextoAjusteSistema contexto = contexto_;
    if (c.tabla) {
      const QString cond = QString::fromLatin1(c.condicion);
      // Created before the transaction begins, because MySQL commits implicitly on such a
      // statement. The name is reused, so each case drops its trigger at the end.
      sql(sqlite ? QStringLiteral("CREATE TRIGGER falla BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'falla'); "
                                  "END")
                       .arg(QString::fromLatin1(c.evento), QString::fromLatin1(c.tabla), cond)
                 : QStringLiteral("CREATE TRIGGER falla BEFORE %1 ON %2 FOR EACH ROW BEGIN IF %3 THEN SIGNAL "
                                  "SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF; END")
                       .arg(QString::fromLatin1(c.evento), QString::fromLatin1(c.tabla), cond));
    } else {
      contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return -1; };
    }
    ASSERT_TRUE(db_.vBeginTrans());
    {
      AjustesSistema ajustes(db_, contexto);
      qint32 idAjuste = 0;
      // By the time a later step fails, earlier ones have already written within the transaction.
      // The posting reports the failure and leaves the undoing to the caller.
      EXPECT_FALSE(DescomposicionUnidades(ajustes).Descomponer(linea("PZA", "60"), Operacion::Venta, idAjuste));
    }
    db_.vRollBackTrans();
    // Must come after the rollback: on MySQL, dropping a trigger commits the open transaction and
    // would make the partial breaking permanent.
    if (c.tabla) sql(QStringLiteral("DROP TRIGGER falla"));
    // Still no row for pieces, so a row made during the failed posting is gone as well.
    EXPECT_EQ(stock("PZA"), -1);
    EXPECT_EQ(stock("CAJA"), 0);
    EXPECT_EQ(stock("HUAC"), 5);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 0);
  }
}

// A station that dies (kill -9) with the breaking written but not
// committed: the other stations see the stock as it was, and can post.
TEST_P(DescomposicionPrueba, EstacionMuertaAMitadDelAsiento) {
  cadena(kTresNiveles);
  existencias({0, 0, 5});
  EstacionMatable estacion;
  // The function runs in the other station with its own connection. It opens a transaction, posts
  // the breaking and stops without committing.
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    if (!db.vBeginTrans()) return;
    AjustesSistema ajustes(db, contexto_);
    qint32 idAjuste = 0;
    // Stops only after a successful posting. If the breaking failed, the station would not reach
    // this point and the next assertion would catch it.
    if (DescomposicionUnidades(ajustes).Descomponer(linea("PZA", "60"), Operacion::Venta, idAjuste)) detenerse();
  }));
  // The station had posted everything and stood before its commit.
  ASSERT_TRUE(estacion.MatarAlDetenerse());

  // Posting here waits for the dead station's locks to go, then finds the
  // stock untouched.
  AjustesSistema ajustes(db_, contexto_);
  qint32 idAjuste = 0;
  ASSERT_TRUE(db_.vBeginTrans());
  // From five crates, 12 pieces take one crate and one of its two boxes, leaving 12 pieces, 1 box
  // and 4 crates. Had the dead station's 60 pieces survived, nothing would need breaking and no
  // ledger rows would be written here.
  EXPECT_TRUE(DescomposicionUnidades(ajustes).Descomponer(linea("PZA", "12"), Operacion::Venta, idAjuste));
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(stock("PZA"), 12);
  EXPECT_EQ(stock("CAJA"), 1);
  EXPECT_EQ(stock("HUAC"), 4);
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 4);
}

// Reports a branch and inventory unlike the fixture's own context, so the rows show where the
// adjustment took its company data from.
class CompaniaSede2 : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.idCompaniaSede = QStringLiteral("S2");
    d.Inv = QStringLiteral("INV2");
    return d;
  }
};

// What libraries and extension modules write through the application
// object: the current branch's adjustment, on the connection they pass.
TEST_P(DescomposicionPrueba, AjusteDesdeOtrasBibliotecas) {
  // A local object lent to the registry, which is why it is withdrawn at the end of the test,
  // before it is destroyed.
  CompaniaSede2 compania;
  PrestarServicio<ServiciosCompania>(&compania);
  cadena(kTresNiveles);
  // The reason arrives as text. "4" is stored as a number, while an empty text and "x" both become
  // NULL, so the count of NULL reasons reaches 2 in the last case.
  const struct {
    const char* motivo;
    const char* donde;
    int filas;  // so far
  } casos[] = {{"4", "MotivoAjuste = 4", 1}, {"", "MotivoAjuste IS NULL", 1}, {"x", "MotivoAjuste IS NULL", 2}};
  // Kept outside the loop: the first call makes the header and the other two receive its number,
  // so a single header is expected at the end.
  qint32 idAjuste = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    Monto diferencia(2);
    EXPECT_TRUE(ServiciosInventarioCatalogo().InsertarAjusteSistema(
        QStringLiteral("A"), QStringLiteral("PRINCIPAL"), Monto(5), QStringLiteral("CAJA"), QString(), QString(),
        diferencia, QString::fromLatin1(c.motivo), idAjuste, Monto(1), 6, db_, db_.Sintaxis()));
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Inv = 'INV2' AND idSedeCompania = 'S2' AND Tipo = "
                                     "6 AND Cant = 5 AND DiferenciaAjuste = 2 AND CostoUnitario = 1 AND %1")
                          .arg(QString::fromLatin1(c.donde))),
              c.filas);
  }
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario WHERE Inv = 'INV2' AND idSedeCompania = 'S2' AND Sistema = 1")),
            1);
  RegistroServicios::Retirar<ServiciosCompania>();
}

// How many larger units cover a shortage: the quotient rounded up, so 25 / 12 gives 3 and an exact
// 24 / 12 stays 2. The result is at least one, as 0 / 12 shows.
TEST(UnidadesNecesarias, TechoVerdadero) {
  const struct {
    const char* q;
    const char* m;
    const char* n;
  } casos[] = {{"24", "12", "2"}, {"25", "12", "3"}, {"23.6", "12", "2"}, {"5", "12", "1"},  {"12", "12", "1"},
               {"0", "12", "1"},  {"36", "12", "3"}, {"0.5", "0.25", "2"}, {"60", "24", "3"}, {"13", "12", "2"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.q) + " / " + c.m);
    EXPECT_EQ(DescomposicionUnidades::UnidadesNecesarias(*Monto::leerInvariante(QString::fromLatin1(c.q)),
                                                         *Monto::leerInvariante(QString::fromLatin1(c.m))),
              *Monto::leerInvariante(QString::fromLatin1(c.n)));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DescomposicionPrueba);
