// The purchase's goods panel opens a linked goods document on its card as
// the goods window takes a stored document: alone, by a key of a blank and
// its number, without its item card; an exit for a credit note.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "../compras/PruebaEnlacesCompra.h"
#include "ServicioPrestado.h"
#include "ServiciosFichas.h"
#include "ui/PanelInventarioCompra.h"

namespace {

class FichasAnotadas : public ServiciosFichas {
 public:
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    peticiones.push_back(p);
    return true;
  }
  std::vector<PeticionFicha> peticiones;
};

class PanelFichas : public PruebaEnlacesCompra {};

TEST_P(PanelFichas, UnDocumentoAnexoSeAbreSoloPorSuClave) {
  FichasAnotadas fichas;
  PrestarServicio<ServiciosFichas>(&fichas);
  {
    PanelInventarioCompra panel(db_, sesion_);
    QTreeWidgetItem item;
    item.setData(PanelInventarioCompra::cCodigo, Qt::UserRole, QStringLiteral("_7_2026"));
    panel.lvCompras_DblClick(&item);
  }
  PrestarServicio<ServiciosFichas>(nullptr);
  ASSERT_EQ(fichas.peticiones.size(), 1u);
  const PeticionFicha& p = fichas.peticiones[0];
  EXPECT_EQ(p.numero, 19);
  EXPECT_EQ(p.clave, QStringLiteral(" 7"));
  EXPECT_TRUE(p.registroUnico);
  EXPECT_FALSE(p.extra1.toBool()) << "an entry";
  EXPECT_TRUE(p.extra2.toBool()) << "without the item card";
  EXPECT_FALSE(p.extra3.isValid());
}

VELMORA_EN_CADA_MOTOR(PanelFichas);

}  // namespace
