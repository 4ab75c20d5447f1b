// The item card driven as a user would: create an item, change and save it,
// a save whose companion step fails, the locks of a user who may not change
// items, and hiding an item that cannot be deleted.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QApplication>
#include <QTest>

#include "ServicioPrestado.h"
#include "fichas/FabricaFichas.h"
#include "ServiciosFichas.h"
#include "PruebaItems.h"
#include "cambios/UsuarioActual.h"
#include "items/ui/frmItems.h"
#include "AyudaModal.h"
#include "patrones/ui/frmLimitePatrones.h"
#include <QListWidget>
#include "ServiciosFichaItemsDePrueba.h"
#include "nucleo/Core.h"
#include "ServiciosCompania.h"
#include "ServiciosDinero.h"
#include "ServiciosSeguridad.h"

namespace {

class CompuestosQueFallan : public ServiciosDinero {
 public:
  CompuestosQueFallan() { PrestarServicio<ServiciosDinero>(this); }
  ~CompuestosQueFallan() override { RegistroServicios::Retirar<ServiciosDinero>(); }
  bool ActualizarCostoCompuestos(const QString&, const QString&) override { return false; }
};

const QSet<qint32> kTodo{25009, 25010, 25029, 177, 348, 531, 551, 552};

class FichaItems : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!db_.ExisteTabla(QStringLiteral("Marcas")))
      sql(QStringLiteral("CREATE TABLE Marcas (idMarca VARCHAR(12) NOT NULL PRIMARY KEY, Descripcion VARCHAR(50))"));
    sql(QStringLiteral("INSERT INTO Marcas (idMarca) VALUES ('ACME')"));
    departamento(QStringLiteral("DEF"));
    departamento(QStringLiteral("ROPA"), 0, false, true, 2);
    UsuarioActual::establecer(QStringLiteral("ANA"));
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    UsuarioActual::establecer(QString());
    PruebaItems::TearDown();
  }
  bool cargar(frmItems& f, const QString& codigo, bool nuevo) {
    f.cmbCodigo()->setEditText(codigo);
    ArgumentosLlenarForm a;
    a.id = codigo;
    a.vAgregar = nuevo;
    return f.Local_LlenarForm(a);
  }
  void elegir(QComboBox* c, const QString& texto) { c->setCurrentIndex(c->findText(texto)); }

  CompaniaDEF compania_;
};

TEST_P(FichaItems, CreaUnItemConSuUnidadYLoDejaComoExistente) {
  SeguridadFichaItems seguridad(kTodo);
  frmItems f;
  ASSERT_TRUE(f.LlenarCodigo());
  ASSERT_TRUE(cargar(f, QStringLiteral("N1"), true));
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.lbl(11)->text(), QStringLiteral("Nuevo Item"));
  EXPECT_FALSE(f.bEliminar()->isEnabled());
  EXPECT_FALSE(f.bCambiarCodigo()->isVisibleTo(&f));
  EXPECT_EQ(f.cmbPatron()->itemText(0), QStringLiteral("(Normal)"));
  f.txtDescripcion()->setText(QStringLiteral("camisa\r\nazul"));
  elegir(f.cmbDepartamento(), QStringLiteral("ROPA"));
  elegir(f.cmbMarca(), QStringLiteral("ACME"));
  f.bGuardar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='N1' AND Descripcion='CAMISA  AZUL' AND idMarca='ACME' AND "
                                   "idDepartamento='ROPA' AND UsoInterno=1 AND ClaseI=2 AND Oculto=0")),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idItem='N1' AND idUnidad='DEF' AND Inv='DEF'")), 1);
  EXPECT_FALSE(f.Agregar());
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("N1")), -1);
  EXPECT_EQ(f.lbl(11)->text(), QStringLiteral("(Uso Interno)"));
  // The pattern list keeps "(Normal)" once however many loads.
  EXPECT_EQ(f.cmbPatron()->findText(QStringLiteral("(Normal)")), 0);
  EXPECT_EQ(f.cmbPatron()->count(), 1);
}

