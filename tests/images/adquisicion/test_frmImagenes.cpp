// The acquisition window: its commands, what they leave in the picture and
// the modified flag, and the ways the user leaves it.
#include <QBuffer>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "AyudaModal.h"
#include "PruebaAdquisicion.h"
#include "RutaFotosItem.h"
#include "archivos/FileTool.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "entorno/EntornoVelmora.h"
#include "errores/CatalogoErroresVB.h"
#include "ui/cinta/BarraCinta.h"

namespace {
// Exercises frmImagenes mostly through EjecutarComando, the entry point that takes a ribbon
// command's id, and reads the outcome from GetpbFoto, GetImagenModificada and the scripted
// messages. Files, scanner and prompts are answered by the fixture, so a test must set those
// answers before it runs the command. The later tests show the window for real to check how it
// closes, its minimum size, its scrolling and the size it remembers. The two helpers produce PNG
// bytes for a file and a clipboard that holds text but no picture.
QByteArray png(const QImage& i) {
  QByteArray b;
  QBuffer buffer(&b);
  buffer.open(QIODevice::WriteOnly);
  i.save(&buffer, "PNG");
  return b;
}

void copiarTexto(const QString& texto) {
  auto* d = new QMimeData;
  d->setText(texto);
  // The clipboard takes ownership of the QMimeData, so it must not be deleted here.
  QGuiApplication::clipboard()->setMimeData(d);
}
}  // namespace

class VentanaImagenes : public PruebaAdquisicion {};

TEST_F(VentanaImagenes, LaCintaTieneLaPestanaLosGruposYLosCincoBotones) {
  frmImagenes f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Imagen"));
  BarraCinta* cinta = f.Cinta();
  EXPECT_EQ(cinta->accessibleName(), QStringLiteral("Velmora Imágenes"));
  EXPECT_TRUE(cinta->botonSistema()->isHidden());
  ASSERT_EQ(cinta->pestanas()->count(), 1);
  EXPECT_EQ(cinta->pestanas()->tabText(0), QStringLiteral("Imagen"));
  EXPECT_EQ(cinta->hoja(0)->property("id").toInt(), 1000);

  QStringList grupos;
  QList<int> idsGrupos;
  // Groups are found by object name and identified by their dynamic "id" property; renaming either
  // in the ribbon leaves these lists empty or full of zeros.
  for (QWidget* g : cinta->hoja(0)->findChildren<QWidget*>(QStringLiteral("GrupoCinta"))) {
    idsGrupos << g->property("id").toInt();
    grupos << g->findChild<QLabel*>(QStringLiteral("TituloGrupo"))->text();
  }
  EXPECT_EQ(grupos, (QStringList{QStringLiteral("Seleccionar Imagen"), QStringLiteral("Guardar")}));
  EXPECT_EQ(idsGrupos, (QList<int>{1100, 1200}));

  struct Caso {
    int id, grupo, icono;
    const char *titulo, *tooltip, *descripcion;
  };
  const Caso casos[] = {
      {1101, 1100, 3006, "Abrir archivo", "Abrir imagen desde archivo",
       "Selecciona un archivo guardado en disco para cargarlo como imagen"},
      {1102, 1100, 3005, "Capturar desde dispositivo", "Adquirir imagen desde escanes o camara",
       "Permite obtener la imagen en vivo desde la captura de una cámara o scanner que sea compatible con la "
       "interfaz TWAIN"},
      {1103, 1100, 3004, "Pegar", "Pegar una imagen desde el Portapapeles",
       "Permite obtener la imagen copiada previamente al portapapeles de Windows"},
      {1104, 1100, 3002, "Quitar", "Quitar la Imagen", "Quitar la imagen que se muestra en la ventana"},
      {1205, 1200, 3001, "Guardar", "Guardar la Imagen",
       "Guarda los cambios realizados en la base de datos y cierra la ventana"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.id);
    const QList<QToolButton*> b = cinta->botones(c.id);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0]->text(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(b[0]->toolTip(), QString::fromUtf8(c.tooltip));
    EXPECT_EQ(b[0]->statusTip(), QString::fromUtf8(c.descripcion));
    EXPECT_EQ(b[0]->property("imagen").toInt(), c.icono);
    EXPECT_FALSE(b[0]->icon().isNull());
    EXPECT_EQ(b[0]->parentWidget()->property("id").toInt(), c.grupo);
  }
}

