// The item card's options button for a service item opens the service
// parameters of that item, over the card, with the card's own edit right;
// without the service catalogue installed it says the part is missing.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "../../../catalogue/items/ui/ServiciosFichaItemsDePrueba.h"
#include "../PruebaParametros.h"
#include "cambios/UsuarioActual.h"
#include "catalogo/ui/ParametrosServicioItemQt.h"
#include "catalogo/ui/frmDLGParametrosServicioItem.h"
#include "items/ui/frmItems.h"
#include "nucleo/Core.h"

namespace {

// Every right of the card, with the one of its second options button.
const QSet<qint32> kTodo{25009, 25010, 25029, 177, 348, 531, 551, 552, frmItems::kPermisoSeriales};

// A copy of what the parameters window held when it opened. The checks read it after the click has
// returned, so the values are taken while the window is still at hand.
struct Abierta {
  QString item, departamento;
  bool edicion = false;
  bool op1 = false;
  QWidget* duenio = nullptr;
};

class BotonParametros : public PruebaParametros {
 protected:
  void SetUp() override {
    PruebaParametros::SetUp();
    // A skip or an ASSERT in the base SetUp only returns from that function, so this one has to
    // stop by itself before it uses the station.
    if (IsSkipped() || HasFatalFailure()) return;
    UsuarioActual::establecer(QStringLiteral("ANA"));
    Core::EstablecerAplicacion(&estacion_, nullptr);
  }
  void TearDown() override {
    // The installed service holds a callback that captures this fixture, so it leaves the registry
    // before the fixture goes away. This also runs for the test that never installs it.
    RegistroServicios::Retirar<IParametrosServicioItem>();
    Core::EstablecerAplicacion(nullptr, nullptr);
    UsuarioActual::establecer(QString());
    PruebaParametros::TearDown();
  }
  void instalar() {
    RegistroServicios::Instalar<IParametrosServicioItem>(
        std::make_shared<ParametrosServicioItemQt>([this](frmDLGParametrosServicioItem& f) {
          // Everything is noted first and then Cancel is pressed, so no test has to answer the
          // window by hand. Op(1) tells whether the item's own parameters were the choice on
          // opening.
          abiertas_.push_back({f.idItem(), f.idDepartamento(), f.PermitirEdicion, f.Op(1)->isChecked(),
                               f.parentWidget()});
          f.bCancelar()->click();
        }));
  }
  bool cargar(frmItems& f, const char* codigo) {
    if (!f.LlenarCodigo()) return false;
    // As Enter in the code box loads a stored item.
    f.cmbCodigo()->setEditText(QString::fromLatin1(codigo));
    bool cancelar = false;
    f.cmbCodigo_Validate(cancelar);
    // True only when the code passed validation, the card shows it and the card is not adding a
    // new item; a code missing from the data thus fails the test's ASSERT instead of giving a
    // misleading result later.
    return !cancelar && f.CampoMostrar() && !f.Agregar();
  }
  std::vector<Abierta> abiertas_;
  CompaniaDEF compania_;
};

TEST_P(BotonParametros, ElBotonDeUnServicioAbreSusParametros) {
  instalar();
  const std::pair<QSet<qint32>, bool> derechos[] = {{kTodo, true}, {{25009, frmItems::kPermisoSeriales}, false}};
  for (const auto& [permisos, edicion] : derechos) {
    SCOPED_TRACE(edicion ? "con edición" : "solo consulta");
    SeguridadFichaItems seguridad(permisos);
    // Both passes share the one vector that the callback appends to; without this the second pass
    // would find two entries where it expects one.
    abiertas_.clear();
    frmItems f;
    ASSERT_TRUE(cargar(f, "PULIDO"));
    f.bOpciones(1)->click();
    ASSERT_EQ(abiertas_.size(), 1u);
    EXPECT_EQ(abiertas_[0].item, QStringLiteral("PULIDO"));
    EXPECT_EQ(abiertas_[0].departamento, QStringLiteral("VITRINA"));
    EXPECT_EQ(abiertas_[0].edicion, edicion);
    EXPECT_TRUE(abiertas_[0].op1);
    // Compared as an address only, while the card f is still alive.
    EXPECT_EQ(abiertas_[0].duenio, &f);
  }
}

TEST_P(BotonParametros, UnArticuloNoAbreLosParametrosDeServicio) {
  instalar();
  SeguridadFichaItems seguridad(kTodo);
  frmItems f;
  ASSERT_TRUE(cargar(f, "TORNILLO"));
  // The handler is called directly because click() does nothing on a disabled button, and the test
  // would then pass without reaching the handler's own check.
  f.bOpciones_Click(1);
  EXPECT_TRUE(abiertas_.empty());
}

TEST_P(BotonParametros, SinElCatalogoDeServiciosDiceQueNoEstaDisponible) {
  SeguridadFichaItems seguridad(kTodo);
  frmItems f;
  ASSERT_TRUE(cargar(f, "REPARA"));
  // Drops whatever loading the card may have said, so the last message can only come from the
  // click.
  mensajes_.limpiar();
  f.bOpciones(1)->click();
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Los parámetros de servicio no está disponible en esta instalación."));
  EXPECT_TRUE(abiertas_.empty());
}

VELMORA_EN_CADA_MOTOR(BotonParametros);

}  // namespace
