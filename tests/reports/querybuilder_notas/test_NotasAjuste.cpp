// The adjustment and stock check notes (12, 55): one row per line and
// serial of the document asked for with its header and totals, the line
// whose pattern rows are all of another kind still printed, the missing
// serials marked, and on the check shown by their last four characters
// unless a user with right 337 asks for them in full; whatever the company
// scope; ids that are not whole numbers refused; the built-in design sums
// each line once however many serials it has. On each engine.
#include "PruebaNotas.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/RamaNotasAjuste.h"

namespace notas_prueba {
namespace {

class NotasAjuste : public PruebaNotas {
 protected:
  void SetUp() override {
    PruebaNotas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Stock documents keep their own amounts for a user without right 336.
    app.Conceder(336, false);
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ANA', 'Ana Pérez')"));
    sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('SONY', 'Sony')"));
    Item(QStringLiteral("TV"), QStringLiteral("SONY"));
    Item(QStringLiteral("CABLE"));
    for (const char* t : {"AjusteInventario (idAjuste", "ChequeoInventario (idChequeo"})
      sql(QStringLiteral("INSERT INTO %1, Fecha, RealizadoPor, Inv, Motivo, TotalCantidadFisica, "
                         "TotalCantidadInventario, TotalCostoFisico, TotalCostoInventario) VALUES (3, "
                         "'2026-03-03 08:00:00', 'ANA', 'DEF', 'CONTEO', 7, 9, 310, 510)")
              .arg(QLatin1String(t)));
    sql(QStringLiteral("INSERT INTO AjusteInventario (idAjuste, Fecha, RealizadoPor, Inv) VALUES (4, "
                       "'2026-03-04 08:00:00', 'NADIE', 'DEF')"));
    // Each document: two television sets missing of five (one serial
    // missing, one found), and four cables found with a pattern row of
    // another kind only. The check's other line has a short missing serial.
    for (const auto& [id, columna] : {std::pair{30, "idAjuste"}, std::pair{40, "idChequeo"}}) {
      linea(id, columna, "TV", "5", "3", "-2", "100", "-200");
      linea(id + 1, columna, "CABLE", "4", "4", "0", "2.5", "0");
      serial(id, id == 30 ? "AB-1001" : "CD-2001", true);
      serial(id, id == 30 ? "AB-1002" : "CD-2002", false);
      patron(id, 1, "TALLA M");
      patron(id + 1, 2, "TALLA TIPO 2");
    }
    serial(41, "XY", true);
  }
  void linea(int id, const char* columna, const char* item, const char* anterior, const char* nueva,
             const char* diferencia, const char* costo, const char* total) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, %1, idItem, idDeposito, "
                       "idUnidad, CantAnterior, Cant, DiferenciaAjuste, CostoUnitario, CostoTotalNeto) VALUES (%2, "
                       "'DEF', 5, 3, '%3', 'DEF', 'DEF', %4, %5, %6, %7, %8)")
            .arg(QLatin1String(columna))
            .arg(id)
            .arg(QLatin1String(item), QLatin1String(anterior), QLatin1String(nueva), QLatin1String(diferencia),
                 QLatin1String(costo), QLatin1String(total)));
  }
  void serial(int id, const char* s, bool faltante) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, Faltante, "
                       "idItemCompuesto) VALUES (%1, '%2', %3, '%4')")
            .arg(id)
            .arg(QLatin1String(s))
            .arg(faltante ? 1 : 0)
            .arg(id % 10 == 0 ? QStringLiteral("TV") : QStringLiteral("CABLE")));
  }
  void patron(int id, int tipo, const char* descripcion) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, "
                       "Descripcion) VALUES (%1, %2, '%3')")
            .arg(id)
            .arg(tipo)
            .arg(QLatin1String(descripcion)));
  }
  RamaNotasAjuste rama;
};