// A new record moves nothing on the card: the buttons it has no use for
// keep their place while hidden, so the boxes and the button row stand
// where they stand for a stored item.
TEST_P(FichaItems, UnRegistroNuevoNoMueveLaFicha) {
  SeguridadFichaItems seguridad(kTodo);
  frmItems f;
  f.resize(900, 700);
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  const auto posiciones = [&f] {
    QTest::qWait(20);
    std::vector<QRect> r;
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtCostoNacional(0), f.txtExistencia(), f.bEliminar(),
                                                      f.txtDescripcion()})
      r.push_back(QRect(w->mapTo(&f, QPoint(0, 0)), w->size()));
    return r;
  };
  // A code typed for a new item: the card shows its fields and goes to the
  // first, as after the code box is left.
  ASSERT_TRUE(cargar(f, QStringLiteral("N1"), true));
  f.local_MostrarCampos(true);
  f.local_FocoPrimerCampo();
  ASSERT_TRUE(f.Agregar());
  ASSERT_TRUE(f.txtCostoNacional(0)->isVisibleTo(&f));
  EXPECT_FALSE(f.bCambiarCodigo()->isVisibleTo(&f));
  const std::vector<QRect> nuevo = posiciones();
  ASSERT_TRUE(f.txtCostoNacional(0)->isVisibleTo(&f));
  f.txtDescripcion()->setText(QStringLiteral("camisa"));
  elegir(f.cmbDepartamento(), QStringLiteral("ROPA"));
  elegir(f.cmbMarca(), QStringLiteral("ACME"));
  f.bGuardar_Click();
  ASSERT_FALSE(f.Agregar()) << mensajes_.ultima().texto.toStdString();
  EXPECT_TRUE(f.bCambiarCodigo()->isVisibleTo(&f));
  EXPECT_EQ(posiciones(), nuevo);
}

// A stored service or composite item hides what its kind does not carry;
// the next code typed for a new item shows the whole card again.
TEST_P(FichaItems, TrasUnServicioUnCodigoNuevoMuestraLaFichaCompleta) {
  SeguridadFichaItems seguridad(kTodo);
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem) VALUES ('SRV1', 'REPARACION', 2)"));
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem) VALUES ('KIT1', 'COMBO', 1)"));
  frmItems f;
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  auto campos = [&f] {
    return std::vector<std::pair<const char*, QWidget*>>{
        {"Pertenece a Inventario", f.chkInventariar()}, {"Requiere Seriales", f.chkRequiereSerial()},
        {"Actual", f.txtExistencia()},                  {"Max", f.txtExistenciaMaxima()},
        {"Min", f.txtExitenciaMinima()},                {"Modelo/Referencia", f.txtReferenciaFab()},
        {"Venta mínima", f.txtVentaMinima()},           {"costo 2", f.txtCostoNacional(1)},
        {"costo 3", f.txtCostoNacional(2)}};
  };
  for (const char* guardado : {"SRV1", "KIT1"}) {
    SCOPED_TRACE(guardado);
    ASSERT_TRUE(cargar(f, QString::fromLatin1(guardado), false));
    EXPECT_FALSE(f.chkInventariar()->isVisible());
    f.bGuardar_Click();
    ASSERT_TRUE(cargar(f, QStringLiteral("NUEVO1"), true));
    ASSERT_TRUE(f.Agregar());
    for (const auto& [nombre, w] : campos()) EXPECT_TRUE(w->isVisible()) << nombre;
  }
}

