// The financing template of a price row on each engine: the base price with
// the class's tax, the proposal, the stored values through the same rules,
// the store and the discard of one row (its lot included), a row gone
// meanwhile, and codes that carry quotes.
#include <gtest/gtest.h>

#include <set>

#include "PruebaPlantillas.h"
#include "cuentas/PlantillaFinanciamiento.h"

namespace {

using R = PlantillaFinanciamiento::Resultado;
// Without a lot the key names the item's own price row; a lot has a separate row, even for the
// same item, list and unit.
PlantillaFinanciamiento::Clave clave(const char* item, const char* lote = "") {
  return {QString::fromLatin1(item), QStringLiteral("DEF"), QStringLiteral("UND"), QStringLiteral("DEF"),
          QString::fromLatin1(lote)};
}

class Plantilla : public PruebaPlantillas {};

TEST_P(Plantilla, ElPrecioBaseYLaPropuesta) {
  const struct {
    const char* caso;
    const char* item;
    const char* base;
    const char* inicial;
    const char* cuota;
  } casos[] = {{"taxable, 16 %", "CAFE", "116", "58", "58"}, {"exempt", "LIBRO", "100", "50", "50"}};
  // The proposal is half of the taxed base price down and the rest in one instalment: 116 gives 58
  // and 58, while the exempt item splits its plain 100 into 50 and 50.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PlantillaFinanciamiento p(db_);
    ASSERT_TRUE(p.Preparar(clave(c.item)));
    EXPECT_EQ(p.PrecioBase(), M(c.base));
    EXPECT_EQ(p.CuotaInicial(), M(c.inicial));
    EXPECT_EQ(p.Cuotas(), 1);
    // The percentage is held as a fraction, so one half is 0.5 and not 50.
    EXPECT_EQ(p.Porcentaje(), M("0.5"));
    EXPECT_EQ(p.MontoCuota(), M(c.cuota));
    EXPECT_FALSE(p.TienePlantilla());
  }
}

TEST_P(Plantilla, SinFilaOSinPrecioNoHayVentana) {
  PlantillaFinanciamiento p(db_);
  EXPECT_FALSE(p.Preparar(clave("NADA")));
  // A price of zero is refused just like a missing row, so Preparar has to return true before
  // anything can be stored.
  sql(QStringLiteral("UPDATE Precios SET Precio = 0 WHERE idItem = 'LIBRO'"));
  EXPECT_FALSE(p.Preparar(clave("LIBRO")));
  QString error;
  EXPECT_EQ(p.Guardar(error), R::Invalido) << "an unprepared template was stored";
  // The helper's text reads flag, down payment, count; all zeros show that the refused Guardar
  // wrote nothing.
  EXPECT_EQ(plantilla("LIBRO"), "0 0 0");
}

TEST_P(Plantilla, GuardarYDescartarUnaSolaFila) {
  PlantillaFinanciamiento p(db_);
  ASSERT_TRUE(p.Preparar(clave("CAFE")));
  // The setters change only the object in memory; the row keeps its old values until Guardar.
  p.FijarCuotaInicial(M("40.5"));
  p.FijarCuotas(6);
  QString error;
  ASSERT_EQ(p.Guardar(error), R::Hecho) << error.toStdString();
  EXPECT_EQ(plantilla("CAFE"), "1 40.5 6");
  EXPECT_EQ(plantilla("CAFE", "L1"), "0 0 0") << "the lot's own price was changed too";

  // Read back: the stored values replace the proposal.
  PlantillaFinanciamiento otra(db_);
  // A fresh object is prepared so that the values can only come from the row, not from what the
  // first object still holds.
  ASSERT_TRUE(otra.Preparar(clave("CAFE")));
  EXPECT_TRUE(otra.TienePlantilla());
  EXPECT_EQ(otra.CuotaInicial(), M("40.5"));
  EXPECT_EQ(otra.Cuotas(), 6);

  // Discarding keeps the values but clears the flag; the next opening ignores them.
  ASSERT_EQ(otra.Descartar(error), R::Hecho) << error.toStdString();
  // Since the 40.5 and 6 stay in the row, Preparar has to go by the flag alone: with 0 it proposes
  // 58 and 1 again.
  EXPECT_EQ(plantilla("CAFE"), "0 40.5 6");
  PlantillaFinanciamiento despues(db_);
  ASSERT_TRUE(despues.Preparar(clave("CAFE")));
  EXPECT_FALSE(despues.TienePlantilla());
  EXPECT_EQ(despues.CuotaInicial(), M("58"));
  EXPECT_EQ(despues.Cuotas(), 1);
}

TEST_P(Plantilla, LosValoresGuardadosPasanPorLasReglas) {
  sql(QStringLiteral("UPDATE Precios SET TipoFinanciamiento = 1, FinanciamientoCuotaInicial = 500, "
                     "FinanciamientoValorAuxiliar1 = 0 WHERE idItem = 'LIBRO'"));
  PlantillaFinanciamiento p(db_);
  ASSERT_TRUE(p.Preparar(clave("LIBRO")));
  // Preparar corrects what it reads instead of refusing it: 500 is cut to the base price of 100
  // and a count of 0 is raised to 1.
  EXPECT_EQ(p.CuotaInicial(), M("100")) << "a down payment above the base price";
  EXPECT_EQ(p.Cuotas(), 1) << "a stored count of 0";
  // With 100 of 100 paid down there is no remainder to divide, so the instalment is empty rather
  // than zero.
  EXPECT_FALSE(p.MontoCuota()) << "nothing left to pay shows nothing";
  // Equal to the base price is accepted.
  EXPECT_TRUE(p.Verificar().isEmpty());
  // Any other flag than 1 is no template.
  sql(QStringLiteral("UPDATE Precios SET TipoFinanciamiento = 2 WHERE idItem = 'LIBRO'"));
  // Preparing the same object again reads the row anew and drops the template state it held
  // before.
  ASSERT_TRUE(p.Preparar(clave("LIBRO")));
  EXPECT_FALSE(p.TienePlantilla());
}