TEST_F(VentanaImagenes, AbrirArchivoCargaUnaImagenYRecuerdaSuCarpetaAunqueNoLoSea) {
  const QImage original = imagenDePrueba(64, 48);
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    bool carga;
  };
  // The second file has a picture's extension but plain text inside, so it gets past any check of
  // the name and fails only when its contents are decoded.
  const Caso casos[] = {
      {"foto.png", png(original), true},
      {"notas.jpg", QByteArray("esto no es una imagen"), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    peticiones.clear();
    respuestaDialogo = archivo(QString::fromUtf8(c.nombre), c.bytes);
    frmImagenes f;
    const QImage anterior = imagenDePrueba(10, 10, Qt::red);
    f.SetpbFoto(anterior);
    // Centrar fits the label to the picture. Without it the label would not have the 10x10 size
    // that a rejected file is expected to leave in place.
    f.Centrar();
    f.EjecutarComando(frmImagenes::kComandoAbrirArchivo);

    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].titulo, QStringLiteral("Insertar foto desde archivo"));
    EXPECT_EQ(peticiones[0].filtros,
              (QStringList{QStringLiteral("Archivo de Imágenes compatibles (*.bmp *.jpg *.tif *.jpeg *.tiff)"),
                           QStringLiteral("Todos los archivos (*)")}));
    // This holds for both cases: the folder is remembered once a file is chosen, even if that file
    // then turns out not to be a picture.
    EXPECT_EQ(RutaFotosItem::Leer(), QFileInfo(respuestaDialogo).absolutePath());
    QImage resultado;
    f.GetpbFoto(resultado);
    EXPECT_EQ(f.GetImagenModificada(), c.carga);
    if (c.carga) {
      EXPECT_TRUE(mensajes.preguntas().empty());
      // QImage equality also compares the pixel format, and a decoded PNG need not come back as
      // RGB32, so it is converted before the comparison.
      EXPECT_EQ(resultado.convertToFormat(QImage::Format_RGB32), original);
      EXPECT_EQ(f.mImagen()->size(), QSize(64, 48));
    } else {
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, CatalogoErroresVB::descripcion(481));
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Imagen"));
      EXPECT_EQ(resultado, anterior);
      EXPECT_EQ(f.mImagen()->size(), QSize(10, 10));
    }
  }
}

TEST_F(VentanaImagenes, CancelarElDialogoNoCambiaNadaNiRecuerdaCarpeta) {
  const QString recordada = entorno.ruta(QStringLiteral("antes"));
  QDir().mkpath(recordada);
  ASSERT_TRUE(RutaFotosItem::Guardar(recordada));
  // An empty path is how the file dialog reports a cancel. The remembered folder is set beforehand
  // so the test can see it both offered to the dialog and left unchanged.
  respuestaDialogo.clear();
  frmImagenes f;
  const QImage anterior = imagenDePrueba(20, 20);
  f.SetpbFoto(anterior);
  f.EjecutarComando(frmImagenes::kComandoAbrirArchivo);
  ASSERT_EQ(peticiones.size(), 1u);
  EXPECT_EQ(peticiones[0].carpeta, recordada);
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_FALSE(f.GetImagenModificada());
  QImage resultado;
  f.GetpbFoto(resultado);
  EXPECT_EQ(resultado, anterior);
  EXPECT_EQ(RutaFotosItem::Leer(), recordada);
}

TEST_F(VentanaImagenes, ElDialogoEmpiezaEnLaCarpetaRecordadaSoloSiExiste) {
  const QString existente = entorno.ruta(QStringLiteral("mis fotos"));
  QDir().mkpath(existente);
  struct Caso {
    const char* nombre;
    QString recordada;
    QString esperada;
  };
  // An empty, blank or deleted folder falls back to the documents folder, and so does a path that
  // exists but is a file: existence alone is not enough, it must be a directory.
  const Caso casos[] = {
      {"ninguna", QString(), EntornoVelmora::carpetaDocumentos()},
      {"solo espacios", QStringLiteral("   "), EntornoVelmora::carpetaDocumentos()},
      {"ya no existe", entorno.ruta(QStringLiteral("borrada")), EntornoVelmora::carpetaDocumentos()},
      {"un archivo", archivo(QStringLiteral("no-carpeta.txt"), "x"), EntornoVelmora::carpetaDocumentos()},
      {"existe", existente, existente},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(RutaFotosItem::Guardar(c.recordada));
    peticiones.clear();
    frmImagenes f;
    f.EjecutarComando(frmImagenes::kComandoAbrirArchivo);
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].carpeta, c.esperada);
  }
}

