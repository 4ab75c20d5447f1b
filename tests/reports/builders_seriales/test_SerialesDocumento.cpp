// The serial listings by document (87 goods entries, 88 sales, 89 sales
// returns, 90 goods exits): one row per serial of a ledger row whose
// document is carried out, not annulled, of the report's company and
// validated in the period; 89 keeps the returned lines and asks which of
// their serials to show. The items filter restricts by code range, brand,
// department, class and warehouse, every value bound; the order puts the
// item first for every choice, so one item opens one group of the design.
// On each engine.
#include "PruebaSeriales.h"
#include "builders/RamaSerialesDocumento.h"

namespace seriales_prueba {
namespace {

using R = RamaSerialesDocumento;

class SerialesDocumento : public PruebaSeriales {
 protected:
  void SetUp() override {
    PruebaSeriales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    Inventarios();
    Marca(QStringLiteral("SONY"));
    sql("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion) VALUES ('ELEC', 'ELECTRONICA')");
    Departamento(QStringLiteral("TV"), QStringLiteral("ELEC"));
    Departamento(QStringLiteral("AUDIO"), QStringLiteral("DEF"));
    // Code order A, B, C; by brand B (DEF), A, C (SONY); by department C
    // (AUDIO), A, B (TV).
    Item(QStringLiteral("A"), QStringLiteral("idMarca, idDepartamento"), QStringLiteral("'SONY', 'TV'"));
    Item(QStringLiteral("B"), QStringLiteral("idMarca, idDepartamento"), QStringLiteral("'DEF', 'TV'"));
    Item(QStringLiteral("C"), QStringLiteral("idMarca, idDepartamento"), QStringLiteral("'SONY', 'AUDIO'"));

    // Goods entries: 1 of the period; 2 annulled, 3 not carried out, 4 of
    // the other company, 5 after the period.
    entrada("IngresoMercancia", "idIngreso", 1, "DEF", 1, 0, "2026-03-05 10:00:00");
    entrada("IngresoMercancia", "idIngreso", 2, "DEF", 1, 1, "2026-03-05 10:00:00");
    entrada("IngresoMercancia", "idIngreso", 3, "DEF", 0, 0, "2026-03-05 10:00:00");
    entrada("IngresoMercancia", "idIngreso", 4, "OTRA", 1, 0, "2026-03-06 10:00:00");
    entrada("IngresoMercancia", "idIngreso", 5, "DEF", 1, 0, "2026-04-01 00:00:00");
    linea(101, 0, "idIngreso", 1, "A", "DEF", "2", {"A1", "A2"});
    linea(102, 0, "idIngreso", 1, "B", "D2", "1", {"B1"});
    linea(103, 0, "idIngreso", 1, "A", "D2", "1", {"A3"});
    linea(104, 0, "idIngreso", 1, "C", "DEF", "1", {"C1"});
    // A ledger row without serials gives no row.
    linea(105, 0, "idIngreso", 1, "B", "DEF", "1", {});
    linea(106, 0, "idIngreso", 2, "A", "DEF", "1", {"X1"});
    linea(107, 0, "idIngreso", 3, "A", "DEF", "1", {"X2"});
    linea(108, 0, "idIngreso", 4, "B", "DEF", "1", {"O1"});
    linea(109, 0, "idIngreso", 5, "A", "DEF", "1", {"X3"});

    // Sales: 20 of the period with a sale and two returns (R1 still in
    // stock, R2 gone out again); 21 annulled; 22 not carried out.
    Venta({.id = 20, .fecha = "2026-03-10 10:00:00"});
    Venta({.id = 21, .fecha = "2026-03-10 10:00:00", .anulada = true});
    Venta({.id = 22, .fecha = "2026-03-10 10:00:00", .realizada = false});
    linea(201, 2, "idVenta", 20, "A", "DEF", "1", {"V1"}, "'K1'");
    linea(202, 2, "idVenta", 20, "B", "DEF", "-1", {"R1"});
    linea(203, 2, "idVenta", 20, "A", "D2", "-1", {"R2"}, "'K2'");
    linea(211, 2, "idVenta", 21, "A", "DEF", "1", {"V9"});
    linea(221, 2, "idVenta", 22, "B", "DEF", "-1", {"R9"});

    // Goods exits: 7 of the period.
    entrada("EgresoMercancia", "idEgreso", 7, "DEF", 1, 0, "2026-03-12 10:00:00");
    entrada("EgresoMercancia", "idEgreso", 8, "DEF", 1, 1, "2026-03-12 10:00:00");
    linea(301, 1, "idEgreso", 7, "C", "DEF", "1", {"E1"}, "'K3'");
    linea(302, 1, "idEgreso", 8, "C", "DEF", "1", {"E9"});
  }
  void entrada(const char* tabla, const char* clave, int id, const char* compania, int realizado, int anulado,
               const char* fecha) {
    sql(QStringLiteral("INSERT INTO %1 (%2, idCompania, idSedeCompania, MovimientoRealizado, Anulado, "
                       "FechaValidacion) VALUES (%3, '%4', '%4', %5, %6, '%7')")
            .arg(QLatin1String(tabla), QLatin1String(clave))
            .arg(id)
            .arg(QLatin1String(compania))
            .arg(realizado)
            .arg(anulado)
            .arg(QLatin1String(fecha)));
  }
  // A ledger row of kind tipo (0 entry, 1 exit, 2 sale) of a document, with
  // its serials of that cycle (SQL: NULL or a literal).
  void linea(int id, int tipo, const char* columna, int documento, const char* item, const char* deposito,
             const char* cant, const QStringList& seriales, const char* ciclo = "NULL") {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, %1, idItem, idUnidad, Inv, "
                       "idDeposito, Cant, Fecha, Valido, Anulado, Quitado, RequiereSeriales) VALUES (%2, %3, %4, "
                       "'%5', 'DEF', 'DEF', '%6', %7, '2026-03-05 10:00:00', 1, 0, 0, 1)")
            .arg(QLatin1String(columna))
            .arg(id)
            .arg(tipo)
            .arg(documento)
            .arg(QLatin1String(item), QLatin1String(deposito), QLatin1String(cant)));
    for (const QString& s : seriales)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                         "idItemCompuesto, CodigoCiclo) VALUES (%1, '%2', '%3', %4)")
              .arg(id)
              .arg(s, QLatin1String(item), QLatin1String(ciclo)));
  }

  // Runs report n with the scripted answers; the rows as serial|warehouse|item.
  QStringList Correr(int n, bool sinAlcance = false, qint32 respuesta = 0) {
    OpcionesGuionadas::Limpiar();
    if (respuesta) OpcionesGuionadas::respuestas.push_back(respuesta);
    dialogos.campos.clear();
    auto ctx = Contexto(n, 0, sinAlcance);
    const bool ok = Construir(*ctx);
    EXPECT_TRUE(ok) << ctx->Motivo.toStdString();
    descripcion = ctx->DescripcionFiltro;
    if (!ok) return {};
    return Filas(*ctx, columnas);
  }
  void Filtro(bool libre, std::initializer_list<std::pair<int, const char*>> valores) {
    dialogos.libre = libre;
    dialogos.valores = QStringList(9);
    for (const auto& [i, v] : valores) dialogos.valores[i] = QString::fromUtf8(v);
  }

  const QStringList columnas{"cpoSERIAL", "cpoDeposito", "cpoCODIGOITEM"};
  QString descripcion;
  // Report 87's rows in code order.
  const QStringList ingresados{"A3|D2|A", "A1|DEF|A", "A2|DEF|A", "B1|D2|B", "C1|DEF|C"};
};

