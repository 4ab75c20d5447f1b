// The archived-lines mark of inventory documents.
#include <gtest/gtest.h>

#include "PruebaServiciosDB.h"
#include "clsRecordset.h"
#include "historicos/Historicos.h"

namespace {

class PruebaHistoricos : public PruebaServiciosDB {};

TEST_P(PruebaHistoricos, TheMarkIsWrittenWithTheRowAndASetWithoutTheColumnIsLeftAlone) {
  ejecutar(QStringLiteral("CREATE TABLE Ajustes (idAjuste INT NOT NULL PRIMARY KEY, RenglonesArchivados BOOLEAN NOT NULL)"));
  ejecutar(QStringLiteral("INSERT INTO Ajustes VALUES (1, 1)"));
  clsRecordset rs;
  ASSERT_TRUE(dbv.AbrirRs(rs, QStringLiteral("SELECT * FROM Ajustes WHERE idAjuste = 1")));
  // The stored row starts with the mark at 1, so reading 0 after Update proves that the call
  // really wrote false to the current row.
  Historicos::MarcarRenglonesArchivados(rs, false);
  ASSERT_TRUE(rs.Update());
  EXPECT_EQ(contar(QStringLiteral("SELECT RenglonesArchivados FROM Ajustes")), 0);

  rs.AddNew();
  rs.EstablecerValor(QStringLiteral("idAjuste"), 2);
  // The mark is set between AddNew and Update so that it goes in with the key. The column is NOT
  // NULL and has no default, so the row cannot be inserted without it.
  Historicos::MarcarRenglonesArchivados(rs, true, &dbv.Sintaxis());
  ASSERT_TRUE(rs.Update());
  EXPECT_EQ(contar(QStringLiteral("SELECT RenglonesArchivados FROM Ajustes WHERE idAjuste = 2")), 1);

  ejecutar(QStringLiteral("CREATE TABLE Traslados (idTraslado INT NOT NULL PRIMARY KEY, Nota VARCHAR(10) NULL)"));
  ejecutar(QStringLiteral("INSERT INTO Traslados VALUES (1, 'n')"));
  clsRecordset sin;
  ASSERT_TRUE(dbv.AbrirRs(sin, QStringLiteral("SELECT * FROM Traslados")));
  // Traslados has no RenglonesArchivados column, so the call must open no edit, add no field and
  // ask the user nothing.
  Historicos::MarcarRenglonesArchivados(sin, true);
  EXPECT_FALSE(sin.EnEdicion());
  EXPECT_EQ(sin.NumeroCampos(), 2);
  EXPECT_TRUE(mensajes->preguntas().empty());

  clsRecordset cerrado;
  Historicos::MarcarRenglonesArchivados(cerrado, true);
  EXPECT_TRUE(Historicos::LeerRenglonesArchivados(cerrado));
}

VELMORA_EN_CADA_MOTOR(PruebaHistoricos);

}  // namespace
