// The item picker offscreen on each engine: only what may be chosen is
// taken, the measures from the database variables, the menu-board status
// in the title.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "../touch/PruebaBotonera.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "SeleccionItemBotonera.h"
#include "ServiciosSeguridad.h"
#include "precios/PublicacionMenuboard.h"
#include "touch/ui/PanelBotonesTouch.h"
#include "touch/ui/frmBotoneraItems.h"

namespace {

// Answers each permission question with a preset result and keeps the two flags the window passed,
// so a test can check how the right was asked for as well as the outcome.
class SeguridadDelSelector : public ServiciosSeguridad {
 public:
  bool permitir = false;
  // Both flags start at the opposite of what the F3 test expects (true and false), so its checks
  // would fail if the window never asked.
  bool autorizacion = false;
  bool aviso = true;
  bool VerificarPermiso(qint32, const QString&, const QString&, bool permitirAutorizacion, bool mostrarNegado,
                        QString*) override {
    autorizacion = permitirAutorizacion;
    aviso = mostrarNegado;
    return permitir;
  }
};

class SelectorPrueba : public PruebaBotonera {
 protected:
  void SetUp() override {
    PruebaBotonera::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function; without this
    // check the inserts would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem) VALUES ('SRV', 'Lavado', 2)"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem) VALUES ('BIEN', 'Jabon', 0)"));
    // Its type is 2, like SRV, and its case runs without the service filter, so being hidden is
    // what gets it refused.
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, Oculto) VALUES ('OCULTO', 'Viejo', 2, 1)"));
  }
  MensajesGuionados mensajes_;
};

TEST_P(SelectorPrueba, SoloLoQuePuedeElegirse) {
  struct Caso {
    const char* item;
    bool soloServicio;
    const char* respuesta;
    const char* aviso;
  } casos[] = {
      {"SRV", true, "SRV", nullptr},    {"BIEN", true, "", "El artículo BIEN no es un servicio o no existe"},
      {"BIEN", false, "BIEN", nullptr}, {"OCULTO", false, "", "No se encontro el artículo OCULTO"},
      {"", false, "", nullptr},
  };
  // Each case gets a new window and an emptied message list, so neither an earlier answer nor an
  // earlier notice can satisfy its checks.
  for (const auto& c : casos) {
    mensajes_.limpiar();
    frmBotoneraItems f(db_);
    f.SoloServicio(c.soloServicio);
    f.AceptarItem(QString::fromLatin1(c.item));
    EXPECT_EQ(f.Respuesta(), QString::fromLatin1(c.respuesta)) << c.item;
    if (c.aviso) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u) << c.item;
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.aviso));
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty()) << c.item;
    }
  }
}

// A press on a service's button of the DEF panel answers its code.
TEST_P(SelectorPrueba, UnBotonDelPanelDEF) {
  // Both rows use the same position on different panels, so the tag check below shows that the
  // picker loaded DEF and not OTRO.
  fila(1, "DEF", 0, pos(1), "SRV", false);
  fila(2, "OTRO", 0, pos(1), "BIEN");
  frmBotoneraItems f(db_);
  f.SoloServicio(true);
  f.show();
  PanelBotonesTouch* p = f.Panel();
  p->EstablecerMedidas(100, 100, 8, 0);
  ASSERT_EQ(p->TagBoton(0), QStringLiteral("1"));
  p->EstablecerModoEdicion(true);  // an inactive button is picked in edit mode
  p->Presionar(0);
  EXPECT_EQ(f.Respuesta(), QStringLiteral("SRV"));
  EXPECT_TRUE(f.isHidden());
}

TEST_P(SelectorPrueba, MedidasYEstado) {
  // MBX gives the width and MBT the font size. A missing or "0" width gives 120, and a missing
  // font size gives 8. The font's upper limit is 100: "100" is kept, while "101" gives 8.
  struct Caso {
    const char* mbx;
    const char* mbt;
    int ancho;
    int fuente;
  } casos[] = {{nullptr, nullptr, 120, 8}, {"0", "7", 120, 8}, {"200", "101", 200, 8}, {"150", "100", 150, 100}};
  for (const auto& c : casos) {
    // Variables outlive a case, so both are removed first; a null in the table then really means
    // an absent variable.
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable IN ('MBX', 'MBT')"));
    if (c.mbx) db_.Set_Variable(QStringLiteral("MBX"), 0, QString::fromLatin1(c.mbx), 0);
    if (c.mbt) db_.Set_Variable(QStringLiteral("MBT"), 0, QString::fromLatin1(c.mbt), 0);
    const auto m = frmBotoneraItems::LeerMedidas(db_);
    EXPECT_EQ(m.ancho, c.ancho) << (c.mbx ? c.mbx : "-");
    EXPECT_EQ(m.fuente, c.fuente) << (c.mbt ? c.mbt : "-");
    EXPECT_EQ(m.alto, 100);
  }
  // This must come before the publication below, since the status is empty only while nothing has
  // been published.
  EXPECT_TRUE(frmBotoneraItems::TextoEstado(db_).isEmpty());
  ASSERT_TRUE(PublicacionMenuboard::Publicar(db_, QDateTime(QDate(2026, 12, 28), QTime(21, 7))));
  EXPECT_TRUE(frmBotoneraItems::TextoEstado(db_).startsWith(QStringLiteral(" Actualizado: ")));
  EXPECT_TRUE(frmBotoneraItems::TextoEstado(db_).contains(QStringLiteral("28-")));
  // Built after publishing, so the title can carry the status.
  frmBotoneraItems f(db_);
  EXPECT_TRUE(f.windowTitle().endsWith(frmBotoneraItems::TextoEstado(db_)));
}

// F3 here may be authorised by a supervisor and a refusal shows nothing;
// leaving edit mode always asks to publish.
TEST_P(SelectorPrueba, F3ConAutorizacionDeSupervisor) {
  auto seg = std::make_shared<SeguridadDelSelector>();
  RegistroServicios::Instalar<ServiciosSeguridad>(seg);
  frmBotoneraItems f(db_);
  f.show();
  QTest::keyRelease(&f, Qt::Key_F3);
  EXPECT_FALSE(f.Panel()->ModoEdicionBotones());
  EXPECT_TRUE(seg->autorizacion);
  EXPECT_FALSE(seg->aviso);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // The window asks the same shared object again on the next F3, so changing the field is enough.
  seg->permitir = true;
  QTest::keyRelease(&f, Qt::Key_F3);
  EXPECT_TRUE(f.Panel()->ModoEdicionBotones());
  EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" - Modo de Edición")));
  // The answer is queued before the key because the question comes up while the key is handled. No
  // declines publishing, yet edit mode still ends.
  mensajes_.responder(vb::No);
  QTest::keyRelease(&f, Qt::Key_F3);
  EXPECT_FALSE(f.Panel()->ModoEdicionBotones());
  // Messages were not cleared since the start, so one question also proves that entering edit mode
  // asked nothing.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Desea publicar los cambios en el menú board?"));
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

// Without the touch panel installed, picking by touch is not available.
TEST(SeleccionItemBotonera, SinInstalarNoEstaDisponible) {
  // This plain test has no fixture, so it scripts its own messages.
  MensajesGuionados m;
  SeleccionItemBotonera s;
  EXPECT_TRUE(s.SeleccionarItemBotonera(true, nullptr).isEmpty());
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_EQ(m.ultima().texto, SeleccionItemBotonera::TextoNoDisponible());
}

// Parameterised cases run only once instantiated; this gives them their engines.
VELMORA_EN_CADA_MOTOR(SelectorPrueba);

}  // namespace
