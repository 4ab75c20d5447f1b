// One run of the company selection and the current record it leaves, on
// both engines: which branches are offered, when a window is shown, what a
// choice makes current, and what the module answers about the company.
#include <gtest/gtest.h>

#include "CompaniasDePrueba.h"
#include "VentanaSeleccionGuionada.h"
#include "cifrado/clsEncriptor.h"
#include "companias/Compania.h"

using namespace companias;

namespace {

// What one call of the selection gave back: its return value and what it wrote into its reference
// arguments. The branch field works both ways, since it carries the fixed branch in and the chosen
// one out.
struct Eleccion {
  QString codigo;
  QString sede;
  QString inventario;
  bool seAcepto = false;
};

// Each test gets its own script and module. Every window the module opens writes into that one
// script, so the count of windows shown adds up over all the choices made in a test.
class PruebaCompania : public PruebaCompanias {
 protected:
  void SetUp() override {
    PruebaCompanias::SetUp();
    // A skip or a fatal failure inside the base SetUp only returns from that function. Without
    // this check the rest would go on with an engine that was not prepared.
    if (IsSkipped() || HasFatalFailure()) return;
    compania.EstablecerFabricaSeleccion(VentanaSeleccionGuionada::fabrica(guion));
  }

  // ALFA with a web branch without a name (S2) and "Centro" (S1), BETA with
  // "Principal", and the inactive GAMMA.
  void tresEmpresas() {
    // Parents go in first: a branch is refused when its inventory or its company does not exist
    // yet, and S2 below works on INV2.
    inventario(db(), QStringLiteral("INV2"));
    empresa(db(), {QStringLiteral("A"), QStringLiteral("ALFA")});
    // The last two values are the country and the flag for withholding IVA from suppliers. ALFA
    // leaves that flag out and so reads as not withholding.
    empresa(db(), {QStringLiteral("B"), QStringLiteral("BETA"), true, QStringLiteral("MX"), true});
    empresa(db(), {QStringLiteral("C"), QStringLiteral("GAMMA"), false});
    sede(db(), {QStringLiteral("A"), QStringLiteral("S1"), QStringLiteral("Centro")});
    // Being on the web puts S2 ahead of S1 in the list, although S1 is inserted first. The lines
    // are therefore 0 = A/S2, 1 = A/S1 and 2 = B/DEF, the positions the scripted row numbers refer
    // to.
    sede(db(), {QStringLiteral("A"), QStringLiteral("S2"), QString(), true, QStringLiteral("INV2")});
    sede(db(), {QStringLiteral("B"), QStringLiteral("DEF"), QStringLiteral("Principal")});
    sede(db(), {QStringLiteral("C"), QStringLiteral("X"), QStringLiteral("Norte")});
  }

  // Runs one selection. With the defaults it has no cancel button, no fixed company and no
  // inventory filter, and the choice becomes the current record.
  Eleccion elegir(bool botonCancelar = false, bool soloCodigo = false, const QString& fija = {},
                  const QString& sedeFija = {}, const QString& filtroInv = {}, bool seAceptoAntes = false) {
    Eleccion e;
    e.seAcepto = seAceptoAntes;
    // The fixed branch has to be in place before the call, which reads it from the same variable
    // it later writes the chosen branch to.
    e.sede = sedeFija;
    e.codigo = compania.SeleccionarCompania(e.seAcepto, botonCancelar, soloCodigo, nullptr, fija, e.sede,
                                            e.inventario, filtroInv);
    return e;
  }
  // The current record as company/branch, for example "B/DEF". It is read from the module and not
  // from the result of a call, so it also shows when a choice changed nothing.
  QString actual() const { return compania.Codigo() + u'/' + compania.Sede(); }

