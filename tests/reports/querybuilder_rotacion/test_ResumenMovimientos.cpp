// The movement summary (63) and the fiscal inventory rotation (66): the
// generation window asked for the key's computation, its rows kept under
// an instance of the report service until the service object ends, listed
// joined with the items in warehouse, item and unit order with the
// resulting quantity beside the one on record; a declined or failed window
// binds nothing and leaves no rows; with no snapshot to start from the
// general summary says what it needs, as a reason the same report asked
// again would give again, and opens no window. On each engine, reached
// through the branch and through builder I.
#include <functional>

#include "PruebaRotacion.h"
#include "computed/ConstructorResumenKardex.h"
#include "computed/clsReporteTemporal.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/RamaResumenMovimientos.h"

namespace rotacion_prueba {
namespace {

const QStringList kColumnas{"cpoNOMBREAGRUPAR", "cpoCodigoItem", "cpoUNIDAD", "cpoDETALLE_NOMBREITEMCONMARCA",
                            "cpoFecha",         "cpoORIGEN",     "cpoINICIAL", "cpoEE",
                            "cpoET",            "cpoEV",         "cpoETO",     "cpoSE",
                            "cpoSV",            "cpoST",         "cpoSTO",     "cpoRA",
                            "cpoRB",            "cpoENTRADACOSTO", "cpoSALIDACOSTO"};

// Written out of order; X is no longer an item.
const std::vector<FilaResumen> kFilas = {
    {"D2", "A", "UND", "INV", "1", "2", "0", "0", "1", "0", "0", "2"},
    // The resulting 6.375 differs from the 6 on record: both as they come.
    {"D1", "B", "UND", "CIERRE", "10.5", "2.25", "1", "0.25", "3", "4.125", "0.5", "6", "22.5", "10", "2.5", "30",
     "41.25", "5"},
    {"D1", "X", "UND", "INV", "4", "1", "0", "0", "0", "0", "0", "5"},
    {"O'B", "A", "UND", "INV", "3", "0", "0", "0", "0", "0", "0", "3"},
    {"D1", "A", "UND", "INV", "0", "5", "0", "0", "0", "5", "0", "0", "12.3456", "0", "0", "0", "12.3456", "0"},
    {"D1", "A", "CAJ", "INV", "1", "0.0001", "0", "0", "0", "0", "0", "1.0001"},
};

const QStringList kListado{
    QStringLiteral("Depósito: D1|A|CAJ|Tornillo 3/8|2026-04-01 00:00:00|INV|1|0.0001|0|0|0.0001|0|0|0|0|1.0001|"
                   "1.0001|0|0"),
    QStringLiteral("Depósito: D1|A|UND|Tornillo 3/8|2026-04-01 00:00:00|INV|0|5|0|0|5|0|5|0|5|0|0|12.3456|"
                   "12.3456"),
    QStringLiteral("Depósito: D1|B|UND|Tuerca \"fina\"|2026-04-01 00:00:00|CIERRE|10.5|2.25|1|0.25|3.5|3|4.125|0.5|"
                   "7.625|6.375|6|35|76.25"),
    QStringLiteral("Depósito: D2|A|UND|Tornillo 3/8|2026-04-01 00:00:00|INV|1|2|0|0|2|1|0|0|1|2|2|0|0"),
    QStringLiteral("Depósito: O'B|A|UND|Tornillo 3/8|2026-04-01 00:00:00|INV|3|0|0|0|0|0|0|0|0|3|3|0|0"),
};

enum class Via { Rama, ConstructorI };

class ResumenMovimientos : public PruebaRotacion {
 protected:
  bool Preparar(Via via, clsZelReportes& reportes, ContextoCorridaReporte& c) {
    if (via == Via::Rama) return rama.Preparar(reportes, c);
    return ConstructorDatosReporte1().Preparar(reportes, c);
  }

