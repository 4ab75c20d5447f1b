// The item card's commands driven as a user would: a scanned GTIN that
// becomes a new item through the online look-up and leaves its barcodes
// after the save, F11 refused without the right to change items, the
// after-save prompts, the skipped fields, the tags label, the stock detail
// and the type-ahead of a new item's description.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include "ServicioPrestado.h"
#include "PruebaItems.h"
#include "cambios/UsuarioActual.h"
#include "codigos/ui/frmNuevoCodigoGTIN.h"
#include "codigos/ResolucionCodigoItem.h"
#include "items/clsRenombrarCodigo.h"
#include "items/ui/ComandosCodigoItem.h"
#include "fichas/FabricaFichas.h"
#include "items/ui/frmItems.h"
#include "ServiciosFichaItemsDePrueba.h"
#include "nucleo/Core.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosProductosInternet.h"
#include "ServiciosSeguridad.h"
#include "ServiciosTags.h"
#include "stock/ServiciosInventarioCatalogo.h"

namespace {

// The online look-up: records what it was asked and answers with one result.
class ProductosFalsos : public ServiciosProductosInternet {
 public:
  ProductosFalsos() { PrestarServicio<ServiciosProductosInternet>(this); }
  ~ProductosFalsos() override { RegistroServicios::Retirar<ServiciosProductosInternet>(); }
  bool BuscarProducto(const Peticion& p, Resultado& r) override {
    peticiones.push_back(p);
    r = resultado;
    return elegir;
  }
  std::vector<Peticion> peticiones;
  Resultado resultado;
  bool elegir = true;
};

class FichasAnotadas : public ServiciosFichas {
 public:
  FichasAnotadas() { PrestarServicio<ServiciosFichas>(this); }
  ~FichasAnotadas() override { RegistroServicios::Retirar<ServiciosFichas>(); }
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    abiertas.push_back(p);
    return true;
  }
  std::vector<PeticionFicha> abiertas;
};

class TagsAnotados : public ServiciosTags {
 public:
  TagsAnotados() { PrestarServicio<ServiciosTags>(this); }
  ~TagsAnotados() override { RegistroServicios::Retirar<ServiciosTags>(); }
  void EditarTags(const QString& clave, const QString&, const QString&, QWidget*, bool, const QString&,
                  const QString&, bool) override {
    editados << clave;
  }
  QStringList editados;
};

const QSet<qint32> kTodo{25009, 25010, 25029, 177, 347, 348, 531, 551, 552};
// 7501234567893 is a valid EAN-13; its 14-digit form has one zero in front.
const QString kEAN = QStringLiteral("7501234567893");
const QString kGTIN14 = QStringLiteral("07501234567893");

class ComandosItems : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    departamento(QStringLiteral("DEF"));
    UsuarioActual::establecer(QStringLiteral("ANA"));
    Core::EstablecerAplicacion(&db_, nullptr);
    frmItems::EstablecerPreguntaOpciones([this](qint32, qint32, const QString& titulo, const QStringList&) {
      titulos << titulo;
      return respuestaOpciones;
    });
  }
  void TearDown() override {
    frmItems::EstablecerPreguntaOpciones({});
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
  // Answers the new-code dialog when it shows: the GTIN itself, or a code
  // of our own.
  static void responderCodigoGTIN(const QString& codigoPropio) {
    QTimer::singleShot(0, [codigoPropio] {
      auto* d = qobject_cast<frmNuevoCodigoGTIN*>(QApplication::activeModalWidget());
      if (!d) return;
      if (codigoPropio.isEmpty()) {
        d->OpcionGTIN()->setChecked(true);
      } else {
        d->OpcionCodigo()->setChecked(true);
        d->txtCodigo()->setText(codigoPropio);
      }
      d->bAceptar_Click();
      if (d->isVisible()) d->Cancelar_Click();
    });
  }
  QString duenoBarcode(const QString& b) {
    return valor(QStringLiteral("SELECT idItem FROM Barcodes WHERE Barcode='%1'").arg(b)).toString();
  }

  CompaniaDEF compania_;
  QStringList titulos;
  qint32 respuestaOpciones = 1;
};

