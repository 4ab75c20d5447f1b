// The price comparison table filled by its builder through the generation
// window's run: on the worker's own connection, every active and visible
// item and unit of the current inventory, the first ten lists by code
// with their headings, the price engine's price and kind for that list
// alone, unattended (several cost layers open no window), and the margin
// exact; an engine that fails fails the run, with the table's message and
// no rows left.
#include <QSignalSpy>

#include <atomic>
#include <stdexcept>

#include "../../catalogue/precios/PruebaPrecios.h"
#include "EstacionDiaria.h"
#include "PruebaVentanaTemporal.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "computed/ConstructorTablaPrecios.h"
#include "computed/EjecucionReporteTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "monedas/ServiciosDineroMonedas.h"
#include "precios/ISelectorPrecio.h"
#include "precios/PriceQuery.h"
#include "precios/UbicacionPrecio.h"

namespace {

TEST(TablaPrecios, HeadingsCarryTheKindLetters) {
  const struct {
    const char* lista;
    bool esVirtual, automatica;
    const char* encabezado;
  } casos[] = {
      {"DETAL", false, false, "DETAL"},
      {"V1", true, false, "V1 (V)"},
      {"AUTO", false, true, "AUTO (A)"},
      {"MIX", true, true, "MIX (VA)"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ConstructorTablaPrecios::Encabezado(QString::fromLatin1(c.lista), c.esVirtual, c.automatica),
              QString::fromLatin1(c.encabezado));
}

TEST(TablaPrecios, TheMarginIsAnExactFractionOfThePrice) {
  const struct {
    const char* precio;
    const char* costo;
    const char* margen;  // nullptr: none
  } casos[] = {
      {"100", "75", "0.25"},
      {"90", "64", "0.28888889"},        // 26 / 90, half to even at the eighth decimal
      {"3", "2", "0.33333333"},
      {"7", "4", "0.42857143"},
      {"50", "0", "1"},                  // no cost: all margin
      {"10", "20", "-1"},                // below the cost
      {"0.0003", "0.0001", "0.66666667"},
      {"0", "10", nullptr},              // no price, no margin
      {"922337203685477", "-922337203685477", nullptr},  // the difference does not fit
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.precio);
    const auto g = ConstructorTablaPrecios::Margen(M(c.precio), M(c.costo));
    if (!c.margen) {
      EXPECT_FALSE(g.has_value());
      continue;
    }
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->toString(), QString::fromLatin1(c.margen));
  }
}

// A chooser that would be shown if anyone asked it.
class SelectorVigilante : public ISelectorPrecio {
 public:
  std::atomic<int> elecciones{0};
  bool Atendido() const override { return true; }
  EleccionPrecio Elegir(const PreparacionPrecios& p, bool a, bool b) override {
    ++elecciones;
    return ISelectorPrecio::Elegir(p, a, b);
  }
};

// A price engine that fails: raising an error, or with a statement of its
// own failing while it answers "no price".
class DineroQueFalla : public ServiciosDinero {
 public:
  bool lanzar = false;
  std::atomic<int> llamadas{0};
  const clsDB* db = nullptr;
  QThread* hilo = nullptr;
  bool UbicarPrecio(PeticionPrecio& p, clsDB& d, const clsSQLSyntaxEngine&) override {
    db = &d;
    hilo = QThread::currentThread();
    EXPECT_TRUE(p.Desatendido);
    EXPECT_TRUE(p.ForzarLista);
    EXPECT_TRUE(p.OverrideVigencia);
    EXPECT_FALSE(p.AvisarErrorNoPrecio);
    if (++llamadas < 3) {
      p.Precio = Monto(5);
      return true;
    }
    if (lanzar) throw std::runtime_error("motor de precios roto");
    clsRecordset rs;
    d.SentenciaReutilizable(QStringLiteral("SELECT Precio FROM PreciosQueNoExisten WHERE idItem = ?"))
        .Abrir(rs, {p.idItem});
    return false;
  }
};

