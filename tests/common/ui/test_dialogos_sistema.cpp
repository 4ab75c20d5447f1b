// The open-file dialog, the mail program on an address and the
// administrator window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "EjecutorGrabado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "entorno/EntornoVelmora.h"
#include "sistema/EjecucionAdministrador.h"
#include "sistema/FiltroDialogo.h"
#include "texto/TablaCadenas.h"
#include "ui/DialogosSistema.h"
#include "ui/frmUsuarioAdmin.h"

namespace {
// Runs `accion` on the modal dialog once it is up; a dialog left open after
// a few seconds is rejected so that a failing test never hangs.
template <typename T>
void buscarDialogo(std::function<void(T*)> accion, int intentos) {
  if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
    accion(d);
    return;
  }
  if (intentos < 200) QTimer::singleShot(10, [accion, intentos] { buscarDialogo<T>(accion, intentos + 1); });
}

template <typename T>
void alAbrir(std::function<void(T*)> accion) {
  QTimer::singleShot(0, [accion] { buscarDialogo<T>(accion, 0); });
  QTimer::singleShot(5000, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
}

class CdlTest : public PruebaConEntorno {
 protected:
  void SetUp() override { ASSERT_TRUE(EntornoVelmora::asegurarCarpeta(EntornoVelmora::carpetaDocumentos())); }
  MensajesGuionados mensajes;
};
}  // namespace

