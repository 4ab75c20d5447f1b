// The clinical history window on each engine: its counts, the entries drawn
// from the rows with the staff's text exactly as typed, annotations newest
// first with the server's time, files attached under their base name and
// previewed only when they are pictures of this patient, files that could
// run something never stored nor handed to the desktop, a failed attach
// told, deletion asked first; and the ways in: the service history's and
// the specialist's environment reach it, behind its own right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "PruebaHistorialClinico.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "catalogo/CarpetaTemporalMaterial.h"
#include "clinica/ArchivosAdjuntos.h"
#include "clinica/EntornoAtencion.h"
#include "clinica/ui/CapturadorPantalla.h"
#include "clinica/ui/DelegadoEntradaHistorial.h"
#include "clinica/ui/HistorialClinicoQt.h"
#include "clinica/ui/VentanasClinica.h"
#include "clinica/ui/frmHistorialClinico.h"
#include "entorno/EntornoVelmora.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"
#include "ordenes/EntornoClinicaServicios.h"

namespace {

using D = DelegadoEntradaHistorial;

class SeguridadHistorial : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos{26173};
  QStringList pedidos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool mostrar, QString*) override {
    // The suffix records that the caller asked for the user to be told of a refusal, which the
    // test of the ways in checks for both callers.
    pedidos << QString::number(permiso) + (mostrar ? QStringLiteral(" avisando") : QString());
    return permisos.contains(permiso);
  }
};

// A minimal environment for the specialist. It answers only the services list, with false, so that
// MostrarHistorialClinico stays the inherited one and is what the test exercises.
class EntornoAtencionPrueba : public EntornoAtencion {
 public:
  EntornoAtencionPrueba() : EntornoAtencion(std::make_shared<EntornoClinicaServicios>()) {}
  bool MostrarHistorialServicios(const PeticionHistorial&, RetornoHistorial&, QObject*) override { return false; }
};

class VentanaHistorial : public PruebaHistorialClinico {
 protected:
  void SetUp() override {
    PruebaHistorialClinico::SetUp();
    // A skip or fatal failure in the base SetUp only ends that function, so it is checked here
    // before anything is registered.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&estacion_, nullptr);
  }
  // The registrations hold pointers to members of this fixture, so they are withdrawn before the
  // base dismantles the rest. GoogleTest calls TearDown after a skipped SetUp too, so this can run
  // with nothing registered.
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaHistorialClinico::TearDown();
  }

  // Opens the window on a patient of client C1. Rows inserted before this call are in the first
  // load; those written later need a refresh or LlenarArchivos.
  std::unique_ptr<frmHistorialClinico> abrir(const char* paciente = "ANA GIL") {
    auto f = std::make_unique<frmHistorialClinico>(estacion_, entorno_);
    f->PrepararForm(QStringLiteral("C1"), QString::fromUtf8(paciente));
    f->show();
    return f;
  }
  // Returns the main text of each entry from top to bottom, so a comparison checks the order as
  // well as the texts.
  static QStringList principales(QStandardItemModel* m) {
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i) r << m->item(i)->data(D::RolPrincipal).toString();
    return r;
  }
  // Chooses a title and attaches the file at `ruta` as the user would.
  void adjuntar(frmHistorialClinico& f, const QString& ruta, int titulo = 2) {
    // The title comes first because the attach button is off at index 0, the prompt, and a click
    // on a disabled button does nothing. Index 2 is Radiografia and 3 is Fotografia.
    f.cmbTituloMaterial()->setCurrentIndex(titulo);
    // The hook takes the place of the file dialog. It captures the path by copy because it stays
    // on the form after this method has returned.
    f.elegirArchivo = [ruta] { return ruta; };
    QTest::mouseClick(f.bAgregar(), Qt::LeftButton);
  }
  // Expected dates go through the environment's own short mask, so the tests do not depend on one
  // written format.
  QString fecha(const QDateTime& t) { return FormatoValores::formatear(t, entorno_->MascaraFechaCorta()); }

  SeguridadHistorial seguridad_;
};