// A price engine that holds its first look-up until the test lets it go.
class DineroQueEspera : public ServiciosDinero {
 public:
  std::atomic<bool> llamado{false};
  std::atomic<bool> soltar{false};
  bool UbicarPrecio(PeticionPrecio& p, clsDB&, const clsSQLSyntaxEngine&) override {
    llamado = true;
    for (int i = 0; i < 4000 && !soltar; ++i) QThread::msleep(5);
    p.Precio = Monto(7);
    return true;
  }
};

class TablaPreciosEnCorrida : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosDinero>(&dinero_);
    PrestarServicio<ISelectorPrecio>(&selector_);
    ConstructoresReporteTemporal::RegistrarTodos();
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("precios"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    app_ = std::make_unique<AplicacionVentanaDePrueba>(&estacion_);
    sql("DELETE FROM ListaDePrecios");
  }
  void TearDown() override {
    app_.reset();
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    RegistroServicios::Retirar<ISelectorPrecio>();
    RegistroServicios::Retirar<ServiciosDinero>();
    PruebaPrecios::TearDown();
  }

  struct Salida {
    QString id;
    QStringList errores;
  };
  // The table's run as the window starts it, to its end.
  Salida correr(const QString& id) {
    EjecucionReporteTemporal e(estacion_);
    EjecucionReporteTemporal::Peticion p;
    p.Accion = QStringLiteral("tablaprecios");
    p.IdInstancia = id;
    p.TablaTemporal = QStringLiteral("rptTemporal_TablaPrecios");
    p.Inventario = QStringLiteral("DEF");
    EXPECT_TRUE(e.Preparar(*app_, p));
    QSignalSpy fin(&e, &EjecucionReporteTemporal::Terminada);
    e.Iniciar();
    EXPECT_TRUE(fin.wait(30000) || fin.count() > 0);
    return {e.IdResultado(), e.Errores()};
  }

  void costo(const QString& item, const char* c) {
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = %1 WHERE idItem = '%2'")
            .arg(QString::fromLatin1(c), item));
  }

  // The run's rows, one text each: item, unit, cost, then per position its
  // heading, price, kind and margin ("-" for an empty cell).
  QStringList filas(const QString& id, int posiciones) {
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM rptTemporal_TablaPrecios WHERE idInstancia = ? ORDER BY idItem, idUnidad"),
                                 {id}));
    auto celda = [&](const QString& campo, char tipo) -> QString {
      const QVariant v = rs.Valor(campo);
      if (v.isNull()) return QStringLiteral("-");
      if (tipo == 'P') return clsRecordset::MontoDe(v).toString();
      if (tipo == 'G') return TasaImpuesto::desdeVariant(v).value_or(TasaImpuesto()).toString();
      return v.toString();
    };
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList f{rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("idUnidad")),
                    rs.MontoCampo(QStringLiteral("Costo")).toString()};
      for (int k = 1; k <= posiciones; ++k) {
        const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        f << celda(QStringLiteral("V") + nn, 'V') << celda(QStringLiteral("P") + nn, 'P')
          << celda(QStringLiteral("T") + nn, 'T') << celda(QStringLiteral("G") + nn, 'G');
      }
      r << f.join(QLatin1Char(' '));
    }
    return r;
  }

  ServiciosDineroMonedas dinero_;
  SelectorVigilante selector_;
  EstacionDiaria diaria_;
  clsDB estacion_;
  std::unique_ptr<AplicacionVentanaDePrueba> app_;
};