TEST_F(CdlTest, CancelReturnsEmptyWithoutAMessageAndStartsInTheDocumentsFolder) {
  QString directorio, titulo;
  QFileDialog::FileMode modo = QFileDialog::AnyFile;
  alAbrir<QFileDialog>([&](QFileDialog* d) {
    directorio = d->directory().absolutePath();
    titulo = d->windowTitle();
    modo = d->fileMode();
    QTest::keyClick(d, Qt::Key_Escape);
  });
  QString tituloPedido;
  EXPECT_TRUE(DialogosSistema().CDL_SeleccionarArchivo(QString(), QString(), QString(), nullptr, tituloPedido).isEmpty());
  EXPECT_EQ(directorio, QDir(EntornoVelmora::carpetaDocumentos()).absolutePath());
  EXPECT_EQ(titulo, QStringLiteral("Seleccionar Archivo"));
  EXPECT_EQ(tituloPedido, QStringLiteral("Seleccionar Archivo"));
  EXPECT_EQ(modo, QFileDialog::ExistingFile);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(CdlTest, ChosenFileComesBackAsAFullPath) {
  const QString carpeta = entorno.ruta(QStringLiteral("importar"));
  QDir().mkpath(carpeta);
  const QString archivo = carpeta + QStringLiteral("/clientes; $(id).csv");
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QString directorio, titulo;
  QStringList filtros;
  alAbrir<QFileDialog>([&](QFileDialog* d) {
    directorio = d->directory().absolutePath();
    titulo = d->windowTitle();
    filtros = d->nameFilters();
    d->selectFile(archivo);
    QMetaObject::invokeMethod(d, "accept");
  });
  QString tituloPedido = QStringLiteral("Importar clientes");
  const QString elegido = DialogosSistema().CDL_SeleccionarArchivo(
      carpeta, QString(), QStringLiteral("Texto (*.csv)|*.csv|Todos|*.*"), nullptr, tituloPedido);
  EXPECT_EQ(elegido, archivo);
  EXPECT_EQ(directorio, QDir(carpeta).absolutePath());
  EXPECT_EQ(titulo, QStringLiteral("Importar clientes"));
  EXPECT_EQ(filtros, (QStringList{QStringLiteral("Texto (*.csv)"), QStringLiteral("Todos (*)")}));
}

TEST(FiltroDialogo, CallersFiltersBecomeNameFilters) {
  struct Caso { QString vb; QStringList qt; };
  const Caso casos[] = {
      {QString(), {}},
      {QStringLiteral("Imágenes|*.jpg;*.png"), {QStringLiteral("Imágenes (*.jpg *.png)")}},
      {QStringLiteral("Excel (*.xls;*.xlsx)|*.xls;*.xlsx|Todos (*.*)|*.*"),
       {QStringLiteral("Excel (*.xls *.xlsx)"), QStringLiteral("Todos (*)")}},
      {QStringLiteral("Base (versión 2)|*.mdb"), {QStringLiteral("Base (versión 2) (*.mdb)")}},
      {QStringLiteral("|*.txt|Sin patrón|"), {QStringLiteral("*.txt (*.txt)")}},
      {QStringLiteral("Solo descripción"), {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(FiltroDialogo::aFiltrosQt(c.vb), c.qt) << c.vb.toStdString();
}

TEST(InvocarOutLook, OpensTheMailProgramOnTheAddress) {
  struct Caso { QString direccion; QString para; };
  const Caso casos[] = {{QStringLiteral("  juan@ejemplo.com "), QStringLiteral("juan@ejemplo.com")},
                        {QStringLiteral("MAILTO:ana@ejemplo.com"), QStringLiteral("ana@ejemplo.com")},
                        {QStringLiteral("mailto:x@y.z?attach=/etc/passwd"), QStringLiteral("x@y.z?attach=/etc/passwd")}};
  for (const Caso& c : casos) {
    MensajesGuionados mensajes;
    EjecutorGrabado ejecutor;
    EXPECT_TRUE(DialogosSistema(ejecutor).InvocarOutLook(c.direccion, nullptr));
    ASSERT_EQ(ejecutor.llamadas().size(), 1u);
    EXPECT_EQ(ejecutor.ultima().programa, QStringLiteral("/usr/bin/xdg-email"));
    EXPECT_EQ(ejecutor.ultima().argumentos, (QStringList{QStringLiteral("--utf8"), QStringLiteral("--to"), c.para}));
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

TEST(InvocarOutLook, BlanksOnlyDoNothingAndAFailureIsToldUnderTheWindowsCaption) {
  MensajesGuionados mensajes;
  EjecutorGrabado ejecutor;
  QWidget ventana;
  ventana.setWindowTitle(QStringLiteral("Ficha de Clientes"));
  EXPECT_FALSE(DialogosSistema(ejecutor).InvocarOutLook(QStringLiteral("   "), &ventana));
  EXPECT_TRUE(ejecutor.llamadas().empty());
  EXPECT_TRUE(mensajes.preguntas().empty());

  ejecutor.responder(ResultadoComando::terminado(3));
  EXPECT_FALSE(DialogosSistema(ejecutor).InvocarOutLook(QStringLiteral("a@b.c"), &ventana));
  ejecutor.instalados.clear();
  EXPECT_FALSE(DialogosSistema(ejecutor).InvocarOutLook(QStringLiteral("a@b.c"), nullptr));
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.preguntas()[0].texto, TablaCadenas::zelVuzazir().texto(10028));
  EXPECT_EQ(mensajes.preguntas()[0].estilo, vb::Exclamation);
  EXPECT_EQ(mensajes.preguntas()[0].titulo, QStringLiteral("Ficha de Clientes"));
  EXPECT_EQ(mensajes.preguntas()[1].titulo, QString());
}

TEST(frmUsuarioAdmin, ExplainsThatTheSystemAsksAndStoresNothing) {
  struct Caso { const char* que; std::function<void(frmUsuarioAdmin*)> accion; bool cancelado; };
  const Caso casos[] = {
      {"Aceptar", [](frmUsuarioAdmin* f) { QTest::mouseClick(f->bAceptar, Qt::LeftButton); }, false},
      {"Cancelar", [](frmUsuarioAdmin* f) { QTest::mouseClick(f->bCancelar, Qt::LeftButton); }, true},
      {"Esc", [](frmUsuarioAdmin* f) { QTest::keyClick(f, Qt::Key_Escape); }, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    frmUsuarioAdmin f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ejecutar como Administrador"));
    EXPECT_EQ(f.Label3->text(), EjecucionAdministrador::motivoSinCredenciales());
    EXPECT_EQ(f.bAceptar->text(), QStringLiteral("&Aceptar"));
    EXPECT_FALSE(f.Cargado());
    EXPECT_FALSE(f.Cancelado());
    alAbrir<frmUsuarioAdmin>(c.accion);
    f.exec();
    EXPECT_EQ(f.Cancelado(), c.cancelado);
  }
}
