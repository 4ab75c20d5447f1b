// The library's window on each engine: an entry made under the model as it
// is stored, saved only with the edit right and a description; a file
// attached and opened through the recording opener, a refused file told;
// the shown entry closed when its key changes; the quick search; related
// items; the entry deleted with what it owns; and the main window's
// command opening it only with its right.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "PruebaMaterial.h"
#include "catalogo/ui/VentanasMaterialTecnico.h"
#include "catalogo/ui/frmMaterialTecnico.h"
#include "nucleo/Core.h"

namespace {

using material::clave;

// Fixture that drives the real window while the file and item pickers are replaced by functions
// reading the members below. Tests set those members, click, and then look at the widgets, the
// recorded messages and the database.
class VentanaMaterial : public PruebaMaterial {
 protected:
  void SetUp() override {
    PruebaMaterial::SetUp();
    // A skip or a fatal failure in the base only returns from the base's SetUp, so it has to be
    // checked here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    entorno_ = std::make_shared<EntornoMaterialPrueba>();
    ASSERT_TRUE(carpeta_.isValid());
  }
  std::unique_ptr<frmMaterialTecnico> ventana() {
    // The window shares entorno_ with the test, which can thus set the rights it grants and read
    // what was asked of it and opened through it.
    auto f = std::make_unique<frmMaterialTecnico>(estacion_, entorno_);
    // Captures the fixture and not a value, so a test can choose another file after the window
    // exists. The counter tells whether the picker was reached at all.
    f->seleccionarArchivo = [this](QWidget*) {
      ++elecciones_;
      return archivoElegido_;
    };
    f->elegirItem = [this](QWidget*, QString& item) {
      item = itemElegido_;
      // An empty itemElegido_ plays the part of a picker closed without a choice.
      return !item.isEmpty();
    };
    f->show();
    return f;
  }
  // Writes a real file for the picker to return. The QFile closes when it goes out of scope, so
  // the bytes are on disk before the path is used, and a second call with the same name overwrites
  // the first.
  QString archivo(const QString& nombre, const QByteArray& bytes) {
    const QString ruta = carpeta_.path() + u'/' + nombre;
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return ruta;
  }
  // Types the key into the boxes and asks for it, as the user does.
  void consultar(frmMaterialTecnico& f, const char* dep, const char* marca, const char* modelo) {
    f.cmbDepartamento()->setEditText(QString::fromUtf8(dep));
    f.cmbMarca()->setEditText(QString::fromUtf8(marca));
    f.cmbTitulo()->setEditText(QString::fromUtf8(modelo));
    // Setting the text of the boxes does not look the entry up; the click does, and it leaves
    // either the entry, an empty new one or no panel.
    QTest::mouseClick(f.bConsultar(), Qt::LeftButton);
  }
  static QStringList lineas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
  }

  std::shared_ptr<EntornoMaterialPrueba> entorno_;
  QTemporaryDir carpeta_;
  QString archivoElegido_;
  QString itemElegido_;
  // Calls made to the file picker; choices of items are not counted.
  int elecciones_ = 0;
};

