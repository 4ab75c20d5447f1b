// Cards 19, 29 and 89 open the goods window in their mode, with the
// window's right read through the program's security.
#include <gtest/gtest.h>

#include <memory>

#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "fichas/FabricaFichas.h"
#include "mercancia/ui/RegistroFichasMercancia.h"
#include "mercancia/ui/frmIngresoMercancia.h"

namespace {

// Creates the cards through the factory while a substitute security service refuses just the exit
// permission, then compares variant, table name and right. The service has to be lent and the
// cards registered before a card is created. Both are process-wide, so the first test withdraws
// them at its end. The second test needs neither, as it checks the mapping between card numbers
// and modes alone.
class SeguridadSinSalidas : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permiso != frmIngresoMercancia::kPermisoSalida;
  }
  bool ConfirmarUsoUsuarioDEF() override { return true; }
};

TEST(RegistroFichasMercancia, CadaFichaAbreSuModo) {
  SeguridadSinSalidas seguridad;
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  RegistroFichasMercancia::Registrar();
  const struct {
    qint32 ficha;
    ModoFichaMercancia modo;
    const char* tabla;
    bool permiso;
  } casos[] = {{19, ModoFichaMercancia::Entrada, "IngresoMercancia", true},
               {29, ModoFichaMercancia::Salida, "EgresoMercancia", false},
               {89, ModoFichaMercancia::Entrada, "IngresoMercancia", true}};
  for (const auto& c : casos) {
    // The pointer takes ownership of the card. The cast below gives null if the factory made
    // another kind of form or none.
    std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(c.ficha, 0));
    auto* f = dynamic_cast<frmIngresoMercancia*>(ficha.get());
    ASSERT_NE(f, nullptr) << c.ficha;
    // Outside the web-exchange server an entry order is a plain entry.
    EXPECT_EQ(f->Modo() == ModoFichaMercancia::Salida, c.modo == ModoFichaMercancia::Salida) << c.ficha;
    EXPECT_EQ(f->vNombreTabla(), QString::fromLatin1(c.tabla));
    EXPECT_EQ(f->PermisoOK(), c.permiso) << c.ficha;
  }
  RegistroFichasMercancia::Quitar();
  EXPECT_FALSE(FabricaFichas::Registrada(19));
  // The service lent is a local of this test, so it is withdrawn before that object is destroyed.
  PrestarServicio<ServiciosSeguridad>(nullptr);
}

TEST(RegistroFichasMercancia, LosNumerosDeFicha) {
  EXPECT_EQ(FichasMercancia::ModoDeFicha(19), ModoFichaMercancia::Entrada);
  EXPECT_EQ(FichasMercancia::ModoDeFicha(29), ModoFichaMercancia::Salida);
  EXPECT_EQ(FichasMercancia::ModoDeFicha(89), ModoFichaMercancia::OrdenWeb);
  // An unknown number gives an empty result, not a default mode.
  EXPECT_FALSE(FichasMercancia::ModoDeFicha(35).has_value());
  // Going from mode to card and back must return the same mode, so no two modes can share a card.
  for (ModoFichaMercancia m : {ModoFichaMercancia::Entrada, ModoFichaMercancia::Salida, ModoFichaMercancia::OrdenWeb})
    EXPECT_EQ(FichasMercancia::ModoDeFicha(FichasMercancia::FichaDeModo(m)), m);
}

}  // namespace
