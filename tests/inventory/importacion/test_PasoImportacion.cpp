// The import step of saving a goods entry: nothing to do in national mode;
// lines of two tax classes stop it before the import-cost window; a window
// closed without accepting leaves the lines as they were; an accepted
// settlement lands on the lines and travels with the header, the agent's
// invoice only when it is to be posted.
#include <gtest/gtest.h>

#include "DocumentoEntradaSalida.h"
#include "MensajesGuionados.h"
#include "PruebaImportacion.h"
#include "mercancia/PasoImportacion.h"

namespace {

// Runs the import step directly on a collection of lines, with a scripted cost window in place of
// a real one. The window notes what it was offered and returns the reply the test prepared; the
// step then spreads an accepted settlement over the lines and returns a result, which a second
// call writes into the document header. Tests look at the lines, the result, the header and the
// messages shown, because a refusal has to stop the save and leave the unit costs alone.
struct Ventana {
  int veces = 0;
  typeDatosImportacion propuesta;
  // Starts at -1 because 0 is a tax class the step really passes, so a window that was never asked
  // can be told from one asked with class 0.
  qint32 clase = -1;
  RespuestaCostosImportacion respuesta;

  // The function refers back to this object, which must stay alive and in place while the step
  // runs. The reply is read when the window is asked, so it may be filled in before or after this
  // call.
  PasoImportacion::PedirCostos pedir() {
    return [this](const typeDatosImportacion& p, qint32 c) {
      ++veces;
      propuesta = p;
      clase = c;
      return respuesta;
    };
  }
};

// Neither purchase is asked for here; the caller sets both flags, as they decide the entry type
// and whether the invoice number is passed on.
RespuestaCostosImportacion aceptada(const typeDatosImportacion& propuesta) {
  RespuestaCostosImportacion r;
  r.Aceptado = true;
  r.Datos = propuesta;
  r.Datos.Liquidacion.Ext_CostoUnitarioFlete = M("8");
  r.Datos.Agente.CodigoAgenteAduanal = QStringLiteral("AG1");
  r.NumeroPlanilla = QStringLiteral("4455");
  r.FacturaAgente = QStringLiteral("F-77");
  r.ControlAgente = QStringLiteral("C-77");
  r.FechaFacturaAgente = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
  return r;
}

TEST(PasoImportacion, EnModoNacionalSigueSinPreguntar) {
  MensajesGuionados mensajes;
  // The last value of B is its tax class, so the lines have classes 0 and 1. An import would be
  // stopped by that, but national mode goes on without a message.
  ColeccionImportada p({{"A", "1", "10"}, {"B", "1", "30", 1}});
  Ventana v;
  const PasoImportacion::Resultado r = PasoImportacion::ValidarImportacion(p.c, false, QStringLiteral("12"), v.pedir());
  EXPECT_TRUE(r.Continuar);
  EXPECT_EQ(v.veces, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
  // The number 12 was handed in, yet the import data stay empty in national mode.
  EXPECT_TRUE(r.Datos.NumeroPlanilla.isEmpty());
  DocumentoEntradaSalida d;
  PasoImportacion::CompletarEncabezado(r, false, d);
  EXPECT_FALSE(d.CostoImportacion.EsImportado);
  EXPECT_EQ(d.TipoEntrada, 1);
}

// Same lines as in the national case, now as an import. The single message comes from the class
// check, and the window's counter at 0 shows that the check runs first.
TEST(PasoImportacion, DosClasesDeImpuestoDetienenElGuardadoAntesDeLaVentana) {
  MensajesGuionados mensajes;
  ColeccionImportada p({{"A", "1", "10"}, {"B", "1", "30", 1}});
  Ventana v;
  const PasoImportacion::Resultado r = PasoImportacion::ValidarImportacion(p.c, true, QString(), v.pedir());
  EXPECT_FALSE(r.Continuar);
  EXPECT_EQ(v.veces, 0);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("No se puede validar importación"));
}

TEST(PasoImportacion, LaVentanaCerradaSinAceptarNoCambiaNada) {
  MensajesGuionados mensajes;
  ColeccionImportada p({{"A", "2", "10"}, {"B", "1", "30"}}, "36.5");
  const Monto antes1 = p.c.Linea(1).CostoUnitario, antes2 = p.c.Linea(2).CostoUnitario;
  // The reply is left as constructed, which the step takes as a window closed without accepting.
  Ventana v;
  const PasoImportacion::Resultado r = PasoImportacion::ValidarImportacion(p.c, true, QStringLiteral("12"), v.pedir());
  EXPECT_FALSE(r.Continuar);
  EXPECT_EQ(v.veces, 1);
  EXPECT_TRUE(mensajes.preguntas().empty());
  // It was offered the lines' totals, the settlement number and class.
  EXPECT_EQ(v.propuesta.NumeroPlanilla, QStringLiteral("12"));
  // The FOB total is 2 x 10 + 1 x 30 = 50 in foreign currency, and the customs value is that total
  // at the rate: 50 x 36.5 = 1825.
  EXPECT_EQ(v.propuesta.Liquidacion.Ext_CostoUnitarioFOB, M("50"));
  EXPECT_EQ(v.propuesta.Liquidacion.Imp_ValorAduana, M("1825"));
  EXPECT_EQ(v.clase, 0);
  EXPECT_EQ(p.c.Linea(1).CostoUnitario, antes1);
  EXPECT_EQ(p.c.Linea(2).CostoUnitario, antes2);
  // The result still carries the number that was typed, since no accepted reply replaced it.
  EXPECT_EQ(r.NumeroPlanilla, QStringLiteral("12"));
}

TEST(PasoImportacion, LaLiquidacionAceptadaLlegaALosRenglonesYAlEncabezado) {
  const struct {
    const char* caso;
    bool compraProveedor;
    bool compraAduana;
    qint32 tipoEntrada;
    const char* factura;
  } casos[] = {
      {"no purchases", false, false, 1, ""},
      {"the supplier's purchase", true, false, 0, ""},
      {"the agent's purchase", false, true, 1, "F-77"},
      {"both", true, true, 0, "F-77"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    MensajesGuionados mensajes;
    ColeccionImportada p({{"A", "2", "10", 1}, {"B", "1", "30", 1}}, "36.5");
    Ventana v;
    v.respuesta = aceptada(typeDatosImportacion{});
    // The totals are summed from the lines being costed, so the shares are worked out against the
    // real FOB value of 50.
    v.respuesta.Datos.Liquidacion = ImportacionMercancia::SumaCostosImportacion(p.c);
    // Set again because the assignment above replaced the whole settlement, including the freight
    // that came with the prepared reply.
    v.respuesta.Datos.Liquidacion.Ext_CostoUnitarioFlete = M("8");
    v.respuesta.GeneraCompraProveedor = k.compraProveedor;
    v.respuesta.GeneraCompraAduana = k.compraAduana;
    const PasoImportacion::Resultado r = PasoImportacion::ValidarImportacion(p.c, true, QStringLiteral("12"), v.pedir());
    ASSERT_TRUE(r.Continuar);
    EXPECT_EQ(v.clase, 1);
    // Freight 8 by FOB value 20 and 30: 1.6 and 4.8 a unit.
    EXPECT_EQ(p.costo(1).Ext_CostoUnitarioFlete, M("1.6"));
    EXPECT_EQ(p.costo(2).Ext_CostoUnitarioFlete, M("4.8"));
    // The landed unit cost is FOB plus freight, 10 + 1.6 = 11.6, converted at 36.5 into 423.4 of
    // local currency.
    EXPECT_EQ(p.c.Linea(1).CostoUnitario, M("11.6") * T("36.5"));
    // The number accepted in the window wins over the 12 handed in, both in the result and in its
    // import data.
    EXPECT_EQ(r.NumeroPlanilla, QStringLiteral("4455"));
    EXPECT_EQ(r.Datos.NumeroPlanilla, QStringLiteral("4455"));
    EXPECT_EQ(r.Datos.Agente.CodigoAgenteAduanal, QStringLiteral("AG1"));
    EXPECT_EQ(r.GeneraCompraProveedor, k.compraProveedor);
    EXPECT_EQ(r.GeneraCompraAduana, k.compraAduana);
    // The agent's invoice number goes on only when its purchase is asked;
    // its control number and date always.
    EXPECT_EQ(r.FacturaAgente, QString::fromLatin1(k.factura));
    EXPECT_EQ(r.ControlAgente, QStringLiteral("C-77"));
    EXPECT_EQ(r.FechaFacturaAgente.date(), QDate(2026, 12, 1));
    DocumentoEntradaSalida d;
    PasoImportacion::CompletarEncabezado(r, true, d);
    EXPECT_TRUE(d.CostoImportacion.EsImportado);
    EXPECT_EQ(d.CostoImportacion.Ext_Moneda, QStringLiteral("USD"));
    EXPECT_EQ(d.CostoImportacion.Ext_FactorCambioDEF, T("36.5"));
    // Only the supplier's purchase decides the entry type, 0 with it and 1 without; the agent's
    // purchase makes no difference.
    EXPECT_EQ(d.TipoEntrada, k.tipoEntrada);
    // The posting takes the landed costs from the lines.
    const DocumentoEntradaSalida doc = p.c.DocumentoParaPosteo(d);
    ASSERT_EQ(doc.Renglones.size(), 2);
    EXPECT_EQ(doc.Renglones[0].PrecioUnitario, p.c.Linea(1).CostoUnitario);
    EXPECT_TRUE(doc.Renglones[0].EsImportado);
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

TEST(PasoImportacion, SinVentanaDeCostosSeRehusa) {
  MensajesGuionados mensajes;
  ColeccionImportada p({{"A", "1", "10"}});
  // The empty braces pass no window function at all. The step has to notice this before calling
  // it, and answers with a message and a stop.
  const PasoImportacion::Resultado r = PasoImportacion::ValidarImportacion(p.c, true, QString(), {});
  EXPECT_FALSE(r.Continuar);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.endsWith(QStringLiteral("no está disponible en esta instalación.")));
}

TEST(PasoImportacion, UnDesbordeAlRepartirSeMuestraYNoCambiaLosRenglones) {
  MensajesGuionados mensajes;
  ColeccionImportada p({{"A", "1", "10"}, {"B", "1", "900000000000"}}, "1000");
  const Monto antes = p.c.Linea(2).CostoUnitario;
  Ventana v;
  v.respuesta.Aceptado = true;
  // The first amount is the FOB total of the two lines, 10 + 900000000000. Line B already costs
  // 900000000000000 at the rate of 1000, so it is the share added to this line that runs out of
  // range.
  v.respuesta.Datos.Liquidacion = liquidacion("900000000010", "50000000000");
  const PasoImportacion::Resultado r = PasoImportacion::ValidarImportacion(p.c, true, QString(), v.pedir());
  EXPECT_FALSE(r.Continuar);
  // The failure is reported twice over: as text in the result for the caller and as one message
  // for the user.
  EXPECT_FALSE(r.Error.isEmpty());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(p.c.Linea(2).CostoUnitario, antes);
  EXPECT_TRUE(r.Datos.NumeroPlanilla.isEmpty());
}

}  // namespace