TEST_P(SerialesDocumento, CadaInformeListaLosSerialesDeSuDocumento) {
  const QString todos = QStringLiteral("(Todos los elementos)");
  const struct {
    const char* nombre;
    int numero;
    bool sinAlcance;
    qint32 respuesta;
    QStringList filas;
    QString descripcion;
  } casos[] = {
      {"ingresados", R::kIngresados, false, 0, ingresados, QStringLiteral("Marzo 2026\r\n") + todos},
      // No company in the scope: the other company's entry too.
      {"ingresados sin alcance",
       R::kIngresados,
       true,
       0,
       {"A3|D2|A", "A1|DEF|A", "A2|DEF|A", "B1|D2|B", "O1|DEF|B", "C1|DEF|C"},
       QStringLiteral("Marzo 2026\r\n") + todos},
      // The sold serials, returns included.
      {"vendidos", R::kVendidos, false, 0, {"R2|D2|A", "V1|DEF|A", "R1|DEF|B"}, QStringLiteral("Marzo 2026\r\n") + todos},
      {"devueltos que permanecen",
       R::kDevueltos,
       false,
       1,
       {"R1|DEF|B"},
       QStringLiteral("Marzo 2026\r\nSeriales devueltos que permanecen en inventario\r\n") + todos},
      {"devueltos que salieron",
       R::kDevueltos,
       false,
       2,
       {"R2|D2|A"},
       QStringLiteral("Marzo 2026\r\nSeriales devueltos que luego salieron de inventario\r\n") + todos},
      {"todos los devueltos",
       R::kDevueltos,
       false,
       3,
       {"R2|D2|A", "R1|DEF|B"},
       QStringLiteral("Marzo 2026\r\nTodos los seriales devueltos\r\n") + todos},
      {"por salida", R::kPorSalida, false, 0, {"E1|DEF|C"}, QStringLiteral("Marzo 2026\r\n") + todos},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Correr(c.numero, c.sinAlcance, c.respuesta), c.filas);
    EXPECT_EQ(descripcion, c.descripcion);
    EXPECT_EQ(dialogos.campos, QStringList{"E.FechaValidacion"});
    if (c.numero != R::kDevueltos) {
      EXPECT_TRUE(OpcionesGuionadas::preguntas.isEmpty());
      continue;
    }
    ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 1);
    const auto& p = OpcionesGuionadas::preguntas.first();
    EXPECT_EQ(p.titulo, QStringLiteral("Seriales Devueltos"));
    EXPECT_EQ(p.opciones, (QStringList{QString::fromUtf8("Que aún se encuentran en inventario"),
                                       QStringLiteral("Que posteriormente salieron de inventario"),
                                       QStringLiteral("Todos")}));
    EXPECT_EQ(p.predeterminada, 1);
  }
  // The filter offers no supplier and no stock condition; its boxes are
  // shown fixed.
  EXPECT_EQ(dialogos.listasVistas, (QList<bool>{true, true, true, true, true, true, false, false, true}));
  EXPECT_EQ(dialogos.casillasVistas, (QList<bool>{false, false, false, false}));
  // Only "include zero quantity" shows ticked.
  EXPECT_EQ(casillasMarcadas, (QList<bool>{false, false, true, false}));
}