// A service is an item of a service department, and the card says so under
// the department as the user picks it: which kind the item will be, and for
// any other department how a service is made. Saved, the item is a service.
TEST_P(FichaItems, LaFichaDiceQueUnServicioEsUnItemDeUnDepartamentoDeServicios) {
  SeguridadFichaItems seguridad(kTodo);
  departamento(QStringLiteral("CONSULTAS"), 0, true);
  const QString kComoServicio = QStringLiteral(
      "Para crear un servicio, elija un departamento de servicios (en la ficha del departamento, pestaña "
      "\"Servicios\": \"Los Items que pertenecen a este departamento son servicios\").");
  const struct {
    const char* codigo;
    const char* departamento;
    QString ayuda;
    int tipoGuardado;
  } casos[] = {
      {"LIMPIEZA", "CONSULTAS", QStringLiteral("Servicio: los Items del departamento CONSULTAS son servicios."), 2},
      {"CEPILLO", "ROPA", kComoServicio, 0},
  };
  frmItems f;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ASSERT_TRUE(f.LlenarCodigo());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    ASSERT_TRUE(cargar(f, QString::fromLatin1(c.codigo), true));
    EXPECT_TRUE(f.lblTipoPorDepartamento()->isVisible());
    f.txtDescripcion()->setText(QStringLiteral("limpieza dental"));
    // Typed into the department box and left with Tab, as at the counter.
    f.cmbDepartamento()->setFocus();
    f.cmbDepartamento()->lineEdit()->selectAll();
    QTest::keyClicks(f.cmbDepartamento(), QString::fromLatin1(c.departamento));
    QTest::keyClick(f.cmbDepartamento(), Qt::Key_Tab);
    EXPECT_EQ(f.lblTipoPorDepartamento()->text(), c.ayuda);
    f.bGuardar_Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT TipoItem FROM Items WHERE idItem = '%1'").arg(QLatin1String(c.codigo)))
                  .toInt(),
              c.tipoGuardado);
    ASSERT_TRUE(cargar(f, QString::fromLatin1(c.codigo), false));
    EXPECT_EQ(f.lbl(11)->text().startsWith(QStringLiteral("Servicio")), c.tipoGuardado == 2);
    EXPECT_EQ(f.lblTipoPorDepartamento()->text(), c.ayuda);
  }
  // Picking another department from the list tells at once.
  ASSERT_TRUE(cargar(f, QStringLiteral("OTRO"), true));
  f.cmbDepartamento()->setFocus();
  QTest::keyClick(f.cmbDepartamento(), Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* lista = f.cmbDepartamento()->view();
  const int fila = f.cmbDepartamento()->findText(QStringLiteral("CONSULTAS"));
  ASSERT_GE(fila, 0);
  lista->setCurrentIndex(lista->model()->index(fila, 0));
  QTest::keyClick(lista, Qt::Key_Return);
  EXPECT_EQ(f.lblTipoPorDepartamento()->text(), casos[0].ayuda);
  // A composite item stays composite whatever its department: no hint.
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, idDepartamento) "
                     "VALUES ('KIT1', 'COMBO', 1, 'CONSULTAS')"));
  ASSERT_TRUE(cargar(f, QStringLiteral("KIT1"), false));
  EXPECT_TRUE(f.lblTipoPorDepartamento()->text().isEmpty());
}

class FichasAbiertas : public ServiciosFichas {
 public:
  FichasAbiertas() { PrestarServicio<ServiciosFichas>(this); }
  ~FichasAbiertas() override { RegistroServicios::Retirar<ServiciosFichas>(); }
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    abiertas << p.numero;
    return true;
  }
  QList<qint32> abiertas;
};

// After a save the card opens only the chosen cards this installation has:
// the prices card, asked by default, is not built here, and saying so after
// every save would interrupt a user who never asked for it.
TEST_P(FichaItems, TrasGuardarSoloSeAbrenLasFichasInstaladas) {
  SeguridadFichaItems seguridad(kTodo);
  FichasAbiertas fichas;
  FabricaFichas::Registrar(frmItems::kFichaBarcodes, [](qint32) { return nullptr; });
  frmItems f;
  ASSERT_TRUE(f.LlenarCodigo());
  f.CargarOpcionesLlenado();
  f.mnuLlenarLlenar(OpcionesFichaItems::PedirPrecios)->setChecked(true);
  f.mnuLlenarLlenar(OpcionesFichaItems::PedirBarcodes)->setChecked(true);
  EXPECT_FALSE(f.mnuLlenarLlenar(OpcionesFichaItems::PedirPrecios)->isVisible());
  EXPECT_FALSE(f.mnuLlenarLlenar(OpcionesFichaItems::PedirSeriales)->isVisible());
  EXPECT_TRUE(f.mnuLlenarLlenar(OpcionesFichaItems::PedirBarcodes)->isVisible());
  ASSERT_TRUE(cargar(f, QStringLiteral("N3"), true));
  f.txtDescripcion()->setText(QStringLiteral("CAMISA"));
  elegir(f.cmbDepartamento(), QStringLiteral("ROPA"));
  f.bGuardar_Click();
  FabricaFichas::Quitar(frmItems::kFichaBarcodes);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='N3'")), 1);
  EXPECT_EQ(fichas.abiertas, QList<qint32>{frmItems::kFichaBarcodes});
  for (const auto& p : mensajes_.preguntas()) EXPECT_NE(p.texto, QStringLiteral("No implementado para esta ficha"));
}

