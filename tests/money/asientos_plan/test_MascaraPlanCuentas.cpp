// The code mask and the hierarchy read from the stored codes: levels,
// level expressions and shown patterns, the checks of a new code against
// its level and its parent's prefix, and where a code stands.
#include <gtest/gtest.h>

#include "asientos/JerarquiaPlanCuentas.h"
#include "asientos/MascaraPlanCuentas.h"

namespace {

const QString kTresNiveles = QStringLiteral("[0-9].[0-9][0-9].[0-9][0-9][0-9].");

TEST(MascaraPlanCuentas, NivelesExpresionesYPatrones) {
  struct Caso {
    QString mascara;
    int niveles;
    int nivel;
    const char* expresion;
    const char* patron;
  };
  const Caso casos[] = {
      {kTresNiveles, 3, 1, "^[0-9]$", "9"},
      {kTresNiveles, 3, 2, "^[0-9].[0-9][0-9]$", "9.99"},
      {kTresNiveles, 3, 3, "^[0-9].[0-9][0-9].[0-9][0-9][0-9]$", "9.99.999"},
      // A level the mask does not have has no expression.
      {kTresNiveles, 3, 4, "", ""},
      {kTresNiveles, 3, 0, "", ""},
      {QStringLiteral("[0-9][0-9]."), 1, 1, "^[0-9][0-9]$", "99"},
      {QString(), 0, 1, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mascara.toStdString() + " nivel " + std::to_string(c.nivel));
    const MascaraPlanCuentas m(c.mascara);
    EXPECT_EQ(m.Niveles(), c.niveles);
    EXPECT_EQ(m.ExpresionNivel(c.nivel), QString::fromLatin1(c.expresion));
    EXPECT_EQ(m.PatronNivel(c.nivel), QString::fromLatin1(c.patron));
  }
}

TEST(MascaraPlanCuentas, UnCodigoNuevoSeMideContraSuNivelYSuPrefijo) {
  using V = MascaraPlanCuentas::Validez;
  struct Caso {
    const char* codigo;
    int nivel;
    const char* prefijo;
    V validez;
  };
  const Caso casos[] = {
      {"1", 1, "", V::Valido},
      {"  3 ", 1, "", V::Valido},
      {"12", 1, "", V::FueraDePatron},
      {"A", 1, "", V::FueraDePatron},
      {"1.05", 2, "1.", V::Valido},
      {"1.05", 2, "2.", V::FueraDePrefijo},
      {"1.5", 2, "1.", V::FueraDePatron},
      {"1.05.001", 3, "1.05.", V::Valido},
      {"1.05.001", 3, "1.06.", V::FueraDePrefijo},
      // A point of the mask matches any character; the prefix pins it.
      {"1x05", 2, "1.", V::FueraDePrefijo},
      {"1x05", 2, "", V::Valido},
      // Shorter than the prefix, or past the plan's levels.
      {"1.05", 3, "1.05.", V::FueraDePatron},
      {"1.05.001", 4, "1.05.001.", V::FueraDePatron},
  };
  const MascaraPlanCuentas m(kTresNiveles);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(m.ValidarCodigo(QString::fromLatin1(c.codigo), c.nivel, QString::fromLatin1(c.prefijo)), c.validez);
  }
}

TEST(JerarquiaPlanCuentas, ElLugarDeUnCodigoSaleDeSusPuntos) {
  struct Caso {
    const char* guardado;
    int nivel;
    const char* padre;
    bool admite;
  };
  const Caso casos[] = {
      {"1.", 1, "", true},
      {"1.05.", 2, "1.", true},
      {"1.05.001.", 3, "1.05.", false},
      {"", 0, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardado);
    const QString g = QString::fromLatin1(c.guardado);
    EXPECT_EQ(JerarquiaPlanCuentas::Nivel(g), c.nivel);
    EXPECT_EQ(JerarquiaPlanCuentas::PrefijoPadre(g), QString::fromLatin1(c.padre));
    EXPECT_EQ(JerarquiaPlanCuentas::AdmiteSubcuentas(g, 3), c.admite);
  }
  EXPECT_EQ(JerarquiaPlanCuentas::Guardado(QStringLiteral("1.05")), QStringLiteral("1.05."));
  EXPECT_EQ(JerarquiaPlanCuentas::Mostrado(QStringLiteral("1.05.")), QStringLiteral("1.05"));
}

}  // namespace
