// The purchase window's chooser of the accounting classification: once the
// accounting part installs its own picker, the purchase asks it (with the
// types offered, whether it may be cancelled and the current pair) and takes
// its answer; without one it keeps its own dialog.
#include <gtest/gtest.h>

#include <QWidget>

#include "IClasificacionContable.h"
#include "RegistroServicios.h"
#include "ui/AccionesMantenimientoCompra.h"

namespace {

class SelectorFalso : public IClasificacionContable {
 public:
  bool Disponible() const override { return true; }
  bool TieneSelector() const override { return true; }
  std::optional<std::pair<QString, QString>> Elegir(QWidget* dueno, const QStringList& codigos, bool noCancelar,
                                                    const QString& tipo, const QString& subtipo) override {
    visto = {dueno, codigos, noCancelar, tipo, subtipo};
    ++llamadas;
    return respuesta;
  }
  struct Visto {
    QWidget* dueno = nullptr;
    QStringList codigos;
    bool noCancelar = false;
    QString tipo;
    QString subtipo;
  } visto;
  int llamadas = 0;
  std::optional<std::pair<QString, QString>> respuesta;
};

TEST(ClasificacionPorCostura, LaCompraUsaElSelectorInstalado) {
  auto selector = std::make_shared<SelectorFalso>();
  RegistroServicios::Instalar<IClasificacionContable>(selector);
  const auto entorno = AccionesMantenimientoCompra::EntornoAplicacion();
  QWidget ventana;
  selector->respuesta = std::make_pair(QStringLiteral("CAF"), QStringLiteral("_00000001"));
  const auto r = entorno.elegirClasificacion(&ventana, {QStringLiteral("G"), QStringLiteral("CAF")}, true,
                                             QStringLiteral("G"), QStringLiteral("DEF"));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->first, QStringLiteral("CAF"));
  EXPECT_EQ(r->second, QStringLiteral("_00000001"));
  EXPECT_EQ(selector->llamadas, 1);
  EXPECT_EQ(selector->visto.dueno, &ventana);
  EXPECT_EQ(selector->visto.codigos, (QStringList{QStringLiteral("G"), QStringLiteral("CAF")}));
  EXPECT_TRUE(selector->visto.noCancelar);
  EXPECT_EQ(selector->visto.tipo, QStringLiteral("G"));
  EXPECT_EQ(selector->visto.subtipo, QStringLiteral("DEF"));
  // Cancelled there: nothing chosen.
  selector->respuesta.reset();
  EXPECT_FALSE(entorno.elegirClasificacion(&ventana, {QStringLiteral("G")}, false, {}, {}).has_value());
  RegistroServicios::Retirar<IClasificacionContable>();
}

}  // namespace
