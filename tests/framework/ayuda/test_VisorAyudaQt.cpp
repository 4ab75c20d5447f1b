// The help window and popups as the program shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTimer>

#include "CarpetaAyudaDePrueba.h"
#include "EntornoTemporal.h"
#include "ayuda/HTMLHelp.h"
#include "ayuda/ui/VisorAyudaQt.h"
#include "ayuda/ui/frmAyuda.h"
#include "ServicioPrestado.h"

namespace {
class VentanaAyuda : public PruebaConEntorno {
 protected:
  VentanaAyuda() { PrestarServicio<IVisorAyuda>(&visor); }
  ~VentanaAyuda() override {
    visor.CerrarTodo();
    RegistroServicios::Retirar<IVisorAyuda>();
  }
  static QString nombre(const QUrl& u) { return QFileInfo(u.toLocalFile()).fileName(); }

  CarpetaAyudaDePrueba carpeta;
  VisorAyudaQt visor;
};
}  // namespace

TEST_F(VentanaAyuda, OneHelpWindowPerOwnerIsReusedUntilClosed) {
  HTMLHelp h;
  h.setCHMFile(QStringLiteral("AyudaVelmora.chm"));
  h.setHHTopicID(10);
  h.HHDisplayTopicID(nullptr);
  const qintptr primera = h.HHWndHandle();
  ASSERT_NE(primera, 0);
  frmAyuda* w = visor.Ventana(primera);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(nombre(w->PaginaActual()), QStringLiteral("tema.html"));
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Tema")));

  // The next request goes to the same window; its contents are the first page.
  h.HHDisplayContents(nullptr);
  EXPECT_EQ(h.HHWndHandle(), primera);
  EXPECT_EQ(nombre(w->PaginaActual()), QStringLiteral("index.html"));

  // The search puts the cursor in the search box.
  h.HHDisplaySearch(nullptr);
  EXPECT_EQ(w->focusWidget(), w->CajaBuscar());

  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(visor.EsVentana(primera));
}

TEST_F(VentanaAyuda, WithAModalWindowOnScreenTheHelpOpensOverIt) {
  QDialog modal;
  bool probado = false;
  QTimer::singleShot(0, &modal, [&] {
    HTMLHelp h;
    h.setCHMFile(QStringLiteral("AyudaVelmora.chm"));
    h.HHDisplayIndex(nullptr);
    frmAyuda* w = visor.Ventana(h.HHWndHandle());
    probado = w != nullptr && w->parentWidget() == &modal && w->isWindow();
    modal.reject();
  });
  modal.exec();
  EXPECT_TRUE(probado);
}

TEST(VisorAyudaQt, PopupTextCarriesItsLook) {
  IVisorAyuda::Emergente e;
  e.texto = QStringLiteral("Línea <1>\nLínea 2");
  e.aspecto.tamano = QStringLiteral("8");
  e.aspecto.negrita = true;
  e.aspecto.colorTexto = 0x0000FF;  // red in the old colour order
  const QString t = VisorAyudaQt::TextoEnriquecido(e);
  EXPECT_TRUE(t.contains(QStringLiteral("font-size:8pt")));
  EXPECT_TRUE(t.contains(QStringLiteral("font-weight:bold")));
  EXPECT_TRUE(t.contains(QStringLiteral("color:#ff0000")));
  EXPECT_FALSE(t.contains(QStringLiteral("background-color")));
  EXPECT_TRUE(t.contains(QStringLiteral("L\u00ednea &lt;1&gt;<br>L\u00ednea 2")));
}
