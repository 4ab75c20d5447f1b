// The small procedures around the save of documents, on each engine: the
// payment form proposed for a restaurant ambient, the customer's
// withholding scheme, the question after saving and the context stamped on
// new document rows.
#include <gtest/gtest.h>

#include "PruebaCobros.h"
#include "cobros/ProcedimientosCobro.h"

namespace {

// Checks the small helpers used around saving a document. Most cases write rows with sql, call a
// ProcedimientosCobro built on the test's database and compare the answer, including for codes
// that have no row. The question after saving runs against a scripted window, and the context
// stamping is proved by inserting a real sale and reading its columns back.
class Procedimientos : public PruebaCobros {};

// An ambient of type 5 gets a proposal; one of type 0, an unknown one and a null code all give an
// empty text, without any message to the user.
TEST_P(Procedimientos, FormaDePagoSoloParaAmbientesDeTipoCinco) {
  sql("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('BAR', 'BARRA', 5)");
  sql("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('SAL', 'SALON', 0)");
  // Only cash is offered: the others are the system's.
  sql("UPDATE FormasDePago SET Sistema = 1 WHERE idFormaDePago <> 'EFECTIVO'");
  ProcedimientosCobro p(db_);
  EXPECT_EQ(p.FormaDePagoSugeridaAmbiente(QStringLiteral("BAR")), QStringLiteral("EFECTIVO"));
  EXPECT_TRUE(p.FormaDePagoSugeridaAmbiente(QStringLiteral("SAL")).isEmpty());
  EXPECT_TRUE(p.FormaDePagoSugeridaAmbiente(QStringLiteral("NOEXISTE")).isEmpty());
  EXPECT_TRUE(p.FormaDePagoSugeridaAmbiente(QString()).isEmpty());
  EXPECT_TRUE(guion_.preguntas().empty());
}

// A scheme counts only when the customer's column holds one: NULL in C4 and a customer without a
// row both answer false.
TEST_P(Procedimientos, EsquemaDeRetencionDelCliente) {
  sql("INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('ESP', 'ESPECIAL')");
  sql("INSERT INTO Clientes (idCliente, Descripcion, EsquemaRetencion) VALUES ('C3', 'CON ESQUEMA', 'ESP')");
  sql("INSERT INTO Clientes (idCliente, Descripcion, EsquemaRetencion) VALUES ('C4', 'SIN ESQUEMA', NULL)");
  ProcedimientosCobro p(db_);
  EXPECT_TRUE(p.ClienteTieneEsquemaRetencion(QStringLiteral("C3")));
  EXPECT_FALSE(p.ClienteTieneEsquemaRetencion(QStringLiteral("C4")));
  EXPECT_FALSE(p.ClienteTieneEsquemaRetencion(QStringLiteral("DEF")));
  EXPECT_FALSE(p.ClienteTieneEsquemaRetencion(QStringLiteral("NADIE")));
}

TEST_P(Procedimientos, PagoConTarjetaSegunLaFormaDeCadaLinea) {
  // The card forms are those that go through a payment point.
  sql("UPDATE FormasDePago SET RequiereTarjeta = 1 WHERE UtilizaPunto = 1");
  // Takes a card form from the data instead of naming one, so the test does not depend on a
  // particular code.
  const QString tarjeta = valor(QStringLiteral("SELECT MIN(idFormaDePago) FROM FormasDePago WHERE RequiereTarjeta = 1"))
                              .toString();
  // Without a card form the mixed payment below would prove nothing.
  ASSERT_FALSE(tarjeta.isEmpty());
  auto pagos = [](std::initializer_list<QString> formas) {
    PagosVenta p;
    for (const QString& f : formas) {
      LineaFormaDePago l;
      l.idFormaDePago = f;
      l.Monto = M("10");
      p.AgregarLinea(l);
    }
    return p;
  };
  ProcedimientosCobro p(db_);
  EXPECT_FALSE(p.HuboPagoConTarjeta(nullptr));
  const PagosVenta vacios;
  EXPECT_FALSE(p.HuboPagoConTarjeta(&vacios));
  const PagosVenta efectivo = pagos({QStringLiteral("EFECTIVO")});
  EXPECT_FALSE(p.HuboPagoConTarjeta(&efectivo));
  // The card is the second line on purpose: looking only at the first would miss it.
  const PagosVenta mixto = pagos({QStringLiteral("EFECTIVO"), tarjeta});
  EXPECT_TRUE(p.HuboPagoConTarjeta(&mixto));
  // A form with no row is not a card, and the apostrophe would break a query that pasted the code
  // in unescaped.
  const PagosVenta raro = pagos({QStringLiteral("O'NO")});
  EXPECT_FALSE(p.HuboPagoConTarjeta(&raro));
}

// A plain TEST, since the function is static and uses no database; it runs once and not per
// engine.
TEST(ComanderasDestino, UnaAreaONinguna) {
  const ListaCodigosLinea una = ProcedimientosCobro::ComanderasDestinoDesdeTexto(QStringLiteral("COCINA"));
  EXPECT_EQ(una.Cantidad, 1);
  EXPECT_EQ(una.Lista, QStringList{QStringLiteral("COCINA")});
  EXPECT_EQ(ProcedimientosCobro::ComanderasDestinoDesdeTexto(QString()), ListaCodigosLinea{});
}

TEST_P(Procedimientos, AccionDespuesDeGuardar) {
  const struct {
    const char* caso;
    qint32 guardada;
    bool espera, abandonar;
    std::optional<std::pair<qint32, bool>> respuesta;
    // The stored option is used only if it is in range and holding is allowed: 3 opens on 3, 9
    // falls back to 0, and 2 also falls back to 0 when holding is not allowed.
    qint32 abreEn;
    // In order: option, cancelled, make default. On cancelling, the option is the one the window
    // opened on, here 1, so Cancelado must be looked at before Opcion is used.
    ProcedimientosCobro::Accion esperada;
  } casos[] = {
      {"opens on the stored default", 3, true, true, std::pair(2, true), 3, {2, false, true}},
      {"hold not allowed opens on the first", 2, false, true, std::pair(1, false), 0, {1, false, false}},
      {"out of range", 9, true, true, std::pair(0, false), 0, {0, false, false}},
      {"cancelled", 1, true, true, std::nullopt, 1, {1, true, false}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ventanas_.accionesAbiertas.clear();
    ventanas_.accion = c.respuesta;
    const auto a = ProcedimientosCobro::PreguntarAccionDespuesDeGuardar(c.guardada, c.espera, c.abandonar);
    ASSERT_EQ(ventanas_.accionesAbiertas.size(), 1u);
    // The recorded tuple has abandonar before espera, the reverse of the call's arguments.
    EXPECT_EQ(ventanas_.accionesAbiertas[0], std::make_tuple(c.abreEn, c.abandonar, c.espera));
    EXPECT_EQ(a.Opcion, c.esperada.Opcion);
    EXPECT_EQ(a.Cancelado, c.esperada.Cancelado);
    EXPECT_EQ(a.Predeterminar, c.esperada.Predeterminar);
  }
}

TEST_P(Procedimientos, ElContextoDelDocumentoVaEnLaFilaNueva) {
  // Columns and values run in parallel, one value for each "?"; the stamping has to extend both
  // lists in step or the insert binds wrongly.
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas{{QStringLiteral("Notas"), QStringLiteral("?")}};
  QVariantList valores{QStringLiteral("X")};
  const struct {
    const char* caso;
    ProcedimientosCobro::ContextoDocumento contexto;
    const char* inv;
  } casos[] = {{"all three", {QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("INV2")}, "INV2"},
               {"an empty stock context keeps the default", {QStringLiteral("DEF"), QStringLiteral("DEF"), {}}, "DEF"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Fresh copies, because stamping changes both lists in place and a second case would otherwise
    // stamp the same columns again.
    QList<clsSQLSyntaxEngine::ColumnaValor> cols = columnas;
    QVariantList vals = valores;
    ProcedimientosCobro::EstamparContextoDocumento(cols, vals, c.contexto);
    ASSERT_TRUE(db_.EjecutarSQLParam(db_.Sintaxis().SentenciaInsertar(QStringLiteral("Ventas"), cols), nullptr, vals));
    // Finds the row just inserted by its highest id, which relies on ids growing and on nothing
    // else inserting sales meanwhile.
    const qint32 id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    EXPECT_EQ(valor(QStringLiteral("SELECT idCompania FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
              QStringLiteral("DEF"));
    EXPECT_EQ(valor(QStringLiteral("SELECT idSedeCompania FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
              QStringLiteral("DEF"));
    // With an empty stock context the row must end with DEF, not with an empty text.
    EXPECT_EQ(valor(QStringLiteral("SELECT Inv FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
              QString::fromLatin1(c.inv));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Procedimientos);