TEST_P(FichaItems, UnPasoQueFallaNoDiceGuardadoYNoDejaNada) {
  SeguridadFichaItems seguridad(kTodo);
  CompuestosQueFallan compuestos;
  frmItems f;
  ASSERT_TRUE(cargar(f, QStringLiteral("N2"), true));
  f.txtDescripcion()->setText(QStringLiteral("PANTALON"));
  elegir(f.cmbDepartamento(), QStringLiteral("ROPA"));
  f.bGuardar_Click();
  for (const auto& p : mensajes_.preguntas()) EXPECT_NE(p.texto, QStringLiteral("Cambios guardados con éxito"));
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='N2'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidades WHERE idItem='N2'")), 0);
  // The card keeps the entries, still adding, to try again.
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("PANTALON"));
}

TEST_P(FichaItems, ElOcultoSeAvisaYGuardarloLoRecupera) {
  SeguridadFichaItems seguridad(kTodo);
  item(QStringLiteral("H"), 0, false, true);
  sql(QStringLiteral("UPDATE Items SET idDepartamento='ROPA', GradoAlcoholico=NULL WHERE idItem='H'"));
  frmItems f;
  ASSERT_TRUE(cargar(f, QStringLiteral("H"), false));
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Este código H está marcado como eliminado")));
  EXPECT_EQ(f.DepartamentoCargado(), QStringLiteral("ROPA"));
  f.bGuardar_Click();
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='H' AND Oculto=0 AND GradoAlcoholico IS NULL")), 1);
}

TEST_P(FichaItems, SinDerechoDeCambiarTodoQuedaBloqueado) {
  SeguridadFichaItems seguridad({25009});
  item(QStringLiteral("A"));
  frmItems f;
  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  EXPECT_TRUE(f.txtDescripcion()->isReadOnly());
  EXPECT_FALSE(f.cmbMarca()->isEnabled());
  EXPECT_FALSE(f.bGuardar()->isEnabled());
  EXPECT_FALSE(f.bEliminar()->isEnabled());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.txtCostoNacional(i)->isReadOnly()) << i;
  EXPECT_FALSE(f.chkRequiereSerial()->isEnabled());
}

// A cashier who may look at items but not open their barcodes, prices,
// units, brands or departments sees those buttons disabled rather than
// refused when pressed; with the rights they are there to press.
TEST_P(FichaItems, LosBotonesDeFichasSinDerechoSeVenDeshabilitados) {
  item(QStringLiteral("A"));
  for (const bool conDerechos : {false, true}) {
    SCOPED_TRACE(conDerechos);
    QSet<qint32> permisos{25009};
    if (conDerechos) permisos += QSet<qint32>{20011, 20013, 20021, 20031, 26110, 20007, 20005};
    SeguridadFichaItems seguridad(permisos);
    frmItems f;
    ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
    EXPECT_EQ(f.bOpciones(0)->isEnabled(), conDerechos);  // barcodes
    EXPECT_EQ(f.bOpciones(2)->isEnabled(), conDerechos);  // suppliers
    EXPECT_EQ(f.bOpciones(3)->isEnabled(), conDerechos);  // prices
    EXPECT_EQ(f.bAbrirUnidad()->isEnabled(), conDerechos);
    EXPECT_EQ(f.bAbrirMarca()->isEnabled(), conDerechos);
    EXPECT_EQ(f.bAbrirDepartamento()->isEnabled(), conDerechos);
  }
}

