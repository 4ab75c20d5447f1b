// The removal reasons a new database ships reach a database made before
// them by its upgrade, unless the shop has made reasons of its own: those
// stay alone, as the shop left them. Upgrading twice adds nothing.
#include "PruebaEsquemaMotor.h"

namespace {

class RazonesEnBasesAnteriores : public PruebaEsquemaMotor {
 protected:
  QStringList razones() {
    return filas("SELECT idRazon, Descripcion, AplicaRenglon, AplicaVenta, Sistema FROM RazonesQuitarRenglonVenta "
                 "ORDER BY idRazon");
  }
  void deLaVersionAnterior() {
    sql("UPDATE Valores SET ValorLargo = 80 WHERE idVariable = 'DBVERSION'");
  }
};

TEST_P(RazonesEnBasesAnteriores, LaActualizacionTraeLasRazonesSiLaTiendaNoTieneLasSuyas) {
  crearNueva();
  if (HasFatalFailure()) return;
  const QStringList nuevas = razones();
  ASSERT_EQ(nuevas.size(), 5);

  // A database made before the reasons came: none at all.
  sql("DELETE FROM RazonesQuitarRenglonVenta");
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    deLaVersionAnterior();
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(razones(), nuevas);
  }

  // A shop that made its own keeps only its own.
  sql("DELETE FROM RazonesQuitarRenglonVenta");
  sql("INSERT INTO RazonesQuitarRenglonVenta (idRazon, Descripcion, AplicaRenglon, AplicaVenta, Sistema) VALUES "
      "(1, 'PLATO FRIO', 1, 0, 0)");
  const QStringList propias = razones();
  deLaVersionAnterior();
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(razones(), propias);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(RazonesEnBasesAnteriores);
