// What the banks hand the rest of the program at start-up: card 20 opens
// the banks card, with its look-up; the fiscal printing core gets the
// cheque window, a new one each time.
#include <gtest/gtest.h>

#include <QFont>

#include <memory>

#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "bancos/ui/RegistroFichaBancos.h"
#include "bancos/ui/frmBancos.h"
#include "bancos/ui/frmStampCheque.h"
#include "entradas/IVentanaChequeFiscal.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/FichaRegistro.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {

TEST(RegistroFichaBancos, LaFicha20YLaVentanaDeCheques) {
  // The security object lives on this test's stack and is lent by address, so it has to be
  // withdrawn from the registry before the function ends.
  ServiciosSeguridad seguridad;
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  // The registries are shared by the whole process. Emptying these entries first means that what
  // is found later was put there by RegistrarFichaBancos.
  FabricaFichas::Quitar(20);
  RegistroConsultasBusqueda::Quitar(20);
  RegistroServicios::Retirar<IFabricaVentanaChequeFiscal>();

  RegistrarFichaBancos();
  // The factory hands over a raw pointer, and the unique_ptr takes charge of deleting the card.
  std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(20, 0));
  ASSERT_NE(ficha, nullptr);
  EXPECT_NE(dynamic_cast<frmBancos*>(ficha.get()), nullptr);
  EXPECT_TRUE(RegistroConsultasBusqueda::Registrada(20));
  auto fabrica = RegistroServicios::instalado<IFabricaVentanaChequeFiscal>();
  ASSERT_NE(fabrica, nullptr);
  std::unique_ptr<IVentanaChequeFiscal> a = fabrica->Crear();
  // Both windows are alive at the same time, so different addresses prove two objects; had the
  // first been destroyed, its address could have been used again.
  std::unique_ptr<IVentanaChequeFiscal> b = fabrica->Crear();
  EXPECT_NE(dynamic_cast<frmStampCheque*>(a.get()), nullptr);
  EXPECT_NE(a.get(), b.get());
  EXPECT_FALSE(QFont::substitutes(QStringLiteral("Courier New")).filter(QStringLiteral("Liberation Mono"),
                                                                         Qt::CaseInsensitive).isEmpty());

  FabricaFichas::Quitar(20);
  RegistroConsultasBusqueda::Quitar(20);
  RegistroServicios::Retirar<IFabricaVentanaChequeFiscal>();
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

}  // namespace