// One rule for an item's code whether it is typed into a new item's code box
// or given to Renombrar: trimmed, inner blanks as "_", cut to the item code
// length, in capitals. Punctuation is kept on both ways (what the rename
// prompt says of it is its wording only), and goes to the database as data.
TEST_P(ComandosItems, CrearYRenombrarDanElMismoCodigo) {
  SeguridadFichaItems seguridad(kTodo + QSet<qint32>{clsRenombrarCodigo::kPermisoRenombrar});
  ASSERT_EQ(ResolucionCodigoItem::ObtenerLongitudCodigoItem(&db_), 14);
  // The code as a bound value: the test's own SQL must not depend on it.
  const auto descripcionDe = [this](const QString& codigo) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = ?"));
    q.addBindValue(codigo);
    return q.exec() && q.next() ? std::optional<QString>(q.value(0).toString()) : std::nullopt;
  };
  const auto vaciar = [this] {
    for (const char* t : {"ItemsUnidadesInvCapas", "ItemsUnidades", "Items"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
  };
  const struct {
    const char* tecleado;
    const char* guardado;
  } casos[] = {
      {"camisa", "CAMISA"},
      {"  camisa azul ", "CAMISA_AZUL"},
      {"R');DROP TABLE Items;--", "R');DROP_TABLE"},
      {"R');DROPTABLEItems;--", "R');DROPTABLEI"},
      {"a.b,c-d/e", "A.B,C-D/E"},
      {"12345678901234567890", "12345678901234"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    const QString tecleado = QString::fromUtf8(c.tecleado);
    const QString guardado = QString::fromUtf8(c.guardado);
    // Created from the code box, as Enter there does.
    {
      frmItems f;
      ASSERT_TRUE(f.LlenarCodigo());
      f.cmbCodigo()->setEditText(tecleado);
      mensajes_.responder(vb::Yes);  // "Desea agregar este nuevo elemento: "
      bool cancelar = false;
      f.cmbCodigo_Validate(cancelar);
      ASSERT_FALSE(cancelar);
      ASSERT_TRUE(f.Agregar());
      EXPECT_EQ(f.CodigoActual(), guardado);
      f.txtDescripcion()->setText(QStringLiteral("CREADO"));
      f.bGuardar_Click();
      EXPECT_EQ(descripcionDe(guardado), std::optional<QString>(QStringLiteral("CREADO")));
      f.hide();
    }
    vaciar();
    // Given to Renombrar on an item that exists.
    item(QStringLiteral("VIEJO"));
    {
      frmItems f;
      ASSERT_TRUE(f.LlenarCodigo());
      ASSERT_TRUE(cargar(f, QStringLiteral("VIEJO"), false));
      mensajes_.responder(vb::Yes);  // "Seguro desea renombrar este código de Item: "
      mensajes_.responderTexto(tecleado);
      ComandosCodigoItem::RenombrarCodigo(f);
      EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem = 'VIEJO'")), 0);
      EXPECT_TRUE(descripcionDe(guardado).has_value());
      f.hide();
    }
    vaciar();
    mensajes_.limpiar();
  }
  EXPECT_TRUE(db_.ExisteTabla(QStringLiteral("Items")));
}

TEST_P(ComandosItems, UnGTINEscaneadoCreaElItemYSusBarcodesAlGuardar) {
  SeguridadFichaItems seguridad(kTodo);
  ProductosFalsos productos;
  productos.resultado.descripcion = QStringLiteral("GALLETAS DE AVENA");
  frmItems f;
  ASSERT_TRUE(f.LlenarCodigo());
  responderCodigoGTIN(QString());
  ASSERT_TRUE(cargar(f, kEAN, true));
  ASSERT_EQ(titulos, QStringList{QStringLiteral("Nuevo código de barras detectado: ") + kGTIN14});
  ASSERT_EQ(productos.peticiones.size(), 1u);
  EXPECT_EQ(productos.peticiones[0].codigo, kGTIN14);
  EXPECT_TRUE(productos.peticiones[0].soloUnicoCodigo);
  EXPECT_TRUE(productos.peticiones[0].buscarAlAbrir);
  EXPECT_EQ(f.CodigoActual(), kGTIN14);
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("GALLETAS DE AVENA"));
  EXPECT_EQ(f.BarcodePendiente(), kGTIN14);
  f.bGuardar_Click();
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='%1'").arg(kGTIN14)), 1);
  // The 14-digit form is the item's own code; the scanned 13 digits a barcode.
  EXPECT_EQ(duenoBarcode(kEAN), kGTIN14);
  EXPECT_EQ(cuantos(QStringLiteral("Barcodes WHERE idItem='%1'").arg(kGTIN14)), 1);
  EXPECT_TRUE(f.BarcodePendiente().isEmpty());
}

TEST_P(ComandosItems, UnUPCConCodigoPropioDejaTresVariantes) {
  SeguridadFichaItems seguridad(kTodo);
  ProductosFalsos productos;
  productos.resultado.descripcion = QStringLiteral("JUGO");
  frmItems f;
  // 012345678905: a UPC-A beginning with one zero.
  responderCodigoGTIN(QStringLiteral("JUGO1"));
  ASSERT_TRUE(cargar(f, QStringLiteral("012345678905"), true));
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("JUGO1"));
  f.bGuardar_Click();
  for (const char* b : {"0012345678905", "012345678905", "12345678905"})
    EXPECT_EQ(duenoBarcode(QString::fromLatin1(b)), QStringLiteral("JUGO1")) << b;
  EXPECT_EQ(cuantos(QStringLiteral("Barcodes WHERE idItem='JUGO1'")), 3);
}

