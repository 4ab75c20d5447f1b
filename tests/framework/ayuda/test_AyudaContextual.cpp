// Context help of hooked windows: which topic or popup a request gets, the
// field that answers it, and the hook's life.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "CarpetaAyudaDePrueba.h"
#include "MensajesGuionados.h"
#include "VisorGrabado.h"
#include "ayuda/AyudaAplicacion.h"
#include "ayuda/AyudaContextual.h"
#include "ayuda/HTMLHelp.h"
#include "ayuda/INotificacionesAyuda.h"
#include "ayuda/ui/modHHSubclass.h"

namespace {
const QString kAjuste = QStringLiteral("AyudaVelmora.chm::archivos_hh/Velmora.txt");

class AyudaDeCampos : public ::testing::Test {
 protected:
  AyudaDeCampos() { AyudaAplicacion::EstablecerArchivoAyuda(kAjuste); }
  ~AyudaDeCampos() override {
    AyudaAplicacion::EstablecerArchivoAyuda(QString());
    AyudaContextual::EstablecerAyudaHabilitada(false);
  }
  QString pagina() const { return QFileInfo(visor.paginas.back().url.toLocalFile()).fileName(); }

  CarpetaAyudaDePrueba carpeta;
  VisorGrabado visor;
  MensajesGuionados mensajes;
};

// A window that hears the help's notifications and counts the F1 keys that reach it.
class VentanaOyente : public QDialog, public INotificacionesAyuda {
 public:
  void OnContextMenu(QObject* elemento) override { menus.push_back(elemento); }
  std::vector<QObject*> menus;
  int teclasF1 = 0;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_F1) ++teclasF1;
    QDialog::keyPressEvent(e);
  }
};

QLabel* imagen(QWidget* padre, const QRect& donde, int emergente) {
  auto* l = new QLabel(padre);
  QPixmap p(donde.size());
  p.fill(Qt::red);
  l->setPixmap(p);
  l->setGeometry(donde);
  l->setProperty("WhatsThisHelpID", emergente);
  return l;
}

void queEsEsto(QWidget* w, const QPoint& local) {
  QHelpEvent e(QEvent::WhatsThis, local, w->mapToGlobal(local));
  QApplication::sendEvent(w, &e);
}
}  // namespace

TEST_F(AyudaDeCampos, F1ShowsTheFieldsTopicElseTheWindowsElseTheFirstPage) {
  struct Caso {
    const char* nombre;
    std::optional<qint32> campo;
    qint32 ventana;
    IVisorAyuda::Vista vista;
    QString pagina;
  };
  const Caso casos[] = {
      {"field topic", 10, 0, IVisorAyuda::Vista::Contexto, QStringLiteral("tema.html")},
      {"field topic over the window's", 10, 4242, IVisorAyuda::Vista::Contexto, QStringLiteral("tema.html")},
      {"field 0: the window's", 0, 10, IVisorAyuda::Vista::Contexto, QStringLiteral("tema.html")},
      {"field without a number: the window's", std::nullopt, 10, IVisorAyuda::Vista::Contexto,
       QStringLiteral("tema.html")},
      {"neither: the first page", 0, 0, IVisorAyuda::Vista::Tema, QStringLiteral("index.html")},
  };
  QObject ventana;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    SolicitudAyuda s;
    s.teclaF1 = true;
    s.hayObjetivo = true;
    s.contextoObjetivo = c.campo;
    s.contextoVentana = c.ventana;
    s.ventana = &ventana;
    AyudaContextual::ProcesarAyuda(s);
    ASSERT_FALSE(visor.paginas.empty());
    EXPECT_EQ(visor.paginas.back().vista, c.vista);
    EXPECT_EQ(pagina(), c.pagina);
    EXPECT_EQ(visor.paginas.back().dueno, nullptr) << "context help opens without an owner";
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(AyudaDeCampos, WhatsThisShowsTheFieldsPopupText) {
  struct Caso {
    const char* nombre;
    bool hayObjetivo;
    std::optional<qint32> emergente;
    bool muestra;
    QString texto;
  };
  const Caso casos[] = {
      {"popup of the help's popup file", true, 5, true, QStringLiteral("Código del cliente.")},
      {"number 0", true, 0, true, QStringLiteral("La ayuda no está disponible para este elemento.")},
      {"field without a popup number", true, std::nullopt, false, QString()},
      {"no field", false, 5, false, QString()},
  };
  QObject ventana;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    visor.emergentes.clear();
    SolicitudAyuda s;
    s.hayObjetivo = c.hayObjetivo;
    s.emergenteObjetivo = c.emergente;
    s.ventana = &ventana;
    AyudaContextual::ProcesarAyuda(s);
    ASSERT_EQ(visor.emergentes.size(), c.muestra ? 1u : 0u);
    if (!c.muestra) continue;
    const auto& e = visor.emergentes[0];
    EXPECT_EQ(e.texto, c.texto);
    EXPECT_EQ(e.posicion, visor.cursor);
    EXPECT_EQ(e.dueno, &ventana);
    EXPECT_EQ(e.aspecto.TextoFuente(), QStringLiteral("Arial, 8, ascii, "));
    EXPECT_EQ(e.aspecto.colorTexto, -1);
    EXPECT_EQ(e.aspecto.colorFondo, -1);
  }
  EXPECT_TRUE(visor.paginas.empty());
}