TEST_P(VentanaMaterial, UnaEntradaNuevaSeGuardaBajoElModeloNormalizado) {
  auto f = ventana();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Biblioteca de Información Técnica"));
  EXPECT_EQ(f->cmbDepartamento()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(f->cmbMarca()->currentText(), QStringLiteral("DEF"));
  EXPECT_TRUE(f->pContenido()->isHidden());
  EXPECT_TRUE(f->LExplicacion()->isVisible());
  EXPECT_FALSE(f->bGuardarNuevo()->isEnabled());
  // Opening asks for the edit right once and for nothing else. The right to look is checked by the
  // command that opens the window, as the last test of this fixture shows.
  EXPECT_EQ(entorno_->pedidos, std::vector<qint32>{EntornoMaterialTecnico::kPermisoEditar});

  // The spaces around the model go and the letters are raised, which leaves X100 SERIE B, exactly
  // 12 characters, so nothing is cut off.
  consultar(*f, "TALLER", "SONY", "  x100 serie b ");
  EXPECT_EQ(f->cmbTitulo()->currentText(), QStringLiteral("X100 SERIE B")) << "looked up as it is stored";
  ASSERT_TRUE(f->pContenido()->isVisible());
  EXPECT_TRUE(f->EsRegistroNuevo());
  EXPECT_TRUE(f->bGuardarNuevo()->isEnabled());
  // Files and items hang from a stored entry, and deleting needs one, so these three stay off
  // until the first save.
  EXPECT_FALSE(f->bElim()->isEnabled());
  EXPECT_FALSE(f->bAgregarMaterial()->isEnabled());
  EXPECT_FALSE(f->bAgregarItem()->isEnabled());
  EXPECT_EQ(f->txtContenido()->placeholderText(), QStringLiteral("Introduzca aquí la nueva información en texto"));

  // No description: nothing is written.
  QTest::mouseClick(f->bGuardarNuevo(), Qt::LeftButton);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MaterialTecnico")).toInt(), 0);

  f->txtDescripcion()->setText(QStringLiteral("  manual de servicio "));
  f->txtContenido()->setPlainText(QStringLiteral("  Ajuste del foco\n"));
  // The answer has to be queued before the click, because the message is shown and answered while
  // the click is still being handled.
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bGuardarNuevo(), Qt::LeftButton);
  // Counts from the start of the test, so it also shows that the earlier save without a
  // description raised no message.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));
  // The description and the text are stored without the blanks and the line break around them, and
  // the user who created the entry goes in the same row.
  EXPECT_EQ(filas(QStringLiteral("SELECT idDepartamento, idMarca, Modelo, Descripcion, Texto, CreadoPor FROM "
                                 "MaterialTecnico")),
            QStringList{QStringLiteral("TALLER|SONY|X100 SERIE B|manual de servicio|Ajuste del foco|ANA")});
  EXPECT_FALSE(f->EsRegistroNuevo());
  EXPECT_TRUE(f->bAgregarMaterial()->isEnabled());
  EXPECT_TRUE(f->bElim()->isEnabled());
  // findText() gives -1 for a text that is not there, so this checks that the saved model has
  // joined the list of the box.
  EXPECT_GE(f->cmbTitulo()->findText(QStringLiteral("X100 SERIE B")), 0);
}

TEST_P(VentanaMaterial, UnaClaveSinDepartamentoOMarcaNoSeGuarda) {
  auto f = ventana();
  consultar(*f, "TALLER", "SONY", "X1");
  ASSERT_TRUE(f->ContenidoMostrado());
  f->txtDescripcion()->setText(QStringLiteral("ALGO"));
  f->cmbMarca()->setEditText(QStringLiteral("   "));
  EXPECT_FALSE(f->ContenidoMostrado()) << "the panel closes when the key changes";
  EXPECT_FALSE(f->bGuardarNuevo()->isEnabled());
  // Called directly because a disabled button swallows a click; the method itself must refuse when
  // no entry is shown.
  EXPECT_FALSE(f->GuardarRegistro());
  // A brand of blanks counts as missing, so the lookup does not open the panel even for a new
  // entry.
  consultar(*f, "TALLER", "  ", "X1");
  EXPECT_FALSE(f->ContenidoMostrado());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MaterialTecnico")).toInt(), 0);
}

TEST_P(VentanaMaterial, CambiarDepartamentoOMarcaCierraLaEntradaMostrada) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave("X1"), "DEL TALLER")));
  // The same model under two brands: only the brand tells the entries apart, so a save under the
  // wrong key would show up in the other's description.
  ASSERT_TRUE(a.Guardar(entrada(clave("X1", "TALLER", "LG"), "DE LG")));
  auto f = ventana();
  consultar(*f, "TALLER", "SONY", "X1");
  ASSERT_TRUE(f->ContenidoMostrado());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("DEL TALLER"));
  f->txtDescripcion()->setText(QStringLiteral("CAMBIADA"));
  // Choosing another brand in the list: the entry shown no longer is the
  // key's, so it closes and cannot be saved under the other one.
  f->cmbMarca()->setCurrentIndex(f->cmbMarca()->findText(QStringLiteral("LG")));
  EXPECT_FALSE(f->ContenidoMostrado());
  EXPECT_FALSE(f->bGuardarNuevo()->isEnabled());
  EXPECT_FALSE(f->GuardarRegistro());
  // The unsaved CAMBIADA reached neither row: closing the panel drops the edit instead of saving
  // it.
  EXPECT_EQ(filas(QStringLiteral("SELECT idMarca, Descripcion FROM MaterialTecnico ORDER BY idMarca")),
            (QStringList{QStringLiteral("LG|DE LG"), QStringLiteral("SONY|DEL TALLER")}));
  consultar(*f, "TALLER", "LG", "X1");
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("DE LG"));
  // Typing closes the entry just as choosing from the list does, without waiting for a lookup.
  f->cmbDepartamento()->setEditText(QStringLiteral("DEF"));
  EXPECT_FALSE(f->ContenidoMostrado());
}