TEST_F(VentanaImagenes, SinPoderRecordarLaCarpetaAvisaYNoCambiaLaImagen) {
  respuestaDialogo = archivo(QStringLiteral("foto.png"), png(imagenDePrueba(8, 8)));
  // Neither settings store can be written: each folder is taken by a file.
  for (const QString& carpeta : {EntornoVelmora::carpetaMaquina(), EntornoVelmora::carpetaConfigUsuario()}) {
    // The directory is removed first because opening a file under its name would fail while it
    // exists. Blocking only the machine's folder would not do, since the path would then be kept
    // for the user.
    QDir(carpeta).removeRecursively();
    QFile f(carpeta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  frmImagenes f;
  f.EjecutarComando(frmImagenes::kComandoAbrirArchivo);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, CatalogoErroresVB::descripcion(75));
  EXPECT_FALSE(f.GetImagenModificada());
  QImage resultado;
  f.GetpbFoto(resultado);
  // The chosen file is a valid 8x8 PNG, yet no picture arrives: a failure to remember the folder
  // has to stop the command before the image is taken.
  EXPECT_TRUE(resultado.isNull());
}

TEST_F(VentanaImagenes, PegarSinImagenAvisaYConImagenLaToma) {
  frmImagenes f;
  copiarTexto(QStringLiteral("solo texto"));
  f.EjecutarComando(frmImagenes::kComandoPegar);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("El portapapeles del sistema no contiene imagen para pegar"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly | vb::Exclamation);
  EXPECT_FALSE(f.GetImagenModificada());

  const QImage copiada = imagenDePrueba(120, 80, Qt::blue);
  QGuiApplication::clipboard()->setImage(copiada);
  f.bPegarFoto_Click();
  // The count is still the 1 left by the failed paste, so the successful one, made here through
  // the click handler instead of the command id, added no message.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(f.GetImagenModificada());
  QImage resultado;
  f.GetpbFoto(resultado);
  EXPECT_EQ(resultado.size(), copiada.size());
  // Size and one pixel are compared instead of whole images, which keeps the check independent of
  // the pixel format the clipboard hands back.
  EXPECT_EQ(resultado.pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(f.mImagen()->size(), QSize(120, 80));
}

TEST_F(VentanaImagenes, QuitarSinImagenSoloSuenaYConImagenPreguntaPrimero) {
  frmImagenes f;
  f.EjecutarComando(frmImagenes::kComandoQuitar);
  // With no picture there is nothing to confirm, so the question must not appear and the flag must
  // stay down.
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_FALSE(f.GetImagenModificada());

  f.SetpbFoto(imagenDePrueba(30, 30));
  f.Centrar();
  // The answer is queued before the command because the question is asked and answered inside it.
  // No comes first, to prove that refusing leaves the flag down while the picture is still there
  // to remove.
  mensajes.responder(vb::No);
  f.EjecutarComando(frmImagenes::kComandoQuitar);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Seguro desea quitar la foto?"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_FALSE(f.GetImagenModificada());

  mensajes.responder(vb::Yes);
  f.EjecutarComando(frmImagenes::kComandoQuitar);
  EXPECT_TRUE(f.GetImagenModificada());
  QImage resultado;
  f.GetpbFoto(resultado);
  EXPECT_TRUE(resultado.isNull());
  // Without a picture the label does not shrink to nothing: 7x7 is its size when empty, the same
  // as for the null image in the scrolling test.
  EXPECT_EQ(f.mImagen()->size(), QSize(7, 7));

  // A picture pasted afterwards is still a change.
  QGuiApplication::clipboard()->setImage(imagenDePrueba(12, 12));
  f.EjecutarComando(frmImagenes::kComandoPegar);
  EXPECT_TRUE(f.GetImagenModificada());
  f.GetpbFoto(resultado);
  EXPECT_EQ(resultado.size(), QSize(12, 12));
  EXPECT_EQ(mensajes.sinGuion(), 0);
}

TEST_F(VentanaImagenes, ElDispositivoInformaCadaFalloYElEscaneoNoPasaPorElPortapapeles) {
  struct Caso {
    const char* nombre;
    bool disponible, seleccion, escaneo;
    const char* aviso;  // null: the scan becomes the picture
    int selecciones, escaneos;
  };
  // Each row fails one step later than the row before, and the counters prove that the later steps
  // are not tried: with no scanner both stay 0, and with no source chosen the scan count stays 0.
  const Caso casos[] = {
      {"sin escaner", false, true, true, "No hay origen de Scanner Disponible", 0, 0},
      {"no se elige", true, false, true, "Error al seleccionar Scanner", 1, 0},
      {"falla el escaneo", true, true, false, "Error al invocar Scanner UI", 1, 1},
      {"escanea", true, true, true, nullptr, 1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    // Assigning a new Estado also puts the three counters back to 0, as they are left out of the
    // initializer. The scanner writes to this object by reference, so the counts outlive the
    // scanner itself.
    escaner = EscanerDePrueba::Estado{c.disponible, c.seleccion, c.escaneo, imagenDePrueba(200, 150, Qt::yellow)};
    copiarTexto(QStringLiteral("lo que el usuario copió"));
    frmImagenes f;
    f.EjecutarComando(frmImagenes::kComandoCapturar);
    EXPECT_EQ(escaner.creados, 1);
    EXPECT_EQ(escaner.selecciones, c.selecciones);
    EXPECT_EQ(escaner.escaneos, c.escaneos);
    QImage resultado;
    f.GetpbFoto(resultado);
    if (c.aviso) {
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(c.aviso));
      EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly | vb::Exclamation);
      EXPECT_FALSE(f.GetImagenModificada());
      EXPECT_TRUE(resultado.isNull());
    } else {
      EXPECT_TRUE(mensajes.preguntas().empty());
      EXPECT_TRUE(f.GetImagenModificada());
      EXPECT_EQ(resultado.size(), QSize(200, 150));
      EXPECT_EQ(f.mImagen()->size(), QSize(200, 150));
    }
    // The user's text must survive the successful scan too, which would fail if the picture were
    // handed over through the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("lo que el usuario copió"));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
  }
}

TEST_F(VentanaImagenes, OtroComandoNoHaceNada) {
  frmImagenes f;
  f.SetpbFoto(imagenDePrueba(5, 5));
  f.show();
  // None of these is a command: 1000 is the tab, 1100 and 1200 are the groups, 3001 is an icon,
  // and 1105 and 1204 lie right beside the real ids 1104 and 1205.
  for (int id : {0, 1000, 1100, 1200, 1105, 1204, 3001, -1}) f.EjecutarComando(id);
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.GetImagenModificada());
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(escaner.creados, 0);
  EXPECT_TRUE(peticiones.empty());
}