TEST_P(VentanaHistorial, UnPacienteSinNadaMuestraCerosYLosBotonesApagados) {
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Historial Clínico"));
  EXPECT_EQ(f->NombrePaciente()->text(), QStringLiteral("ANA GIL"));
  EXPECT_EQ(f->lblServicios()->text(), QStringLiteral("Servicios (0):"));
  EXPECT_EQ(f->lblAnotaciones()->text(), QStringLiteral("Anotaciones (0):"));
  EXPECT_EQ(f->tHistorial()->tabText(0), QStringLiteral("Historia"));
  EXPECT_EQ(f->tHistorial()->tabText(1), QStringLiteral("Imágenes (0)"));
  // Four entries are the prompt and three titles.
  EXPECT_EQ(f->cmbTituloMaterial()->count(), 4);
  EXPECT_EQ(f->cmbTituloMaterial()->currentText(), QStringLiteral("(Seleccionar título)"));
  EXPECT_FALSE(f->bAgregar()->isEnabled());
  EXPECT_FALSE(f->bAbrir()->isEnabled());
  EXPECT_FALSE(f->bEliminar()->isEnabled());
  // The attach button must follow the title both ways: on with a real title, off again when the
  // user goes back to the prompt.
  f->cmbTituloMaterial()->setCurrentIndex(3);
  EXPECT_TRUE(f->bAgregar()->isEnabled());
  f->cmbTituloMaterial()->setCurrentIndex(0);
  EXPECT_FALSE(f->bAgregar()->isEnabled());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentanaHistorial, LosServiciosDelPacienteConSuDescripcionSoloCuandoLaTienen) {
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('LIMP', 'Limpieza <dental> & pulido')");
  sql("INSERT INTO OrdenServicios (idCliente, idPaciente, Valido, TieneVariasCuotas, FechaCreacion) VALUES "
      "('C1', 'ANA GIL', 1, 0, '2026-03-01 10:00:00')");
  sql("INSERT INTO OrdenServicios (idCliente, idPaciente, Valido, TieneVariasCuotas, FechaCreacion) VALUES "
      "('C1', 'LUIS GIL', 1, 0, '2026-03-02 10:00:00')");
  // Identities are given by the engine, so they are read back: Ana's order was inserted first and
  // has the lower number, Luis's the higher.
  const int ana = valor("SELECT MIN(idOrden) FROM OrdenServicios").toInt();
  const int luis = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
  // Two lines belong to Ana's order and one to Luis's, so the label must say 2. The first arg
  // fills both uses of %1. One of Ana's lines has text with a Windows line break, the other has
  // NULL.
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Descripcion, Cant, MasImpuesto) "
                     "VALUES (%1, 0, 'LIMP', 'pieza 16\r\nsin dolor', 1, 10), (%1, 0, 'LIMP', NULL, 1, 10), "
                     "(%2, 0, 'LIMP', 'de luis', 1, 10)")
          .arg(ana)
          .arg(luis));
  auto f = abrir();
  EXPECT_EQ(f->lblServicios()->text(), QStringLiteral("Servicios (2):"));
  QStandardItemModel* m = f->modeloServicios();
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_EQ(m->item(0)->data(D::RolPrincipal).toString(), QStringLiteral("Limpieza <dental> & pulido"));
  EXPECT_TRUE(m->item(0)->data(D::RolNegrita).toBool());
  // The stored CR LF reaches the entry as a single LF.
  EXPECT_EQ(m->item(0)->data(D::RolDetalle).toString(), QStringLiteral("pieza 16\nsin dolor"));
  // A NULL description leaves the role unset, not set to an empty text, so isValid is what tells
  // the two apart.
  EXPECT_FALSE(m->item(1)->data(D::RolDetalle).isValid());
  EXPECT_EQ(m->item(0)->data(D::RolFecha).toString(), fecha(QDateTime(QDate(2026, 3, 1), QTime(10, 0))));
  EXPECT_EQ(m->item(0)->data(D::RolAncho).toInt(), 400);
  // "Refrescar Listado" reads again.
  sql(QStringLiteral("UPDATE OrdenServicios SET Valido = 0 WHERE idOrden = %1").arg(ana));
  // Cancelling the order removes both its lines at once, so the count goes from 2 to 0, but only
  // after the button reads the tables again.
  QTest::mouseClick(f->bRefrescar(), Qt::LeftButton);
  EXPECT_EQ(f->lblServicios()->text(), QStringLiteral("Servicios (0):"));
}