  RamaResumenMovimientos rama;
};

TEST_P(ResumenMovimientos, ListaLasFilasDeLaCorridaEnOrdenConSuResultado) {
  const struct {
    const char* nombre;
    int clave;
    Via via;
    int modo;
    const char* accion;
  } casos[] = {
      {"63 por la rama", 63, Via::Rama, 1, "resumenkardex"},
      {"66 por la rama", 66, Via::Rama, 1, "resumenkardexfiscal"},
      {"63 por el constructor I en modo texto", 63, Via::ConstructorI, 0, "resumenkardex"},
      {"66 por el constructor I", 66, Via::ConstructorI, 1, "resumenkardexfiscal"},
  };
  // Rows another run left: never listed, never touched.
  ASSERT_TRUE(EscribirFila(db_, QStringLiteral("{OTRA}"), {"D1", "A", "UND", "INV", "9", "9", "9", "9", "9", "9", "9",
                                                           "9"}));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana = GuionVentana{};
    ventana.filas = kFilas;
    mensajes.limpiar();
    mensajes.responder(vb::OK);
    clsZelReportes& reportes = NuevoServicio();
    auto ctx = Contexto(c.clave, c.modo);
    ASSERT_TRUE(Preparar(c.via, reportes, *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(ventana.mostradas, 1);
    EXPECT_EQ(ventana.accion, QString::fromLatin1(c.accion));
    EXPECT_EQ(ventana.tabla, QStringLiteral("rptTemporal_ResumenKardexInventario"));
    EXPECT_EQ(Filas(*ctx, kColumnas), kListado);
    // The one value is the service's instance, not the window's run id;
    // the rows moved there, none left under the window's id.
    ASSERT_EQ(ctx->Valores.size(), 1);
    const QString instancia = ctx->Valores.at(0).toString();
    EXPECT_NE(instancia, ventana.id);
    EXPECT_EQ(FilasTemporales(instancia), static_cast<int>(kFilas.size()));
    EXPECT_EQ(FilasTemporales(ventana.id), 0);
    EXPECT_TRUE(ctx->Motivo.isEmpty());
    // They go with the service object, and only they.
    CerrarServicio();
    EXPECT_EQ(FilasTemporales(instancia), 0);
    EXPECT_EQ(FilasTemporales(), 1);
  }
}

TEST_P(ResumenMovimientos, ElDescriptorDeLaVentanaEsElTextoDelFiltro) {
  const struct {
    const char* nombre;
    const char* previo;
    const char* descriptor;
  } casos[] = {
      {"una línea", "", "Período: Abril 2026"},
      {"varias líneas", "", "Período: Abril 2026\r\nDepósito: D1\r\nSólo con movimientos"},
      {"en lugar del que traía", "Filtro anterior", "Mes: 04/2026"},
      // Text that looks like SQL stays text.
      {"que parece SQL", "", "Depósito: D1' OR '1'='1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana = GuionVentana{};
    ventana.filas = {kFilas[1]};
    ventana.descriptor = QString::fromUtf8(c.descriptor);
    mensajes.limpiar();
    mensajes.responder(vb::OK);
    clsZelReportes& reportes = NuevoServicio();
    auto ctx = Contexto(66);
    ctx->DescripcionFiltro = QString::fromUtf8(c.previo);
    ASSERT_TRUE(rama.Preparar(reportes, *ctx));
    EXPECT_EQ(ctx->DescripcionFiltro, QString::fromUtf8(c.descriptor));
    EXPECT_FALSE(ctx->SQL.contains(QLatin1String("OR '1'")));
    EXPECT_EQ(Filas(*ctx, kColumnas), QStringList{kListado[2]});
    CerrarServicio();
  }
}

TEST_P(ResumenMovimientos, SinCorridaNadaSeEnlazaNiQuedan) {
  const struct {
    const char* nombre;
    std::function<void(PruebaRotacion&, GuionVentana&, AplicacionRotacion&, MensajesGuionados&)> guion;
    int mostradas;
  } casos[] = {
      {"el archivo se niega", [](PruebaRotacion&, GuionVentana&, AplicacionRotacion& a,
                                 MensajesGuionados&) { a.archivar = false; },
       0},
      {"la advertencia declinada",
       [](PruebaRotacion&, GuionVentana&, AplicacionRotacion&, MensajesGuionados& m) { m.responder(vb::Cancel); }, 0},
      // The window shown, and then cancelled or failed.
      {"la ventana no da corrida",
       [](PruebaRotacion&, GuionVentana& v, AplicacionRotacion&, MensajesGuionados& m) {
         m.responder(vb::OK);
         v.producir = false;
       },
       1},
  };
  for (const int clave : {63, 66}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(clave));
      ventana = GuionVentana{};
      ventana.filas = kFilas;
      app.archivar = true;
      mensajes.limpiar();
      c.guion(*this, ventana, app, mensajes);
      clsZelReportes& reportes = NuevoServicio();
      auto ctx = Contexto(clave);
      EXPECT_FALSE(rama.Preparar(reportes, *ctx));
      EXPECT_EQ(ventana.mostradas, c.mostradas);
      EXPECT_TRUE(ctx->SQL.isEmpty());
      EXPECT_TRUE(ctx->Valores.isEmpty());
      EXPECT_TRUE(ctx->DescripcionFiltro.isEmpty());
      // A user's cancel gives no reason to show.
      EXPECT_TRUE(ctx->Motivo.isEmpty());
      EXPECT_EQ(FilasTemporales(), 0);
      CerrarServicio();
    }
  }
}

TEST_P(ResumenMovimientos, SinInstantaneaDeLaQuePartirElGeneralDiceLoQueNecesitaYNoAbreLaVentana) {
  sql(QStringLiteral("DELETE FROM InstantaneasInventario"));
  for (const int clave : {63, 66}) {
    SCOPED_TRACE(clave);
    ventana = GuionVentana{};
    ventana.filas = kFilas;
    mensajes.limpiar();
    mensajes.responder(vb::OK);
    clsZelReportes& reportes = NuevoServicio();
    auto ctx = Contexto(clave);
    const bool general = clave == 63;
    EXPECT_EQ(rama.Preparar(reportes, *ctx), !general);
    EXPECT_EQ(ventana.creadas, general ? 0 : 1);
    EXPECT_EQ(ctx->Motivo, general ? ConstructorResumenKardex::TextoSinPuntoDePartida() : QString());
    EXPECT_EQ(ctx->SinRepetir, general);
    // The run tells the reason; the branch itself asks nothing.
    if (general) EXPECT_TRUE(mensajes.preguntas().empty());
    CerrarServicio();
  }
}

TEST_P(ResumenMovimientos, ElConstructorIDeclinadoNoEnlazaNada) {
  mensajes.responder(vb::Cancel);
  clsZelReportes& reportes = NuevoServicio();
  auto ctx = Contexto(63, 0);
  EXPECT_FALSE(ConstructorDatosReporte1().Preparar(reportes, *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(ctx->Valores.isEmpty());
  EXPECT_TRUE(ctx->Motivo.isEmpty());
  EXPECT_EQ(ventana.creadas, 0);
}

TEST_P(ResumenMovimientos, UnaTransaccionAbiertaNoPreguntaNiAbreLaVentana) {
  clsZelReportes& reportes = NuevoServicio();
  ASSERT_TRUE(db_.vBeginTrans());
  auto ctx = Contexto(63);
  EXPECT_FALSE(rama.Preparar(reportes, *ctx));
  EXPECT_FALSE(ctx->Motivo.isEmpty());
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(ventana.creadas, 0);
  db_.vRollBackTrans();
}

TEST_P(ResumenMovimientos, NingunaClaveTomaValores) {
  for (const int clave : {63, 66}) {
    SCOPED_TRACE(clave);
    auto ctx = Contexto(clave);
    QString motivo;
    EXPECT_TRUE(rama.Declaracion(ctx->Modulo, ctx->ClaveReporte).Admite(ctx->Parametros, motivo));
    ctx->Parametros.Codigo(QStringLiteral("idInstancia"), QStringLiteral("{OTRA}"));
    EXPECT_FALSE(rama.Declaracion(ctx->Modulo, ctx->ClaveReporte).Admite(ctx->Parametros, motivo));
  }
  EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_63")));
  EXPECT_TRUE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_66")));
  EXPECT_FALSE(rama.Prepara(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_64")));
  EXPECT_FALSE(rama.Prepara(QStringLiteral("reportes"), QStringLiteral("REPORTES_63")));
}

VELMORA_EN_CADA_MOTOR(ResumenMovimientos);

}  // namespace
}  // namespace rotacion_prueba
