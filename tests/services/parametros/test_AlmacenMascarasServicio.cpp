// The descriptor masks on each engine: fields come in field-number order
// whatever order they were stored in, an unknown mask has no fields, a
// removed mask takes its fields with it, and a serial's stored details are
// read with nulls as empty texts.
#include "PruebaParametros.h"

#include "catalogo/AlmacenMascarasServicio.h"

namespace {

class AlmacenMascaras : public PruebaParametros {};

TEST_P(AlmacenMascaras, LosCamposVienenEnElOrdenDeSuNumero) {
  AlmacenMascarasServicio a(estacion_);
  QString descripcion;
  QList<CampoMascaraServicio> campos;
  ASSERT_TRUE(a.Campos(QStringLiteral("EQUIPO"), descripcion, campos));
  EXPECT_EQ(descripcion, QStringLiteral("Datos del equipo"));
  QList<qint32> ids;
  for (const auto& c : campos) ids << c.idCampo;
  EXPECT_EQ(ids, (QList<qint32>{10, 20, 30, 40, 50, 60}));
  const CampoMascaraServicio& modelo = campos[1];
  EXPECT_EQ(modelo.Caption, QStringLiteral("Modelo"));
  EXPECT_EQ(modelo.TipoCampo, CampoMascaraServicio::kTexto);
  EXPECT_EQ(modelo.LongitudCampo, 15);
  EXPECT_EQ(modelo.cY, 400);
  EXPECT_TRUE(modelo.CampoRequerido);
  EXPECT_FALSE(modelo.MostrarSiempre);
  EXPECT_EQ(campos[3].cW, 3000);
  EXPECT_TRUE(campos[3].MostrarSiempre);
  EXPECT_FALSE(campos[4].TieneControl());

  ASSERT_TRUE(a.Campos(QStringLiteral("NINGUNA"), descripcion, campos));
  EXPECT_TRUE(campos.isEmpty());
  EXPECT_TRUE(descripcion.isEmpty());
  EXPECT_TRUE(a.Existe(QStringLiteral("AUTO")));
  EXPECT_FALSE(a.Existe(QStringLiteral("NINGUNA")));
}

TEST_P(AlmacenMascaras, UnaMascaraQuitadaSeLlevaSusCampos) {
  sql("DELETE FROM MascarasServicios WHERE idMascara = 'AUTO'");
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MascarasServiciosCampos WHERE idMascara = 'AUTO'").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MascarasServiciosCampos WHERE idMascara = 'EQUIPO'").toInt(), 6);
}

TEST_P(AlmacenMascaras, MarcasYDetallesDeUnSerial) {
  AlmacenMascarasServicio a(estacion_);
  EXPECT_EQ(a.Marcas(), (QStringList{"DEF", "MARCA1"}));
  EXPECT_EQ(a.ValoresSerial(QStringLiteral("S1")), (QStringList{"ACME", "X1", "", "ROTA", "3569"}));
  EXPECT_TRUE(a.ValoresSerial(QStringLiteral("S9")).isEmpty());
}

VELMORA_EN_CADA_MOTOR(AlmacenMascaras);

}  // namespace