TEST_P(VentanaHistorial, UnaAnotacionNuevaArribaConLaHoraDelServidorYElTextoTalCual) {
  // This note has no author, so its entry must carry no author role, while the one added through
  // the window shows "Por: ANA".
  sql("INSERT INTO tlvAnotacionesPaciente (idCliente, idPaciente, Fecha, Anotacion, RealizadoPor) VALUES "
      "('C1', 'ANA GIL', '2026-12-01 08:00:00', 'de Talvo', NULL)");
  auto f = abrir();
  EXPECT_EQ(f->lblAnotaciones()->text(), QStringLiteral("Anotaciones (1):"));
  // The text mixes the three kinds of line break, which must all come out as LF, with markup and
  // quotes that must come through unchanged.
  f->pedirAnotacion = [] { return QStringLiteral("uno\r\ndos\rtres\ncuatro <b>& 'x'</b>"); };
  QTest::mouseClick(f->bAgregarAnotacion(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Anotación agregada con éxito"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Information);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(f->lblAnotaciones()->text(), QStringLiteral("Anotaciones (2):"));
  QStandardItemModel* m = f->modeloAnotaciones();
  EXPECT_EQ(principales(m), (QStringList{QStringLiteral("uno\ndos\ntres\ncuatro <b>& 'x'</b>"),
                                         QStringLiteral("de Talvo")}));
  EXPECT_EQ(m->item(0)->data(D::RolAutor).toString(), QStringLiteral("Por: ANA"));
  EXPECT_FALSE(m->item(1)->data(D::RolAutor).isValid());
  // The date is compared with the environment's clock, which the test controls, and not with the
  // time of this machine.
  EXPECT_EQ(m->item(0)->data(D::RolFecha).toString(), fecha(entorno_->ahora));
  EXPECT_EQ(m->item(0)->data(D::RolAncho).toInt(), 280);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM tlvAnotacionesPaciente WHERE RealizadoPor = 'ANA'").toInt(), 1);

  // An empty answer adds nothing and says nothing; a long one is cut and
  // the user is told so.
  mensajes_.limpiar();
  // Blanks alone count as an empty answer, the same as cancelling.
  f->pedirAnotacion = [] { return QStringLiteral("   "); };
  QTest::mouseClick(f->bAgregarAnotacion(), Qt::LeftButton);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Of 3000 characters the first 2000 are kept; the entry's length is checked below as well as the
  // message.
  f->pedirAnotacion = [] { return QString(3000, u'x'); };
  QTest::mouseClick(f->bAgregarAnotacion(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Anotación agregada con éxito. Se guardaron los "
                                                                 "primeros 2000")));
  EXPECT_EQ(principales(f->modeloAnotaciones()).value(0).size(), 2000);

  // A failure is told, and nothing is stored.
  mensajes_.limpiar();
  // From here on inserts into this table fail, so this case has to be the last one in the test.
  hacerFallarInsercion("tlvAnotacionesPaciente");
  f->pedirAnotacion = [] { return QStringLiteral("no llega"); };
  QTest::mouseClick(f->bAgregarAnotacion(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se pudo agregar la anotación")));
  // One note from the start, one typed and one cut make 3; the failed one must not be counted.
  EXPECT_EQ(f->lblAnotaciones()->text(), QStringLiteral("Anotaciones (3):"));
}

TEST_P(VentanaHistorial, UnJPGSePrevisualizaYSeAbreDesdeUnaCopiaPrivadaUnPNGNoSePrevisualiza) {
  auto f = abrir();
  const QByteArray foto = jpeg(64, 48);
  // The capital extension is deliberate: the name is kept as x.JPG while the Extension column gets
  // jpg in lower case.
  adjuntar(*f, enDisco(QStringLiteral("x.JPG"), foto), 2);
  adjuntar(*f, enDisco(QStringLiteral("placa.png"), png()), 3);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(f->tHistorial()->tabText(1), QStringLiteral("Imágenes (2)"));
  // Ordering by identity gives the order of attaching, so each title can be matched to its file.
  EXPECT_EQ(filas("SELECT Titulo, NombreArchivo, Extension, CreadoPor FROM ClientesPacientesArchivos ORDER BY "
                  "idArchivo"),
            (QStringList{QStringLiteral("Radiografia|x.JPG|jpg|ANA"), QStringLiteral("Fotografia|placa.png|png|ANA")}));
  EXPECT_EQ(principales(f->modeloImagenes()),
            (QStringList{QStringLiteral("Radiografia"), QStringLiteral("Fotografia")}));

  // The first entry is a choice too.
  f->lImagenes()->setCurrentIndex(f->modeloImagenes()->index(0, 0));
  // Zero means no file chosen, so row 0 of the list must still give a number above it.
  EXPECT_GT(f->ArchivoSeleccionado(), 0);
  EXPECT_TRUE(f->bAbrir()->isEnabled());
  EXPECT_TRUE(f->bEliminar()->isEnabled());
  EXPECT_EQ(f->lPrev()->text(), QStringLiteral("Previsualización imagen:"));
  // The pixmap keeps the picture's own 64 by 48 pixels; it is not scaled.
  EXPECT_EQ(f->pbPreview()->pixmap().size(), QSize(64, 48));

  QTest::mouseClick(f->bAbrir(), Qt::LeftButton);
  // A second click on the same file must work although a copy from the first already exists.
  QTest::mouseClick(f->bAbrir(), Qt::LeftButton);
  ASSERT_EQ(entorno_->abiertos.size(), 2);
  for (const QString& copia : entorno_->abiertos) {
    // The copy's name is the file's number, an underscore and the stored name: number 1 would give
    // 1_x.JPG.
    EXPECT_TRUE(copia.endsWith(QString::number(f->ArchivoSeleccionado()) + QStringLiteral("_x.JPG")))
        << copia.toStdString();
    EXPECT_TRUE(copia.startsWith(ArchivosAdjuntos::CarpetaCopias().Ruta()));
    QFile c(copia);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    // The copy must hold the same bytes that were attached, so the picture is not encoded again on
    // its way through the database.
    EXPECT_EQ(c.readAll(), foto);
    EXPECT_FALSE(QFileInfo(copia).isExecutable());
  }

  f->lImagenes()->setCurrentIndex(f->modeloImagenes()->index(1, 0));
  // Moving from the JPG to the PNG must also clear the earlier pixmap, or the first picture would
  // stay on show beside the second entry.
  EXPECT_EQ(f->lPrev()->text(), QStringLiteral("Previsualización no disponible"));
  EXPECT_TRUE(f->pbPreview()->pixmap().isNull());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentanaHistorial, LoQuePodriaEjecutarAlgoNuncaSeGuardaNiSeAbre) {
  auto f = abrir();
  // The cases fail for different reasons: a barred extension, a name with no extension at all
  // though the bytes are a real PNG, and a permitted extension over the bytes of a program. In the
  // last one the literal is split after \x7f because the E of ELF would otherwise be read as
  // another hexadecimal digit.
  for (const auto& [nombre, bytes] : std::vector<std::pair<QString, QByteArray>>{
           {QStringLiteral("a.desktop"), QByteArray("[Desktop Entry]\nExec=sh -c id\n")},
           {QStringLiteral("x.sh"), QByteArray("#!/bin/sh\nid\n")},
           {QStringLiteral("x.exe"), QByteArray("MZ\x90\x00")},
           {QStringLiteral("png"), png()},
           {QStringLiteral("foto.jpg"), QByteArray("\x7f" "ELF\x02\x01\x01")}}) {
    // The messages are cleared on each pass so that the count of 1 belongs to this file alone.
    mensajes_.limpiar();
    adjuntar(*f, enDisco(nombre, bytes));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u) << nombre.toStdString();
    EXPECT_TRUE(mensajes_.ultima().texto.contains(nombre)) << mensajes_.ultima().texto.toStdString();
  }
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesArchivos").toInt(), 0);

  // Rows another program wrote are checked again before the desktop sees them.
  archivoDirecto(QStringLiteral("C1"), QStringLiteral("ANA GIL"), QStringLiteral("../a.pdf"), pdf());
  archivoDirecto(QStringLiteral("C1"), QStringLiteral("ANA GIL"), QStringLiteral("a.desktop"),
                 "[Desktop Entry]\nExec=sh -c id\n");
  archivoDirecto(QStringLiteral("C1"), QStringLiteral("ANA GIL"), QStringLiteral("informe.pdf"), "#!/bin/sh\nid\n");
  // The rows were written behind the form's back, so the list has to be filled again before they
  // can be chosen.
  f->LlenarArchivos();
  // All three rows are listed; the refusal comes when one is opened, not when the list is filled.
  ASSERT_EQ(f->modeloImagenes()->rowCount(), 3);
  for (int i = 0; i < 3; ++i) {
    mensajes_.limpiar();
    f->lImagenes()->setCurrentIndex(f->modeloImagenes()->index(i, 0));
    QTest::mouseClick(f->bAbrir(), Qt::LeftButton);
    EXPECT_EQ(mensajes_.preguntas().size(), 1u) << i;
  }
  // The environment records the files handed to the desktop, so an empty list shows that none of
  // the three got that far.
  EXPECT_TRUE(entorno_->abiertos.isEmpty());
}

TEST_P(VentanaHistorial, UnArchivoDemasiadoGrandeSeRechazaAntesDeLeerloYUnFalloAlGuardarSeInforma) {
  // The file is a PDF followed by 4096 spaces, well over this limit of 1024 bytes.
  entorno_->limite = 1024;
  auto f = abrir();
  adjuntar(*f, enDisco(QStringLiteral("informe.pdf"), pdf() + QByteArray(4096, ' ')));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("demasiado grande")));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesArchivos").toInt(), 0);

  // The limit is raised to 1 MiB so that the second file passes the size check and only the insert
  // can fail.
  entorno_->limite = 1024 * 1024;
  hacerFallarInsercion("ClientesPacientesArchivos");
  mensajes_.limpiar();
  adjuntar(*f, enDisco(QStringLiteral("informe.pdf"), pdf()));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se guardó el archivo.")));
  EXPECT_EQ(f->tHistorial()->tabText(1), QStringLiteral("Imágenes (0)"));
}

