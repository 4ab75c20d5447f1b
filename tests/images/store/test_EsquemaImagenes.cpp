// The pictures' table on each engine: a database of the layout before it,
// upgraded, gets the very table of a new one, and the upgrade runs again
// without losing a row.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"

namespace {

class EsquemaImagenes : public PruebaEsquemaMotor {};

TEST_P(EsquemaImagenes, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones({QStringLiteral("schema_53a_imagenes.cm")});
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 60)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT idImagen FROM Imagenes"));
  actualizar();
  if (HasFatalFailure()) return;
  sql("INSERT INTO Imagenes (Modulo, Origen, idOrigen, idOrigenN, Formato) VALUES ('Velmora', 1, 'ITEM1', 0, 'jpg')");
  const QStringList actualizada = estructura();

  sql("UPDATE Valores SET ValorLargo = 60 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT Modulo, Origen, idOrigen FROM Imagenes"), QStringList{QStringLiteral("Velmora|1|ITEM1")});
  EXPECT_FALSE(intentar("INSERT INTO Imagenes (Modulo, Origen, idOrigen, idOrigenN) VALUES ('velmora', 1, 'item1', 0)"));
  EXPECT_EQ(estructura(), actualizada);

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaImagenes);