  // Members are destroyed in reverse order, so the module goes before the script that its window
  // factory holds by reference. Keep the script declared above the module.
  VecinosAnotados vecinos;
  GuionSeleccion guion;
  Compania compania{db_};
};

// A new database does hold a company, DEF, but it is inactive and has no name, so the list stays
// empty. An empty list opens no window and asks no question.
TEST_P(PruebaCompania, UnaBaseNuevaNoOfreceNadaYNadaSeElige) {
  const Eleccion e = elegir();
  EXPECT_TRUE(e.codigo.isEmpty());
  EXPECT_FALSE(e.seAcepto);
  EXPECT_EQ(compania.NumeroCompanias(), 0);
  EXPECT_EQ(guion.vecesMostrada, 0);
  EXPECT_TRUE(compania.Codigo().isEmpty());
  EXPECT_TRUE(vecinos.depositos.isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(PruebaCompania, UnaSolaSedeSeEligeSinVentanaYQuedaActual) {
  empresa(db(), {QStringLiteral("B"), QStringLiteral("BETA")});
  sede(db(), {QStringLiteral("B"), QStringLiteral("DEF"), QStringLiteral("Principal")});
  // The cancel button is asked for on purpose: with a single line there is nothing to ask, and the
  // branch is taken without a window all the same.
  const Eleccion e = elegir(true);
  EXPECT_TRUE(e.seAcepto);
  EXPECT_EQ(e.codigo, QStringLiteral("B"));
  EXPECT_EQ(e.sede, QStringLiteral("DEF"));
  EXPECT_EQ(e.inventario, QStringLiteral("DEF"));
  EXPECT_EQ(guion.vecesMostrada, 0);
  EXPECT_EQ(actual(), QStringLiteral("B/DEF"));
  // The seeded DEF company is not counted, because only offered lines are.
  EXPECT_EQ(compania.NumeroCompanias(), 1);
  // The inventory gets its warehouses and the currency is reloaded.
  EXPECT_EQ(vecinos.depositos, QStringList{QStringLiteral("DEF")});
  EXPECT_EQ(vecinos.monedas, 1);
}

TEST_P(PruebaCompania, LaVentanaOfreceLasSedesActivasConLasDeLaWebPrimero) {
  tresEmpresas();
  guion.accion = GuionSeleccion::Accion::Aceptar;
  elegir();
  EXPECT_EQ(guion.vecesMostrada, 1);
  // A branch without a name shows the company name alone, and the others add theirs in brackets.
  // GAMMA is missing because it is inactive, even though its branch has a name.
  EXPECT_EQ(guion.lineas, (QStringList{QStringLiteral("ALFA"), QStringLiteral("ALFA (Centro)"),
                                       QStringLiteral("BETA (Principal)")}));
  // The count is of branches offered and not of companies: ALFA gives two lines and BETA one.
  EXPECT_EQ(compania.NumeroCompanias(), 3);
  EXPECT_FALSE(compania.RestriccionCompaniaActivada());
}

// The window answers false both for cancelling and for closing, so what a refusal means depends on
// whether a cancel button was offered.
TEST_P(PruebaCompania, LoQueHaceElUsuarioEnLaVentanaDecideLaEleccion) {
  tresEmpresas();
  struct Caso {
    bool botonCancelar;
    GuionSeleccion::Accion accion;
    int fila;
    bool seAcepto;
    const char* elegida;  // the current record afterwards
  };
  using A = GuionSeleccion::Accion;
  const std::vector<Caso> casos{
      {false, A::Aceptar, 2, true, "B/DEF"},
      // Without a cancel button the close box takes the highlighted line.
      {false, A::Cerrar, 1, true, "A/S1"},
      {false, A::Cancelar, 2, true, "B/DEF"},
      // With one, cancelling or closing changes nothing.
      {true, A::Cancelar, 1, false, "B/DEF"},
      {true, A::Cerrar, 0, false, "B/DEF"},
      {true, A::Aceptar, 0, true, "A/S2"},
  };
  for (const Caso& c : casos) {
    guion.accion = c.accion;
    guion.fila = c.fila;
    const Eleccion e = elegir(c.botonCancelar);
    // The window itself notes how its cancel button was left, so this proves that the argument
    // reached it.
    EXPECT_EQ(guion.cancelarHabilitado, c.botonCancelar);
    EXPECT_EQ(e.seAcepto, c.seAcepto) << c.elegida;
    EXPECT_EQ(actual(), QString::fromLatin1(c.elegida));
    if (c.seAcepto) {
      EXPECT_EQ(e.codigo + u'/' + e.sede, QString::fromLatin1(c.elegida));
    } else {
      // A refused choice returns an empty code, even though a current record still exists.
      EXPECT_TRUE(e.codigo.isEmpty());
    }
  }
  // With three branches on offer a window opens in every case, refused ones included.
  EXPECT_EQ(guion.vecesMostrada, static_cast<int>(casos.size()));
}

TEST_P(PruebaCompania, UnaEjecucionDeFondoTomaLaPrimeraSedeYElInicioShellMuestraLaVentana) {
  tresEmpresas();
  guion.accion = GuionSeleccion::Accion::Aceptar;
  guion.fila = 2;
  LineaComandos::fijarActual(QStringLiteral("/reportarventas"));
  Eleccion e = elegir();
  EXPECT_TRUE(e.seAcepto);
  EXPECT_EQ(guion.vecesMostrada, 0);
  EXPECT_EQ(actual(), QStringLiteral("A/S2"));

  LineaComandos::fijarActual(QStringLiteral(" /shell "));
  e = elegir();
  EXPECT_EQ(guion.vecesMostrada, 1);
  EXPECT_EQ(actual(), QStringLiteral("B/DEF"));
}

TEST_P(PruebaCompania, LasFilasDeCompaniasUsuariosRestringenLaLista) {
  tresEmpresas();
  restringir(db(), QStringLiteral("ANA"), QStringLiteral("A"), QStringLiteral("S1"));
  // GAMMA is inactive, so this row adds nothing to ANA's list. It is there to show that a
  // permission does not bring an inactive company back.
  restringir(db(), QStringLiteral("ANA"), QStringLiteral("C"), QStringLiteral("X"));
  restringir(db(), QStringLiteral("LUIS"), QStringLiteral("C"), QStringLiteral("X"));
  struct Caso {
    const char* usuario;
    int entradas;
    bool restringido;
  };
  // A user without rows sees everything, while one with rows sees only those that are active. ANA
  // has two rows and one active branch, LUIS has one row and none, and PEDRO has no rows and so
  // gets all three. The lower case "ana" must find the rows stored for "ANA".
  for (const Caso& c : {Caso{"ana", 1, true}, Caso{"PEDRO", 3, false}, Caso{"LUIS", 0, true}}) {
    UsuarioActual::establecer(QString::fromLatin1(c.usuario));
    // Only PEDRO has more than one line and so meets the window; cancelling there leaves the
    // current record alone.
    guion.accion = GuionSeleccion::Accion::Cancelar;
    elegir(true);
    EXPECT_EQ(compania.NumeroCompanias(), c.entradas) << c.usuario;
    // The restriction comes from having rows and not from what is left to offer: LUIS is
    // restricted with an empty list.
    EXPECT_EQ(compania.RestriccionCompaniaActivada(), c.restringido) << c.usuario;
  }
  // ANA's one active branch was taken without a window.
  UsuarioActual::establecer(QStringLiteral("ANA"));
  elegir();
  EXPECT_EQ(actual(), QStringLiteral("A/S1"));
}

TEST_P(PruebaCompania, UnaSedeFijaSeEligeSinVentanaSinDistinguirMayusculas) {
  tresEmpresas();
  // The codes go in as "a" and "s1" and come back as "A" and "S1", so the caller gets the stored
  // spelling and not the one it passed.
  Eleccion e = elegir(false, false, QStringLiteral("a"), QStringLiteral("s1"));
  EXPECT_TRUE(e.seAcepto);
  EXPECT_EQ(e.codigo, QStringLiteral("A"));
  EXPECT_EQ(e.sede, QStringLiteral("S1"));
  EXPECT_EQ(actual(), QStringLiteral("A/S1"));
  // One that is not offered (unknown, or of an inactive company) chooses
  // nothing and keeps the current one.
  for (const auto& [c, s] : {std::pair{"A", "S9"}, std::pair{"C", "X"}}) {
    e = elegir(false, false, QString::fromLatin1(c), QString::fromLatin1(s));
    EXPECT_FALSE(e.seAcepto) << c << s;
    EXPECT_TRUE(e.codigo.isEmpty());
  }
  // Both refused requests came after A/S1 was chosen, so the earlier record has to survive them.
  EXPECT_EQ(actual(), QStringLiteral("A/S1"));
  EXPECT_EQ(guion.vecesMostrada, 0);
}

TEST_P(PruebaCompania, SoloDevolverCodigoNoCambiaLaActualYElFiltroDeInventarioLimitaLaLista) {
  tresEmpresas();
  elegir(false, false, QStringLiteral("B"), QStringLiteral("DEF"));
  // The first choice noted its own warehouses. They are cleared so that the check at the end sees
  // only what the second call does.
  vecinos.depositos.clear();
  // Only A/S2 works on INV2, so the filter leaves one line and no window is needed. The third
  // argument asks for the codes alone, without making the branch current.
  const Eleccion e = elegir(false, true, QString(), QString(), QStringLiteral("INV2"));
  EXPECT_TRUE(e.seAcepto);
  EXPECT_EQ(e.codigo + u'/' + e.sede + u'/' + e.inventario, QStringLiteral("A/S2/INV2"));
  EXPECT_EQ(actual(), QStringLiteral("B/DEF"));
  // The counters describe the last list filled, even this one.
  EXPECT_EQ(compania.NumeroCompanias(), 1);
  EXPECT_TRUE(vecinos.depositos.isEmpty());
}

TEST_P(PruebaCompania, ElRegistroActualTraeLosDatosDeLaSedeYSuPieDeDocumento) {
  empresa(db(), {QStringLiteral("B"), QStringLiteral("BETA"), true, QStringLiteral("MX"), true});
  // The footer lines are trimmed and joined with single blanks, so "  Gracias  ", "por" and " su
  // compra " become "Gracias por su compra". The heading lines are trimmed too, each in its own
  // field.
  sede(db(), {QStringLiteral("B"), QStringLiteral("S1"), QStringLiteral("Centro"), false, QStringLiteral("DEF"),
              QStringLiteral("CALLE 1"), {QStringLiteral("  Gracias  "), QStringLiteral("por"), QStringLiteral(" su compra ")},
              {QStringLiteral(" E1 "), QStringLiteral("E2"), QString()}});
  // The first footer line holds only blanks, which counts as having none. The address then takes
  // its place and the other two lines are dropped, although they have text.
  sede(db(), {QStringLiteral("B"), QStringLiteral("S2"), QString(), false, QStringLiteral("DEF"),
              QStringLiteral(" CALLE 2 "), {QStringLiteral("   "), QStringLiteral("ignorada"), QStringLiteral("también")}});

  elegir(false, false, QStringLiteral("B"), QStringLiteral("S1"));
  typeDatosCompania d = compania.DatosCompania();
  EXPECT_EQ(compania.PieDocumento(), QStringLiteral("Gracias por su compra"));
  EXPECT_EQ(d.EncabezadoDoc.L1, QStringLiteral("E1"));
  EXPECT_EQ(d.EncabezadoDoc.L2, QStringLiteral("E2"));
  EXPECT_TRUE(d.EncabezadoDoc.L3.isEmpty());
  EXPECT_EQ(compania.Nombre(), QStringLiteral("BETA (Centro)"));
  EXPECT_EQ(compania.NombreFiscal(), QStringLiteral("BETA"));
  EXPECT_EQ(compania.NombreSucursal(), QStringLiteral("Centro"));
  EXPECT_EQ(compania.NombreComercial(), QStringLiteral("COMERCIAL"));
  EXPECT_EQ(compania.RIF(), QStringLiteral("J-1"));
  EXPECT_EQ(compania.Direccion(), QStringLiteral("AV. PRINCIPAL"));
  EXPECT_EQ(compania.Telefonos(), QStringLiteral("0212"));
  EXPECT_EQ(d.SedeTelefonos, QStringLiteral("TLF SEDE"));
  // The currency is the one stored with the company. It is not worked out from the country, which
  // for MX would give MXN.
  EXPECT_EQ(compania.Pais() + compania.Moneda(), QStringLiteral("MXVEF"));
  EXPECT_TRUE(compania.RetieneIVAAProveedores());
  EXPECT_TRUE(d.Activo);
  EXPECT_TRUE(d.RetieneIVA1 && d.RetieneIVA2 && d.RetieneIVA3 && d.RetieneIVA4);

  // Without a first footer line the branch address stands alone, as stored.
  elegir(false, false, QStringLiteral("B"), QStringLiteral("S2"));
  // The record held here is a copy, so it has to be fetched again after another branch is chosen.
  d = compania.DatosCompania();
  EXPECT_EQ(d.PieDoc.L1, QStringLiteral(" CALLE 2 "));
  EXPECT_TRUE(d.PieDoc.L2.isEmpty());
  EXPECT_TRUE(d.PieDoc.L3.isEmpty());
  // The record keeps the blanks around the address, while the assembled footer trims them.
  EXPECT_EQ(compania.PieDocumento(), QStringLiteral("CALLE 2"));
  EXPECT_EQ(compania.Nombre(), QStringLiteral("BETA"));
}

TEST_P(PruebaCompania, PreguntasSobreElPais) {
  struct Caso {
    const char* pais;
    bool venezuela;
    bool mexico;
    const char* etiqueta;
    int longitud;
  };
  int n = 0;
  for (const Caso& c : {Caso{"MX", false, true, "RFC", 18}, Caso{"ve", true, false, "RIF / CI", 12},
                        Caso{"CO", false, false, "NIT / CC", 12}}) {
    // Each country gets a company of its own, P0 to P2, and all of them stay in the database.
    const QString codigo = QStringLiteral("P%1").arg(n++);
    empresa(db(), {codigo, QStringLiteral("PAIS"), true, QString::fromLatin1(c.pais)});
    sede(db(), {codigo, QStringLiteral("DEF"), QString()});
    // From the second pass on several branches are on offer, so the choice is fixed to keep the
    // window from opening.
    elegir(false, false, codigo, QStringLiteral("DEF"));
    EXPECT_EQ(compania.EsVenezuela(), c.venezuela) << c.pais;
    EXPECT_EQ(compania.EsMexico(), c.mexico) << c.pais;
    EXPECT_EQ(compania.EtiquetaIdentificacionFiscal(), QString::fromLatin1(c.etiqueta)) << c.pais;
    EXPECT_EQ(compania.LongitudIdentificacionFiscal(), c.longitud) << c.pais;
  }
}

TEST_P(PruebaCompania, SoloSeOfrecenCompaniasConNombreAunqueEsteCifrado) {
  // Names may be stored encrypted. Both the company's and the branch's must come out readable in
  // the display name.
  empresa(db(), {QStringLiteral("D"), clsEncriptor().Encrypt(QStringLiteral("DELTA"))});
  // A name of blanks counts as no name. Its branch "Sur" has one, but the company's name decides,
  // so E is not offered.
  empresa(db(), {QStringLiteral("E"), QStringLiteral("   ")});
  sede(db(), {QStringLiteral("D"), QStringLiteral("DEF"), clsEncriptor().Encrypt(QStringLiteral("Oeste"))});
  sede(db(), {QStringLiteral("E"), QStringLiteral("DEF"), QStringLiteral("Sur")});
  elegir();
  EXPECT_EQ(compania.NumeroCompanias(), 1);
  EXPECT_EQ(compania.Nombre(), QStringLiteral("DELTA (Oeste)"));
}

TEST_P(PruebaCompania, OtrasCompaniasActivasEIncluirlasTodas) {
  tresEmpresas();
  // With ALFA inactive, BETA is the only active company left, which is the case where asking about
  // the others makes no sense.
  ejecutar(QStringLiteral("UPDATE Companias SET Activo = 0 WHERE idCompania = 'A'"));
  elegir(false, false, QStringLiteral("B"), QStringLiteral("DEF"));
  // Only BETA is active (GAMMA and the unnamed DEF are not): no question.
  EXPECT_FALSE(compania.HayOtrasCompaniasActivas());
  EXPECT_FALSE(compania.IncluirTodasLasCompanias());
  EXPECT_TRUE(mensajes.preguntas().empty());

  ejecutar(QStringLiteral("UPDATE Companias SET Activo = 1 WHERE idCompania = 'A'"));
  // No selection is made after the update, so the answer has to come from the database and not
  // from the list filled earlier.
  EXPECT_TRUE(compania.HayOtrasCompaniasActivas());
  // The answers are used up in order: Yes for the first call and No for the second.
  mensajes.responder(vb::Yes).responder(vb::No);
  EXPECT_TRUE(compania.IncluirTodasLasCompanias());
  EXPECT_FALSE(compania.IncluirTodasLasCompanias());
  // This stops the test when no question was asked, as the checks below read the last one.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Desea incluir a todas las compañías?"));
  // The second button is the default, so pressing Enter by habit answers No.
  EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
}

TEST_P(PruebaCompania, LaRetencionDeIVASeLeeDeNuevoDeLaBase) {
  tresEmpresas();
  elegir(false, false, QStringLiteral("A"), QStringLiteral("S1"));
  EXPECT_FALSE(compania.RetieneIVAAProveedores());
  ejecutar(QStringLiteral("UPDATE Companias SET RetieneIVAAProveedores = 1 WHERE idCompania = 'A'"));
  // The branch is not chosen again after the update, so this call alone has to bring the new value
  // into the current record.
  compania.LeerRetieneIVAAProveedores();
  EXPECT_TRUE(compania.RetieneIVAAProveedores());
}

// Parameterised tests do not run until they are instantiated, so a new fixture in this folder
// needs a line like this one.
VELMORA_EN_CADA_MOTOR(PruebaCompania);

}  // namespace
