/*
 * Runs one standard search request through the installed ServiciosBusquedaFichas service and
 * checks what arrives at the card registry behind it. A recording registry lends itself as that
 * registry and keeps the request, and the helper returns it so that each test can look at its
 * fields. Plain arguments must land in their own fields, and the last argument must become a list
 * of filters, whether it holds filters, nothing or text.
 */
#include <gtest/gtest.h>

#include "ServicioPrestado.h"
#include "busqueda/ui/ServiciosBusquedaFramework.h"
#include "ServiciosRegistroFichas.h"

namespace {
// Notes what the card registry was asked.
class RegistroAnotado : public ServiciosRegistroFichas {
 public:
  RegistroAnotado() { PrestarServicio<ServiciosRegistroFichas>(this); }
  ~RegistroAnotado() override { RegistroServicios::Retirar<ServiciosRegistroFichas>(); }
  QString CadenaBusquedaFicha(BusquedaFicha& b) override {
    pedida = b;
    return QStringLiteral("SELECT 1");
  }
  BusquedaFicha pedida;
};

// The registry is lent before Instalar and, being a local, retired only after Desinstalar. The
// return value is copied out before that local is destroyed. Only extra4 varies; the other
// arguments are the fixed values the first test expects back.
ServiciosRegistroFichas::BusquedaFicha pedir(const QVariant& extra4) {
  RegistroAnotado registro;
  ServiciosBusquedaFramework::Instalar();
  const QString sql = Servicio<ServiciosBusquedaFichas>()->CadenaBusquedaFicha(
      12, QStringLiteral("ab%"), true, QStringLiteral("alllllllll"), QStringLiteral("x1"), 2, QVariant(), extra4);
  ServiciosBusquedaFramework::Desinstalar();
  EXPECT_EQ(sql, QStringLiteral("SELECT 1"));
  return registro.pedida;
}
}  // namespace

TEST(ServiciosBusquedaFramework, LaConsultaEstandarLlegaAlRegistroConCadaArgumentoEnSuLugar) {
  const FiltrosBusqueda filtros{{QStringLiteral("I.idDepartamento"), FiltroBusqueda::Operador::Igual,
                                 QStringLiteral("ROPA")}};
  const ServiciosRegistroFichas::BusquedaFicha pedida = pedir(QVariant::fromValue(filtros));
  EXPECT_EQ(pedida.ficha, 12);
  EXPECT_EQ(pedida.texto, QStringLiteral("ab%"));
  EXPECT_TRUE(pedida.soloActivo);
  EXPECT_EQ(pedida.patronColumnas, QStringLiteral("alllllllll"));
  EXPECT_EQ(pedida.infoAdic01, QStringLiteral("x1"));
  // The number 2 arrives as the text "2", and the null QVariant after it as an empty text.
  EXPECT_EQ(pedida.infoAdic02, QStringLiteral("2"));
  EXPECT_TRUE(pedida.infoAdic03.isEmpty());
  ASSERT_EQ(pedida.filtros.size(), 1);
  EXPECT_EQ(pedida.filtros.front().columna, QStringLiteral("I.idDepartamento"));
  EXPECT_EQ(pedida.filtros.front().valor, QVariant(QStringLiteral("ROPA")));
}

TEST(ServiciosBusquedaFramework, UnaCondicionEscritaComoTextoNoLlegaComoSQL) {
  // Nothing: no condition. SQL text: one condition that can never be
  // written, so the registry lists nothing instead of everything.
  EXPECT_TRUE(pedir(QVariant()).filtros.isEmpty());
  // Text made only of blanks counts as no condition, just like a null value.
  EXPECT_TRUE(pedir(QStringLiteral("  ")).filtros.isEmpty());
  const FiltrosBusqueda rechazado = pedir(QStringLiteral("1=1) OR (1=1")).filtros;
  ASSERT_EQ(rechazado.size(), 1);
  EXPECT_FALSE(FiltroBusqueda::ColumnaValida(rechazado.front().columna));
}