TEST_P(FichaItems, UnItemReferidoSeOcultaYLaFichaVuelveAlCodigo) {
  SeguridadFichaItems seguridad(kTodo);
  item(QStringLiteral("A"));
  existencia(QStringLiteral("INV2"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "3");
  frmItems f;
  ASSERT_TRUE(f.LlenarCodigo());
  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  ASSERT_TRUE(f.CampoMostrar());
  // The confirmation, the database's refusal, the hiding offer.
  mensajes_.responder(vb::Yes).responder(vb::OK).responder(vb::OK);
  f.bElim_Click();
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='A' AND Oculto=1 AND OcultoPor='ANA'")), 1);
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_EQ(f.cmbCodigo()->findText(QStringLiteral("A")), -1);
}

// Opening and closing the card leaves no window of its own behind: a widget
// made without a parent becomes a stray window on the desktop.
TEST_P(FichaItems, AbrirYCerrarLaFichaNoDejaVentanasSueltas) {
  SeguridadFichaItems seguridad(kTodo);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QWidgetList antes = QApplication::topLevelWidgets();
  {
    frmItems f;
    f.show();
    ASSERT_TRUE(f.LlenarCodigo());
    ASSERT_TRUE(cargar(f, QStringLiteral("N3"), true));
    f.close();
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList sueltas;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!antes.contains(w))
      sueltas << QStringLiteral("%1 %2 %3x%4")
                     .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                     .arg(w->width())
                     .arg(w->height());
  EXPECT_TRUE(sueltas.isEmpty()) << sueltas.join(QStringLiteral(", ")).toStdString();
}

// Tab from the description reaches every box the user can type in, in order,
// and then the save button with the record still on screen. The entries of
// "Saltar campos innecesarios", checked until the user unchecks them, take
// their boxes out of the way, the stock limits among them.
TEST_P(FichaItems, TabRecorreCadaCampoEditableSalvoLosQueSeSaltan) {
  SeguridadFichaItems seguridad(kTodo);
  item(QStringLiteral("A"));
  frmItems f;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  auto recorrido = [&f] {
    QStringList nombres;
    f.txtDescripcion()->setFocus();
    for (int i = 0; i < 60 && f.CampoMostrar(); ++i) {
      QWidget* w = QApplication::focusWidget();
      // An editable combo has the focus in its own editor.
      if (w && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
      if (!w || (i > 0 && w == f.txtDescripcion())) break;
      nombres << w->objectName();
      if (w == f.bGuardar()) break;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return nombres;
  };
  auto editables = [&f] {
    QStringList nombres;
    for (QWidget* w : f.findChild<QWidget*>(QStringLiteral("marcoCampos"))->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled()) continue;
      auto* caja = qobject_cast<QLineEdit*>(w);
      const bool escribe = (caja && !caja->isReadOnly() && !qobject_cast<QComboBox*>(w->parentWidget())) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w);
      if (escribe) nombres << w->objectName();
    }
    return nombres;
  };
  const QStringList saltados{QStringLiteral("cmbPatron"),          QStringLiteral("cmbOrigenItem"),
                             QStringLiteral("txtCostoNacional_1"), QStringLiteral("txtCostoNacional_2"),
                             QStringLiteral("txtExistenciaMaxima"), QStringLiteral("txtExitenciaMinima"),
                             QStringLiteral("txtExitenciaMinima2")};

  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  const QStringList conSalto = recorrido();
  const QString visto = conSalto.join(QLatin1Char(' '));
  for (const QString& n : editables())
    EXPECT_EQ(conSalto.contains(n), !saltados.contains(n)) << n.toStdString() << ": " << visto.toStdString();
  EXPECT_EQ(conSalto.value(conSalto.size() - 1), QStringLiteral("bGuardar")) << visto.toStdString();

  for (int i = 1; i <= 6; ++i) {
    QAction* entrada = f.findChild<QAction*>(QStringLiteral("mnuSaltarCamposM_%1").arg(i));
    ASSERT_TRUE(entrada);
    EXPECT_TRUE(entrada->isChecked()) << i;
    entrada->trigger();
  }
  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  const QStringList todo = recorrido();
  const QString vistoTodo = todo.join(QLatin1Char(' '));
  for (const QString& n : editables()) EXPECT_TRUE(todo.contains(n)) << n.toStdString() << ": " << vistoTodo.toStdString();
  // In the order of the card: the costs, then the stock limits, then the
  // least sale.
  const qsizetype maxima = todo.indexOf(QStringLiteral("txtExistenciaMaxima"));
  ASSERT_GE(maxima, 0);
  EXPECT_EQ(todo.mid(maxima, 3), saltados.mid(4)) << vistoTodo.toStdString();
  EXPECT_LT(todo.indexOf(QStringLiteral("txtCostoNacional_2")), maxima);
  EXPECT_GT(todo.indexOf(QStringLiteral("txtVentaMinima")), maxima);
  EXPECT_EQ(todo.value(todo.size() - 1), QStringLiteral("bGuardar")) << vistoTodo.toStdString();
}

// The range button asks the cells of the pattern chosen in the card and the
// item is saved with them; with "(Normal)" it only beeps.
TEST_P(FichaItems, ElRangoDeCeldasSeEligeYSeGuardaConElItem) {
  SeguridadFichaItems seguridad(kTodo);
  sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Renglones, T01, T02, T03, T04) "
                     "VALUES ('TALLAS', 'Tallas', 4, 'S', 'M', 'L', 'XL')"));
  item(QStringLiteral("A"));
  sql(QStringLiteral("UPDATE Items SET idDepartamento='ROPA' WHERE idItem='A'"));
  frmItems f;
  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  int abiertas = 0;
  {
    auto espera = alAbrir<frmLimitePatrones>([&](frmLimitePatrones* d) {
      ++abiertas;
      d->accept();
    });
    f.bAbrirPatron()->click();
  }
  EXPECT_EQ(abiertas, 0);
  EXPECT_EQ(f.PatronDesde(), 0);

  elegir(f.cmbPatron(), QStringLiteral("TALLAS"));
  {
    auto espera = alAbrir<frmLimitePatrones>([&](frmLimitePatrones* d) {
      ++abiertas;
      EXPECT_EQ(d->windowTitle(), QStringLiteral("Tallas"));
      EXPECT_EQ(d->lTallasLI()->count(), 4);
      d->lTallasLI()->setCurrentRow(1);
      d->lTallasLS()->setCurrentRow(2);
      d->bCancelar()->click();
    });
    f.bAbrirPatron()->click();
  }
  EXPECT_EQ(abiertas, 1);
  EXPECT_EQ(f.PatronDesde(), 2);
  EXPECT_EQ(f.PatronHasta(), 3);
  f.bGuardar_Click();
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='A' AND idPatron='TALLAS' AND UsarPatronDesde=2 AND "
                                   "UsarPatronHasta=3")),
            1);
}