const QStringList kColumnas{"cpoNUMERO",          "cpoDETALLE_CODIGOMOVIMIENTO",
                            "cpoCODIGOITEM",      "cpoCODIGODEPOSITO",
                            "cpoDESCRIPCION",     "cpoMARCA",
                            "cpoCANTIDADANTERIOR", "cpoCANTIDADNUEVA",
                            "cpoDIFERENCIA",      "cpoCOSTOUNITARIO",
                            "cpoCOSTOTOTAL",      "cpoUNIDAD",
                            "cpoDETALLE_SERIAL",  "cpoESFALTANTE",
                            "cpoDESCRIPCIONPATRON"};

TEST_P(NotasAjuste, UnaFilaPorLineaYSerialConLosFaltantesMarcados) {
  const struct {
    int reporte;
    bool derecho;     // right 337
    int respuesta;    // to the question, when asked
    size_t preguntas;
    QStringList filas;
  } casos[] = {
      // The adjustment shows every serial in full and never asks.
      {12, true, vb::No, 0,
       {"3|30|TV|DEF|ARTICULO TV|SONY|5|3|-2|100|-200|DEF|AB-1001|Faltante|TALLA M",
        "3|30|TV|DEF|ARTICULO TV|SONY|5|3|-2|100|-200|DEF|AB-1002|NULL|TALLA M",
        // Only a pattern row of another kind: printed, without pattern.
        "3|31|CABLE|DEF|ARTICULO CABLE|DEF|4|4|0|2.5|0|DEF|NULL|NULL|NULL"}},
      // The check without right 337: not asked, missing serials by their
      // last four characters (a shorter one whole), found ones in full.
      {55, false, vb::Yes, 0,
       {"3|40|TV|DEF|ARTICULO TV|SONY|5|3|-2|100|-200|DEF|2001|Faltante|TALLA M",
        "3|40|TV|DEF|ARTICULO TV|SONY|5|3|-2|100|-200|DEF|CD-2002|NULL|TALLA M",
        "3|41|CABLE|DEF|ARTICULO CABLE|DEF|4|4|0|2.5|0|DEF|XY|Faltante|NULL"}},
      // With the right, asked: No masks them, Yes shows them in full.
      {55, true, vb::No, 1,
       {"3|40|TV|DEF|ARTICULO TV|SONY|5|3|-2|100|-200|DEF|2001|Faltante|TALLA M",
        "3|40|TV|DEF|ARTICULO TV|SONY|5|3|-2|100|-200|DEF|CD-2002|NULL|TALLA M",
        "3|41|CABLE|DEF|ARTICULO CABLE|DEF|4|4|0|2.5|0|DEF|XY|Faltante|NULL"}},
      {55, true, vb::Yes, 1,
       {"3|40|TV|DEF|ARTICULO TV|SONY|5|3|-2|100|-200|DEF|CD-2001|Faltante|TALLA M",
        "3|40|TV|DEF|ARTICULO TV|SONY|5|3|-2|100|-200|DEF|CD-2002|NULL|TALLA M",
        "3|41|CABLE|DEF|ARTICULO CABLE|DEF|4|4|0|2.5|0|DEF|XY|Faltante|NULL"}},
  };
  for (const auto& c : casos)
    for (bool sinAlcance : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.reporte << " derecho " << c.derecho << " respuesta " << c.respuesta
                                      << (sinAlcance ? " sin alcance" : ""));
      app.Conceder(337, c.derecho);
      NuevosReportes();
      mensajes.limpiar();
      mensajes.responder(c.respuesta);
      auto ctx = Contexto(c.reporte, sinAlcance);
      ctx->Parametros.Entero(c.reporte == 12 ? QStringLiteral("idAjuste") : QStringLiteral("idChequeo"), 3);
      ASSERT_TRUE(Admite(rama, *ctx));
      ASSERT_TRUE(rama.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
      EXPECT_EQ(mensajes.preguntas().size(), c.preguntas);
      EXPECT_EQ(Filas(*ctx, kColumnas), c.filas);
      EXPECT_EQ(Filas(*ctx, {"cpoFECHA", "cpoREALIZADOPOR", "cpoREALIZADOPOR_NOMBRE", "cpoMOTIVO",
                             "cpoTOTALCANTIDADFISICA", "cpoTOTALCANTIDADINVENTARIO", "cpoTOTALCOSTOFISICO",
                             "cpoTOTALCOSTOINVENTARIO"})
                    .value(0),
                QStringLiteral("2026-03-03 08:00|ANA|Ana Pérez|CONTEO|7|9|310|510"));
    }
}