TEST_P(VentanaMaterial, AdjuntarYAbrirConElAbridorGrabado) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave())));
  auto f = ventana();
  consultar(*f, "TALLER", "SONY", "X100");
  ASSERT_TRUE(f->ContenidoMostrado());
  ASSERT_FALSE(f->EsRegistroNuevo());

  archivoElegido_ = archivo(QStringLiteral("Manual.PDF"), material::pdf("uno"));
  QTest::mouseClick(f->bAgregarMaterial(), Qt::LeftButton);
  // The label shows the extension in lower case, while the file name keeps the case it had on
  // disk.
  EXPECT_EQ(lineas(f->lArchivos()), QStringList{QStringLiteral("[pdf] Manual.PDF")});
  EXPECT_EQ(bytesGuardados(clave(), QStringLiteral("Manual.PDF")), material::pdf("uno"));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // Refused files are told and leave nothing behind.
  for (const auto& [nombre, bytes] :
       std::vector<std::pair<QString, QByteArray>>{{QStringLiteral("run.desktop"), QByteArray("[Desktop Entry]\n")},
                                                   {QStringLiteral("x.sh"), QByteArray("#!/bin/sh\n")},
                                                   {QStringLiteral("otro.pdf"), material::elf()}}) {
    // The first two are refused for their extension. The third has an allowed one and is refused
    // for its bytes.
    archivoElegido_ = archivo(nombre, bytes);
    mensajes_.responder(vb::OK);
    QTest::mouseClick(f->bAgregarMaterial(), Qt::LeftButton);
    ASSERT_FALSE(mensajes_.preguntas().empty()) << nombre.toStdString();
    // Every name in the loop is different, so finding it in the last message proves that the
    // message belongs to this file and not to the one before.
    EXPECT_TRUE(mensajes_.ultima().texto.contains(nombre)) << mensajes_.ultima().texto.toStdString();
  }
  EXPECT_EQ(lineas(f->lArchivos()), QStringList{QStringLiteral("[pdf] Manual.PDF")});
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MaterialTecnico_Archivos")).toInt(), 1);

  // The same name again replaces the bytes.
  archivoElegido_ = archivo(QStringLiteral("Manual.PDF"), material::pdf("dos"));
  QTest::mouseClick(f->bAgregarMaterial(), Qt::LeftButton);
  EXPECT_EQ(lineas(f->lArchivos()), QStringList{QStringLiteral("[pdf] Manual.PDF")});

  f->lArchivos()->setCurrentRow(0);
  // visualItemRect() is in the coordinates of the viewport, so the mouse events must go to the
  // viewport and not to the list.
  const QRect r = f->lArchivos()->visualItemRect(f->lArchivos()->item(0));
  // A double click is a click and then the second press.
  QTest::mouseClick(f->lArchivos()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  QTest::mouseDClick(f->lArchivos()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  ASSERT_EQ(entorno_->abridor.aperturas.size(), 1u);
  // The opener gets the second version, so the replacement reached the stored bytes and not just
  // the list.
  EXPECT_EQ(entorno_->abridor.aperturas[0].bytes, material::pdf("dos"));
  EXPECT_EQ(QFileInfo(entorno_->abridor.aperturas[0].ruta).fileName(), QStringLiteral("Manual.PDF"));

  // A row written behind the window's back under a name that climbs out.
  QSqlQuery q(db());
  // Plain SQL goes round the checks made when a file is attached, so the name must be examined
  // again when the file is opened.
  q.prepare(QStringLiteral("INSERT INTO MaterialTecnico_Archivos (idDepartamento, idMarca, Modelo, NombreArchivo, "
                           "Extension, Contenido) VALUES ('TALLER', 'SONY', 'X100', '../x.pdf', 'pdf', ?)"));
  q.addBindValue(material::pdf());
  ASSERT_TRUE(q.exec());
  // The window did not write this row, so its list has to be reloaded to show it.
  f->CargarArchivos();
  ASSERT_EQ(f->lArchivos()->count(), 2);
  f->lArchivos()->setCurrentRow(0);
  // The item keeps the bare file name apart from the label, which begins with [pdf]. The check
  // also makes sure that the row selected is the bad one, which sorts before Manual.PDF.
  ASSERT_EQ(f->lArchivos()->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("../x.pdf"));
  mensajes_.responder(vb::OK);
  f->AbrirArchivo();
  // Still the single opening made by the double click above.
  EXPECT_EQ(entorno_->abridor.aperturas.size(), 1u) << "never handed to the desktop";
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("../x.pdf")));

  // Removing asks first; No keeps it.
  f->lArchivos()->setCurrentRow(1);
  // Row 1 is Manual.PDF. The answer is queued first, since the Delete key asks its question before
  // it returns.
  mensajes_.responder(vb::No);
  QTest::keyClick(f->lArchivos(), Qt::Key_Delete);
  EXPECT_EQ(mensajes_.ultima().texto, frmMaterialTecnico::TextoConfirmarArchivo(QStringLiteral("Manual.PDF")));
  EXPECT_EQ(f->lArchivos()->count(), 2);
  mensajes_.responder(vb::Yes);
  QTest::keyClick(f->lArchivos(), Qt::Key_Delete);
  EXPECT_EQ(lineas(f->lArchivos()), QStringList{QStringLiteral("[pdf] ../x.pdf")});
}