// Saved by a click on Guardar, the card waits for the next item at the code
// box, the saved code chosen so that the next one typed replaces it: Enter
// then loads, it never saves the same item again.
TEST_P(FichaItems, TrasGuardarConElRatonElFocoVaAlCodigoDelSiguiente) {
  SeguridadFichaItems seguridad(kTodo);
  frmItems f;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ASSERT_TRUE(f.LlenarCodigo());
  ASSERT_TRUE(cargar(f, QStringLiteral("N1"), true));
  f.txtDescripcion()->setText(QStringLiteral("CAMISA"));
  elegir(f.cmbDepartamento(), QStringLiteral("ROPA"));
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  ASSERT_EQ(cuantos(QStringLiteral("Items WHERE idItem='N1'")), 1);
  auto guardados = [this] {
    int n = 0;
    for (const auto& p : mensajes_.preguntas()) n += p.texto == QStringLiteral("Cambios guardados con éxito");
    return n;
  };
  ASSERT_EQ(guardados(), 1);
  QWidget* foco = QApplication::focusWidget();
  ASSERT_TRUE(foco == f.cmbCodigo() || f.cmbCodigo()->isAncestorOf(foco))
      << (foco ? foco->objectName().toStdString() : std::string("(nada)"));
  EXPECT_EQ(f.cmbCodigo()->lineEdit()->selectedText(), QStringLiteral("N1"));
  mensajes_.responder(vb::Yes);
  QTest::keyClicks(foco, QStringLiteral("N2"));
  QTest::keyClick(foco, Qt::Key_Return);
  EXPECT_EQ(guardados(), 1);
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("N2"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FichaItems);
