// The standard card: its permissions, what it shows, its messages on saving
// and deleting, how it ends its show, and its keys driven as a user would.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "ServicioPrestado.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/AperturaFichas.h"
#include "fichas/ui/CodigoTip.h"
#include "fichas/ui/FichaEstandar.h"
#include "ui/EnterEnBotones.h"
#include "ui/FiltroCampos.h"
#include "ui/MensajesQt.h"
#include "nucleo/Core.h"
#include "ServiciosSeguridad.h"

namespace {

constexpr qint32 kPermiso = 500;

class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  explicit SeguridadDePrueba(QSet<qint32> permitidos) : permitidos_(std::move(permitidos)) {
    PrestarServicio<ServiciosSeguridad>(this);
  }
  ~SeguridadDePrueba() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permitidos_.contains(permiso);
  }

 private:
  QSet<qint32> permitidos_;
};

class FichaBancos : public FichaEstandar {
 public:
  static Definicion def() {
    Definicion d;
    d.Ficha = 7;
    d.Permiso = kPermiso;
    d.Tabla = QStringLiteral("Bancos");
    d.CampoClave = QStringLiteral("idBanco");
    d.NavegarConPaginas = true;
    return d;
  }
  FichaBancos() : FichaEstandar(def()) {
    setWindowTitle(QStringLiteral("Bancos"));
    auto* l = new QFormLayout(marcoCampos());
    nombre = new QLineEdit;
    nombre->setObjectName(QStringLiteral("txtNombre"));
    nombre->setProperty("Tag", 35016);
    telefono = new QLineEdit;
    activo = new QCheckBox(QStringLiteral("Activo"));
    abrir = new QPushButton(QStringLiteral("Sucursales..."));
    abrir->setAutoDefault(false);
    connect(abrir, &QPushButton::clicked, this, [this] { ++abiertos; });
    l->addRow(QStringLiteral("Nombre"), nombre);
    l->addRow(QStringLiteral("Teléfono"), telefono);
    l->addRow(activo);
    l->addRow(abrir);
    reporte = new QPushButton(QStringLiteral("Reporte"));
    botonera()->addWidget(reporte);
    agregarBotonRegistroGuardado(reporte);
  }

  QMap<QString, QString> registros{{QStringLiteral("A1"), QStringLiteral("Uno")},
                                   {QStringLiteral("B2"), QStringLiteral("Dos")},
                                   {QStringLiteral("DEF"), QStringLiteral("Predeterminado")}};
  int guardados = 0;
  int eliminados = 0;
  int llenados = 0;
  bool llenarComoLaBase = false;
  bool guardarFalla = false;
  using FichaEstandar::filtro;
  using FichaEstandar::marcoCampos;
  QLineEdit* nombre;
  QLineEdit* telefono;
  QCheckBox* activo;
  QPushButton* abrir;
  int abiertos = 0;
  QPushButton* reporte;

  bool LlenarCodigo() override {
    if (llenarComoLaBase) return FichaEstandar::LlenarCodigo();
    ++llenados;
    cmbCodigo()->clear();
    cmbCodigo()->addItems(registros.keys());
    cmbCodigo()->setEditText(QString());
    return true;
  }
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override {
    Agregar(a.vAgregar);
    if (a.vAgregar) {
      nombre->clear();
      local_MostrarCampos(true);
      return true;
    }
    const auto it = registros.constFind(a.id.toUpper());
    if (it == registros.constEnd()) return false;
    nombre->setText(*it);
    local_MostrarCampos(true);
    return true;
  }

 protected:
  bool Local_GuardarRegistro() override {
    if (guardarFalla) return false;
    ++guardados;
    registros.insert(CodigoActual(), nombre->text());
    Agregar(false);
    return true;
  }
  bool Local_EliminarRegistro() override {
    ++eliminados;
    registros.remove(CodigoActual());
    return true;
  }
};