TEST_P(TablaPreciosEnCorrida, EachItemAndUnitGetsItsPricesKindsAndMargins) {
  lista({.id = "B1", .orden = 1});
  lista({.id = "A2", .orden = 2, .automatico = true, .margen = "0.25"});
  lista({.id = "V3", .orden = 3, .virtual_ = true, .basadoEn = "B1", .vTipo = 1, .vFactor = "-0.10"});
  lista({.id = "C4", .orden = 4});
  articulo("X", {{"DEF", "64"}});
  costo("X", "64");
  precio("B1", "X", "100");
  articulo("Y", {{"DEF", "40"}});  // no unit cost: all margin
  precio("B1", "Y", "50");
  articulo("Z", {{"DEF", "20"}});
  costo("Z", "20");
  precio("B1", "Z", "0");
  precio("C4", "Z", "10");  // below the cost
  // None of these gets a row: hidden, inactive, of another inventory.
  articulo("OCULTO");
  precio("B1", "OCULTO", "1");
  sql("UPDATE Items SET Oculto = 1 WHERE idItem = 'OCULTO'");
  articulo("INACTIVO");
  sql("UPDATE Items SET Activo = 0 WHERE idItem = 'INACTIVO'");
  sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'OTRO INVENTARIO')");
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('OTRO', 'ITEM OTRO')");
  sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('OTRO', 'UND', 1)");
  sql("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV2', 'OTRO', 'UND')");

  const QString id = clsReporteTemporal::NuevoGUID();
  const Salida s = correr(id);
  EXPECT_EQ(s.id, id);
  EXPECT_TRUE(s.errores.isEmpty()) << s.errores.join(QLatin1Char('|')).toStdString();
  // Positions by list code: A2, B1, C4, V3.
  EXPECT_EQ(filas(id, 5), QStringList({
                              "X UND 64 A2 (A) 80 A 0.2 B1 100 F 0.36 C4 - - - V3 (V) 90 V 0.28888889 - - - -",
                              "Y UND 0 A2 (A) 50 A 1 B1 50 F 1 C4 - - - V3 (V) 45 V 1 - - - -",
                              "Z UND 20 A2 (A) 25 A 0.2 B1 0 F - C4 10 F -1 V3 (V) 0 V - - - - -",
                          }));
  EXPECT_EQ(selector_.elecciones.load(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(TablaPreciosEnCorrida, OnlyTheFirstTenListsByCodeGetColumns) {
  // Written out of order (the base list of the virtual ones first) so that
  // the order of their codes is not the order of their rows.
  for (const int l : {1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}) {
    ListaDePrueba d;
    d.id = QStringLiteral("L%1").arg(l, 2, 10, QLatin1Char('0'));
    d.orden = 13 - l;
    d.virtual_ = l == 3 || l == 7;
    d.basadoEn = d.virtual_ ? QStringLiteral("L01") : QString();
    d.automatico = l == 5 || l == 7;
    lista(d);
  }
  articulo("X");
  for (int l = 1; l <= 12; ++l)
    precio(QStringLiteral("L%1").arg(l, 2, 10, QLatin1Char('0')), "X", QByteArray::number(1000 + l).constData());
  const QString id = clsReporteTemporal::NuevoGUID();
  ASSERT_EQ(correr(id).id, id);
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM rptTemporal_TablaPrecios WHERE idInstancia = ?"), {id}));
  ASSERT_FALSE(rs.Eof());
  const char* encabezados[] = {"L01", "L02",      "L03 (V)", "L04", "L05 (A)",
                               "L06", "L07 (VA)", "L08",     "L09", "L10"};
  for (int k = 1; k <= 10; ++k) {
    const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(rs.Texto(QStringLiteral("V") + nn), QString::fromLatin1(encabezados[k - 1])) << k;
    const QVariant p = rs.Valor(QStringLiteral("P") + nn);
    // The stored prices of the plain lists, each in its own position.
    if (k != 3 && k != 5 && k != 7) {
      EXPECT_EQ(clsRecordset::MontoDe(p), Monto(1000 + k)) << k;
    }
    EXPECT_NE(clsRecordset::MontoDe(p), Monto(1011));
    EXPECT_NE(clsRecordset::MontoDe(p), Monto(1012));
  }
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
}

TEST_P(TablaPreciosEnCorrida, WithoutListsTheRowsKeepOnlyTheirItemAndCost) {
  articulo("X");
  costo("X", "12.5");
  const QString id = clsReporteTemporal::NuevoGUID();
  ASSERT_EQ(correr(id).id, id);
  EXPECT_EQ(filas(id, 10), QStringList({QStringLiteral("X UND 12.5") +
                                        QStringLiteral(" - - - -").repeated(10)}));
}

TEST_P(TablaPreciosEnCorrida, SeveralCostLayersOpenNoWindow) {
  lista({.id = "B1"});
  articulo("X", {{"L1", "5"}, {"L2", "6"}, {"L3", "7"}});
  precio("B1", "X", "10", "L1");
  precio("B1", "X", "12", "L2");
  precio("B1", "X", "14", "L3");
  // Asked with someone there, the engine would let the user choose.
  PriceQuery q;
  q.idItem = QStringLiteral("X");
  q.idLista = QStringLiteral("B1");
  q.ForzarLista = true;
  q.OverrideVigencia = true;
  q.AvisarErrorNoPrecio = false;
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  ASSERT_EQ(selector_.elecciones.load(), 1) << "the case has a choice";
  selector_.elecciones = 0;

  const QString id = clsReporteTemporal::NuevoGUID();
  ASSERT_EQ(correr(id).id, id);
  EXPECT_EQ(selector_.elecciones.load(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  const QStringList f = filas(id, 1);
  ASSERT_EQ(f.size(), 1);
  EXPECT_TRUE(f[0] == "X UND 0 B1 10 F 1" || f[0] == "X UND 0 B1 12 F 1" || f[0] == "X UND 0 B1 14 F 1") << f[0].toStdString();
}

TEST_P(TablaPreciosEnCorrida, AFailingPriceEngineFailsTheRunWithItsMessageAndLeavesNoRows) {
  lista({.id = "B1"});
  lista({.id = "B2"});
  for (const char* i : {"X", "Y"}) articulo(i);
  for (const bool lanzar : {true, false}) {
    SCOPED_TRACE(lanzar ? "raises an error" : "a statement of its own fails");
    DineroQueFalla falla;
    falla.lanzar = lanzar;
    PrestarServicio<ServiciosDinero>(&falla);
    const QString id = clsReporteTemporal::NuevoGUID();
    const Salida s = correr(id);
    PrestarServicio<ServiciosDinero>(&dinero_);
    EXPECT_TRUE(s.id.isEmpty());
    ASSERT_GE(s.errores.size(), 2) << s.errores.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(s.errores.last(), QStringLiteral("Error al preparar reporte, intente más tarde"));
    if (lanzar) {
      EXPECT_EQ(s.errores.first(), QStringLiteral("motor de precios roto"));
    }
    EXPECT_EQ(falla.llamadas.load(), 3) << "the run stops at the first failure";
    // On the worker's own connection, and nothing shown from there.
    EXPECT_NE(falla.db, &estacion_);
    EXPECT_NE(falla.hilo, qApp->thread());
    EXPECT_TRUE(mensajes_.preguntas().empty());
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_TablaPrecios WHERE idInstancia = '%1'").arg(id)), 0);
  }
}

// A run takes long: while it prices, the stations go on posting costs and
// prices of the very items it reads.
TEST_P(TablaPreciosEnCorrida, WhileItPricesNothingItReadsIsLocked) {
  lista({.id = "B1"});
  articulo("X");
  costo("X", "10");
  DineroQueEspera espera;
  PrestarServicio<ServiciosDinero>(&espera);
  EjecucionReporteTemporal e(estacion_);
  EjecucionReporteTemporal::Peticion p;
  p.Accion = QStringLiteral("tablaprecios");
  p.IdInstancia = clsReporteTemporal::NuevoGUID();
  p.Inventario = QStringLiteral("DEF");
  ASSERT_TRUE(e.Preparar(*app_, p));
  QSignalSpy fin(&e, &EjecucionReporteTemporal::Terminada);
  e.Iniciar();
  ASSERT_TRUE(QTest::qWaitFor([&] { return espera.llamado.load(); }, 20000));
  if (motor() == MotorPrueba::MariaDB) sql("SET SESSION innodb_lock_wait_timeout = 2");
  sql("UPDATE ItemsUnidadesInv SET CostoActual = 11 WHERE idItem = 'X'");
  sql("UPDATE Items SET Descripcion = 'OTRA' WHERE idItem = 'X'");
  sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Exento, Fijo) VALUES ('DEF', "
      "'B1', 'X', 'UND', 'DEF', 3, 0, 1)");
  espera.soltar = true;
  ASSERT_TRUE(fin.wait(20000) || fin.count() > 0);
  PrestarServicio<ServiciosDinero>(&dinero_);
  EXPECT_EQ(e.IdResultado(), p.IdInstancia);
  EXPECT_EQ(filas(p.IdInstancia, 1), QStringList({"X UND 10 B1 7 - -0.42857143"}));
}

VELMORA_EN_CADA_MOTOR(TablaPreciosEnCorrida);

}  // namespace