TEST_F(AyudaDeCampos, AHookedWindowAnswersF1AndWhatsThisFromItsFields) {
  VentanaOyente d;
  d.setProperty("HelpContextID", 4242);
  auto* codigo = new QLineEdit(&d);
  codigo->setGeometry(10, 10, 100, 24);
  codigo->setProperty("HelpContextID", 10);
  codigo->setProperty("WhatsThisHelpID", 5);
  auto* nombre = new QLineEdit(&d);
  nombre->setGeometry(10, 40, 100, 24);
  auto* rotulo = new QLabel(QStringLiteral("Código:"), &d);
  rotulo->setGeometry(120, 10, 60, 20);
  QLabel* foto = imagen(&d, QRect(200, 100, 50, 40), 6);
  d.resize(300, 200);
  modHHSubclass::ActivarAyudaForm(&d);
  ASSERT_TRUE(modHHSubclass::EstaEnganchada(&d));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));

  // F1 in a field with its own topic, and in one without: the window's
  // number is not mapped, so the first page.
  codigo->setFocus();
  QTest::keyClick(codigo, Qt::Key_F1);
  ASSERT_EQ(visor.paginas.size(), 1u);
  EXPECT_EQ(pagina(), QStringLiteral("tema.html"));
  QTest::keyClick(nombre, Qt::Key_F1);
  ASSERT_EQ(visor.paginas.size(), 2u);
  EXPECT_EQ(visor.paginas.back().contexto, 4242);
  EXPECT_EQ(d.teclasF1, 0) << "F1 never reaches the window";

  // What's This on fields: the field's own number, 0 for one that has none.
  queEsEsto(codigo, QPoint(5, 5));
  ASSERT_EQ(visor.emergentes.size(), 1u);
  EXPECT_EQ(visor.emergentes.back().texto, QStringLiteral("Código del cliente."));
  queEsEsto(nombre, QPoint(5, 5));
  EXPECT_EQ(visor.emergentes.back().texto, HTMLHelp::kTextoSinAyuda);

  // On the window itself: the picture whose rectangle holds the point, its
  // left and top edges included, its right and bottom edges not.
  struct Punto {
    QPoint p;
    bool responde;
  };
  const Punto puntos[] = {
      {QPoint(200, 100), true}, {QPoint(249, 139), true}, {QPoint(250, 120), false},
      {QPoint(220, 140), false}, {QPoint(199, 120), false},
  };
  for (const auto& k : puntos) {
    const std::size_t antes = visor.emergentes.size();
    queEsEsto(&d, k.p);
    EXPECT_EQ(visor.emergentes.size(), antes + (k.responde ? 1 : 0)) << k.p.x() << "," << k.p.y();
  }
  EXPECT_EQ(modHHSubclass::ControlDeAyuda(&d, &d, d.mapToGlobal(QPoint(210, 110))), foto);

  // A label with no picture under it: nothing.
  const std::size_t antes = visor.emergentes.size();
  queEsEsto(rotulo, QPoint(3, 3));
  EXPECT_EQ(visor.emergentes.size(), antes);
}

