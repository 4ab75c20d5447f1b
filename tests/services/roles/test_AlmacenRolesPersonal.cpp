// A person's own role terms: amounts stored as the commission reads them
// (fractions, capped at 1, never zero), the other mode's column empty in
// the list, rows only for a person and a role that exist and not twice,
// the free roles and the code list.
#include <gtest/gtest.h>

#include "PruebaRoles.h"
#include "personal/AlmacenRolesPersonal.h"

namespace {

using R = AlmacenRolesPersonal::Resultado;
constexpr qint32 kFijo = AlmacenRolesPersonal::kMontoFijo;
constexpr qint32 kPct = AlmacenRolesPersonal::kPorcentaje;

class RolesPersonal : public PruebaRoles {};

TEST_P(RolesPersonal, LosMontosSeGuardanComoFraccionesTopadasYNuncaEnCero) {
  struct Caso {
    qint32 modo;
    const char* monto;
    const char* deduccion;
    const char* guardado;  // nullptr: refused
  };
  const Caso casos[] = {
      {kPct, "150", "0", "JEFE|P1|1|1.0000|0.0000"},
      {kPct, "15", "5", "JEFE|P1|1|0.1500|0.0500"},
      {kPct, "-15", "-5", "JEFE|P1|1|0.1500|0.0500"},
      {kFijo, "-20", "250", "JEFE|P1|0|20.0000|1.0000"},
      {kFijo, "1500.75", "0", "JEFE|P1|0|1500.7500|0.0000"},
      {kFijo, "0", "5", nullptr},
      {kPct, "0", "5", nullptr},
      // Zero once divided by 100 and kept to four decimals.
      {kPct, "0.004", "0", nullptr},
  };
  AlmacenRolesPersonal a(estacion_);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.monto) + " / " + c.deduccion);
    const R r = a.Agregar(QStringLiteral("P1"), QStringLiteral("JEFE"), c.modo, m(c.monto), m(c.deduccion));
    if (!c.guardado) {
      EXPECT_EQ(r, R::MontoNoPositivo);
      EXPECT_TRUE(rolesGuardados().isEmpty());
      continue;
    }
    ASSERT_EQ(r, R::Hecho);
    EXPECT_EQ(rolesGuardados(), QStringList{QString::fromLatin1(c.guardado)});
    ASSERT_EQ(a.Quitar(QStringLiteral("P1"), QStringLiteral("JEFE")), R::Hecho);
  }
}

TEST_P(RolesPersonal, LaListaDejaVaciaLaColumnaDelOtroModo) {
  AlmacenRolesPersonal a(estacion_);
  ASSERT_EQ(a.Agregar(QStringLiteral("P1"), QStringLiteral("JEFE"), kPct, m("15"), m("3")), R::Hecho);
  ASSERT_EQ(a.Agregar(QStringLiteral("P1"), QStringLiteral("AYUD"), kFijo, m("20"), m("0")), R::Hecho);
  QList<RolPersonal> l;
  ASSERT_TRUE(a.Roles(QStringLiteral("P1"), l));
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].idRol, "AYUD");
  EXPECT_EQ(l[0].Descripcion, "AYUDANTE");
  EXPECT_EQ(l[0].MontoFijo, std::optional<Monto>(m("20")));
  EXPECT_FALSE(l[0].Porcentaje.has_value());
  EXPECT_EQ(l[0].DeducirTDC, Monto());
  EXPECT_EQ(l[1].idRol, "JEFE");
  EXPECT_FALSE(l[1].MontoFijo.has_value());
  EXPECT_EQ(l[1].Porcentaje, std::optional<Monto>(m("15")));
  EXPECT_EQ(l[1].DeducirTDC, m("3"));
  // Another person's list is empty.
  ASSERT_TRUE(a.Roles(QStringLiteral("P2"), l));
  EXPECT_TRUE(l.isEmpty());
}

TEST_P(RolesPersonal, SoloParaUnaPersonaYUnRolQueExistenYUnaVez) {
  AlmacenRolesPersonal a(estacion_);
  EXPECT_EQ(a.Agregar(QStringLiteral("NADIE"), QStringLiteral("JEFE"), kFijo, m("5"), m("0")), R::NoAgregado);
  EXPECT_EQ(a.Agregar(QStringLiteral("P1"), QStringLiteral("NINGUNO"), kFijo, m("5"), m("0")), R::NoAgregado);
  EXPECT_EQ(a.Agregar(QStringLiteral("P1"), QString(), kFijo, m("5"), m("0")), R::SinRol);
  EXPECT_TRUE(rolesGuardados().isEmpty());
  ASSERT_EQ(a.Agregar(QStringLiteral("P1"), QStringLiteral("JEFE"), kFijo, m("5"), m("0")), R::Hecho);
  EXPECT_EQ(a.Agregar(QStringLiteral("P1"), QStringLiteral("JEFE"), kPct, m("50"), m("0")), R::NoAgregado);
  EXPECT_EQ(rolesGuardados(), QStringList{"JEFE|P1|0|5.0000|0.0000"});
  EXPECT_EQ(a.Quitar(QStringLiteral("P2"), QStringLiteral("JEFE")), R::NoExiste);
  EXPECT_EQ(rolesGuardados(), QStringList{"JEFE|P1|0|5.0000|0.0000"});
}

TEST_P(RolesPersonal, LosRolesLibresYLosCodigosOfrecidos) {
  AlmacenRolesPersonal a(estacion_);
  QStringList roles;
  ASSERT_TRUE(a.Disponibles(QStringLiteral("P1"), roles));
  // An inactive role is offered like any other.
  EXPECT_EQ(roles, (QStringList{"AYUD", "JEFE"}));
  ASSERT_EQ(a.Agregar(QStringLiteral("P1"), QStringLiteral("JEFE"), kFijo, m("5"), m("0")), R::Hecho);
  ASSERT_TRUE(a.Disponibles(QStringLiteral("P1"), roles));
  EXPECT_EQ(roles, QStringList{"AYUD"});
  ASSERT_TRUE(a.Disponibles(QStringLiteral("P2"), roles));
  EXPECT_EQ(roles, (QStringList{"AYUD", "JEFE"}));
  ASSERT_EQ(a.Quitar(QStringLiteral("P1"), QStringLiteral("JEFE")), R::Hecho);
  ASSERT_TRUE(a.Disponibles(QStringLiteral("P1"), roles));
  EXPECT_EQ(roles, (QStringList{"AYUD", "JEFE"}));

  QStringList codigos;
  ASSERT_TRUE(a.Codigos(codigos));
  // The built-in staff member besides the one active server.
  EXPECT_TRUE(codigos.contains(QStringLiteral("P1")));
  EXPECT_FALSE(codigos.contains(QStringLiteral("P2")));
  EXPECT_FALSE(codigos.contains(QStringLiteral("P3")));
  // The hidden and the inactive can still be loaded by their code.
  for (const char* c : {"P2", "P3"}) {
    bool existe = false;
    QString nombre;
    ASSERT_TRUE(a.Nombre(QString::fromLatin1(c), existe, nombre));
    EXPECT_TRUE(existe) << c;
  }
  bool existe = true;
  QString nombre;
  ASSERT_TRUE(a.Nombre(QStringLiteral("NADIE"), existe, nombre));
  EXPECT_FALSE(existe);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(RolesPersonal);