TEST_P(VentanaMaterial, SinElDerechoDeEdicionNadaSeEscribeNiSeAbre) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave())));
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("m.pdf"), material::pdf()),
            AlmacenMaterialTecnico::ResultadoArchivo::Guardado);
  ASSERT_TRUE(a.RelacionarItem(clave(), QStringLiteral("CABLE")));
  // Set after the data is stored and before the window is made, since the window asks for the
  // right as it opens.
  entorno_->editar = false;
  auto f = ventana();
  consultar(*f, "TALLER", "SONY", "X100");
  ASSERT_TRUE(f->ContenidoMostrado()) << "looking needs no edit right";
  EXPECT_EQ(lineas(f->lArchivos()), QStringList{QStringLiteral("[pdf] m.pdf")});
  EXPECT_EQ(lineas(f->lItems()), QStringList{QStringLiteral("CABLE: CABLE HDMI")});
  EXPECT_FALSE(f->bGuardarNuevo()->isEnabled());
  EXPECT_FALSE(f->bElim()->isEnabled());
  // Taken after loading and compared at the end, so that any write by the calls in between shows
  // up as a difference.
  const QStringList antes = huella();
  archivoElegido_ = archivo(QStringLiteral("n.pdf"), material::pdf());
  itemElegido_ = QStringLiteral("PANTALLA");
  f->txtDescripcion()->setText(QStringLiteral("CAMBIO"));
  // The methods are called directly, since clicks on disabled buttons would never reach them. Each
  // must check the right by itself.
  f->AgregarMaterial();
  f->AgregarItem();
  EXPECT_FALSE(f->GuardarRegistro());
  f->EliminarRegistro();
  // A row is selected so that a missing selection cannot be what stops the opening and the
  // removal.
  f->lArchivos()->setCurrentRow(0);
  f->AbrirArchivo();
  f->EliminarArchivo();
  f->lItems()->setCurrentRow(0);
  f->QuitarItemRelacionado();
  // The right is checked before the picker, so the user is not made to choose a file that would
  // then be refused.
  EXPECT_EQ(elecciones_, 0);
  EXPECT_TRUE(entorno_->abridor.aperturas.empty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(huella(), antes);
}

