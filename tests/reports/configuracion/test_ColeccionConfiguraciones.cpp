/*
 * Exercises an ordered collection of report configurations whose keys ignore case. Registrar
 * appends and refuses a key already present, unless its second argument asks for substitution,
 * which drops the old entry and puts the new one first. Claves exposes the resulting order and
 * Buscar the stored content, so the tests check both after each change.
 */
#include <gtest/gtest.h>

#include "engine/ColeccionConfiguraciones.h"

namespace {

// The name falls back to the key, so NombreReporte later shows which of two entries with the same
// key survived.
typeConfiguracionReporte config(const QString& clave, const QString& nombre = {}) {
  typeConfiguracionReporte t;
  t.Clave = clave;
  t.NombreReporte = nombre.isEmpty() ? clave : nombre;
  return t;
}

TEST(ColeccionConfiguraciones, SinSustituirVaAlFinalYUnaClaveRepetidaNoCambiaNada) {
  ColeccionConfiguraciones c;
  EXPECT_TRUE(c.Registrar(config(QStringLiteral("REPORTES_0"))));
  EXPECT_TRUE(c.Registrar(config(QStringLiteral("REPORTES_1"))));
  // Differs from the first key in case alone, so it counts as repeated; had it replaced the entry,
  // the name found below would be "otro".
  EXPECT_FALSE(c.Registrar(config(QStringLiteral("reportes_0"), QStringLiteral("otro"))));
  EXPECT_EQ(c.Claves(), (QStringList{QStringLiteral("REPORTES_0"), QStringLiteral("REPORTES_1")}));
  EXPECT_EQ(c.Buscar(QStringLiteral("REPORTES_0"))->NombreReporte, QStringLiteral("REPORTES_0"));
}

TEST(ColeccionConfiguraciones, SustituirQuitaLaAnteriorYPoneLaNuevaPrimero) {
  struct Caso {
    const char* nombre;
    QStringList antes;
    QString clave;
    QStringList despues;
  };
  // Substituting "b" in A, B, C removes B despite the case, keeps the new spelling and gives b, A,
  // C.
  const Caso casos[] = {
      {"colección vacía", {}, QStringLiteral("A"), {QStringLiteral("A")}},
      {"clave nueva", {QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("C"),
       {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}},
      {"clave del medio", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("b"),
       {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("C")}},
      {"clave primera", {QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A"),
       {QStringLiteral("A"), QStringLiteral("B")}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ColeccionConfiguraciones c;
    for (const auto& k : caso.antes) c.Registrar(config(k));
    EXPECT_TRUE(c.Registrar(config(caso.clave, QStringLiteral("nuevo")), true));
    EXPECT_EQ(c.Claves(), caso.despues);
    EXPECT_EQ(c.Buscar(caso.clave)->NombreReporte, QStringLiteral("nuevo"));
  }
}

TEST(ColeccionConfiguraciones, LasClavesNoDistinguenMayusculas) {
  ColeccionConfiguraciones c;
  c.Registrar(config(QStringLiteral("REPORTES_1")));
  for (const char* k : {"REPORTES_1", "reportes_1", "Reportes_1"}) {
    EXPECT_TRUE(c.Contiene(QString::fromLatin1(k))) << k;
    EXPECT_TRUE(c.Buscar(QString::fromLatin1(k)).has_value()) << k;
  }
  // Keys match whole: neither a longer key nor a bare prefix finds REPORTES_1.
  EXPECT_FALSE(c.Contiene(QStringLiteral("REPORTES_10")));
  EXPECT_FALSE(c.Contiene(QStringLiteral("REPORTES_")));
  EXPECT_FALSE(c.Quitar(QStringLiteral("REPORTES_2")));
  EXPECT_TRUE(c.Quitar(QStringLiteral("reportes_1")));
  EXPECT_TRUE(c.Vacia());
}

TEST(ColeccionConfiguraciones, GuardaCopiasNoReferencias) {
  ColeccionConfiguraciones c;
  auto t = config(QStringLiteral("REPORTES_5"));
  t.NombreImpresora_Windows = QStringLiteral("HP");
  c.Registrar(t);
  t.NombreImpresora_Windows = QStringLiteral("cambiada después");
  EXPECT_EQ(c.Buscar(QStringLiteral("REPORTES_5"))->NombreImpresora_Windows, QStringLiteral("HP"));

  // Buscar and Entradas also hand out copies, so a change must go back through Registrar.
  auto leida = *c.Buscar(QStringLiteral("REPORTES_5"));
  leida.NombreImpresora_Windows = QStringLiteral("cambiada al leer");
  auto lista = c.Entradas();
  lista.first().NombreImpresora_Windows = QStringLiteral("cambiada en la lista");
  EXPECT_EQ(c.Buscar(QStringLiteral("REPORTES_5"))->NombreImpresora_Windows, QStringLiteral("HP"));
}

}  // namespace