TEST_P(Plantilla, LaVerificacion) {
  const struct {
    const char* caso;
    const char* inicial;
    qint64 cuotas;
    QString mensaje;
  } casos[] = {
      {"a valid template", "10", 3, {}},
      {"the whole base price down", "100", 1, {}},
      {"nothing down", "0", 3, PlantillaFinanciamiento::MensajeCuotaInicial()},
      {"a negative down payment", "-1", 3, PlantillaFinanciamiento::MensajeCuotaInicial()},
      {"a count of 0 becomes 1", "10", 0, {}},
  };
  // An empty message means valid, and Guardar must agree with Verificar. The two fields differ: a
  // down payment of 0 or -1 is kept and reported, while a count of 0 is silently corrected and
  // accepted.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PlantillaFinanciamiento p(db_);
    ASSERT_TRUE(p.Preparar(clave("LIBRO")));
    p.FijarCuotaInicial(M(c.inicial));
    p.FijarCuotas(c.cuotas);
    EXPECT_EQ(p.Verificar(), c.mensaje);
    QString error;
    EXPECT_EQ(p.Guardar(error), c.mensaje.isEmpty() ? R::Hecho : R::Invalido);
  }
}

TEST_P(Plantilla, SinElDerechoDeCambiarPreciosNoSeEscribe) {
  sql(QStringLiteral("UPDATE Precios SET TipoFinanciamiento = 1, FinanciamientoCuotaInicial = 20, "
                     "FinanciamientoValorAuxiliar1 = 2 WHERE idItem = 'LIBRO'"));
  const struct {
    const char* caso;
    std::set<qint32> permisos;
    R esperado;
  } casos[] = {{"no right", {}, R::SinPermiso}, {"the right to lower prices", {550}, R::Hecho}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The right matters only when writing: Preparar succeeds in both cases, and Guardar and
    // Descartar are the calls that refuse.
    seguridad_.permisos = c.permisos;
    PlantillaFinanciamiento p(db_);
    ASSERT_TRUE(p.Preparar(clave("LIBRO")));
    p.FijarCuotas(3);
    QString error;
    EXPECT_EQ(p.Guardar(error), c.esperado);
    // The count moves from 2 to 3 only with the right; without it the row keeps "1 20 2".
    EXPECT_EQ(plantilla("LIBRO"), c.esperado == R::Hecho ? "1 20 3" : "1 20 2");
    sql(QStringLiteral("UPDATE Precios SET FinanciamientoValorAuxiliar1 = 2 WHERE idItem = 'LIBRO'"));
    EXPECT_EQ(p.Descartar(error), c.esperado);
    // Only the flag is compared, because discarding leaves the down payment and the count in
    // place.
    EXPECT_EQ(plantilla("LIBRO").left(1), c.esperado == R::Hecho ? "0" : "1");
    // A successful discard cleared the flag, so it is set again to give each case the same
    // starting row.
    sql(QStringLiteral("UPDATE Precios SET TipoFinanciamiento = 1 WHERE idItem = 'LIBRO'"));
  }
}

TEST_P(Plantilla, UnaFilaBorradaMientrasTantoNoSeDaPorGuardada) {
  PlantillaFinanciamiento p(db_);
  ASSERT_TRUE(p.Preparar(clave("LIBRO")));
  // The row vanishes after Preparar has read it, so both writes must notice that they found no row
  // instead of reporting success.
  sql(QStringLiteral("DELETE FROM Precios WHERE idItem = 'LIBRO'"));
  QString error;
  EXPECT_EQ(p.Guardar(error), R::NoEncontrado);
  EXPECT_EQ(p.Descartar(error), R::NoEncontrado);
}

TEST_P(Plantilla, LasClavesConComillasVanComoValores) {
  // In SQL text a quote is written twice, so the stored code is O'HARA. The class receives that
  // plain form, while the plantilla helper is given the doubled one.
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Exento) VALUES ('O''HARA', 'Con comilla', 1)"));
  sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('O''HARA', 'UND', 1)"));
  sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio) VALUES "
                     "('DEF', 'DEF', 'O''HARA', 'UND', 80)"));
  PlantillaFinanciamiento p(db_);
  ASSERT_TRUE(p.Preparar(clave("O'HARA")));
  EXPECT_EQ(p.PrecioBase(), M("80"));
  p.FijarCuotas(2);
  QString error;
  ASSERT_EQ(p.Guardar(error), R::Hecho) << error.toStdString();
  // The item is exempt, so the base is the bare 80; half of it is 40, stored with the count of 2.
  EXPECT_EQ(plantilla("O''HARA"), "1 40 2");
}

VELMORA_EN_CADA_MOTOR(Plantilla);

}  // namespace
