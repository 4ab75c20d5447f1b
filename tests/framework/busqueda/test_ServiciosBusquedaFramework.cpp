#include <gtest/gtest.h>

#include "busqueda/ui/ServiciosBusquedaFramework.h"
#include "vecinos/ServiciosRegistroFichas.h"

namespace {
// Notes what the card registry was asked.
class RegistroAnotado : public ServiciosRegistroFichas {
 public:
  RegistroAnotado() { ServiciosRegistroFichas::establecer(this); }
  ~RegistroAnotado() override { ServiciosRegistroFichas::establecer(nullptr); }
  QString CadenaBusquedaFicha(BusquedaFicha& b) override {
    pedida = b;
    return QStringLiteral("SELECT 1");
  }
  BusquedaFicha pedida;
};
}  // namespace

TEST(ServiciosBusquedaFramework, LaConsultaEstandarLlegaAlRegistroConCadaArgumentoEnSuLugar) {
  RegistroAnotado registro;
  ServiciosBusquedaFramework::Instalar();
  const QString sql = ServiciosBusquedaFichas::actual().CadenaBusquedaFicha(
      12, QStringLiteral("ab%"), true, QStringLiteral("alllllllll"), QStringLiteral("x1"), 2, QVariant(),
      QStringLiteral("x4"));
  ServiciosBusquedaFramework::Desinstalar();
  EXPECT_EQ(sql, QStringLiteral("SELECT 1"));
  EXPECT_EQ(registro.pedida.ficha, 12);
  EXPECT_EQ(registro.pedida.texto, QStringLiteral("ab%"));
  EXPECT_TRUE(registro.pedida.soloActivo);
  EXPECT_EQ(registro.pedida.patronColumnas, QStringLiteral("alllllllll"));
  EXPECT_EQ(registro.pedida.infoAdic01, QStringLiteral("x1"));
  EXPECT_EQ(registro.pedida.infoAdic02, QStringLiteral("2"));
  EXPECT_TRUE(registro.pedida.infoAdic03.isEmpty());
  EXPECT_EQ(registro.pedida.infoAdic04, QStringLiteral("x4"));
}
