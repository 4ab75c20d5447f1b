// The code completion over the customer key on each engine: a full page of
// the codes that begin with the text, as the customer boxes ask for it.
#include <gtest/gtest.h>

#include "PruebaAperturaOficina.h"
#include "backoffice/ConsultaPrefijoCodigos.h"

namespace {

class PrefijoClientes : public PruebaAperturaOficina {};

TEST_P(PrefijoClientes, AFullPageOfTheCodesThatBeginWithTheText) {
  for (int i = 0; i < 120; ++i)
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('K%1', 'X')")
            .arg(i, 6, 10, QLatin1Char('0')));
  ConsultaPrefijoCodigos consulta(db_, QStringLiteral("Clientes"), QStringLiteral("idCliente"));
  QStringList codigos;
  ASSERT_TRUE(consulta.Pagina(QStringLiteral("K0000"), codigos));
  EXPECT_EQ(codigos.size(), 50);
  EXPECT_EQ(codigos.value(0), QStringLiteral("K000000"));
  ASSERT_TRUE(consulta.Pagina(QStringLiteral("K0001"), codigos));
  EXPECT_EQ(codigos.size(), 20);
  // A prefix ending in 9 or Z: the end of its range is no character the
  // server's collation puts after it.
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('KZ1', 'X'), ('KZ2', 'X'), ('K[', 'X')");
  for (const auto& [prefijo, cuantos] : {std::pair{"K00009", 10}, std::pair{"KZ", 2}, std::pair{"kz", 2},
                                         std::pair{"K1", 0}}) {
    SCOPED_TRACE(prefijo);
    ASSERT_TRUE(consulta.Pagina(QString::fromLatin1(prefijo), codigos));
    EXPECT_EQ(codigos.size(), cuantos);
  }
}

VELMORA_EN_CADA_MOTOR(PrefijoClientes);

}  // namespace