TEST_P(VentanaHistorial, LaImagenDeOtroPacienteNuncaSeMuestraNiSeAbre) {
  // The two foreign rows differ from the open patient in one half of the key each: this one in the
  // patient, the next in the client. A query that named just one half would let one of them
  // through.
  const qint32 deLuis = archivoDirecto(QStringLiteral("C1"), QStringLiteral("LUIS GIL"), QStringLiteral("luis.jpg"),
                                       jpeg());
  const qint32 deC2 = archivoDirecto(QStringLiteral("C2"), QStringLiteral("ANA GIL"), QStringLiteral("c2.jpg"), jpeg());
  archivoDirecto(QStringLiteral("C1"), QStringLiteral("ANA GIL"), QStringLiteral("propia.jpg"), jpeg());
  auto f = abrir();
  ASSERT_EQ(f->modeloImagenes()->rowCount(), 1);
  // Even an entry that carried another patient's number (a stale list)
  // reaches nothing: every statement names both keys.
  for (const qint32 ajeno : {deLuis, deC2}) {
    mensajes_.limpiar();
    // The entry's number is overwritten with the foreign one, as if the list were out of date.
    f->modeloImagenes()->item(0)->setData(ajeno, D::RolClave);
    // Dropping the choice first makes row 0 a fresh one, so its number is read after the
    // overwrite; the check below confirms that the form holds the foreign number.
    f->SeleccionarArchivo(-1);
    f->SeleccionarArchivo(0);
    EXPECT_EQ(f->ArchivoSeleccionado(), ajeno);
    EXPECT_EQ(f->lPrev()->text(), QStringLiteral("Previsualización no disponible"));
    EXPECT_TRUE(f->pbPreview()->pixmap().isNull());
    QTest::mouseClick(f->bAbrir(), Qt::LeftButton);
    EXPECT_EQ(mensajes_.preguntas().size(), 1u);
    // Filling the list again puts the patient's own number back before the next pass.
    f->LlenarArchivos();
  }
  EXPECT_TRUE(entorno_->abiertos.isEmpty());
  mensajes_.limpiar();
  f->modeloImagenes()->item(0)->setData(deLuis, D::RolClave);
  f->SeleccionarArchivo(0);
  // The answer is Yes on purpose: the question no longer stops the deletion, so only the keys in
  // the statement protect Luis's row.
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesArchivos").toInt(), 3);
}

