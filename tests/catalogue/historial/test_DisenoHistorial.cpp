// The history card's lists keep their column widths per workstation: with
// none stored, each list opens with the widths it was laid out with; a
// width the user changed comes back in the next window, list by list, and
// so does the window's own size.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include <memory>

#include "PruebaCatalogo.h"
#include "PruebaHistorial.h"
#include "ServicioPrestado.h"
#include "historial/ui/frmHistorial.h"

namespace {

QList<int> anchos(const QTreeWidget* l) {
  QList<int> r;
  for (int i = 0; i < l->columnCount(); ++i) r << l->columnWidth(i);
  return r;
}

class DisenoHistorialPrueba : public PruebaHistorial {
 protected:
  void SetUp() override {
    PruebaHistorial::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    seguridad_.permisos = {25009, 20005, 26100, 20007};
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaHistorial::TearDown();
  }
  std::unique_ptr<frmHistorial> abrir() {
    auto f = std::make_unique<frmHistorial>(&db_, QStringLiteral("C1"), QStringLiteral("DEF"));
    f->show();
    return f;
  }
  static QTreeWidget* lista(const frmHistorial& f, const char* nombre) {
    QTreeWidget* l = qstrcmp(nombre, "lvItemMovInv") == 0 ? f.lvItemMovInv() : f.lvhVentas();
    EXPECT_EQ(l->objectName(), QString::fromLatin1(nombre));
    return l;
  }

  SeguridadConcedida seguridad_;
};

TEST_P(DisenoHistorialPrueba, SinDisenoGuardadoCadaListaTomaSusAnchos) {
  auto f = abrir();
  // Twips at 15 a pixel, to the nearest pixel.
  EXPECT_EQ(anchos(lista(*f, "lvItemMovInv")), (QList<int>{68, 109, 39, 63, 63, 63, 84, 88, 85, 83, 32, 58, 39}));
  EXPECT_EQ(anchos(lista(*f, "lvhVentas")), (QList<int>{66, 106, 67, 83, 156, 36, 44, 76, 80, 64, 93}));
}

TEST_P(DisenoHistorialPrueba, LosAnchosYElTamanoVuelvenEnLaSiguienteVentana) {
  {
    auto f = abrir();
    lista(*f, "lvItemMovInv")->setColumnWidth(1, 201);
    lista(*f, "lvhVentas")->setColumnWidth(4, 301);
    f->resize(640, 470);
    f->hide();
  }
  auto f = abrir();
  const QList<int> mov = anchos(lista(*f, "lvItemMovInv"));
  const QList<int> ventas = anchos(lista(*f, "lvhVentas"));
  ASSERT_EQ(mov.size(), 13);
  ASSERT_EQ(ventas.size(), 11);
  EXPECT_EQ(mov[1], 201);
  EXPECT_EQ(mov[0], 68);  // the others as they were
  EXPECT_EQ(ventas[4], 301);
  EXPECT_EQ(ventas[1], 106);
  EXPECT_EQ(f->size(), QSize(640, 470));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DisenoHistorialPrueba);
