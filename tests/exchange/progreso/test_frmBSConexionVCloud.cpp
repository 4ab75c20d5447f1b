// The backstage page of the cloud connection: its title and two buttons as
// the page shows them, and the start by hand of a transmission with its
// window for the session's company.
#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "intercambio/basConexionAutomaticaVWEB.h"
#include "intercambio/ui/frmBSConexionVCloud.h"
#include "ui/backstage/BotonBackstage.h"

namespace {

struct CompaniaDeLaPagina : ServiciosCompania {
  typeDatosCompania datos;
  typeDatosCompania DatosCompania() const override { return datos; }
};

TEST(PaginaConexionVCloud, IniciarConexionLanzaLaVentanaDeLaCompaniaActual) {
  auto compania = std::make_shared<CompaniaDeLaPagina>();
  RegistroServicios::Instalar<ServiciosCompania>(compania);
  QStringList argumentos;
  basConexionAutomaticaVWEB::EstablecerArrancador([&](const QString&, const QStringList& a, const QString&) {
    argumentos = a;
    return true;
  });
  frmBSConexionVCloud pagina;
  EXPECT_EQ(pagina.Label31()->text(), QStringLiteral("Conexion VelmoraCloud"));
  ASSERT_NE(pagina.boton(QStringLiteral("bIniciarConexion")), nullptr);
  ASSERT_NE(pagina.boton(QStringLiteral("bCargarFueraDeLinea")), nullptr);
  const struct {
    const char* compania;
    QStringList esperados;
  } casos[] = {
      {"DEF", {QStringLiteral("/reportarventas2"), QStringLiteral("DEF")}},
      {"", {QStringLiteral("/reportarventas2")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.compania);
    compania->datos.idCompania = QString::fromLatin1(c.compania);
    argumentos.clear();
    pagina.boton(QStringLiteral("bIniciarConexion"))->click();
    EXPECT_EQ(argumentos, c.esperados);
  }
  basConexionAutomaticaVWEB::EstablecerArrancador({});
  RegistroServicios::Retirar<ServiciosCompania>();
}

}  // namespace