TEST_P(VentanaHistorial, EliminarPreguntaPrimeroYNoLoConserva) {
  archivoDirecto(QStringLiteral("C1"), QStringLiteral("ANA GIL"), QStringLiteral("a.pdf"), pdf());
  auto f = abrir();
  f->SeleccionarArchivo(0);
  // The scripted answer is set before the click, since the question is asked and answered while
  // the click is handled.
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Seguro desea eliminar este material?"));
  // DefaultButton2 makes No the default, so pressing Enter without reading deletes nothing.
  EXPECT_EQ(mensajes_.ultima().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  EXPECT_EQ(f->tHistorial()->tabText(1), QStringLiteral("Imágenes (1)"));
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bEliminar(), Qt::LeftButton);
  EXPECT_EQ(f->tHistorial()->tabText(1), QStringLiteral("Imágenes (0)"));
  // After the deletion the form must drop the number it held, or its buttons would go on acting on
  // a row that is gone.
  EXPECT_EQ(f->ArchivoSeleccionado(), 0);
  EXPECT_FALSE(f->bAbrir()->isEnabled());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesArchivos").toInt(), 0);
}

TEST_P(VentanaHistorial, LaFichaYElOdontogramaSeAbrenDesdeSusBotones) {
  auto f = abrir();
  QStringList abiertas;
  // The hooks replace the real windows, so the test sees which button leads where without opening
  // either.
  f->abrirFicha = [&] { abiertas << QStringLiteral("ficha"); };
  f->abrirOdontograma = [&] { abiertas << QStringLiteral("odontograma"); };
  QTest::mouseClick(f->bFicha(), Qt::LeftButton);
  QTest::mouseClick(f->bOdontograma(), Qt::LeftButton);
  EXPECT_EQ(abiertas, (QStringList{QStringLiteral("ficha"), QStringLiteral("odontograma")}));
  // The ampersand marks the keyboard shortcut; the three buttons use F, O and C, so none clashes
  // with another.
  EXPECT_EQ(f->bFicha()->text(), QStringLiteral("&Ficha del paciente"));
  EXPECT_EQ(f->bOdontograma()->text(), QStringLiteral("&Odontograma"));
  EXPECT_EQ(f->bCerrar()->text(), QStringLiteral("&Cerrar"));
}

