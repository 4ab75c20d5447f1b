// The browser of a record's pictures on both engines: what it lists, adding,
// deleting and opening a picture through the image store, what the caller
// learns when it closes, what a caller without the edit right may do, and
// the store's own window and box coming back afterwards. The acquisition
// window is replaced by a scripted one.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "../store/PruebaImagenes.h"
#include "RegistroServicios.h"
#include "ui/VentanasImagenesZel.h"
#include "ui/frmBrowse.h"

namespace {

constexpr int kOrigenDoc = 104;
const QString kModulo = QStringLiteral("Velmora");

// The real browser, with an acquisition window that answers from a script:
// a picture is what the user chose, nullopt a close without a change.
class VentanasGuionadas : public VentanasImagenesZel {
 public:
  std::deque<std::optional<QImage>> guion;
  struct Llamada {
    IVentanaConImagen* ventana;
    QImage recibida;
  };
  std::vector<Llamada> llamadas;

  bool FormularioImagen(IVentanaConImagen* ventana, QImage& imagen) override {
    llamadas.push_back({ventana, imagen});
    if (guion.empty()) return false;
    const std::optional<QImage> r = guion.front();
    guion.pop_front();
    if (!r) return false;
    imagen = *r;
    return true;
  }
};

QListWidget* lista(frmBrowse& f) { return f.findChild<QListWidget*>(QStringLiteral("lImagenes")); }
QLabel* foto(frmBrowse& f) { return f.findChild<QLabel*>(QStringLiteral("pbpbFoto")); }
QPushButton* boton(frmBrowse& f, const char* nombre) { return f.findChild<QPushButton*>(QString::fromLatin1(nombre)); }

QStringList entradas(frmBrowse& f) {
  QStringList r;
  for (int i = 0; i < lista(f)->count(); ++i) r << lista(f)->item(i)->text();
  return r;
}
QString seleccionada(frmBrowse& f) {
  const auto sel = lista(f)->selectedItems();
  return sel.isEmpty() ? QString() : sel.first()->text();
}
// The user clicks the entry.
void elegir(frmBrowse& f, const QString& texto) {
  const auto hallados = lista(f)->findItems(texto, Qt::MatchExactly);
  ASSERT_FALSE(hallados.isEmpty()) << texto.toStdString();
  const QRect r = lista(f)->visualItemRect(hallados.first());
  QTest::mouseClick(lista(f)->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

class NavegadorImagenes : public PruebaImagenes {
 protected:
  void SetUp() override {
    PruebaImagenes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ventanas_ = std::make_shared<VentanasGuionadas>();
    RegistroServicios::Instalar<IVentanasImagenes>(ventanas_);
    t_ = std::make_unique<clsZelImagenes>(db_);
    t_->Preparar(&ficha_, &cuadro_, kModulo, kOrigenDoc, eModoImagenDocumento);
  }
  void TearDown() override {
    t_.reset();
    RegistroServicios::Retirar<IVentanasImagenes>();
    PruebaImagenes::TearDown();
  }

  // The record window's browser, as the store opens it; pasos is what the
  // user does while it is shown. The browser is closed with "&Cerrar"
  // afterwards if the steps left it open. The id handed back.
  int examinar(const QString& idOrigen, int idOrigenN, std::function<void(frmBrowse&)> pasos) {
    mostrado_ = false;
    alMostrar(std::move(pasos), 500);
    int resultado = -99;
    EXPECT_FALSE(t_->FormExaminarImagen(idOrigen, idOrigenN, resultado));
    EXPECT_TRUE(mostrado_);
    // The record window and its box are the store's again.
    EXPECT_EQ(t_->FormOrigen(), &ficha_);
    EXPECT_EQ(t_->pbpbFoto(), &cuadro_);
    return resultado;
  }
  void alMostrar(std::function<void(frmBrowse&)> pasos, int intentos) {
    QTimer::singleShot(intentos == 500 ? 0 : 10, [this, pasos, intentos] {
      auto* f = qobject_cast<frmBrowse*>(QApplication::activeModalWidget());
      if (!f && intentos > 0) return alMostrar(pasos, intentos - 1);
      ASSERT_NE(f, nullptr);
      mostrado_ = true;
      pasos(*f);
      if (f->isVisible()) boton(*f, "bCerrar")->click();
    });
  }

  // A browser worked directly, bound to the store as the store binds it.
  std::unique_ptr<frmBrowse> abrir(const QString& idOrigen, int idOrigenN, bool permitir = true) {
    auto f = std::make_unique<frmBrowse>();
    f->SetClase(*t_, t_->OrigenImagen(), t_->Modulo());
    f->EstablecerPermitirEdicion(permitir);
    f->idOrigenN = idOrigenN;
    f->idOrigen = idOrigen;
    f->LlenarForm();
    f->show();
    return f;
  }

  QByteArray bytes(int id) { return columna(id, QStringLiteral("Imagen")).toByteArray(); }

  std::shared_ptr<VentanasGuionadas> ventanas_;
  VentanaDePrueba ficha_;
  CuadroDePrueba cuadro_;
  std::unique_ptr<clsZelImagenes> t_;
  bool mostrado_ = false;
};

TEST_P(NavegadorImagenes, UnRegistroSinImagenesNoMuestraNadaYDevuelveCero) {
  fila(1, kOrigenDoc, QStringLiteral("C-2"), 0, imagenLisa(30, 30));
  t_->EstablecerImagen(imagenLisa(40, 20));
  const int dibujos = cuadro_.veces;
  const int id = examinar(QStringLiteral("C-1"), 0, [](frmBrowse& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Imágenes Adjuntas"));
    EXPECT_TRUE(entradas(f).isEmpty());
    EXPECT_TRUE(foto(f)->pixmap().isNull());
  });
  EXPECT_EQ(id, 0);
  // Neither the store's picture nor the record window's box was touched.
  EXPECT_EQ(t_->ResultadoImagenDisp().size(), QSize(40, 20));
  EXPECT_EQ(cuadro_.veces, dibujos);
  EXPECT_TRUE(ventanas_->llamadas.empty());
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

// Which rows a record's browser lists: its origin and module (in any case),
// the numeric key when there is one, else the text key; in id order.
TEST_P(NavegadorImagenes, ListaLasImagenesDelRegistroPorSuClave) {
  // The text keys of a numeric record's rows run against their ids, so an
  // index walk would list them the other way round.
  fila(9, kOrigenDoc, QStringLiteral("A"), 25, imagenLisa(10, 10), QStringLiteral("jpg"), QStringLiteral("VELMORA"));
  fila(3, kOrigenDoc, QStringLiteral("Z"), 25, imagenLisa(10, 10));
  fila(5, kOrigenDoc, QStringLiteral("DOC"), 26, imagenLisa(10, 10));
  fila(4, kOrigenDoc, QStringLiteral("DOC"), 0, imagenLisa(10, 10));
  fila(6, 101, QStringLiteral("25"), 25, imagenLisa(10, 10));
  fila(8, kOrigenDoc, QStringLiteral("25"), 25, imagenLisa(10, 10), QStringLiteral("jpg"), QStringLiteral("Otro"));
  fila(7, kOrigenDoc, QStringLiteral("doc"), 0, imagenLisa(10, 10), QStringLiteral("jpg"), QStringLiteral("Otro"));
  struct Caso {
    const char* nombre;
    QString idOrigen;
    int idOrigenN;
    QString modulo;
    QStringList esperadas;
  };
  const Caso casos[] = {
      {"numeric key wins over the text key", QStringLiteral("DOC"), 25, kModulo, {"3", "9"}},
      {"numeric key alone", QString(), 25, QStringLiteral("velmora"), {"3", "9"}},
      {"text key when no number", QStringLiteral("DOC"), 0, kModulo, {"4", "5"}},
      {"text key, another module", QStringLiteral("DOC"), 0, QStringLiteral("otro"), {"7"}},
      {"no key at all", QString(), 0, kModulo, {}},
      {"no module", QStringLiteral("DOC"), 0, QString(), {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    t_->Modulo(c.modulo);
    auto f = abrir(c.idOrigen, c.idOrigenN);
    EXPECT_EQ(entradas(*f), c.esperadas);
    EXPECT_TRUE(seleccionada(*f).isEmpty());
  }
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

TEST_P(NavegadorImagenes, UbicarSeleccionaYMuestraEsaImagen) {
  fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
  fila(2, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(50, 40));
  auto f = abrir(QStringLiteral("C-1"), 0);
  f->LlenarForm(QStringLiteral("2"));
  EXPECT_EQ(seleccionada(*f), QStringLiteral("2"));
  EXPECT_EQ(t_->ResultadoImagenDisp().size(), QSize(50, 40));
  EXPECT_FALSE(foto(*f)->pixmap().isNull());
  // The drawing follows the size of its box.
  const int ancho = foto(*f)->pixmap().width();
  f->resize(f->width() + 300, f->height() + 200);
  QCoreApplication::processEvents();
  EXPECT_GT(foto(*f)->pixmap().width(), ancho);
  EXPECT_LE(foto(*f)->pixmap().width(), foto(*f)->width());
  // A refill without a place keeps the entry selected now; a click shows
  // the other picture.
  f->LlenarForm();
  EXPECT_EQ(seleccionada(*f), QStringLiteral("2"));
  elegir(*f, QStringLiteral("1"));
  EXPECT_EQ(t_->ResultadoImagenDisp().size(), QSize(30, 20));
  // An id that is not listed selects nothing.
  f->LlenarForm(QStringLiteral("12"));
  EXPECT_TRUE(seleccionada(*f).isEmpty());
}

TEST_P(NavegadorImagenes, UnaConsultaFallidaConservaLaLista) {
  fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
  auto f = abrir(QStringLiteral("C-1"), 0);
  ASSERT_EQ(entradas(*f), QStringList{"1"});
  sql(QStringLiteral("ALTER TABLE Imagenes RENAME TO ImagenesAparte"));
  f->LlenarForm();
  sql(QStringLiteral("ALTER TABLE ImagenesAparte RENAME TO Imagenes"));
  EXPECT_EQ(entradas(*f), QStringList{"1"});
  // The database object told the user.
  EXPECT_GE(mensajes_.preguntas().size(), 1u);
}

TEST_P(NavegadorImagenes, AgregarGuardaUnaFilaNuevaYLaSelecciona) {
  fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
  ventanas_->guion = {imagenLisa(64, 48, Qt::red)};
  IVentanaConImagen* navegador = nullptr;
  const int id = examinar(QStringLiteral("C-1"), 0, [&](frmBrowse& f) {
    navegador = &f;
    elegir(f, QStringLiteral("1"));
    boton(f, "bAgregar")->click();
    ASSERT_EQ(entradas(f).size(), 2);
    EXPECT_EQ(entradas(f).first(), QStringLiteral("1"));
    EXPECT_EQ(seleccionada(f), entradas(f).last());
    EXPECT_NE(entradas(f).last(), QStringLiteral("1"));
  });
  EXPECT_GT(id, 1);
  // The acquisition window was opened for the browser over an empty picture.
  ASSERT_EQ(ventanas_->llamadas.size(), 1u);
  EXPECT_EQ(ventanas_->llamadas[0].ventana, navegador);
  EXPECT_TRUE(ventanas_->llamadas[0].recibida.isNull());
  EXPECT_EQ(contar(QStringLiteral("Origen = 104 AND idOrigen = 'C-1'")), 2);
  EXPECT_EQ(tamanoGuardado(id), QSize(64, 48));
  EXPECT_EQ(columna(id, QStringLiteral("Modulo")).toString(), kModulo);
  EXPECT_EQ(tamanoGuardado(1), QSize(30, 20));
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

TEST_P(NavegadorImagenes, AgregarPorClaveNumericaGuardaConEsaClave) {
  t_->OrigenImagen(300);
  t_->ModoImagen(eModoImagenBotonera48);
  const int id = examinar(QString(), 300, [this](frmBrowse& f) {
    ventanas_->guion = {imagenLisa(200, 100)};
    boton(f, "bAgregar")->click();
    EXPECT_EQ(entradas(f).size(), 1);
  });
  ASSERT_GT(id, 0);
  EXPECT_EQ(columna(id, QStringLiteral("idOrigenN")).toInt(), 300);
  EXPECT_EQ(columna(id, QStringLiteral("Origen")).toInt(), 300);
  EXPECT_EQ(tamanoGuardado(id), QSize(48, 24));
}

// An acquisition closed without a picture, or with the empty one removed,
// adds nothing and leaves the list and its selection.
TEST_P(NavegadorImagenes, AgregarSinImagenNoGuardaNada) {
  fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
  const std::optional<QImage> respuestas[] = {std::nullopt, QImage()};
  for (const auto& r : respuestas) {
    SCOPED_TRACE(r ? "removed" : "unchanged");
    auto f = abrir(QStringLiteral("C-1"), 0);
    elegir(*f, QStringLiteral("1"));
    ventanas_->guion = {r};
    boton(*f, "bAgregar")->click();
    EXPECT_EQ(entradas(*f), QStringList{"1"});
    EXPECT_EQ(seleccionada(*f), QStringLiteral("1"));
    EXPECT_EQ(contar(), 1);
    // The selected picture is shown again when it is opened.
    ventanas_->guion = {std::nullopt};
    ventanas_->llamadas.clear();
    boton(*f, "bAbrir")->click();
    ASSERT_EQ(ventanas_->llamadas.size(), 1u);
    EXPECT_EQ(ventanas_->llamadas[0].recibida.size(), QSize(30, 20));
  }
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

TEST_P(NavegadorImagenes, EliminarPreguntaYBorraLaFila) {
  struct Caso {
    const char* nombre;
    QString elegida;  // empty: nothing selected
    int respuesta;
    QStringList quedan;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"yes deletes", QStringLiteral("2"), vb::Yes, {"1", "3"}, "¿Seguro desea quitar esta imagen?"},
      {"no keeps", QStringLiteral("2"), vb::No, {"1", "2", "3"}, "¿Seguro desea quitar esta imagen?"},
      {"nothing selected", QString(), vb::Yes, {"1", "2", "3"}, "Debe seleccionar un elemento de la lista"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Imagenes"));
    for (int i = 1; i <= 3; ++i) fila(i, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(10 * i, 10));
    fila(4, kOrigenDoc, QStringLiteral("C-9"), 0, imagenLisa(10, 10));
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    examinar(QStringLiteral("C-1"), 0, [&](frmBrowse& f) {
      if (!c.elegida.isEmpty()) elegir(f, c.elegida);
      boton(f, "bEliminar")->click();
      EXPECT_EQ(entradas(f), c.quedan);
      if (c.respuesta == vb::Yes && !c.elegida.isEmpty()) {
        EXPECT_TRUE(seleccionada(f).isEmpty());
        // The deleted picture is not shown any more.
        EXPECT_TRUE(t_->ResultadoImagenDisp().isNull());
        EXPECT_TRUE(foto(f)->pixmap().isNull());
      }
    });
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    const auto& p = mensajes_.preguntas()[0];
    EXPECT_EQ(p.texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(p.titulo, QStringLiteral("Velmora"));
    const int estilo = c.elegida.isEmpty() ? vb::Exclamation : (vb::YesNo | vb::Exclamation | vb::DefaultButton2);
    EXPECT_EQ(p.estilo, estilo);
    EXPECT_EQ(contar(QStringLiteral("idOrigen = 'C-1'")), c.quedan.size());
    EXPECT_EQ(contar(QStringLiteral("idOrigen = 'C-9'")), 1);
  }
}

// Opening the selected picture by its button, a double click on the list
// or a click on the picture: unchanged writes nothing; changed rewrites
// that row.
TEST_P(NavegadorImagenes, AbrirSoloEscribeUnaImagenCambiada) {
  enum class Como { Boton, DobleClic, ClicFoto };
  struct Caso {
    const char* nombre;
    Como como;
    std::optional<QImage> respuesta;
    bool fichaConCambioPendiente;
  };
  const Caso casos[] = {
      {"button, unchanged", Como::Boton, std::nullopt, false},
      {"double click, unchanged", Como::DobleClic, std::nullopt, false},
      {"picture click, unchanged", Como::ClicFoto, std::nullopt, false},
      {"unchanged, with the record window's own change pending", Como::Boton, std::nullopt, true},
      {"button, changed", Como::Boton, imagenLisa(80, 60, Qt::blue), false},
      {"picture click, changed with a change pending", Como::ClicFoto, imagenLisa(80, 60, Qt::blue), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Imagenes"));
    fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
    fila(2, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(50, 40));
    const QByteArray antes = bytes(2);
    if (c.fichaConCambioPendiente) t_->EstablecerImagen(imagenLisa(12, 12));
    ventanas_->guion = {c.respuesta};
    ventanas_->llamadas.clear();
    const int id = examinar(QStringLiteral("C-1"), 0, [&](frmBrowse& f) {
      elegir(f, QStringLiteral("2"));
      switch (c.como) {
        case Como::Boton: boton(f, "bAbrir")->click(); break;
        case Como::DobleClic: {
          const QRect r = lista(f)->visualItemRect(lista(f)->findItems(QStringLiteral("2"), Qt::MatchExactly).first());
          QTest::mouseDClick(lista(f)->viewport(), Qt::LeftButton, {}, r.center());
          break;
        }
        case Como::ClicFoto: QTest::mouseClick(foto(f), Qt::LeftButton); break;
      }
      EXPECT_EQ(entradas(f), (QStringList{"1", "2"}));
      EXPECT_EQ(seleccionada(f), QStringLiteral("2"));
    });
    EXPECT_EQ(id, 2);
    ASSERT_EQ(ventanas_->llamadas.size(), 1u);
    EXPECT_EQ(ventanas_->llamadas[0].recibida.size(), QSize(50, 40));
    EXPECT_EQ(contar(), 2);
    if (c.respuesta) {
      EXPECT_EQ(tamanoGuardado(2), QSize(80, 60));
    } else {
      EXPECT_EQ(bytes(2), antes);
    }
    EXPECT_EQ(tamanoGuardado(1), QSize(30, 20));
  }
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

TEST_P(NavegadorImagenes, AbrirYQuitarLaImagenBorraSuFila) {
  fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
  fila(2, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(50, 40));
  ventanas_->guion = {QImage()};
  const int id = examinar(QStringLiteral("C-1"), 0, [](frmBrowse& f) {
    elegir(f, QStringLiteral("1"));
    boton(f, "bAbrir")->click();
    EXPECT_EQ(entradas(f), QStringList{"2"});
  });
  EXPECT_EQ(id, 0);
  EXPECT_EQ(contar(), 1);
  EXPECT_EQ(contar(QStringLiteral("idImagen = 2")), 1);
}

TEST_P(NavegadorImagenes, AbrirSinSeleccionAvisaYNoHaceNada) {
  fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
  examinar(QStringLiteral("C-1"), 0, [](frmBrowse& f) { boton(f, "bAbrir")->click(); });
  EXPECT_TRUE(ventanas_->llamadas.empty());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto, QStringLiteral("Debe seleccionar un elemento de la lista"));
  EXPECT_EQ(mensajes_.preguntas()[0].estilo, vb::Exclamation);
  EXPECT_EQ(mensajes_.preguntas()[0].titulo, QStringLiteral("Velmora"));
}

// "&Cerrar" hands back the selection; the close box and Escape hand back 0.
TEST_P(NavegadorImagenes, ElCierreDecideLoQueRecibeQuienAbre) {
  fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
  fila(2, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(50, 40));
  struct Caso {
    const char* nombre;
    std::function<void(frmBrowse&)> cerrar;
    int esperado;
  };
  const Caso casos[] = {
      {"Cerrar", [](frmBrowse& f) { boton(f, "bCerrar")->click(); }, 2},
      {"close box", [](frmBrowse& f) { f.close(); }, 0},
      {"Escape", [](frmBrowse& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int id = examinar(QStringLiteral("C-1"), 0, [&](frmBrowse& f) {
      elegir(f, QStringLiteral("2"));
      c.cerrar(f);
      EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(id, c.esperado);
  }
  // Nothing selected: 0 whichever way.
  EXPECT_EQ(examinar(QStringLiteral("C-1"), 0, [](frmBrowse&) {}), 0);
  EXPECT_EQ(contar(), 2);
}

// Without the caller's right the pictures are only shown.
TEST_P(NavegadorImagenes, SinDerechoDeEdicionSoloMuestra) {
  fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
  ficha_.edicion = false;
  ventanas_->guion = {imagenLisa(64, 48), imagenLisa(64, 48), imagenLisa(64, 48)};
  mensajes_.responder(vb::Yes);
  const int id = examinar(QStringLiteral("C-1"), 0, [](frmBrowse& f) {
    EXPECT_FALSE(f.PermitirEdicion());
    EXPECT_FALSE(boton(f, "bAgregar")->isEnabled());
    EXPECT_FALSE(boton(f, "bEliminar")->isEnabled());
    EXPECT_TRUE(boton(f, "bAbrir")->isEnabled());
    elegir(f, QStringLiteral("1"));
    EXPECT_FALSE(foto(f)->pixmap().isNull());
    QTest::mouseClick(boton(f, "bAgregar"), Qt::LeftButton);
    QTest::mouseClick(boton(f, "bEliminar"), Qt::LeftButton);
    // Not even when asked directly.
    f.bAgregar_Click();
    f.bEliminar_Click();
    boton(f, "bAbrir")->click();
    QTest::mouseClick(foto(f), Qt::LeftButton);
    EXPECT_EQ(entradas(f), QStringList{"1"});
  });
  EXPECT_EQ(id, 1);
  EXPECT_TRUE(ventanas_->llamadas.empty());
  EXPECT_EQ(contar(), 1);
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);

  // A store bound to no record window allows nothing either.
  t_->SetFormOrigen(nullptr);
  int resultado = -1;
  alMostrar([](frmBrowse& f) { EXPECT_FALSE(boton(f, "bAgregar")->isEnabled()); }, 500);
  t_->FormExaminarImagen(QStringLiteral("C-1"), 0, resultado);
  EXPECT_EQ(resultado, 0);
  EXPECT_EQ(t_->FormOrigen(), nullptr);
  EXPECT_EQ(t_->pbpbFoto(), &cuadro_);
}

// A browser that goes away leaves the store bound to nothing of its own.
TEST_P(NavegadorImagenes, ElNavegadorDestruidoNoQuedaEnLaTienda) {
  fila(1, kOrigenDoc, QStringLiteral("C-1"), 0, imagenLisa(30, 20));
  {
    auto f = abrir(QStringLiteral("C-1"), 0);
    EXPECT_EQ(t_->FormOrigen(), f.get());
    EXPECT_NE(t_->pbpbFoto(), &cuadro_);
  }
  EXPECT_EQ(t_->FormOrigen(), nullptr);
  EXPECT_EQ(t_->pbpbFoto(), nullptr);
  EXPECT_FALSE(t_->CargarImagenEnFicha(QString(), 99));
  EXPECT_TRUE(t_->CargarImagenEnFicha(QString(), 1));
}

VELMORA_EN_CADA_MOTOR(NavegadorImagenes);