// Guardar, the close box and Esc end the modal show the same way: the caller
// reads the flag and the pasted picture.
TEST_F(VentanaImagenes, CadaSalidaDevuelveLaImagenCambiadaComoGuardar) {
  enum class Salida { Guardar, CuadroCerrar, Escape };
  for (Salida salida : {Salida::Guardar, Salida::CuadroCerrar, Salida::Escape}) {
    SCOPED_TRACE(static_cast<int>(salida));
    QGuiApplication::clipboard()->setImage(imagenDePrueba(40, 30));
    frmImagenes f;
    bool cerrado = true;
    // The actions are prepared before exec, which does not return until the dialog has ended.
    auto modal = alAbrir<frmImagenes>([&](frmImagenes* d) {
      d->EjecutarComando(frmImagenes::kComandoPegar);
      switch (salida) {
        case Salida::Guardar:
          QTest::mouseClick(d->Cinta()->botones(frmImagenes::kComandoGuardar).first(), Qt::LeftButton);
          break;
        case Salida::CuadroCerrar: {
          QCloseEvent e;
          // sendEvent delivers the event at once, so its accepted state can be read on the next
          // line. The event starts out accepted, and the window has to refuse it explicitly.
          QCoreApplication::sendEvent(d, &e);
          cerrado = e.isAccepted();
          break;
        }
        case Salida::Escape: QTest::keyClick(d, Qt::Key_Escape); break;
      }
    });
    const int r = f.exec();
    // QDialog would normally report Rejected for Esc or the close box; here all three exits must
    // report Accepted, so a caller cannot tell them apart by the result.
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
    // cerrado starts as true and only the close box case changes it, so for the other two exits
    // the second condition makes this check pass.
    EXPECT_FALSE(cerrado && salida == Salida::CuadroCerrar) << "the close box is refused";
    EXPECT_TRUE(f.GetImagenModificada());
    QImage resultado;
    f.GetpbFoto(resultado);
    EXPECT_EQ(resultado.size(), QSize(40, 30));
  }
}