TEST_P(VentanaMaterial, BusquedaRapidaItemsYEliminacion) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave("X100"), "TELEVISOR 100%")));
  ASSERT_TRUE(a.Guardar(entrada(clave("A1", "DEF", "LG"), "PANTALLA")));
  ASSERT_EQ(a.GuardarArchivo(clave("X100"), QStringLiteral("m.pdf"), material::pdf()),
            AlmacenMaterialTecnico::ResultadoArchivo::Guardado);
  auto f = ventana();
  // The text ends in %, a wildcard in SQL LIKE, and must find the description that contains it.
  // The other entry has no 100 in it, so a single line is expected.
  QTest::keyClicks(f->tBusqueda(), QStringLiteral("100%"));
  QTest::keyClick(f->tBusqueda(), Qt::Key_Return);
  EXPECT_EQ(lineas(f->lResultadosB()), QStringList{QStringLiteral("X100: TELEVISOR 100%")});
  // One line found is chosen, and that loads it.
  ASSERT_TRUE(f->ContenidoMostrado());
  EXPECT_EQ(f->cmbDepartamento()->currentText(), QStringLiteral("TALLER"));
  EXPECT_EQ(f->cmbMarca()->currentText(), QStringLiteral("SONY"));
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("TELEVISOR 100%"));

  f->tBusqueda()->clear();
  // An empty search lists both entries ordered by model. With two lines none is loaded, and X100
  // stays in the panel for the steps that follow.
  QTest::mouseClick(f->bBusqueda(), Qt::LeftButton);
  EXPECT_EQ(lineas(f->lResultadosB()),
            (QStringList{QStringLiteral("A1: PANTALLA"), QStringLiteral("X100: TELEVISOR 100%")}));

  itemElegido_ = QStringLiteral("PANTALLA");
  QTest::mouseClick(f->bAgregarItem(), Qt::LeftButton);
  itemElegido_ = QStringLiteral("CABLE");
  QTest::mouseClick(f->bAgregarItem(), Qt::LeftButton);
  // CABLE was added last and is listed first, so the order is by code and not by time of linking.
  EXPECT_EQ(lineas(f->lItems()), (QStringList{QStringLiteral("CABLE: CABLE HDMI"), QStringLiteral("PANTALLA: PANTALLA LCD")}));
  f->lItems()->setCurrentRow(0);
  mensajes_.responder(vb::Yes);
  QTest::keyClick(f->lItems(), Qt::Key_Delete);
  EXPECT_EQ(mensajes_.ultima().texto, frmMaterialTecnico::TextoConfirmarItem(QStringLiteral("CABLE")));
  EXPECT_EQ(lineas(f->lItems()), QStringList{QStringLiteral("PANTALLA: PANTALLA LCD")});

  // Clears what was recorded so far, so the count of 1 below refers only to the question about
  // deleting.
  mensajes_.limpiar();
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bElim(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Seguro desea eliminar este registro?"));
  // Masks the style to read one flag: the second button is the default, so pressing Enter without
  // reading does not confirm the deletion.
  EXPECT_EQ(mensajes_.ultima().estilo & vb::DefaultButton2, vb::DefaultButton2);
  EXPECT_TRUE(f->ContenidoMostrado());
  // Two answers are used in order: Yes for the question and OK for the message of success.
  mensajes_.responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f->bElim(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Registro eliminado con éxito"));
  EXPECT_FALSE(f->ContenidoMostrado());
  EXPECT_TRUE(f->cmbTitulo()->currentText().isEmpty());
  EXPECT_EQ(filas(QStringLiteral("SELECT Modelo FROM MaterialTecnico")), QStringList{QStringLiteral("A1")});
  // X100 still had m.pdf and the link to PANTALLA, so zero rows here mean that both went with
  // their entry.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MaterialTecnico_Archivos")).toInt(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MaterialTecnico_Items")).toInt(), 0);
}

TEST_P(VentanaMaterial, UnArchivoQueNoSeGuardaSeDice) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave())));
  auto f = ventana();
  consultar(*f, "TALLER", "SONY", "X100");
  ASSERT_TRUE(f->ContenidoMostrado());
  // Makes only the step that writes the file fail, on the window's own store. It is set once the
  // entry is loaded, so the failure falls on the attachment and on nothing before it.
  f->Almacen().fallar = [](AlmacenMaterialTecnico::Paso p) { return p == AlmacenMaterialTecnico::Paso::Archivo; };
  archivoElegido_ = archivo(QStringLiteral("m.pdf"), material::pdf());
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bAgregarMaterial(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("m.pdf")));
  // The failed file must not be listed either, or the window would offer one that is not stored.
  EXPECT_EQ(f->lArchivos()->count(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MaterialTecnico_Archivos")).toInt(), 0);
}

TEST_P(VentanaMaterial, EspacioAbreLaFichaDelCodigoYEnterPasaAlSiguiente) {
  auto f = ventana();
  std::vector<qint32> fichas;
  // Replaces the code's card. It receives the box that asked for it, so it can refill that box and
  // select the new code as a real card would.
  f->abrirFicha = [&](QComboBox* combo, qint32 ficha, const QString& tabla, const QString&) {
    fichas.push_back(ficha);
    // The card adds a code and the box is refilled with it selected.
    if (tabla == QStringLiteral("Marcas")) {
      sql("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('NUEVA', 'NUEVA')");
      combo->addItem(QStringLiteral("NUEVA"));
      combo->setCurrentIndex(combo->findText(QStringLiteral("NUEVA")));
    }
  };
  QApplication::setActiveWindow(f.get());
  // Focus and key handling depend on an active window, and focusWidget() gives null without one,
  // so the test waits for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  f->cmbDepartamento()->setFocus();
  f->cmbDepartamento()->setEditText(QStringLiteral("TALLER"));
  // The space opens the card and is not typed: the box still reads TALLER, with no blank added.
  // The department passes 7 and the brand, further down, passes 8.
  QTest::keyClick(f->cmbDepartamento(), Qt::Key_Space);
  EXPECT_EQ(fichas, std::vector<qint32>{7});
  EXPECT_EQ(f->cmbDepartamento()->currentText(), QStringLiteral("TALLER")) << "the space is used up";
  QTest::keyClick(f->cmbDepartamento(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->cmbMarca()) << "Enter moves on";
  f->bAbrirMarca()->click();
  EXPECT_EQ(fichas, (std::vector<qint32>{7, 8}));
  EXPECT_EQ(f->cmbMarca()->currentText(), QStringLiteral("NUEVA"));
  // Taking up a new brand must not reload the department and lose what was typed there.
  EXPECT_EQ(f->cmbDepartamento()->currentText(), QStringLiteral("TALLER")) << "the department is kept";
}

// The main window's command reaches the window through the module windows,
// over what was installed before, on the application's database and only
// with the command's right.
class ModulosPrevios : public ServiciosVentanasModulos {
 public:
  // Count the calls that reach the windows installed earlier, which tells forwarding apart from
  // handling.
  int material = 0, cfdi = 0;
  void MostrarMaterialTecnico(QWidget*) override { ++material; }
  void MostrarCFDI(QWidget*) override { ++cfdi; }
};

TEST_P(VentanaMaterial, ElComandoAbreLaVentanaSoloConSuDerecho) {
  auto previo = std::make_shared<ModulosPrevios>();
  // The order matters: the earlier windows must be in place before Instalar() runs, because the
  // new ones pass on to them whatever they do not handle.
  RegistroServicios::Instalar<ServiciosVentanasModulos>(previo);
  std::shared_ptr<VentanasMaterialTecnico> v = VentanasMaterialTecnico::Instalar();
  v->Entorno(entorno_);
  auto modulos = Servicio<ServiciosVentanasModulos>();
  modulos->MostrarCFDI(nullptr);
  EXPECT_EQ(previo->cfdi, 1) << "what is not ours goes on";
  modulos->MostrarMaterialTecnico(nullptr);
  EXPECT_EQ(previo->material, 1) << "without a database it goes on too";

  // From here there is a database, so the command is handled by the new windows and is no longer
  // passed on.
  Core::EstablecerAplicacion(&estacion_, nullptr);
  entorno_->consultar = false;
  mensajes_.responder(vb::OK);
  modulos->MostrarMaterialTecnico(nullptr);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, VentanasMaterialTecnico::TextoSinPermiso());

  entorno_->consultar = true;
  QString titulo;
  bool explicacion = false;
  // The command blocks until its modal window closes, so the inspection is scheduled beforehand
  // and runs inside that window's event loop. Closing the window there is what lets the call
  // return.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    // With no modal window the title stays empty and the checks below fail, instead of a null
    // pointer being used.
    if (!w) return;
    titulo = w->windowTitle();
    auto* f = qobject_cast<frmMaterialTecnico*>(w);
    explicacion = f && f->LExplicacion()->isVisible() && f->pContenido()->isHidden();
    w->close();
  });
  modulos->MostrarMaterialTecnico(nullptr);
  // The application and the registry are global while estacion_ belongs to this test, so both are
  // undone as soon as the call returns, before later tests can see them.
  Core::EstablecerAplicacion(nullptr, nullptr);
  RegistroServicios::Retirar<ServiciosVentanasModulos>();
  EXPECT_EQ(titulo, QStringLiteral("Biblioteca de Información Técnica"));
  EXPECT_TRUE(explicacion);
  // Still the one call made without a database: neither the refusal nor the opening was passed on.
  EXPECT_EQ(previo->material, 1);
}

