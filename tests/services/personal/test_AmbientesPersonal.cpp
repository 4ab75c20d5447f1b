// The ambients of a person: the marks replace the person's rows as a whole,
// each ambient's seller flag follows every person's rows, and a failure at
// any statement leaves rows and flags as they were.
#include <gtest/gtest.h>

#include "PruebaPersonal.h"
#include "clsDB.h"
#include "personal/AmbientesPersonal.h"

namespace {

class AmbientesDePersonal : public PruebaPersonal {
 protected:
  QString filasDe(const char* persona) {
    return filas(QStringLiteral("SELECT idAmbiente FROM Ambientes_Personal WHERE idPersonal = '%1' ORDER BY "
                                "idAmbiente")
                     .arg(QLatin1String(persona)))
        .join(QLatin1Char(' '));
  }
  QString banderas() {
    return filas(QStringLiteral("SELECT idAmbiente, RestringidoVendedor FROM Ambientes WHERE idAmbiente IN ('BAR', "
                                "'TER') ORDER BY idAmbiente"))
        .join(QLatin1Char(' '));
  }
};

TEST_P(AmbientesDePersonal, LasMarcasReemplazanLasFilasYLasBanderasLasSiguen) {
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('LUIS', 'LUIS')"));
  AmbientesPersonal ambientes(db_);
  struct Caso {
    const char* quien;
    QStringList marcas;
    const char* ana;
    const char* luis;
    const char* banderas;
  };
  // In order: each case starts where the one before left.
  const Caso casos[] = {
      {"ANA", {"TER", "BAR"}, "BAR TER", "", "BAR|1 TER|1"},
      {"LUIS", {"BAR"}, "BAR TER", "BAR", "BAR|1 TER|1"},
      {"ANA", {"BAR"}, "BAR", "BAR", "BAR|1 TER|0"},  // the last one bound to TER leaves it
      {"ANA", {}, "", "BAR", "BAR|1 TER|0"},          // nothing marked: unrestricted
      {"LUIS", {}, "", "", "BAR|0 TER|0"},
      {"luis", {"TER", "TER"}, "", "TER", "BAR|0 TER|1"},  // one row per ambient
  };
  for (const Caso& c : casos) {
    EXPECT_TRUE(ambientes.Guardar(QString::fromLatin1(c.quien), c.marcas)) << c.quien;
    EXPECT_EQ(filasDe("ANA"), QString::fromLatin1(c.ana)) << c.quien << ' ' << c.marcas.join(',').toStdString();
    EXPECT_EQ(filasDe("LUIS"), QString::fromLatin1(c.luis)) << c.quien;
    EXPECT_EQ(banderas(), QString::fromLatin1(c.banderas)) << c.quien;
  }
  QList<AmbientePersonal> lista;
  ASSERT_TRUE(ambientes.Leer(QStringLiteral("LUIS"), lista));
  // Every ambient, the person's marked.
  ASSERT_EQ(lista.size(), texto(QStringLiteral("SELECT COUNT(*) FROM Ambientes")).toInt());
  QStringList vistos;
  for (const AmbientePersonal& a : lista) {
    EXPECT_EQ(a.Marcado, a.idAmbiente == QStringLiteral("TER")) << a.idAmbiente.toStdString();
    if (a.idAmbiente == QStringLiteral("TER")) EXPECT_EQ(a.Descripcion, QStringLiteral("TERRAZA"));
    vistos << a.idAmbiente;
  }
  EXPECT_TRUE(vistos.contains(QStringLiteral("BAR")));
}

TEST_P(AmbientesDePersonal, UnaFallaEnCualquierSentenciaNoCambiaNada) {
  AmbientesPersonal ambientes(db_);
  ASSERT_TRUE(ambientes.Guardar(QStringLiteral("ANA"), {QStringLiteral("BAR")}));
  struct Caso {
    const char* momento;
    const char* tabla;
    QStringList marcas;
  };
  const Caso casos[] = {
      {"DELETE", "Ambientes_Personal", {"TER"}},
      {"INSERT", "Ambientes_Personal", {"TER"}},
      {"UPDATE", "Ambientes", {"TER"}},
      // An ambient deleted by another station meanwhile, after one good row.
      {nullptr, nullptr, {"TER", "BORRADO"}},
  };
  for (const Caso& c : casos) {
    if (c.momento) fallarEn(c.momento, c.tabla);
    EXPECT_FALSE(ambientes.Guardar(QStringLiteral("ANA"), c.marcas)) << (c.tabla ? c.tabla : "fk");
    EXPECT_EQ(filasDe("ANA"), QStringLiteral("BAR")) << (c.tabla ? c.tabla : "fk");
    EXPECT_EQ(banderas(), QStringLiteral("BAR|1 TER|0")) << (c.tabla ? c.tabla : "fk");
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (c.momento) sql(QStringLiteral("DROP TRIGGER FallaPrueba"));
  }
}

VELMORA_EN_CADA_MOTOR(AmbientesDePersonal);

}  // namespace