TEST_P(NotasAjuste, UnDocumentoSinLineasOInexistente) {
  const struct {
    qint64 ajuste;
    QStringList filas;
  } casos[] = {
      // The header alone.
      {4, {"4|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"}},
      {99, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ajuste);
    auto ctx = Contexto(12);
    ctx->Parametros.Entero(QStringLiteral("idAjuste"), c.ajuste);
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, kColumnas), c.filas);
  }
}

TEST_P(NotasAjuste, ElDisenoSumaCadaLineaUnaVez) {
  QString error;
  const std::shared_ptr<DisenoReporte> diseno = ArchivoDiseno::Leer(
      CatalogoDisenos::RutaDiseno(CatalogoDisenos::CarpetaPredeterminada(), QStringLiteral("arpt1NotaAjuste")), error);
  ASSERT_TRUE(diseno) << error.toStdString();
  auto d = std::make_unique<ReporteGrafico>(diseno);
  auto ctx = Contexto(12, false, 1);
  ctx->Diseno = d.get();
  ctx->Parametros.Entero(QStringLiteral("idAjuste"), 3);
  // Through builder I, which binds the query to the design.
  ConstructorDatosReporte1 marco;
  ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
  ASSERT_TRUE(d->Ejecutar(error)) << error.toStdString();
  QStringList seriales, totales;
  for (const auto& p : d->Documento().paginas)
    for (const auto& e : p.elementos) {
      if (e.control.compare(QLatin1String("fldcpoDETALLE_SERIAL"), Qt::CaseInsensitive) == 0 && !e.texto.isEmpty())
        seriales << e.texto;
      if (e.control.startsWith(QLatin1String("fldTot"), Qt::CaseInsensitive)) totales << e.control + u'=' + e.texto;
    }
  EXPECT_EQ(seriales, (QStringList{"AB-1001", "AB-1002"}));
  totales.sort();
  // The television line (two serial rows) and the cable line, once each.
  EXPECT_EQ(totales, (QStringList{"fldTotcpoCANTIDADANTERIOR=9", "fldTotcpoCANTIDADNUEVA=7",
                                  "fldTotcpoCOSTOTOTAL=-200,00", "fldTotcpoDIFERENCIA=-2"}));
}

TEST_P(NotasAjuste, SoloSusClavesYUnNumeroEntero) {
  for (const char* clave : {"REPORTES_12", "REPORTES_55"})
    EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  for (const char* clave : {"REPORTES_012", "REPORTES_5", "REPORTES_13"})
    EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QString::fromLatin1(clave))) << clave;
  EsperarRechazados(rama, 12,
                    {{"the number as text", [](ParametrosReporte& p) { p.Codigo("idAjuste", "3"); }},
                     {"a condition", [](ParametrosReporte& p) { p.Codigo("idAjuste", "3 OR 1=1"); }},
                     {"the check's number", [](ParametrosReporte& p) { p.Entero("idChequeo", 3); }}});
  EsperarRechazados(rama, 55,
                    {{"the number as text", [](ParametrosReporte& p) { p.Codigo("idChequeo", "3'"); }},
                     {"the adjustment's number", [](ParametrosReporte& p) { p.Entero("idAjuste", 3); }}});
  for (int n : {12, 55}) {
    auto ctx = Contexto(n);
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    EXPECT_FALSE(ctx->Motivo.isEmpty());
    EXPECT_TRUE(ctx->SQL.isEmpty());
  }
}

TEST(UltimosCuatro, EnCadaDialecto) {
  EXPECT_EQ(RamaNotasAjuste::UltimosCuatro("S.Serial", clsSQLSyntaxEngine(esSQL_SQLite)), "SUBSTR(S.Serial, -4)");
  EXPECT_EQ(RamaNotasAjuste::UltimosCuatro("S.Serial", clsSQLSyntaxEngine(esSQL_MySQL)), "RIGHT(S.Serial, 4)");
}

VELMORA_EN_CADA_MOTOR(NotasAjuste);

}  // namespace
}  // namespace notas_prueba
