// The customers offered while a code is typed, on each engine: the first
// page of codes that begin with the text, whatever its case, and nothing
// past them.
#include <gtest/gtest.h>

#include <QStringList>

#include "PruebaAperturaOficina.h"
#include "backoffice/ConsultaClientesPrefijo.h"

namespace {

class ClientesPrefijo : public PruebaAperturaOficina {};

TEST_P(ClientesPrefijo, TheFirstCodesThatBeginWithTheTextInCodeOrder) {
  for (const char* c : {"AB1", "AB2", "AB10", "ABX", "AC1", "B'1", "ZZ"})
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('%1', 'N %1')")
            .arg(QString::fromUtf8(c).replace(u'\'', QStringLiteral("''"))));
  ConsultaClientesPrefijo consulta(db_);
  struct Caso {
    const char* prefijo;
    int cuantos;
    QStringList esperado;
  } const casos[] = {
      {"AB", 50, {"AB1", "AB10", "AB2", "ABX"}},
      {"ab", 50, {"AB1", "AB10", "AB2", "ABX"}},
      {"AB", 2, {"AB1", "AB10"}},
      {"AB1", 50, {"AB1", "AB10"}},
      {"B'", 50, {"B'1"}},
      {"Q", 50, {}},
      {"ZZZ", 50, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.prefijo);
    QStringList codigos;
    for (const auto& cl : consulta.Buscar(QString::fromUtf8(c.prefijo), c.cuantos)) codigos << cl.idCliente;
    EXPECT_EQ(codigos, c.esperado);
  }
  const auto uno = consulta.Buscar(QStringLiteral("ZZ"));
  ASSERT_EQ(uno.size(), 1u);
  EXPECT_EQ(uno.front().Descripcion, QStringLiteral("N ZZ"));
}

VELMORA_EN_CADA_MOTOR(ClientesPrefijo);

}  // namespace
