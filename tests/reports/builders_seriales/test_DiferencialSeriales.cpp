// The serial cost differential (53): the period of the exits, then the
// pairs the differential fill computed under this run's id, each item's
// description after its brand (none for the default brand), the serials
// of the same category first, then by item and serial. A declined period
// computes nothing. On each engine.
#include "PruebaSeriales.h"
#include "RegistroServicios.h"
#include "builders/RamaDiferencialSeriales.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/TablasTemporalesReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"

namespace seriales_prueba {
namespace {

using R = RamaDiferencialSeriales;

// Seeds four serials, each with one entry and one exit, three of them leaving inside the period.
// The tests run the whole report through Construir, or call R::Consulta on rows they insert
// themselves.
class DiferencialSeriales : public PruebaSeriales {
 protected:
  void SetUp() override {
    PruebaSeriales::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // here before any SQL runs.
    if (IsSkipped() || HasFatalFailure()) return;
    TablasTemporalesZel::Instalar();
    Marca(QStringLiteral("SONY"));
    sql("INSERT INTO Items (idItem, Descripcion, idMarca) VALUES ('TV', 'TELEVISOR', 'SONY'), ('RADIO', 'RADIO', "
        "'DEF')");
    // These categories decide EnMismaCategoria against exit 7: TV enters by document 1 as NUEVO
    // and leaves as NUEVO, giving 1; RADIO enters by document 2 as USADO, giving 0.
    sql("INSERT INTO IngresoMercancia (idIngreso, Categoria, Documento) VALUES (1, 'NUEVO', 'FAC-1'), (2, 'USADO', "
        "'FAC-2')");
    sql("INSERT INTO EgresoMercancia (idEgreso, Categoria, Documento) VALUES (7, 'NUEVO', 'SAL-7')");
    // In the period (March 2026): S1 and S3 leave in their entry's
    // category, S2 in another; S4 leaves after the period.
    linea(101, 0, "2026-02-01 00:00:00", "TV", 1, "100", "S1");
    linea(102, 1, "2026-03-04 10:00:00", "TV", 7, "120", "S1");
    linea(103, 0, "2026-02-01 00:00:00", "RADIO", 2, "50", "S2");
    linea(104, 1, "2026-03-05 10:00:00", "RADIO", 7, "70", "S2");
    linea(105, 0, "2026-02-01 00:00:00", "TV", 1, "80", "S3");
    linea(106, 1, "2026-03-31 23:00:00", "TV", 7, "95", "S3");
    linea(107, 0, "2026-02-01 00:00:00", "TV", 1, "80", "S4");
    linea(108, 1, "2026-04-01 00:00:00", "TV", 7, "95", "S4");
  }
  // Runs even after a skipped or failed SetUp, so the removal must also hold when Instalar was not
  // reached.
  void TearDown() override {
    RegistroServicios::Retirar<TablasTemporalesReporte>();
    PruebaSeriales::TearDown();
  }
  // A serialised line of kind tipo (0 entry, 1 exit) with one serial of
  // its own cycle.
  void linea(int id, int tipo, const char* fecha, const char* item, int doc, const char* costo, const char* serial) {
    // Kind 0 puts doc in idIngreso, any other kind in idEgreso. Each arg call fills the lowest
    // place markers still left, so the calls must keep this order: column, id, tipo, fecha with
    // item, doc, costo.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, Fecha, idItem, %1, "
                       "CostoUnitario, Cant, RequiereSeriales, Valido, Anulado, Quitado) VALUES (%2, %3, '%4', '%5', "
                       "%6, %7, 1, 1, 1, 0, 0)")
            .arg(QLatin1String(tipo == 0 ? "idIngreso" : "idEgreso"))
            .arg(id)
            .arg(tipo)
            .arg(QLatin1String(fecha), QLatin1String(item))
            .arg(doc)
            .arg(QLatin1String(costo)));
    // The cycle is the serial behind a K, so an entry and its exit share it: movements 101 and 102
    // both carry KS1.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, idItemCompuesto, "
                       "CodigoCiclo) VALUES (%1, '%2', '%3', 'K%2')")
            .arg(id)
            .arg(QLatin1String(serial), QLatin1String(item)));
  }
  // Counts the rows of all run ids together, so it shows whether a fill ran at all.
  int Renglones() { return contar(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_SerialesCategorias")); }

  const QStringList columnas{"EnMismaCategoria", "idItem",       "Serial",          "cpoDESCRIPCIONITEM",
                             "CategoriaEntrada", "CostoEntrada", "CategoriaSalida", "CostoSalida",
                             "DiferenciaCosto"};
};

// The difference is entry cost minus exit cost: for S1, 100 - 120 = -20. S3 leaves at 23:00 on the
// last day of March and counts; S4 leaves at the midnight that opens April and does not. The runs
// with and without a scope list the same three rows, so the table ends with 3 + 3 = 6.
TEST_P(DiferencialSeriales, LasSalidasDelPeriodoConSuEntradaYLaMarcaDelItem) {
  for (bool sinAlcance : {false, true}) {
    SCOPED_TRACE(sinAlcance);
    auto ctx = Contexto(R::kDiferencial, 0, sinAlcance);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), (QStringList{
                                         "1|TV|S1|SONY: TELEVISOR|NUEVO|100|NUEVO|120|-20",
                                         "1|TV|S3|SONY: TELEVISOR|NUEVO|80|NUEVO|95|-15",
                                         // The default brand shows no prefix.
                                         "0|RADIO|S2|RADIO|USADO|50|NUEVO|70|-20",
                                     }));
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026\r\n"));
  }
  // Each run reads its own rows only.
  EXPECT_EQ(Renglones(), 6);
}