TEST_P(VentanaHistorial, LosServiciosYElEspecialistaLleganAlVisorSoloConSuDerecho) {
  // The viewer is installed for this test and withdrawn at its end, so later tests do not find it
  // in place.
  HistorialClinicoQt::Instalar();
  QStringList vistos;
  // The calls below return only once the window is closed, so the closing is queued beforehand:
  // the timer fires inside the window's own event loop, notes the patient's name and rejects the
  // dialog.
  const auto mirar = [&] {
    QTimer::singleShot(0, [&] {
      // The list of top-level widgets includes hidden ones, hence the check for visibility as well
      // as for type.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<frmHistorialClinico*>(w); h && h->isVisible()) {
          vistos << h->NombrePaciente()->text();
          h->reject();
        }
    });
  };
  mirar();
  EntornoClinicaServicios().MostrarHistorialClinico(QStringLiteral("C1"), QStringLiteral("ANA GIL"), nullptr);
  mirar();
  EntornoAtencionPrueba().MostrarHistorialClinico(QStringLiteral("C1"), QStringLiteral("LUIS GIL"), nullptr);
  EXPECT_EQ(vistos, (QStringList{QStringLiteral("ANA GIL"), QStringLiteral("LUIS GIL")}));
  // Each way in asks for the right once, and with the flag that tells the user of a refusal.
  EXPECT_EQ(seguridad_.pedidos, (QStringList{QStringLiteral("26173 avisando"), QStringLiteral("26173 avisando")}));

  // Without the right no window may appear, so the list of patients seen stays at 2.
  seguridad_.permisos.clear();
  mirar();
  VentanasClinica::AbrirHistorialClinico(QStringLiteral("C1"), QStringLiteral("ANA GIL"), nullptr);
  EXPECT_EQ(vistos.size(), 2);
  HistorialClinicoQt::Retirar();
}