TEST_P(ComandosItems, LlenarAManoOCodigoNoGTINNoBuscaNada) {
  SeguridadFichaItems seguridad(kTodo);
  ProductosFalsos productos;
  frmItems f;
  respuestaOpciones = 2;
  ASSERT_TRUE(cargar(f, kEAN, true));
  EXPECT_TRUE(productos.peticiones.empty());
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.CodigoActual(), kEAN);
  titulos.clear();
  // A bad check digit and a letter at the end ask nothing.
  for (const char* c : {"12345678", "750123456789X"}) {
    ASSERT_TRUE(cargar(f, QString::fromLatin1(c), true));
    EXPECT_TRUE(titulos.isEmpty()) << c;
  }
}

TEST_P(ComandosItems, UnItemConElCodigoDe14DigitosSoloAvisa) {
  SeguridadFichaItems seguridad(kTodo);
  ProductosFalsos productos;
  item(kGTIN14);
  frmItems f;
  ASSERT_TRUE(cargar(f, kEAN, true));
  EXPECT_TRUE(productos.peticiones.empty());
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Ya existe registrado un nuevo artículo bajo el código ") + kGTIN14);
}

TEST_P(ComandosItems, F11SinDerechoDeCambiarNoBuscaNiEscribe) {
  item(QStringLiteral("A"));
  ProductosFalsos productos;
  productos.resultado.barcode = kEAN;
  {
    SeguridadFichaItems seguridad({25009});
    frmItems f;
    ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
    QTest::keyClick(f.txtDescripcion(), Qt::Key_F11);
    f.BuscarItemInternet();
    EXPECT_TRUE(productos.peticiones.empty());
    EXPECT_EQ(cuantos(QStringLiteral("Barcodes")), 0);
  }
  SeguridadFichaItems seguridad(kTodo);
  frmItems f;
  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  sql(QStringLiteral("INSERT INTO Barcodes (idItem, Barcode, Sistema) VALUES ('A', 'XYZ', 0)"));
  f.BuscarItemInternet();
  ASSERT_EQ(productos.peticiones.size(), 1u);
  // No GTIN among its codes: the window opens empty and does not search.
  EXPECT_TRUE(productos.peticiones[0].codigo.isEmpty());
  EXPECT_FALSE(productos.peticiones[0].buscarAlAbrir);
  EXPECT_FALSE(productos.peticiones[0].soloUnicoCodigo);
  EXPECT_EQ(duenoBarcode(kEAN), QStringLiteral("A"));
  EXPECT_EQ(duenoBarcode(QStringLiteral("07501234567893")), QString());
}