TEST_F(VentanaImagenes, NuncaMenorQueSuMinimo) {
  frmImagenes f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  for (QSize pedido : {QSize(100, 100), QSize(300, 600), QSize(800, 200)}) {
    f.resize(pedido);
    // Each dimension is held separately: 100x100 becomes 462x411, 300x600 becomes 462x600 and
    // 800x200 becomes 800x411.
    EXPECT_EQ(f.width(), std::max(pedido.width(), 462));
    EXPECT_EQ(f.height(), std::max(pedido.height(), 411));
  }
}

TEST_F(VentanaImagenes, ElAreaSigueALaImagenSinEstirarla) {
  struct Caso {
    QImage imagen;
    QSize area;
    int pasoH, paginaH, pasoV, paginaV;
  };
  // The line step is a twentieth of the picture's side and the page step a fifth: 400 gives 20 and
  // 80, 300 gives 15 and 60. Neither drops below 1, as the 7-pixel empty area shows, where 7 / 20
  // would be 0 in whole numbers.
  const Caso casos[] = {
      {QImage(), QSize(7, 7), 1, 1, 1, 1},
      {imagenDePrueba(400, 300), QSize(400, 300), 20, 80, 15, 60},
      {imagenDePrueba(2000, 1000), QSize(2000, 1000), 100, 400, 50, 200},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.area.width());
    frmImagenes f;
    f.SetpbFoto(c.imagen);
    f.Centrar();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.resize(700, 500);
    // The resize is followed by pending layout events; they must be handled before the scroll bars
    // are read, or their ranges could still belong to the old size.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.mImagen()->size(), c.area);
    EXPECT_FALSE(f.mImagen()->hasScaledContents());
    if (!c.imagen.isNull()) {
      EXPECT_EQ(f.mImagen()->pixmap().size(), c.imagen.size());
    }
    const QScrollArea* a = f.Contenedor();
    EXPECT_EQ(a->horizontalScrollBar()->singleStep(), c.pasoH);
    EXPECT_EQ(a->horizontalScrollBar()->pageStep(), c.paginaH);
    EXPECT_EQ(a->verticalScrollBar()->singleStep(), c.pasoV);
    EXPECT_EQ(a->verticalScrollBar()->pageStep(), c.paginaV);
    // The whole picture can be scrolled into view.
    EXPECT_EQ(a->horizontalScrollBar()->maximum() + a->viewport()->width() >= c.area.width(), true);
  }
}

TEST_F(VentanaImagenes, RecuerdaSuTamanoBajoElNombreDeLaBiblioteca) {
  {
    frmImagenes f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The size lies above the 462x411 minimum, so it is kept as asked. The window is then hidden
    // and destroyed at the end of the block, before the settings are read.
    f.resize(640, 520);
    f.hide();
  }
  QVariant ancho;
  // The default of -1 makes a missing entry differ from any real width, so the test cannot pass
  // unless something was stored.
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            QStringLiteral("Ventanas"), QStringLiteral("IMAGENES60000_W"), ancho,
                                            eNumerico, -1);
  EXPECT_EQ(ancho.toInt(), 640);
  frmImagenes otra;
  otra.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&otra));
  // A new window must come up with both stored dimensions, which also covers the height that is
  // not read from the settings above.
  EXPECT_EQ(otra.size(), QSize(640, 520));
}