TEST_F(AyudaDeCampos, AWindowOpenedOverItKeepsItsOwnF1) {
  VentanaOyente d;
  d.setProperty("HelpContextID", 4242);
  modHHSubclass::ActivarAyudaForm(&d);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // A message box is opened with the active window as its owner.
  QDialog caja(&d);
  auto* respuesta = new QLineEdit(&caja);
  caja.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja));
  respuesta->setFocus();
  QTest::keyClick(respuesta, Qt::Key_F1);
  EXPECT_TRUE(visor.paginas.empty());
}

TEST_F(AyudaDeCampos, AFieldAddedAfterHookingIsHeardToo) {
  QDialog d;
  modHHSubclass::ActivarAyudaForm(&d);
  auto* tarde = new QLineEdit(&d);
  tarde->setProperty("WhatsThisHelpID", 5);
  queEsEsto(tarde, QPoint(1, 1));
  ASSERT_EQ(visor.emergentes.size(), 1u);
  EXPECT_EQ(visor.emergentes[0].texto, QStringLiteral("Código del cliente."));
}

TEST_F(AyudaDeCampos, ARightClickOnTheWindowIsToldAndGoesOn) {
  VentanaOyente d;
  d.resize(200, 100);
  modHHSubclass::ActivarAyudaForm(&d);
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(50, 50), d.mapToGlobal(QPoint(50, 50)));
  QApplication::sendEvent(&d, &e);
  ASSERT_EQ(d.menus.size(), 1u);
  EXPECT_EQ(d.menus[0], &d);
}

TEST_F(AyudaDeCampos, WhenWindowsAreHooked) {
  // Not while context help is off.
  AyudaContextual::EstablecerAyudaHabilitada(false);
  {
    QDialog d;
    modHHSubclass::PrepararAyudaForm(&d);
    EXPECT_FALSE(modHHSubclass::EstaEnganchada(&d));
    modHHSubclass::DesactivarAyudaForm(&d);  // harmless
  }
  AyudaContextual::EstablecerAyudaHabilitada(true);
  {
    // Not when the setting names no compiled help file.
    AyudaAplicacion::EstablecerArchivoAyuda(QStringLiteral("Ayuda.txt"));
    QDialog d;
    modHHSubclass::PrepararAyudaForm(&d);
    EXPECT_FALSE(modHHSubclass::EstaEnganchada(&d));
    AyudaAplicacion::EstablecerArchivoAyuda(QStringLiteral("AYUDAVELMORA.CHM"));
  }
  {
    auto* d = new QDialog;
    modHHSubclass::PrepararAyudaForm(d);
    modHHSubclass::PrepararAyudaForm(d);
    EXPECT_TRUE(modHHSubclass::EstaEnganchada(d));
    EXPECT_EQ(AyudaContextual::FormasConAyuda().count(d), 1);
    modHHSubclass::DesactivarAyudaForm(d);
    EXPECT_FALSE(modHHSubclass::EstaEnganchada(d));
    auto* e = new QLineEdit(d);
    QTest::keyClick(e, Qt::Key_F1);
    EXPECT_TRUE(visor.paginas.empty()) << "an unhooked window has no context help";

    // A window that goes away leaves no record behind.
    modHHSubclass::ActivarAyudaForm(d);
    EXPECT_TRUE(AyudaContextual::EstaRegistrada(d));
    delete d;
    EXPECT_TRUE(AyudaContextual::FormasConAyuda().isEmpty());
  }
}