TEST_P(ComandosItems, GuardarBarcodeRespetaAlDuenoYCalla) {
  SeguridadFichaItems seguridad(kTodo);
  item(QStringLiteral("A"));
  item(QStringLiteral("B"));
  sql(QStringLiteral("INSERT INTO Barcodes (idItem, Barcode, Sistema) VALUES ('B', '111', 0)"));
  frmItems f;
  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  const struct {
    const char* barcode;
    const char* mensaje;  // empty: nothing shown
    const char* dueno;
  } casos[] = {{"A", "", ""},
               {"B", "El código de barras B coincide con un código principal de otro Item", ""},
               {"111", "El código de barras 111 está asignado a otro Item", "B"},
               {"222", "", "A"},
               {"222", "", "A"}};
  for (const auto& c : casos) {
    mensajes_.limpiar();
    f.GuardarBarcode(QString::fromLatin1(c.barcode));
    if (*c.mensaje) {
      ASSERT_FALSE(mensajes_.preguntas().empty()) << c.barcode;
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.mensaje));
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se puede guardar código de barras"));
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty()) << c.barcode;
    }
    EXPECT_EQ(duenoBarcode(QString::fromLatin1(c.barcode)), QString::fromLatin1(c.dueno)) << c.barcode;
  }
}

TEST_P(ComandosItems, LosAvisosDespuesDeGuardarSoloParaNuevos) {
  SeguridadFichaItems seguridad(kTodo);
  FichasAnotadas fichas;
  // The cards opened after a save are those this installation has.
  struct Instaladas {
    Instaladas() {
      for (qint32 n : {frmItems::kFichaSeriales, frmItems::kFichaBarcodes})
        FabricaFichas::Registrar(n, [](qint32) { return nullptr; });
    }
    ~Instaladas() {
      for (qint32 n : {frmItems::kFichaSeriales, frmItems::kFichaBarcodes}) FabricaFichas::Quitar(n);
    }
  } instaladas;
  frmItems f;
  f.mnuLlenarLlenar(OpcionesFichaItems::PedirSeriales)->setChecked(true);
  f.mnuLlenarLlenar(OpcionesFichaItems::PedirBarcodes)->setChecked(true);
  f.mnuLlenarAgregar()->setChecked(true);
  ASSERT_TRUE(cargar(f, QStringLiteral("N1"), true));
  f.txtDescripcion()->setText(QStringLiteral("NUEVO"));
  f.bGuardar_Click();
  ASSERT_EQ(fichas.abiertas.size(), 2u);
  EXPECT_EQ(fichas.abiertas[0].numero, frmItems::kFichaSeriales);
  EXPECT_EQ(fichas.abiertas[1].numero, frmItems::kFichaBarcodes);
  EXPECT_EQ(fichas.abiertas[1].clave, QStringLiteral("N1"));
  EXPECT_TRUE(fichas.abiertas[1].registroUnico);
  EXPECT_FALSE(f.LlenadoListo());
  fichas.abiertas.clear();
  f.bGuardar_Click();
  EXPECT_TRUE(fichas.abiertas.empty());
}

