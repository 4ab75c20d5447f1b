/*
 * Exercises the registry that finds the builder for a report key, the numbering of keys and the
 * starting state of a run's context. The fixture registers fake builders by stage through Poner,
 * and Quien turns whatever the registry finds into a name, so that expectations compare as plain
 * text. An earlier stage goes before a later one, and within one stage the earlier registration
 * wins.
 */
#include <gtest/gtest.h>

#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"

namespace {

// A builder that prepares a fixed set of keys and records that it ran.
class ConstructorDeClaves : public ConstructorDatosReporte {
 public:
  ConstructorDeClaves(QString nombre, QStringList claves) : nombre_(std::move(nombre)), claves_(std::move(claves)) {}
  bool Prepara(const QString& modulo, const QString& clave) const override {
    // The list comparison is case-sensitive and textual, so "reportes_5" and "REPORTES_05" match
    // no builder that lists "REPORTES_5".
    return modulo == QLatin1String("REPORTES") && claves_.contains(clave);
  }
  DeclaracionParametros Declaracion(const QString&, const QString&) const override { return {}; }
  bool Preparar(clsZelReportes&, ContextoCorridaReporte&) override { return true; }
  const QString& Nombre() const { return nombre_; }

 private:
  QString nombre_;
  QStringList claves_;
};

class RegistroConstructores : public ::testing::Test {
 protected:
  RegistroConstructoresReporte registro;
  std::shared_ptr<ConstructorDeClaves> Poner(RegistroConstructoresReporte::Etapa e, const char* nombre,
                                              QStringList claves) {
    auto c = std::make_shared<ConstructorDeClaves>(QString::fromLatin1(nombre), std::move(claves));
    registro.Registrar(e, c);
    return c;
  }
  QString Quien(const char* clave) {
    auto c = registro.Buscar(QStringLiteral("REPORTES"), QString::fromLatin1(clave));
    // The static downcast holds because Poner is what fills this registry; a builder of another
    // type registered here would make it invalid.
    return c ? static_cast<ConstructorDeClaves*>(c.get())->Nombre() : QStringLiteral("(ninguno)");
  }
};

TEST_F(RegistroConstructores, ElPrimeroQuePreparaLaClaveEnOrdenDeEtapasLaToma) {
  using E = RegistroConstructoresReporte::Etapa;
  // Registered out of stage order on purpose: the stage decides, not the
  // order of registration.
  Poner(E::III, "III", {"REPORTES_129", "REPORTES_5"});
  Poner(E::I, "I", {"REPORTES_5", "REPORTES_1"});
  Poner(E::II, "II", {"REPORTES_38", "REPORTES_129"});
  // Shares the stage of "I" and the key REPORTES_1, which "I" keeps for being registered first;
  // REPORTES_2 gets here because "I" declines it.
  Poner(E::I, "I-bis", {"REPORTES_1", "REPORTES_2"});

  const struct {
    const char* clave;
    const char* quien;
  } casos[] = {
      {"REPORTES_5", "I"},     {"REPORTES_1", "I"},   {"REPORTES_2", "I-bis"}, {"REPORTES_38", "II"},
      {"REPORTES_129", "II"},  {"REPORTES_05", "(ninguno)"}, {"reportes_5", "(ninguno)"},
      {"REPORTES_999", "(ninguno)"},
  };
  for (const auto& c : casos) EXPECT_EQ(Quien(c.clave), QString::fromLatin1(c.quien)) << c.clave;
  EXPECT_EQ(registro.Buscar(QStringLiteral("OTRO"), QStringLiteral("REPORTES_5")), nullptr);
}

TEST_F(RegistroConstructores, RetirarDejaPasarLaClaveAlSiguiente) {
  using E = RegistroConstructoresReporte::Etapa;
  // The pointer is kept because Retirar identifies the builder by its address.
  auto uno = Poner(E::I, "I", {"REPORTES_129"});
  Poner(E::III, "III", {"REPORTES_129"});
  EXPECT_EQ(Quien("REPORTES_129"), QStringLiteral("I"));
  registro.Retirar(uno.get());
  EXPECT_EQ(Quien("REPORTES_129"), QStringLiteral("III"));
  registro.Vaciar();
  EXPECT_EQ(Quien("REPORTES_129"), QStringLiteral("(ninguno)"));
}

TEST(ClaveNumerada, SinCerosALaIzquierda) {
  EXPECT_EQ(RegistroConstructoresReporte::ClaveNumerada(5), QStringLiteral("REPORTES_5"));
  // Zero gives a digit too, not a bare prefix.
  EXPECT_EQ(RegistroConstructoresReporte::ClaveNumerada(0), QStringLiteral("REPORTES_0"));
  EXPECT_EQ(RegistroConstructoresReporte::ClaveNumerada(131), QStringLiteral("REPORTES_131"));
}

TEST(ContextoCorrida, EmpiezaSinSubreportesNiDatos) {
  ContextoCorridaReporte c;
  for (const auto& s : c.Subreportes) EXPECT_EQ(s, nullptr);
  EXPECT_TRUE(c.SQL.isEmpty());
  EXPECT_TRUE(c.Valores.isEmpty());
  EXPECT_FALSE(c.DatosEnlazados);
  EXPECT_EQ(c.Alcance, nullptr);
}

}  // namespace