VELMORA_EN_CADA_MOTOR(VentanaMaterial);

}  // namespace

namespace {

// With VELMORA_VER_MATERIAL set (seconds), the window stays on screen that
// long at its start, with an entry of files and items found by the quick
// search, and with a new entry, for a person (or a screenshot) to look at
// it on a real display.
class VentanaMaterialEnPantalla : public VentanaMaterial {};

TEST_P(VentanaMaterialEnPantalla, SeMuestra) {
  const int segundos = qEnvironmentVariableIntValue("VELMORA_VER_MATERIAL");
  // A variable that is unset or not a number reads as 0 and skips. Asking for one engine keeps the
  // window from being shown again for each of the others.
  if (segundos <= 0 || motor() != MotorPrueba::SQLite) GTEST_SKIP() << "only on request, once";
  AlmacenMaterialTecnico a(estacion_);
  EntradaMaterialTecnico e = entrada(clave("KDL-40EX"), "TELEVISOR LCD 40 PULGADAS",
                                     "Menú de servicio: apagado, Display, 5, Vol+, Encendido.\n"
                                     "Fuente: revisar C612 (470uF 35V) si no enciende.");
  ASSERT_TRUE(a.Guardar(e));
  ASSERT_TRUE(a.Guardar(entrada(clave("KDL-32"), "TELEVISOR LCD 32 PULGADAS")));
  for (const char* n : {"Manual de servicio.pdf", "diagrama fuente.pdf"})
    ASSERT_EQ(a.GuardarArchivo(clave("KDL-40EX"), QString::fromUtf8(n), material::pdf()),
              AlmacenMaterialTecnico::ResultadoArchivo::Guardado);
  ASSERT_EQ(a.GuardarArchivo(clave("KDL-40EX"), QStringLiteral("placa.png"), material::png()),
            AlmacenMaterialTecnico::ResultadoArchivo::Guardado);
  ASSERT_TRUE(a.RelacionarItem(clave("KDL-40EX"), QStringLiteral("FUENTE")));
  ASSERT_TRUE(a.RelacionarItem(clave("KDL-40EX"), QStringLiteral("PANTALLA")));
  auto f = ventana();
  // qWait() keeps handling events, so the window is painted and can be used meanwhile. With the
  // variable at 5 each of the three stops lasts 5000 ms, 15 seconds in all.
  QTest::qWait(segundos * 1000);
  f->tBusqueda()->setText(QStringLiteral("KDL"));
  f->bBusqueda()->click();
  // Both televisions match KDL and are listed by model, so row 1 is KDL-40EX, the one with files
  // and items; KDL-32 is row 0.
  f->lResultadosB()->setCurrentRow(1);
  QTest::qWait(segundos * 1000);
  // No entry has this model, so the panel opens empty for a new one.
  consultar(*f, "TALLER", "SONY", "nuevo-1");
  QTest::qWait(segundos * 1000);
}

// The derived fixture is a suite of its own: it runs only SeMuestra and does not repeat the tests
// of the fixture it extends.
VELMORA_EN_CADA_MOTOR(VentanaMaterialEnPantalla);

}  // namespace