VELMORA_EN_CADA_MOTOR(VentanaHistorial);

// The picture and file helpers.
class Capturador : public PruebaHistorialClinico {};

TEST_P(Capturador, BytesQueNoSonImagenDanFalsoYLaImagenVacia) {
  // Both rows carry a .jpg name, but the second holds a PDF, so the result has to depend on the
  // bytes.
  const qint32 foto = archivoDirecto(QStringLiteral("C1"), QStringLiteral("ANA GIL"), QStringLiteral("a.jpg"), jpeg());
  const qint32 texto =
      archivoDirecto(QStringLiteral("C1"), QStringLiteral("ANA GIL"), QStringLiteral("b.jpg"), pdf());
  // The column's alias matches the field name passed to the loader in each call.
  const QString sql = QStringLiteral("SELECT Contenido AS Imagen FROM ClientesPacientesArchivos WHERE idArchivo = ?");
  QImage imagen;
  EXPECT_TRUE(CapturadorPantalla::CargarImagenDesdeBLOB(estacion_, imagen, sql, {foto}, QStringLiteral("Imagen")));
  EXPECT_EQ(imagen.size(), QSize(40, 30));
  // The image still holds the 40 by 30 picture from the call before; a failure must empty it and
  // not leave the old one behind.
  EXPECT_FALSE(CapturadorPantalla::CargarImagenDesdeBLOB(estacion_, imagen, sql, {texto}, QStringLiteral("Imagen")));
  EXPECT_TRUE(imagen.isNull());
  // The image is filled again first, since it is already null from the previous case and the check
  // would otherwise prove nothing. A number with no row must count as a failure too.
  imagen = QImage(5, 5, QImage::Format_RGB32);
  EXPECT_FALSE(CapturadorPantalla::CargarImagenDesdeBLOB(estacion_, imagen, sql, {999999}, QStringLiteral("Imagen")));
  EXPECT_TRUE(imagen.isNull());
}

VELMORA_EN_CADA_MOTOR(Capturador);

// A plain TEST, since the dialog needs no database; it therefore sets up its own temporary
// environment and scripted messages.
TEST(DialogoAdjunto, EmpiezaEnDocumentosConElFiltroYCancelarNoDevuelveNadaNiAvisa) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  // The folder has to exist for the dialog to be able to start in it.
  ASSERT_TRUE(EntornoVelmora::asegurarCarpeta(EntornoVelmora::carpetaDocumentos()));
  QString titulo, carpeta;
  QStringList filtros;
  // It starts at a value other than the expected one, so the check cannot pass unless the dialog
  // was really seen.
  QFileDialog::FileMode modo = QFileDialog::AnyFile;
  int intentos = 0;
  // Looks for the modal dialog, copies its settings and cancels it. While there is none it tries
  // again every 10 ms, up to 300 times, about three seconds. It is a std::function because the
  // lambda has to pass itself to the next timer.
  std::function<void()> buscar = [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      titulo = d->windowTitle();
      carpeta = d->directory().absolutePath();
      filtros = d->nameFilters();
      modo = d->fileMode();
      d->reject();
      return;
    }
    if (++intentos < 300) QTimer::singleShot(10, buscar);
  };
  // It is queued before the call below, which does not return until the dialog is closed.
  QTimer::singleShot(0, buscar);
  EXPECT_TRUE(CapturadorPantalla::SeleccionarArchivoAdjunto(nullptr).isEmpty());
  EXPECT_EQ(titulo, QStringLiteral("Adjuntar Archivo"));
  EXPECT_EQ(carpeta, QDir(EntornoVelmora::carpetaDocumentos()).absolutePath());
  EXPECT_EQ(modo, QFileDialog::ExistingFile);
  ASSERT_EQ(filtros.size(), 1);
  EXPECT_TRUE(filtros[0].startsWith(QStringLiteral("Documentos, imágenes y videos")));
  // The filter is checked against the list of permitted extensions itself, so one added there and
  // missing from the dialog fails here by name.
  for (const QString& e : ArchivosAdjuntos::ExtensionesPermitidas())
    EXPECT_TRUE(filtros[0].contains(QStringLiteral("*.") + e)) << e.toStdString();
  EXPECT_TRUE(mensajes.preguntas().empty());
}

}  // namespace