TEST_P(SerialesDocumento, ElFiltroDeItemsRestringeConSusValoresLiterales) {
  const struct {
    const char* nombre;
    bool libre;
    std::initializer_list<std::pair<int, const char*>> valores;
    QStringList filas;
  } casos[] = {
      {"marca", false, {{4, "SONY"}}, {"A3|D2|A", "A1|DEF|A", "A2|DEF|A", "C1|DEF|C"}},
      {"rango de códigos", false, {{1, "B"}, {2, "C"}}, {"B1|D2|B", "C1|DEF|C"}},
      {"clase de departamento", false, {{8, "ELEC"}}, {"A3|D2|A", "A1|DEF|A", "A2|DEF|A", "B1|D2|B"}},
      {"departamento", false, {{5, "AUDIO"}}, {"C1|DEF|C"}},
      // The warehouse restricts whether or not the items are free.
      {"depósito", true, {{3, "D2"}}, {"A3|D2|A", "B1|D2|B"}},
      // Nothing restricts the items of a free report.
      {"reporte libre", true, {{4, "SONY"}}, {"A3|D2|A", "A1|DEF|A", "A2|DEF|A", "B1|D2|B", "C1|DEF|C"}},
      // Values are compared as they are, never read as SQL.
      {"marca con comillas", false, {{4, "SONY' OR '1'='1"}}, {}},
      {"depósito con SQL", true, {{3, "D2') OR (1=1"}}, {}},
      {"rango con SQL", false, {{1, "A' OR 1=1 --"}}, {"B1|D2|B", "C1|DEF|C"}},
  };
  const int items = contar(QStringLiteral("SELECT COUNT(*) FROM Items"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Filtro(c.libre, c.valores);
    EXPECT_EQ(Correr(R::kIngresados), c.filas);
  }
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Items")), items);
}

TEST_P(SerialesDocumento, CadaOrdenEmpiezaPorElItemYSigueConElDeposito) {
  const struct {
    const char* orden;
    QStringList filas;
  } casos[] = {
      {"", ingresados},
      {"0", ingresados},
      {"1", {"B1|D2|B", "A3|D2|A", "A1|DEF|A", "A2|DEF|A", "C1|DEF|C"}},
      {"2", {"C1|DEF|C", "A3|D2|A", "A1|DEF|A", "A2|DEF|A", "B1|D2|B"}},
      // Stock and description: by item, then warehouse, never by warehouse
      // alone (A3 and B1 of D2 would come before A1).
      {"3", ingresados},
      {"4", ingresados},
      {"1; DELETE FROM Items", ingresados},
  };
  const int items = contar(QStringLiteral("SELECT COUNT(*) FROM Items"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.orden);
    Filtro(true, {{0, c.orden}});
    EXPECT_EQ(Correr(R::kIngresados), c.filas);
  }
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Items")), items);
}

TEST_P(SerialesDocumento, UnaPreguntaODialogoDeclinadoNoDejaNada) {
  const struct {
    const char* que;
    int numero;
    qint32 respuesta;
    bool periodo;
    bool items;
  } casos[] = {
      {"devueltos", R::kDevueltos, 0, true, true},
      {"período", R::kVendidos, 0, false, true},
      {"items", R::kPorSalida, 0, true, false},
      {"items de los devueltos", R::kDevueltos, 3, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    OpcionesGuionadas::Limpiar();
    OpcionesGuionadas::respuestas.push_back(c.respuesta);
    dialogos.aceptarPeriodo = c.periodo;
    dialogos.aceptarItems = c.items;
    auto diseno = Diseno(columnas);
    auto ctx = Contexto(c.numero, 1);
    ctx->Diseno = diseno.get();
    EXPECT_FALSE(Construir(*ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_TRUE(ctx->Motivo.isEmpty());
    EXPECT_FALSE(ctx->DatosEnlazados);
  }
}

TEST_P(SerialesDocumento, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    auto diseno = Diseno(columnas);
    auto ctx = Contexto(R::kPorSalida, modo);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_FALSE(ctx->SQL.isEmpty());
    EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    QString error;
    ASSERT_TRUE(diseno->Ejecutar(error)) << error.toStdString();
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("cpoSERIAL")), QStringList{"E1"});
  }
}

TEST_P(SerialesDocumento, NadaQueElProgramaEnvie) {
  for (int n : {R::kIngresados, R::kVendidos, R::kDevueltos, R::kPorSalida})
    EsperarRechazados(marco, n,
                      {{"documento", [](ParametrosReporte& p) { p.Codigo("idIngreso", "1 OR 1=1"); }},
                       {"condición", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }},
                       {"compañía", [](ParametrosReporte& p) { p.Codigo("idCompania", "OTRA"); }}});
}

VELMORA_EN_CADA_MOTOR(SerialesDocumento);

}  // namespace
}  // namespace seriales_prueba
