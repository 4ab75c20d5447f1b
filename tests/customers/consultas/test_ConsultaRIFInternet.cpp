// The online tax-id check driven through a scripted identity: the order in
// which it asks the identity, what lands in the boxes, and the message it
// composes for each outcome.
#include <gtest/gtest.h>

#include "IdentidadGuionada.h"
#include "consultas/ConsultaRIFInternet.h"

namespace {

using R = ConsultaRIFInternet;

TEST(ConsultaRIFInternet, SinConsultaEnLineaParaElPaisSeAvisaSobreElNombreYNoSeTocaNada) {
  IdentidadGuionada id;
  id.consultable = false;
  CajaDePrueba rif(QStringLiteral("j-12345678-4")), nombre(QStringLiteral("antes"));
  // After the boxes come the two lists, null here, and four flags: ask for the scheme key, use the
  // percentage, lock the fields on success, and whether the company withholds.
  const R::Resultado r = R::Consultar(&id, rif, nombre, nullptr, nullptr, false, false, true, false);
  EXPECT_FALSE(r.consultado);
  EXPECT_EQ(r.avisoSobre, R::Caja::Nombre);
  EXPECT_EQ(r.icono, R::Icono::Advertencia);
  EXPECT_EQ(r.titulo, QStringLiteral("No se puede realizar la consulta"));
  EXPECT_EQ(r.texto, QStringLiteral("Aun no está implementada la función de consulta de  RIF para este país."));
  // A single entry means the check stopped at its first question, before LlenarRif could rewrite
  // the box.
  EXPECT_EQ(id.llamadas, QStringList{QStringLiteral("RIFConsultablePorInternet")});
  EXPECT_EQ(rif.texto, QStringLiteral("j-12345678-4"));
  EXPECT_EQ(nombre.texto, QStringLiteral("antes"));
}

TEST(ConsultaRIFInternet, SinIdentidadDelPaisTampocoHayConsulta) {
  CajaDePrueba rif(QStringLiteral("J123456784")), nombre;
  // A null identity is a permitted input and ends with the same title as a country without online
  // look-up.
  const R::Resultado r = R::Consultar(nullptr, rif, nombre, nullptr, nullptr, false, false, true, false);
  EXPECT_FALSE(r.consultado);
  EXPECT_EQ(r.titulo, QStringLiteral("No se puede realizar la consulta"));
}

TEST(ConsultaRIFInternet, UnRIFInvalidoPideUnoValidoSobreLaCajaDelRIF) {
  IdentidadGuionada id;
  // Makes LlenarRif empty the box and EsValido answer false, so the check must stop before going
  // online.
  id.valido = false;
  CajaDePrueba rif(QStringLiteral("xx")), nombre(QStringLiteral("antes"));
  const R::Resultado r = R::Consultar(&id, rif, nombre, nullptr, nullptr, false, false, true, false);
  EXPECT_FALSE(r.consultado);
  EXPECT_EQ(r.avisoSobre, R::Caja::RIF);
  EXPECT_EQ(r.titulo, QStringLiteral("No se puede consultar"));
  // The colon after RIF comes from the identity's label, "RIF:", which is placed in the sentence
  // as it is.
  EXPECT_EQ(r.texto, QStringLiteral("Favor Introduzca primero un RIF: válido"));
  EXPECT_FALSE(id.llamadas.contains(QStringLiteral("ObtenerInfoInternet")));
  EXPECT_EQ(nombre.texto, QStringLiteral("antes"));
}

TEST(ConsultaRIFInternet, UnaConsultaFallidaNoDiceNadaMasYDejaLoQueDioElReconocimiento) {
  IdentidadGuionada id;
  id.encontrado = false;
  CajaDePrueba rif(QStringLiteral("j-12345678-4")), nombre(QStringLiteral("antes"));
  ListaDePrueba pers, tipo;
  const R::Resultado r = R::Consultar(&id, rif, nombre, &pers, &tipo, false, false, true, false);
  EXPECT_FALSE(r.consultado);
  // Locking was requested, but it takes effect only when the look-up succeeds.
  EXPECT_FALSE(r.bloquear);
  EXPECT_TRUE(r.texto.isEmpty());
  EXPECT_TRUE(r.codigo.isEmpty());
  // The box keeps the form LlenarRif wrote, since recognition comes before the online request and
  // is not undone when that fails.
  EXPECT_EQ(rif.texto, QStringLiteral("J12345678-4"));
  EXPECT_EQ(nombre.texto, QStringLiteral("antes"));
  EXPECT_EQ(pers.sel, 1);
  EXPECT_EQ(tipo.sel, 1);
  // Recognition has to come before validation, and validation before the network request.
  const QStringList orden = {QStringLiteral("RIFConsultablePorInternet"), QStringLiteral("LlenarRif"),
                             QStringLiteral("EsValido"), QStringLiteral("ObtenerInfoInternet")};
  EXPECT_EQ(id.llamadas, orden);
  // The identity receives the text as typed, before the box is overwritten.
  EXPECT_EQ(id.recibido, QStringLiteral("j-12345678-4"));
}

// The closing message by agent flag, percentage, who withholds and what the
// caller asked; the scheme key with it.
TEST(ConsultaRIFInternet, ElMensajeFinalYLaClaveDelEsquema) {
  struct Caso {
    const char* nombre;
    bool agente;
    // In ten-thousandths of one: 7500 is 0.75, shown as 75% in the message and as 750 in the
    // scheme key; 10000 gives 100% and IVA_1000.
    qint64 porcentajeDiezmilesimas;
    bool usarPorcentaje;
    bool retiene;
    const char* detalle;
    const char* clave;
  };
  // The withholding sentence needs a percentage above zero, usarPorcentaje and retiene together;
  // rows two and three each drop one flag and lose it. The agent clause depends on the agent flag
  // alone, and the scheme key follows the percentage whatever the two flags say.
  const Caso casos[] = {
      {"ni agente ni porcentaje", false, 0, true, true, ".", "IVA_0"},
      {"cliente con porcentaje", false, 7500, false, true, ".", "IVA_750"},
      {"compania que no retiene", false, 7500, true, false, ".", "IVA_750"},
      {"agente al 75", true, 7500, true, true,
       ", Designado como agente de retención de I.V.A., Se le debe retener el 75% del I.V.A. de las compras a este "
       "contribuyente.",
       "IVA_750"},
      {"al 100", false, 10000, true, true,
       ", Se le debe retener el 100% del I.V.A. de las compras a este contribuyente.", "IVA_1000"},
      {"solo agente", true, 0, false, false, ", Designado como agente de retención de I.V.A.", "IVA_0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    IdentidadGuionada id;
    id.agente = c.agente;
    id.porcentaje = Monto::desdeDiezmilesimas(c.porcentajeDiezmilesimas);
    CajaDePrueba rif(QStringLiteral("J123456784")), nombre;
    // The first flag is true here to ask for the scheme key; the test below passes false and
    // expects none.
    const R::Resultado r = R::Consultar(&id, rif, nombre, nullptr, nullptr, true, c.usarPorcentaje, true, c.retiene);
    ASSERT_TRUE(r.consultado);
    EXPECT_EQ(r.icono, R::Icono::Informacion);
    EXPECT_EQ(r.avisoSobre, R::Caja::Nombre);
    EXPECT_EQ(r.titulo, QStringLiteral("Consulta de RIF finalizada"));
    EXPECT_EQ(r.texto, QStringLiteral("La consulta a la base de datos del SENIAT arrojó como resultado: COMERCIAL EL "
                                      "SOL, C.A.") +
                           QString::fromUtf8(c.detalle));
    EXPECT_EQ(r.claveEsquema, QString::fromUtf8(c.clave));
  }
}

TEST(ConsultaRIFInternet, UnaConsultaLogradaLlenaLasCajasYProponeElCodigo) {
  struct Caso {
    bool codigoValido;
    bool bloquear;
  };
  for (const Caso c : {Caso{true, true}, Caso{false, false}}) {
    SCOPED_TRACE(testing::Message() << c.codigoValido << c.bloquear);
    IdentidadGuionada id;
    id.codigoValido = c.codigoValido;
    CajaDePrueba rif(QStringLiteral("j123456784")), nombre;
    const R::Resultado r = R::Consultar(&id, rif, nombre, nullptr, nullptr, false, false, c.bloquear, false);
    ASSERT_TRUE(r.consultado);
    EXPECT_EQ(rif.texto, QStringLiteral("J12345678-4"));
    EXPECT_EQ(nombre.texto, QStringLiteral("COMERCIAL EL SOL, C.A."));
    // ValorCodigo gives the same text in both cases, so the empty proposal must come from the
    // check honouring EsCodigoValido.
    EXPECT_EQ(r.codigo, c.codigoValido ? QStringLiteral("J123456784") : QString());
    // On success the result repeats the caller's locking request, unlike the failed look-up above.
    EXPECT_EQ(r.bloquear, c.bloquear);
    EXPECT_TRUE(r.claveEsquema.isEmpty());
  }
}

}  // namespace