// No fill runs here: the rows are written by hand under two run ids, so only the query is tested.
// Z0 comes first as the one {prueba} row in the same category, then NOEXISTE before TV; Z9 belongs
// to {otra} and must stay out.
TEST_P(DiferencialSeriales, UnItemQueNoExisteConservaSuRenglonSinDescripcion) {
  const QString instancia = QStringLiteral("{prueba}");
  sql("INSERT INTO RptTemporal_SerialesCategorias (idInstancia, idItem, Serial, EnMismaCategoria) VALUES "
      "('{prueba}', 'NOEXISTE', 'Z1', 0), ('{prueba}', 'TV', 'Z2', 0), ('{prueba}', 'TV', 'Z0', 1), ('{otra}', "
      "'TV', 'Z9', 1)");
  const clsSQLSyntaxEngine* s = Reportes().Sintaxis();
  ASSERT_NE(s, nullptr);
  const QStringList cols{"EnMismaCategoria", "idItem", "Serial", "cpoDESCRIPCIONITEM"};
  ConsultaListadoReporte q;
  R::Consulta(*s, instancia, q);
  EXPECT_EQ(Filas(q.SQL(), q.Valores(), cols),
            (QStringList{"1|TV|Z0|SONY: TELEVISOR", "0|NOEXISTE|Z1|NULL", "0|TV|Z2|SONY: TELEVISOR"}));
  // A run id is only a value.
  ConsultaListadoReporte hostil;
  // Pasted into the SQL text, the quote would close the literal and the OR could match rows;
  // bound, the whole string is an id that no row has.
  R::Consulta(*s, instancia + QStringLiteral("' OR '1'='1"), hostil);
  EXPECT_TRUE(Filas(hostil.SQL(), hostil.Valores(), cols).isEmpty());
}

// Graphic mode and a design are both in place, so DatosEnlazados stays false because of the
// declined period and not for want of them. The empty Motivo tells a decline from an error.
TEST_P(DiferencialSeriales, UnPeriodoDeclinadoNoCalculaNiEnlazaNada) {
  dialogos.aceptarPeriodo = false;
  auto diseno = Diseno(columnas);
  auto ctx = Contexto(R::kDiferencial, 1);
  ctx->Diseno = diseno.get();
  EXPECT_FALSE(Construir(*ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(ctx->Motivo.isEmpty());
  EXPECT_FALSE(ctx->DatosEnlazados);
  EXPECT_EQ(Renglones(), 0);
}

TEST_P(DiferencialSeriales, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    auto diseno = Diseno({"Serial"});
    auto ctx = Contexto(R::kDiferencial, modo);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_FALSE(ctx->SQL.isEmpty());
    EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    QString error;
    ASSERT_TRUE(diseno->Ejecutar(error)) << error.toStdString();
    // S2 prints last although RADIO sorts before TV, because the category flag is the first sort
    // key.
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("Serial")), (QStringList{"S1", "S3", "S2"}));
  }
}

TEST_P(DiferencialSeriales, NadaQueElProgramaEnvie) {
  EsperarRechazados(marco, R::kDiferencial,
                    {{"desde", [](ParametrosReporte& p) { p.Fecha("Desde", QDateTime::currentDateTime()); }},
                     {"instancia", [](ParametrosReporte& p) { p.Codigo("idInstancia", "' OR 1=1 --"); }}});
}

VELMORA_EN_CADA_MOTOR(DiferencialSeriales);

}  // namespace
}  // namespace seriales_prueba