TEST_P(ComandosItems, LosCamposSaltadosSalenDelOrdenDeTab) {
  SeguridadFichaItems seguridad(kTodo);
  item(QStringLiteral("A"));
  frmItems f;
  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  // Every skip entry starts checked.
  EXPECT_TRUE(f.mnuSaltarCamposM(2)->isChecked());
  EXPECT_EQ(f.cmbPatron()->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(f.txtExistenciaMaxima()->focusPolicy(), Qt::ClickFocus);
  f.mnuSaltarCamposM(2)->trigger();
  EXPECT_FALSE(f.mnuSaltarCamposM(2)->isChecked());
  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  EXPECT_EQ(f.cmbPatron()->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(f.cmbOrigenItem()->focusPolicy(), Qt::ClickFocus);
}

TEST_P(ComandosItems, DobleClicEnTagsYEnLaExistencia) {
  SeguridadFichaItems seguridad(kTodo);
  TagsAnotados tags;
  FichasAnotadas fichas;
  item(QStringLiteral("A"));
  frmItems f;
  f.show();
  ASSERT_TRUE(cargar(f, QStringLiteral("N"), true));
  QTest::mouseDClick(f.lbl(10), Qt::LeftButton);
  QTest::mouseDClick(f.txtExistencia(), Qt::LeftButton);
  EXPECT_TRUE(tags.editados.isEmpty());
  EXPECT_TRUE(fichas.abiertas.empty());
  ASSERT_TRUE(cargar(f, QStringLiteral("A"), false));
  QTest::mouseDClick(f.lbl(10), Qt::LeftButton);
  EXPECT_EQ(tags.editados, QStringList{QStringLiteral("A")});
  EXPECT_EQ(f.lbl(10)->text(), QStringLiteral("Haga doble clic aquí o pulse F2 para definir tags."));
  QTest::mouseDClick(f.txtExistencia(), Qt::LeftButton);
  ASSERT_EQ(fichas.abiertas.size(), 1u);
  EXPECT_EQ(fichas.abiertas[0].numero, frmItems::kFichaExistencias);
  EXPECT_EQ(fichas.abiertas[0].clave, QStringLiteral("A"));
  EXPECT_TRUE(fichas.abiertas[0].registroUnico);
  EXPECT_FALSE(fichas.abiertas[0].permitirEditar);
}

TEST_P(ComandosItems, ShiftEspacioCompletaLaDescripcionDeUnNuevo) {
  SeguridadFichaItems seguridad(kTodo);
  item(QStringLiteral("A"));
  item(QStringLiteral("B"));
  sql(QStringLiteral("UPDATE Items SET Descripcion='CAFE MOLIDO' WHERE idItem='A'"));
  sql(QStringLiteral("UPDATE Items SET Descripcion='CAFE TOSTADO' WHERE idItem='B'"));
  frmItems f;
  f.show();
  ASSERT_TRUE(cargar(f, QStringLiteral("N"), true));
  QLineEdit* d = f.txtDescripcion();
  d->setFocus();
  QTest::keyClicks(d, QStringLiteral("CAFE"));
  QTest::keyClick(d, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(d->text(), QStringLiteral("CAFE MOLIDO"));
  EXPECT_EQ(d->selectedText(), QStringLiteral(" MOLIDO"));
  QTest::keyClick(d, Qt::Key_Down);
  EXPECT_EQ(d->text(), QStringLiteral("CAFE TOSTADO"));
  QTest::keyClick(d, Qt::Key_Down);
  EXPECT_EQ(d->text(), QStringLiteral("CAFE TOSTADO"));
  // A space while a completion is shown is dropped; the tail stays selected.
  QTest::keyClick(d, Qt::Key_Space);
  EXPECT_EQ(d->selectedText(), QStringLiteral(" TOSTADO"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ComandosItems);

namespace {

// What the cost box shows is what is saved: an amount typed and saved at
// once, without leaving the box, is the one stored, negative or not.
TEST_P(ComandosItems, ElCostoTecleadoEsElQueSeGuarda) {
  SeguridadFichaItems seguridad(kTodo);
  frmItems f;
  f.show();
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ASSERT_TRUE(cargar(f, QStringLiteral("N5"), true));
  f.txtDescripcion()->setText(QStringLiteral("NUEVO"));
  QLineEdit* costo = f.txtCostoNacional(0);
  costo->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  costo->selectAll();
  QTest::keyClicks(costo, QStringLiteral("-5"));
  f.bGuardar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem='N5'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(Monto::desdeVariant(q.value(0)), Monto::leerInvariante(QStringLiteral("-5")));
}

// The average cost of the card ("Costo promedio"): a run that did not
// finish is told as a failure, for one item and for all, never as done.
TEST_P(ComandosItems, UnCostoPromedioQueNoSeCalculaNoSeDaPorCalculado) {
  SeguridadFichaItems seguridad(kTodo);
  item(QStringLiteral("CP"));
  unidad(QStringLiteral("CP"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
  // The catalogue's stock services alone, as the catalogue installs them:
  // they do not work the average out.
  ServiciosInventarioCatalogo::Instalar();
  frmItems f;
  f.show();
  ASSERT_TRUE(cargar(f, QStringLiteral("CP"), false));
  for (qint32 respuesta : {1, 2}) {
    SCOPED_TRACE(respuesta);
    respuestaOpciones = respuesta;
    mensajes_.limpiar();
    QTest::mouseClick(f.bCostoP(), Qt::LeftButton);
    bool exito = false, fallo = false;
    for (const auto& p : mensajes_.preguntas()) {
      exito = exito || p.texto == QStringLiteral("Costo promedio calculado con éxito");
      fallo = fallo || p.texto == QStringLiteral("No se pudo calcular el costo promedio.");
    }
    EXPECT_FALSE(exito);
    EXPECT_TRUE(fallo);
    EXPECT_EQ(titulos.back(), QStringLiteral("Calcular costo promedio para:"));
  }
  RegistroServicios::Retirar<ServiciosInventario>();
}

}  // namespace
