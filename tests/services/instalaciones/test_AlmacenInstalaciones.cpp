// The template store on each engine: the number a new category takes, the
// service items that may not carry a template, a removed category taking
// its candidates with it, a category replaced whole or not at all, the
// articles a category may offer, and what the options dialog reads.
#include <gtest/gtest.h>

#include "PruebaInstalaciones.h"

namespace {

using R = RechazoInstalacion;

// The rule traced by these cases: the number after the anchor when it is free, otherwise one past
// the highest number in use, and no value when that no longer fits in a qint32.
TEST(SiguienteOrdenInstalacion, TomaElNumeroTrasElAnclaOPasaAlFinal) {
  struct Caso {
    const char* nombre;
    qint32 ancla;
    // menor is the lowest number in use above the anchor and mayor the highest; both are empty
    // when nothing follows the anchor. With anchor 1 and later numbers 2 to 7, 2 is taken, so the
    // answer is 7 + 1 = 8.
    std::optional<qint32> menor, mayor;
    std::optional<qint32> esperado;
  };
  // The largest qint32 has no successor. After anchor 5 with 6 taken and this as the highest, the
  // result is empty rather than wrapped around; with 6 free the highest number does not matter.
  const qint32 tope = std::numeric_limits<qint32>::max();
  const Caso casos[] = {
      {"no later category", 0, std::nullopt, std::nullopt, 1},
      {"the next number is free", 1, 3, 3, 2},
      {"the next number is taken", 1, 2, 3, 4},
      {"a gap further on is not used", 1, 2, 7, 8},
      {"before the first category", 0, 2, 3, 1},
      {"the last number is taken", 5, 6, tope, std::nullopt},
      {"a free number below the last", 5, tope, tope, 6},
      {"the anchor is the last number", tope, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(AlmacenInstalaciones::SiguienteOrden(c.ancla, c.menor, c.mayor), c.esperado) << c.nombre;
}

// An empty subclass gives the TEST_P cases their own suite name; the database, the store and the
// row helpers all come from the base.
class AlmacenInstalacionesMotor : public PruebaInstalaciones {};

TEST_P(AlmacenInstalacionesMotor, UnaCategoriaNuevaSigueALaPulsadaCuandoSuNumeroEstaLibre) {
  struct Caso {
    const char* nombre;
    std::vector<int> existentes;
    qint32 ancla;
    qint32 esperado;
  };
  // The same rule through real rows: after 1 in {1, 2, 3} the number 2 is taken, so the new
  // category gets 4; in {1, 3} it gets 2.
  const Caso casos[] = {
      {"1, 2, 3 after 1", {1, 2, 3}, 1, 4},
      {"1, 3 after 1", {1, 3}, 1, 2},
      {"empty template", {}, 0, 1},
      {"2, 3 before any click", {2, 3}, 0, 1},
  };
  for (const Caso& c : casos) {
    // Each case needs an empty template, since numbers left by the one before would change which
    // number is free.
    sql(QStringLiteral("DELETE FROM InstalacionDefinicionesDetalle"));
    for (int n : c.existentes) categoria(n, "C");
    CategoriaInstalacion nueva;
    // The blanks around the label must be gone when it is read back.
    nueva.Etiqueta = QStringLiteral("  Tope  ");
    // The item is given in lower case here and in upper case for the read below, so both calls
    // must find the same template whatever the case.
    ASSERT_EQ(almacen().AgregarCategoria(QStringLiteral("cocina"), nueva, c.ancla), R::Ninguno) << c.nombre;
    // AgregarCategoria writes the number it chose back into the category it was passed.
    EXPECT_EQ(nueva.Orden, c.esperado) << c.nombre;
    CategoriaInstalacion leida;
    ASSERT_EQ(almacen().Categoria(QStringLiteral("COCINA"), c.esperado, leida), LecturaFicha::Leido) << c.nombre;
    EXPECT_EQ(leida.Etiqueta, QStringLiteral("Tope")) << c.nombre;
    EXPECT_TRUE(leida.Activo) << c.nombre;
  }
}

TEST_P(AlmacenInstalacionesMotor, SoloUnServicioSinSerialesDeUnaUnidadLlevaPlantilla) {
  struct Caso {
    const char* item;
    LecturaFicha lectura;
    R rechazo;
  };
  // Two answers are checked per item: whether it could be read, and why it may not carry a
  // template. A readable item can still be refused, while an item that is not found carries no
  // refusal.
  const Caso casos[] = {
      {"COCINA", LecturaFicha::Leido, R::Ninguno},
      {"SRVSER", LecturaFicha::Leido, R::ServicioRequiereSeriales},
      {"ARTICULO", LecturaFicha::Leido, R::NoEsServicio},
      {"SRV2U", LecturaFicha::Leido, R::VariasUnidades},
      // Without a principal unit the item is not found.
      {"SRVSINU", LecturaFicha::NoExiste, R::Ninguno},
      {"NOEXISTE", LecturaFicha::NoExiste, R::Ninguno},
  };
  for (const Caso& c : casos) {
    ServicioInstalacion s;
    // Starting from a value no case expects shows that LeerServicio sets the refusal itself, also
    // when it must end as Ninguno.
    R r = R::FalloBD;
    EXPECT_EQ(almacen().LeerServicio(QString::fromLatin1(c.item), s, r), c.lectura) << c.item;
    EXPECT_EQ(r, c.rechazo) << c.item;
  }
  // Serials are told first, even for an article.
  sql(QStringLiteral("UPDATE Items SET RequiereSeriales = 1 WHERE idItem = 'ARTICULO'"));
  ServicioInstalacion s;
  // ARTICULO was refused above as not being a service. Now both reasons hold, and the one about
  // serials has to win.
  R r = R::Ninguno;
  almacen().LeerServicio(QStringLiteral("ARTICULO"), s, r);
  EXPECT_EQ(r, R::ServicioRequiereSeriales);
}

TEST_P(AlmacenInstalacionesMotor, QuitarUnaCategoriaSeLlevaSusCandidatos) {
  categoria(1, "Tope");
  categoria(2, "Grifo");
  candidato(1, "TOPE1");
  candidato(1, "TOPE2");
  candidato(2, "GRIFO");
  ASSERT_EQ(almacen().QuitarCategoria(QStringLiteral("COCINA"), 1), R::Ninguno);
  // A category row reads item, number, label, required, quantity mode, shown in the budget,
  // active; a candidate row reads item, number, article, unit.
  EXPECT_EQ(plantilla(), QStringList({"COCINA|2|Grifo|1|0|1|1", "COCINA|2|GRIFO|UND"}));
  // A later category of the same number starts without them.
  CategoriaInstalacion nueva;
  nueva.Etiqueta = QStringLiteral("Otra");
  // With only category 2 left and anchor 0, number 1 is free again. Candidates are tied to a
  // category by its number, so any left behind would turn up under this new one.
  ASSERT_EQ(almacen().AgregarCategoria(QStringLiteral("COCINA"), nueva, 0), R::Ninguno);
  EXPECT_EQ(nueva.Orden, 1);
  EXPECT_TRUE(candidatos(1).isEmpty());
  // The schema itself cascades, whoever deletes.
  sql(QStringLiteral("DELETE FROM InstalacionDefinicionesDetalle WHERE Orden = 2"));
  EXPECT_TRUE(candidatos(2).isEmpty());
}

TEST_P(AlmacenInstalacionesMotor, UnReemplazoQueFallaEnCualquierPasoDejaLaPlantillaComoEstaba) {
  categoria(1, "Tope", 1);
  candidato(1, "TOPE1");
  categoria(2, "Grifo");
  candidato(2, "GRIFO");
  // The whole template is compared, so a change to category 2 would be noticed as well as one to
  // category 1.
  const QStringList antes = plantilla();
  CategoriaInstalacion c;
  c.Orden = 1;
  c.Etiqueta = QStringLiteral("Tope de granito");
  c.ModalidadCantidad = 4;
  c.Requerido = false;
  // Only the article code is given. The rows expected after the successful call carry UND, so the
  // store fills in the unit.
  const std::vector<CandidatoInstalacion> nuevos = {{QStringLiteral("TOPE2"), {}, {}}, {QStringLiteral("GRIFO"), {}, {}}};
  struct Paso {
    const char* nombre;
    const char* tabla;
    const char* evento;
    const char* condicion;
  };
  // The steps are listed in the order the replacement takes them, so each failure leaves more to
  // undo. In the last one the old category is already deleted and the new one and TOPE2 are
  // written when GRIFO fails.
  const Paso pasos[] = {
      {"removing the old category", "InstalacionDefinicionesDetalle", "DELETE", "OLD.Orden = 1"},
      {"writing the category", "InstalacionDefinicionesDetalle", "INSERT", "NEW.Orden = 1"},
      {"the first candidate", "InstalacionDefinicionesDetalleItems", "INSERT", "NEW.idItem = 'TOPE2'"},
      {"the last candidate", "InstalacionDefinicionesDetalleItems", "INSERT", "NEW.idItem = 'GRIFO'"},
  };
  for (const Paso& p : pasos) {
    fallar(p.tabla, p.evento, p.condicion);
    EXPECT_EQ(almacen().ReemplazarCategoria(QStringLiteral("COCINA"), c, nuevos), R::FalloBD) << p.nombre;
    // A failed replacement must also close its transaction; one left open would take in the writes
    // that follow.
    EXPECT_EQ(estacion_.NivelTransaccion(), 0) << p.nombre;
    EXPECT_EQ(plantilla(), antes) << p.nombre;
    // The trigger has to go before the next pass, or this step would keep failing ahead of the one
    // meant to be tested.
    sql(QStringLiteral("DROP TRIGGER falla_paso"));
  }

  // The same input succeeds without a trigger, so the failures above came from the triggers. TOPE1
  // is replaced, and GRIFO may stand under both categories because repetition counts within one
  // category.
  ASSERT_EQ(almacen().ReemplazarCategoria(QStringLiteral("COCINA"), c, nuevos), R::Ninguno);
  EXPECT_EQ(plantilla(), QStringList({"COCINA|1|Tope de granito|0|4|1|1", "COCINA|2|Grifo|1|0|1|1",
                                      "COCINA|1|GRIFO|UND", "COCINA|1|TOPE2|UND", "COCINA|2|GRIFO|UND"}));
  // A refused candidate writes nothing at all.
  const QStringList despues = plantilla();
  EXPECT_EQ(almacen().ReemplazarCategoria(QStringLiteral("COCINA"), c, {{QStringLiteral("OCULTO"), {}, {}}}),
            R::CandidatoNoValido);
  // By now category 1 holds GRIFO and TOPE2, so the repetition is found inside the list passed in,
  // ignoring case.
  EXPECT_EQ(almacen().ReemplazarCategoria(QStringLiteral("COCINA"), c,
                                          {{QStringLiteral("TOPE1"), {}, {}}, {QStringLiteral("tope1"), {}, {}}}),
            R::CandidatoRepetido);
  EXPECT_EQ(plantilla(), despues);
}

TEST_P(AlmacenInstalacionesMotor, UnaCategoriaOfreceArticulosActivosVisiblesSinSerialesUnaVez) {
  categoria(1, "Tope");
  struct Caso {
    const char* item;
    qint32 orden;
    R esperado;
    const char* unidad;
  };
  // The order of the cases matters: tope1 is a repetition only because TOPE1 went in just before
  // it. COCINA is the service itself, and number 7 has no category.
  const Caso casos[] = {
      {"TOPE1", 1, R::Ninguno, "UND"},
      {"tope1", 1, R::CandidatoRepetido, ""},
      {"SINUNIDAD", 1, R::Ninguno, "DEF"},
      {"OCULTO", 1, R::CandidatoNoValido, ""},
      {"SERIAL", 1, R::CandidatoNoValido, ""},
      {"INACTIVO", 1, R::CandidatoNoValido, ""},
      {"COCINA", 1, R::CandidatoNoValido, ""},
      {"NOEXISTE", 1, R::CandidatoNoExiste, ""},
      {"TOPE2", 7, R::CategoriaNoExiste, ""},
  };
  for (const Caso& c : casos) {
    QString unidad;
    EXPECT_EQ(almacen().AgregarCandidato(QStringLiteral("COCINA"), c.orden, QString::fromLatin1(c.item), &unidad),
              c.esperado)
        << c.item;
    if (c.esperado == R::Ninguno) {
      EXPECT_EQ(unidad, QString::fromLatin1(c.unidad)) << c.item;
    }
  }
  // Only the two accepted articles may have left a row; the refused ones write nothing.
  EXPECT_EQ(filas(QStringLiteral("SELECT idItem, idUnidad FROM InstalacionDefinicionesDetalleItems ORDER BY idItem")),
            QStringList({"SINUNIDAD|DEF", "TOPE1|UND"}));
  ASSERT_EQ(almacen().QuitarCandidato(QStringLiteral("COCINA"), 1, QStringLiteral("TOPE1")), R::Ninguno);
  EXPECT_EQ(candidatos(1), QStringList({"SINUNIDAD"}));
  // An item a template offers cannot be deleted.
  QSqlQuery q(db());
  // The statement is run directly because it is expected to fail, and its result is the thing
  // checked.
  EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM Items WHERE idItem = 'SINUNIDAD'")));
}

TEST_P(AlmacenInstalacionesMotor, ElDialogoLeeSoloCategoriasActivasConCandidatosPorNumero) {
  // Categories go in as 3, 1, 2, 4 and TOPE2 goes in before TOPE1, so the order read below cannot
  // come from the order of insertion.
  categoria(3, "Grifo", 0, false);
  candidato(3, "GRIFO");
  categoria(1, "Tope", 1);
  candidato(1, "TOPE2");
  candidato(1, "TOPE1");
  categoria(2, "Vacia");
  categoria(4, "Inactiva", 0, true, false);
  candidato(4, "TOPE1");
  EXPECT_FALSE(almacen().TienePlantilla(QStringLiteral("SRV2U")));
  EXPECT_TRUE(almacen().TienePlantilla(QStringLiteral("cocina")));
  std::vector<CategoriaConCandidatos> p;
  ASSERT_TRUE(almacen().LeerPlantillaActiva(QStringLiteral("COCINA"), p));
  // Category 2 is left out for having no candidates and category 4 for being inactive, which
  // leaves 1 and 3.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Categoria.Orden, 1);
  EXPECT_EQ(p[0].Categoria.ModalidadCantidad, 1);
  ASSERT_EQ(p[0].Candidatos.size(), 2u);
  EXPECT_EQ(p[0].Candidatos[0], (CandidatoInstalacion{"TOPE1", "UND", "ITEM TOPE1"}));
  EXPECT_EQ(p[0].Candidatos[1].idItem, QStringLiteral("TOPE2"));
  EXPECT_EQ(p[1].Categoria.Orden, 3);
  EXPECT_FALSE(p[1].Categoria.Requerido);
  // The card lists every category, the inactive one too.
  std::vector<CategoriaInstalacion> todas;
  ASSERT_TRUE(almacen().Categorias(QStringLiteral("COCINA"), todas));
  ASSERT_EQ(todas.size(), 4u);
  EXPECT_FALSE(todas[3].Activo);
  // An inactive category alone is no template.
  sql(QStringLiteral("UPDATE InstalacionDefinicionesDetalle SET Activo = 0"));
  EXPECT_FALSE(almacen().TienePlantilla(QStringLiteral("COCINA")));
}

TEST_P(AlmacenInstalacionesMotor, ModificarCambiaLaCategoriaYConservaSusCandidatos) {
  categoria(1, "Tope");
  candidato(1, "TOPE1");
  CategoriaInstalacion c;
  c.Orden = 1;
  c.Etiqueta = QStringLiteral(" Tope fino ");
  c.Requerido = false;
  c.ModalidadCantidad = 2;
  c.MostrarEnPresupuesto = false;
  ASSERT_EQ(almacen().ModificarCategoria(QStringLiteral("COCINA"), c), R::Ninguno);
  // A label of blanks counts as empty once trimmed. The rows compared below still say Tope fino,
  // so the refused change wrote nothing.
  c.Etiqueta = QStringLiteral("   ");
  EXPECT_EQ(almacen().ModificarCategoria(QStringLiteral("COCINA"), c), R::EtiquetaVacia);
  EXPECT_EQ(plantilla(), QStringList({"COCINA|1|Tope fino|0|2|0|1", "COCINA|1|TOPE1|UND"}));
}

// TEST_P cases run only when their suite is instantiated, which this line does for each engine.
VELMORA_EN_CADA_MOTOR(AlmacenInstalacionesMotor);

}  // namespace