class Estandar : public ::testing::Test {
 protected:
  void cargar(FichaBancos& f, const QString& clave) {
    f.cmbCodigo()->setEditText(clave);
    ArgumentosLlenarForm a;
    a.id = clave;
    ASSERT_TRUE(f.Local_LlenarForm(a));
  }
  static void activar(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  SeguridadDePrueba seguridad{{kPermiso, kPermiso + 1}};
  MensajesGuionados mensajes;
};

TEST_F(Estandar, PermisosDeLaEtiquetaDeLaVentana) {
  const struct {
    QSet<qint32> permitidos;
    bool abrir, editar;
  } casos[] = {{{kPermiso, kPermiso + 1}, true, true},
               {{kPermiso}, true, false},
               {{kPermiso + 1}, false, false},  // editing only ever comes with opening
               {{}, false, false}};
  for (const auto& c : casos) {
    SeguridadDePrueba s(c.permitidos);
    FichaBancos f;
    EXPECT_EQ(f.PermisoOK(), c.abrir);
    EXPECT_EQ(f.PermitirEdicion(), c.editar);
    EXPECT_EQ(f.PermitirAgregar(), c.editar);
    EXPECT_EQ(f.PermitirEliminar(), c.editar);
    EXPECT_EQ(f.property("Tag").toInt(), kPermiso);
  }
  PrestarServicio<ServiciosSeguridad>(&seguridad);
}

TEST_F(Estandar, LoQueMuestraSegunElRegistro) {
  FichaBancos f;
  f.show();
  QWidget* tip = f.findChild<QWidget*>(QStringLiteral("lblTipCodigo"));
  ASSERT_TRUE(tip);
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_TRUE(tip->isVisible());
  EXPECT_FALSE(f.bGuardar()->isVisible());

  cargar(f, QStringLiteral("A1"));
  EXPECT_TRUE(f.nombre->isVisible());
  EXPECT_FALSE(tip->isVisible());
  EXPECT_TRUE(f.bGuardar()->isEnabled());
  EXPECT_TRUE(f.bEliminar()->isEnabled());
  EXPECT_TRUE(f.reporte->isVisible());
  EXPECT_FALSE(f.nombre->isReadOnly());

  // Adding: nothing to delete or report on yet.
  ArgumentosLlenarForm nuevo;
  nuevo.id = QStringLiteral("NUEVO");
  nuevo.vAgregar = true;
  f.Local_LlenarForm(nuevo);
  EXPECT_FALSE(f.bEliminar()->isEnabled());
  EXPECT_FALSE(f.reporte->isVisible());

  // Without editing the fields are locked and nothing can be saved.
  f.PermitirEdicion(false);
  cargar(f, QStringLiteral("A1"));
  EXPECT_TRUE(f.nombre->isReadOnly());
  EXPECT_FALSE(f.bGuardar()->isEnabled());
}

// The code hint sits under the code box in the room the hidden fields leave:
// the buttons stay clear of it, at the opening size and at the smallest.
TEST_F(Estandar, ElTipDelCodigoNoTapaLosBotones) {
  FichaBancos f;
  CodigoTip::PrepararTipCodigo(&f, 7, QStringLiteral("Banco"));
  f.show();
  QWidget* tip = f.findChild<QWidget*>(QStringLiteral("lblTipCodigo"));
  ASSERT_TRUE(tip);
  for (const QSize tamano : {f.size(), f.minimumSizeHint()}) {
    f.resize(tamano);
    QApplication::processEvents();
    ASSERT_TRUE(tip->isVisible());
    EXPECT_LE(tip->geometry().bottom(), f.bCancelar()->geometry().top()) << tamano.width() << "x" << tamano.height();
    EXPECT_FALSE(tip->geometry().intersects(f.StatusBar1()->geometry()));
  }
}

// A card that grows while it is on screen (more fields after a save) keeps
// its bottom and its buttons inside the screen's work area.
TEST_F(Estandar, AlCrecerLaFichaNoSeSaleDeLaPantalla) {
  FichaBancos f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  const QRect area = f.screen()->availableGeometry();
  f.move(area.left() + 40, area.bottom() - f.frameGeometry().height() - 10);
  QApplication::processEvents();
  // The saved record shows more fields and the card grows with them (the
  // users card grew to 573 px so).
  cargar(f, QStringLiteral("A1"));
  const int alto = area.height() * 9 / 10;
  f.resize(f.width(), alto);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_LE(f.frameGeometry().bottom(), area.bottom()) << f.frameGeometry().top() << "+" << f.frameGeometry().height();
  EXPECT_GE(f.frameGeometry().top(), area.top());
  EXPECT_EQ(f.height(), alto);
  // Taller than the screen: as tall as the work area.
  f.resize(f.width(), area.height() + 200);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_LE(f.frameGeometry().bottom(), area.bottom());
  EXPECT_GE(f.frameGeometry().top(), area.top());
}

// A card opens at its first size with only the code box; when a record
// shows fields that need more room, it grows to show them whole instead of
// scrolling them (the warehouses card opened with both bars); a card the
// user made larger keeps its size.
TEST_F(Estandar, AlMostrarLosCamposLaFichaCreceHastaQueQuepan) {
  FichaBancos f;
  auto* l = qobject_cast<QFormLayout*>(f.marcoCampos()->layout());
  ASSERT_TRUE(l);
  // Fields that would squeeze into less than they ask for: lists and
  // wide boxes whose minimum is small.
  for (int i = 0; i < 3; ++i) {
    auto* c = new QListWidget;
    c->setMinimumSize(40, 30);
    l->addRow(QStringLiteral("Lista %1").arg(i), c);
  }
  auto* ancho = new QLineEdit;
  ancho->setMinimumWidth(80);
  ancho->setText(QString(90, QLatin1Char('X')));
  l->addRow(QStringLiteral("Ancho"), ancho);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  const QSize inicial = f.size();
  cargar(f, QStringLiteral("A1"));
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  auto* area = f.findChild<QScrollArea*>(QStringLiteral("areaCampos"));
  ASSERT_TRUE(area);
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << f.width() << "x" << f.height();
  EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << f.width() << "x" << f.height();
  // The fields get the room they ask for, within the screen.
  const QSize pantalla = f.screen()->availableGeometry().size();
  EXPECT_GE(f.height(), std::min(f.sizeHint().height(), pantalla.height() - 60)) << inicial.height();
  EXPECT_GE(f.width(), std::min(f.sizeHint().width(), pantalla.width() - 20)) << inicial.width();
  // Larger by the user: kept as it is when the next record shows.
  const QSize grande = f.size() + QSize(120, 80);
  f.resize(grande);
  QApplication::processEvents();
  cargar(f, QStringLiteral("B2"));
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(f.size(), grande);
}

// A panel the record shows later (a box ticked, as the departments card's
// "son servicios" shows its parameters) grows the card again instead of
// scrolling it.
TEST_F(Estandar, UnPanelQueApareceDespuesTambienHaceCrecerLaFicha) {
  FichaBancos f;
  auto* l = qobject_cast<QFormLayout*>(f.marcoCampos()->layout());
  ASSERT_TRUE(l);
  auto* tarde = new QListWidget;
  tarde->setFixedHeight(220);
  tarde->hide();
  l->addRow(tarde);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  cargar(f, QStringLiteral("A1"));
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const int antes = f.height();
  tarde->show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  auto* area = f.findChild<QScrollArea*>(QStringLiteral("areaCampos"));
  ASSERT_TRUE(area);
  EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << f.width() << "x" << f.height();
  EXPECT_GT(f.height(), antes);
  EXPECT_GE(f.height(), f.sizeHint().height()) << antes;
}

TEST_F(Estandar, GuardarAvisaYTerminaSegunElModo) {
  const struct {
    bool unico, cerrar;
    bool oculta;
  } casos[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const auto& c : casos) {
    mensajes.limpiar();
    FichaBancos f;
    f.show();
    f.RegistroUnico(c.unico);
    f.CerrarAlGuardar(c.cerrar);
    cargar(f, QStringLiteral("A1"));
    f.nombre->setText(QStringLiteral("Uno cambiado"));
    f.bGuardar_Click();
    EXPECT_EQ(f.registros.value(QStringLiteral("A1")), QStringLiteral("Uno cambiado"));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
    EXPECT_EQ(mensajes.ultima().estilo, vb::Information);
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Bancos"));
    EXPECT_EQ(f.isHidden(), c.oculta) << c.unico << c.cerrar;
    if (!c.oculta) {
      EXPECT_FALSE(f.CampoMostrar()) << "back to the code box";
    }
  }
}

TEST_F(Estandar, GuardarSinPermisoNoGuarda) {
  FichaBancos f;
  cargar(f, QStringLiteral("A1"));
  f.PermitirEdicion(false);
  f.bGuardar_Click();
  EXPECT_EQ(f.guardados, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Estandar, UnCodigoNuevoGuardadoEntraEnLaLista) {
  FichaBancos f;
  f.show();
  f.LlenarCodigo();
  f.cmbCodigo()->setEditText(QStringLiteral("C3"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("C3");
  a.vAgregar = true;
  f.Local_LlenarForm(a);
  f.bGuardar_Click();
  EXPECT_GE(f.cmbCodigo()->findText(QStringLiteral("C3")), 0);
}

TEST_F(Estandar, EliminarConSusMensajes) {
  const QString seguro = QStringLiteral("¿Seguro desea eliminar este elemento?");
  const struct Caso {
    const char* nombre;
    QString clave;
    bool permitir;
    bool unico;
    int respuesta;  // to the question; 0: not asked
    QStringList textos;
    bool eliminado;
    bool oculta;
  } casos[] = {
      {"sin permiso", QStringLiteral("A1"), false, false, 0, {QStringLiteral("No se permite eliminar")}, false,
       false},
      {"el predeterminado", QStringLiteral("def"), true, false, 0,
       {QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.\nSi desea puede cambiar los "
                       "datos del mismo.")},
       false, false},
      {"se arrepiente", QStringLiteral("A1"), true, false, vb::No, {seguro}, false, false},
      {"varios registros", QStringLiteral("A1"), true, false, vb::Yes,
       {seguro, QStringLiteral("Elemento eliminado con éxito")}, true, false},
      {"un registro", QStringLiteral("A1"), true, true, vb::Yes,
       {seguro, QStringLiteral("Elemento eliminado con éxito")}, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    if (c.respuesta) mensajes.responder(c.respuesta);
    FichaBancos f;
    f.show();
    f.LlenarCodigo();
    f.RegistroUnico(c.unico);
    f.PermitirEliminar(c.permitir);
    cargar(f, c.clave);
    const int llenadosAntes = f.llenados;
    f.bEliminar_Click();
    QStringList textos;
    for (const auto& p : mensajes.preguntas()) textos << p.texto;
    EXPECT_EQ(textos, c.textos);
    EXPECT_EQ(f.eliminados, c.eliminado ? 1 : 0);
    EXPECT_EQ(f.isHidden(), c.oculta);
    if (c.eliminado && !c.unico) {
      EXPECT_EQ(f.llenados, llenadosAntes + 1) << "the code box is filled again";
      EXPECT_EQ(f.cmbCodigo()->findText(QStringLiteral("A1")), -1);
      EXPECT_TRUE(f.CodigoActual().isEmpty());
      EXPECT_FALSE(f.CampoMostrar());
    }
    if (c.respuesta) {
      EXPECT_EQ(mensajes.preguntas().front().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
    }
  }
}

TEST_F(Estandar, CancelarYEscape) {
  const struct Caso {
    const char* nombre;
    bool registro;
    bool unico;
    int como;  // 0 button, 1 Escape, 2 closing the window
    bool oculta;
  } casos[] = {
      {"boton con registro", true, false, 0, true},
      {"escape con registro vuelve a la caja", true, false, 1, false},
      {"escape sin registro", false, false, 1, true},
      {"escape en modo de un registro", true, true, 1, true},
      {"cerrar la ventana con registro", true, false, 2, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    FichaBancos f;
    f.show();
    f.RegistroUnico(c.unico);
    if (c.registro) cargar(f, QStringLiteral("A1"));
    if (c.como == 0) {
      f.bCancelar()->click();
    } else if (c.como == 1) {
      QTest::keyClick(&f, Qt::Key_Escape);
    } else {
      f.close();
    }
    EXPECT_EQ(f.isHidden(), c.oculta);
    if (!c.oculta) {
      EXPECT_FALSE(f.CampoMostrar());
    }
  }
}

// A record the user typed into is never let go without the question; Sí
// saves and goes on, No drops, Cancelar (or a refused save) stays.
TEST_F(Estandar, CambiosSinGuardarSePreguntanAlCerrarEscapeYCancelar) {
  enum Como { Boton, Escape, Cerrar };
  const struct Caso {
    const char* nombre;
    Como como;
    int respuesta;
    bool falla;
    bool oculta;     // the card ended its show
    bool mostrado;   // the record is still on screen
    const char* guardado;
  } casos[] = {
      {"cancelar, si", Boton, vb::Yes, false, true, true, "Uno cambiado"},
      {"cancelar, no", Boton, vb::No, false, true, true, "Uno"},
      {"cancelar, cancelar", Boton, vb::Cancel, false, false, true, "Uno"},
      {"cancelar, si pero el guardado falla", Boton, vb::Yes, true, false, true, "Uno"},
      {"escape, si vuelve a la caja", Escape, vb::Yes, false, false, false, "Uno cambiado"},
      {"escape, no vuelve a la caja", Escape, vb::No, false, false, false, "Uno"},
      {"escape, cancelar", Escape, vb::Cancel, false, false, true, "Uno"},
      {"alt+f4, si", Cerrar, vb::Yes, false, true, true, "Uno cambiado"},
      {"alt+f4, no", Cerrar, vb::No, false, true, true, "Uno"},
      {"alt+f4, cancelar", Cerrar, vb::Cancel, false, false, true, "Uno"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    FichaBancos f;
    f.LlenarCodigo();
    activar(f);
    cargar(f, QStringLiteral("A1"));
    f.guardarFalla = c.falla;
    f.nombre->setFocus();
    f.nombre->end(false);
    QTest::keyClicks(f.nombre, QStringLiteral(" cambiado"));
    mensajes.responder(c.respuesta);
    if (c.como == Boton) {
      f.bCancelar()->click();
    } else if (c.como == Escape) {
      QTest::keyClick(f.nombre, Qt::Key_Escape);
    } else {
      // What the window manager does on Alt+F4 or the close box.
      f.close();
    }
    ASSERT_GE(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.preguntas().front().texto, QStringLiteral("¿Desea guardar los cambios?"));
    EXPECT_EQ(mensajes.preguntas().front().estilo & 7, vb::YesNoCancel);
    EXPECT_EQ(mensajes.preguntas().front().titulo, QStringLiteral("Bancos"));
    EXPECT_EQ(f.isHidden(), c.oculta);
    if (!c.oculta) EXPECT_EQ(f.CampoMostrar(), c.mostrado);
    EXPECT_EQ(f.registros.value(QStringLiteral("A1")), QString::fromUtf8(c.guardado));
    // Staying keeps the edit, still unsaved.
    if (!c.oculta && c.mostrado) {
      EXPECT_TRUE(f.HayCambios());
      EXPECT_EQ(f.nombre->text(), QStringLiteral("Uno cambiado"));
    }
  }
}

TEST_F(Estandar, SinCambiosDelUsuarioNoSePreguntaNada) {
  FichaBancos f;
  f.LlenarCodigo();
  activar(f);
  // What the card itself writes into its fields is no edit.
  cargar(f, QStringLiteral("A1"));
  f.nombre->setText(QStringLiteral("puesto por la ficha"));
  QTest::keyClick(f.nombre, Qt::Key_Escape);
  EXPECT_FALSE(f.CampoMostrar());
  // An edit that was saved leaves nothing to ask about.
  cargar(f, QStringLiteral("B2"));
  f.nombre->setFocus();
  QTest::keyClicks(f.nombre, QStringLiteral("X"));
  EXPECT_TRUE(f.HayCambios());
  f.bGuardar_Click();
  EXPECT_EQ(mensajes.preguntas().size(), 1u);  // "Cambios guardados con éxito"
  cargar(f, QStringLiteral("B2"));
  f.close();
  EXPECT_TRUE(f.isHidden());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

TEST_F(Estandar, TeclasComoLasUsaElUsuario) {
  FichaBancos f;
  f.LlenarCodigo();
  activar(f);
  QLineEdit* caja = f.cmbCodigo()->lineEdit();
  caja->setFocus();
  // The code box says whose code it takes, not only its label's word.
  EXPECT_EQ(f.StatusBar1()->currentMessage(),
            QStringLiteral("Código de \"Bancos\""));

  // Enter loads the record and moves into it, with the field's help shown.
  QTest::keyClicks(caja, QStringLiteral("b2"));
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.nombre->text(), QStringLiteral("Dos"));
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("B2"));
  EXPECT_TRUE(f.nombre->hasFocus());
  EXPECT_EQ(f.StatusBar1()->currentMessage(), QStringLiteral("Descripción"));
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Enter moves on from field to field.
  QTest::keyClick(f.nombre, Qt::Key_Return);
  EXPECT_TRUE(f.telefono->hasFocus());

  // F9 saves and goes back to the code box.
  f.nombre->setText(QStringLiteral("Dos cambiado"));
  QTest::keyClick(f.telefono, Qt::Key_F9);
  EXPECT_EQ(f.guardados, 1);
  EXPECT_EQ(f.registros.value(QStringLiteral("B2")), QStringLiteral("Dos cambiado"));
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);

  // Entering the code box again hides a record on screen.
  QTest::keyClick(caja, Qt::Key_Return);
  ASSERT_TRUE(f.CampoMostrar());
  caja->setFocus();
  EXPECT_FALSE(f.CampoMostrar());

  // F8 saves and closes.
  QTest::keyClick(caja, Qt::Key_Return);
  ASSERT_TRUE(f.CampoMostrar());
  QTest::keyClick(f.nombre, Qt::Key_F8);
  EXPECT_EQ(f.guardados, 2);
  EXPECT_TRUE(f.isHidden());
}

TEST_F(Estandar, UnCampoQueNoSeDejaImpideGuardarConF9) {
  FichaBancos f;
  f.LlenarCodigo();
  activar(f);
  f.cmbCodigo()->lineEdit()->setFocus();
  QTest::keyClicks(f.cmbCodigo()->lineEdit(), QStringLiteral("a1"));
  QTest::keyClick(f.cmbCodigo()->lineEdit(), Qt::Key_Return);
  ASSERT_TRUE(f.CampoMostrar());
  f.filtro().alValidar(f.telefono, [](QWidget*, bool& cancelar) { cancelar = true; });
  f.telefono->setFocus();
  QTest::keyClick(f.telefono, Qt::Key_F9);
  EXPECT_EQ(f.guardados, 0);
  EXPECT_TRUE(f.telefono->hasFocus());
  EXPECT_TRUE(f.CampoMostrar());
}

TEST_F(Estandar, UnCodigoDesconocidoSePreguntaUnaSolaVez) {
  FichaBancos f;
  f.LlenarCodigo();
  activar(f);
  QLineEdit* caja = f.cmbCodigo()->lineEdit();
  caja->setFocus();
  mensajes.responder(vb::No);
  QTest::keyClicks(caja, QStringLiteral("zz"));
  QTest::keyClick(caja, Qt::Key_Return);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Desea agregar este nuevo elemento: ZZ?"));
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_TRUE(caja->hasFocus());

  mensajes.responder(vb::Yes);
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.Agregar());
  EXPECT_TRUE(f.nombre->hasFocus());
  // Leaving the box for the record does not ask again.
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
}

TEST_F(Estandar, F8EnModoDeVariosRegistrosGuardaYCierra) {
  FabricaFichas::QuitarTodas();
  bool atascada = false;
  int guardados = -1;
  FabricaFichas::Registrar(7, [&](qint32) {
    auto* f = new FichaBancos;
    QTimer::singleShot(0, f, [f, &guardados] {
      QTest::keyClick(f->nombre, Qt::Key_F8);
      guardados = f->guardados;
    });
    // Never leaves a test waiting if the key did nothing.
    QTimer::singleShot(5000, f, [f, &atascada] {
      atascada = true;
      f->hide();
    });
    return f;
  });
  ArgumentosAbrirFicha a;
  a.Ficha = 7;
  a.Clave = QStringLiteral("A1");
  EXPECT_TRUE(AperturaFichas::AbrirFichaPorNumero(a).Abierta);
  EXPECT_FALSE(atascada);
  EXPECT_EQ(guardados, 1);
  FabricaFichas::QuitarTodas();
}

// A code the user already agreed to add (a document's customer box asked
// first): the card opens on the new record with that code, without asking
// again, and saves it. A code already stored opens its record; a card the
// caller may not add in is opened the ordinary way, the code proposed.
TEST_F(Estandar, UnCodigoYaAceptadoAbreLaFichaEnElRegistroNuevo) {
  const struct Caso {
    const char* nombre;
    const char* codigo;
    bool permitirAgregar;
    bool campos, agregando;
    const char* enCaja;
  } casos[] = {
      {"nuevo", "zz-9", true, true, true, "ZZ-9"},
      {"ya guardado", "a1", true, true, false, "A1"},
      {"sin agregar", "zz-9", false, false, false, "ZZ-9"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    FabricaFichas::QuitarTodas();
    bool campos = false, agregando = false;
    QString enCaja;
    QMap<QString, QString> guardados;
    FabricaFichas::Registrar(7, [&](qint32) {
      auto* f = new FichaBancos;
      QTimer::singleShot(0, f, [&, f] {
        campos = f->CampoMostrar();
        agregando = f->Agregar();
        enCaja = f->cmbCodigo()->currentText();
        if (campos) {
          f->nombre->setText(QStringLiteral("Nuevo"));
          f->bGuardar_Click();
        }
        guardados = f->registros;
        f->hide();
      });
      return f;
    });
    mensajes.limpiar();
    ArgumentosAbrirFicha a;
    a.Ficha = 7;
    a.ClaveAgregar = QString::fromLatin1(c.codigo);
    a.AgregarClave = true;
    a.PermitirAgregar = c.permitirAgregar;
    a.CerrarAlGuardar = true;
    EXPECT_TRUE(AperturaFichas::AbrirFichaPorNumero(a).Abierta);
    EXPECT_EQ(campos, c.campos);
    EXPECT_EQ(agregando, c.agregando);
    EXPECT_EQ(enCaja, QString::fromLatin1(c.enCaja));
    for (const auto& p : mensajes.preguntas())
      EXPECT_FALSE(p.texto.contains(QStringLiteral("Desea agregar"))) << p.texto.toStdString();
    EXPECT_EQ(guardados.value(QString::fromLatin1(c.enCaja)), c.campos ? QStringLiteral("Nuevo") : QString());
  }
  FabricaFichas::QuitarTodas();
}

// --- Keys that belong to another window, and Enter on buttons.

// Shows each question in a real message box over the card and answers it
// with a key pressed on the box, as the user does. A box asked for while the
// first is still up (a question stacked on it) gets Escape, and any box left
// up is closed after a while, so that a failing test never hangs.
class MensajesEnPantalla : public IServicioMensajes {
 public:
  explicit MensajesEnPantalla(IServicioMensajes* anterior) : anterior_(anterior) {
    ServicioMensajes::establecer(this);
  }
  ~MensajesEnPantalla() override { ServicioMensajes::establecer(anterior_); }

  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    textos << texto;
    const int tecla = textos.size() == 1 ? Qt::Key_Return : Qt::Key_Escape;
    QTimer::singleShot(0, &guardia_, [tecla] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QWidget* foco = QApplication::focusWidget();
      if (!caja) return;
      QTest::keyClick(foco && foco->window() == caja ? foco : caja, static_cast<Qt::Key>(tecla));
    });
    QTimer::singleShot(3000, &guardia_, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) caja->reject();
    });
    return pantalla_.MsgBox(texto, estilo, titulo);
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }

  QStringList textos;

 private:
  IServicioMensajes* anterior_;
  MensajesQt pantalla_;
  QObject guardia_;
};

TEST_F(Estandar, EnterEnLaCajaDeMensajeLaContestaSinVolverABuscarElCodigo) {
  const struct Caso {
    const char* nombre;
    bool agregar;
    QString texto;
    bool mostrado;
  } casos[] = {
      {"la pregunta de agregar", true, QStringLiteral("¿Desea agregar este nuevo elemento: ZZ?"), true},
      {"el aviso de no encontrado", false, QString(), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesEnPantalla pantalla(&mensajes);
    FichaBancos f;
    f.PermitirAgregar(c.agregar);
    f.LlenarCodigo();
    activar(f);
    QLineEdit* caja = f.cmbCodigo()->lineEdit();
    caja->setFocus();
    QTest::keyClicks(caja, QStringLiteral("zz"));
    QTest::keyClick(caja, Qt::Key_Return);
    // One box, answered by its Enter: none stacked over it.
    ASSERT_EQ(pantalla.textos.size(), 1) << pantalla.textos.join(QLatin1String(" | ")).toStdString();
    if (!c.texto.isEmpty()) {
      EXPECT_EQ(pantalla.textos.front(), c.texto);
    }
    EXPECT_EQ(f.CampoMostrar(), c.mostrado);
    EXPECT_EQ(f.Agregar(), c.mostrado);
    EXPECT_TRUE(f.isVisible());
  }
}

TEST_F(Estandar, EnterEnUnBotonEnfocadoLoPulsa) {
  EnterEnBotones::Instalar();
  FichaBancos f;
  f.LlenarCodigo();
  activar(f);
  cargar(f, QStringLiteral("A1"));

  // Inside the fields Enter presses a button; on a check box it moves on.
  f.abrir->setFocus();
  QTest::keyClick(f.abrir, Qt::Key_Return);
  EXPECT_EQ(f.abiertos, 1);
  EXPECT_TRUE(f.abrir->hasFocus());
  f.activo->setFocus();
  QTest::keyClick(f.activo, Qt::Key_Return);
  EXPECT_TRUE(f.abrir->hasFocus());
  EXPECT_FALSE(f.activo->isChecked());
  EXPECT_EQ(f.abiertos, 1);

  // Enter on the save button saves, once.
  f.nombre->setText(QStringLiteral("Uno cambiado"));
  f.bGuardar()->setFocus();
  QTest::keyClick(f.bGuardar(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(f.guardados, 1);
  EXPECT_EQ(f.registros.value(QStringLiteral("A1")), QStringLiteral("Uno cambiado"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Cambios guardados con éxito"));

  // Enter in a box still moves to the next one.
  cargar(f, QStringLiteral("A1"));
  f.nombre->setFocus();
  QTest::keyClick(f.nombre, Qt::Key_Return);
  EXPECT_TRUE(f.telefono->hasFocus());
  EXPECT_EQ(f.guardados, 1);
}

TEST_F(Estandar, TabVaDeLosCamposALosBotonesSinDejarElRegistro) {
  FichaBancos f;
  f.LlenarCodigo();
  activar(f);
  cargar(f, QStringLiteral("A1"));
  f.abrir->setFocus();
  QTest::keyClick(f.abrir, Qt::Key_Tab);
  EXPECT_TRUE(f.bGuardar()->hasFocus());
  EXPECT_TRUE(f.CampoMostrar());
  QTest::keyClick(f.bGuardar(), Qt::Key_Tab);
  EXPECT_TRUE(f.bEliminar()->hasFocus());
}

TEST_F(Estandar, UnaTeclaPulsadaEnOtraVentanaNoActuaAlSoltarseEnLaFicha) {
  FichaBancos f;
  f.LlenarCodigo();
  QWidget otra;
  auto* caja = new QLineEdit(&otra);
  const struct Caso {
    const char* nombre;
    Qt::Key tecla;
    bool pulsarAqui;  // pressed first in the card, then again in the other window
  } casos[] = {{"F9 de otra ventana", Qt::Key_F9, false},
               {"F8 de otra ventana", Qt::Key_F8, false},
               {"F9 pulsada aquí y luego en otra ventana", Qt::Key_F9, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    f.RegistroUnico(false);
    activar(f);
    cargar(f, QStringLiteral("A1"));
    f.nombre->setFocus();
    if (c.pulsarAqui) QTest::keyPress(f.nombre, c.tecla);
    activar(otra);
    caja->setFocus();
    QTest::keyPress(caja, c.tecla);
    otra.hide();
    activar(f);
    f.nombre->setFocus();
    QTest::keyRelease(f.nombre, c.tecla);
    EXPECT_EQ(f.guardados, 0);
    EXPECT_TRUE(f.CampoMostrar());
    EXPECT_TRUE(f.isVisible());
  }
  // A press the card received still saves on its release.
  QTest::keyClick(f.nombre, Qt::Key_F9);
  EXPECT_EQ(f.guardados, 1);
}

// --- Page Down and Page Up move through the card's table.

class EstandarConTabla : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString c = motor() == MotorPrueba::SQLite ? QStringLiteral(" COLLATE NOCASE") : QString();
    for (const QString& s : {QStringLiteral("CREATE TABLE Bancos (idBanco VARCHAR(12)%1 NOT NULL PRIMARY KEY)").arg(c),
                             QStringLiteral("INSERT INTO Bancos VALUES ('A1'), ('B2'), ('DEF')")}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(s)) << q.lastError().text().toStdString();
    }
    db_.Conexion(db());
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
  SeguridadDePrueba seguridad{{kPermiso, kPermiso + 1}};
  MensajesGuionados mensajes;
};

TEST_P(EstandarConTabla, LaCajaSeLlenaConLasClavesDeLaTabla) {
  FichaBancos f;
  f.llenarComoLaBase = true;
  f.cmbCodigo()->setEditText(QStringLiteral("tecleado"));
  ASSERT_TRUE(f.LlenarCodigo());
  QStringList claves;
  for (int i = 0; i < f.cmbCodigo()->count(); ++i) claves << f.cmbCodigo()->itemText(i);
  EXPECT_EQ(claves, QStringList({QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("DEF")}));
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("tecleado"));
}

TEST_P(EstandarConTabla, PaginasMuevenEntreRegistros) {
  FichaBancos f;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.cmbCodigo()->setEditText(QStringLiteral("A1"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("A1");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  f.nombre->setFocus();
  QTest::keyClick(f.nombre, Qt::Key_PageDown);
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("B2"));
  EXPECT_EQ(f.nombre->text(), QStringLiteral("Dos"));
  QTest::keyClick(f.nombre, Qt::Key_PageUp);
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("A1"));

  // While adding, nothing moves.
  ArgumentosLlenarForm nuevo;
  nuevo.id = QStringLiteral("C3");
  nuevo.vAgregar = true;
  f.cmbCodigo()->setEditText(QStringLiteral("C3"));
  f.Local_LlenarForm(nuevo);
  f.nombre->setFocus();
  QTest::keyClick(f.nombre, Qt::Key_PageDown);
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("C3"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(EstandarConTabla);

}  // namespace
