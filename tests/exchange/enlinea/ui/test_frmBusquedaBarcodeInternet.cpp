// The barcode look-up window on a loopback stand-in of the service: codes
// checked and turned into UPC or EAN before anything is sent, the list with
// its count, duplicated keys listed once, each entry showing its own row,
// the web page and picture buttons, and accepting or cancelling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "MensajesGuionados.h"
#include "PruebaBusquedaBarcode.h"
#include "codigos/clsGTIN.h"
#include "enlinea/ui/ProductosInternetVentana.h"
#include "enlinea/ui/frmBusquedaBarcodeInternet.h"

namespace {

using busqueda_barcode::PruebaBusquedaBarcode;
using busqueda_barcode::Respuesta;

// Appends the check digit that clsGTIN computes for the body, so tests can build valid codes of
// different lengths: 759123456789 becomes 7591234567894.
QString ConDigito(const QString& cuerpo) { return cuerpo + QString::number(clsGTIN::DigitoVerificador(cuerpo)); }

// The window talks to the loopback server that the base fixture runs, while its message boxes end
// up in mensajes. A test can therefore check both what was sent and what the user was told,
// without anyone answering a dialog.
class VentanaBusquedaBarcode : public PruebaBusquedaBarcode {
 protected:
  void SetUp() override {
    // An override replaces the base SetUp, so it has to be called explicitly. It runs before the
    // service is configured.
    PruebaBusquedaBarcode::SetUp();
    ConfigurarServicio();
  }
  // What the window posted last, as "kind:code".
  QString UltimaConsulta() const {
    // back() on an empty list is undefined, so a server that has received nothing gives an empty
    // string instead.
    if (servidor.peticiones().isEmpty()) return {};
    const QByteArray c = servidor.peticiones().back().cuerpo;
    // Takes the text between the first opening tag of that name and the next '<', or an empty
    // string when the tag is absent. The search includes both angle brackets, so looking for
    // <KeyWord> does not stop inside <TipoKeyWord>.
    auto valor = [&c](const char* e) {
      const QByteArray a = QByteArray("<") + e + ">";
      const qsizetype i = c.indexOf(a);
      return i < 0 ? QString() : QString::fromUtf8(c.mid(i + a.size(), c.indexOf('<', i + a.size()) - i - a.size()));
    };
    return valor("TipoKeyWord") + u':' + valor("KeyWord");
  }
  MensajesGuionados mensajes;
};

TEST_F(VentanaBusquedaBarcode, CodigosRevisadosAntesDeEnviar) {
  // One usable entry is enough for every accepted code to find something. Otherwise the "no
  // results" message would break the check that accepted codes produce no message.
  Contestar(Respuesta({{"1", "P", "", "", "x", "", nullptr, nullptr}}));
  const QString ean = ConDigito(QStringLiteral("759123456789"));
  // The check digit is right but the code starts with 1, so it passes the GTIN check and reaches
  // the later refusal, where no UPC or EAN can be taken from it.
  const QString gtin14 = ConDigito(QStringLiteral("1759123456789"));
  // Leading zeros decide the kind: the 13 digits 0036000291452 lose one zero and go out as a UPC,
  // and the 8 digits 96385074 are padded to 000096385074. The seventh case takes the valid EAN and
  // raises its last digit by one, modulo 10, so only the check digit is wrong. An empty titulo
  // means that the title is not compared.
  const struct {
    QString tecleado;
    QString enviado;  // empty: nothing sent
    QString mensaje;
    QString titulo;
  } casos[] = {
      {QStringLiteral("  ") + ean + QStringLiteral(" "), QStringLiteral("EAN:") + ean, {}, {}},
      {QStringLiteral("036000291452"), QStringLiteral("UPC:036000291452"), {}, {}},
      {QStringLiteral("0036000291452"), QStringLiteral("UPC:036000291452"), {}, {}},
      {QStringLiteral("96385074"), QStringLiteral("UPC:000096385074"), {}, {}},
      {QStringLiteral(""), {}, QStringLiteral("Favor teclee o escanee un código de barras válido"),
       QStringLiteral("Error de validación")},
      {QStringLiteral("   "), {}, QStringLiteral("Favor teclee o escanee un código de barras válido"),
       QStringLiteral("Error de validación")},
      {QStringLiteral("7591234567891").left(12) + QString::number((ean.right(1).toInt() + 1) % 10), {},
       QStringLiteral("Debe escanear un código de barras GTIN válido"), QStringLiteral("Error de Validación")},
      {QStringLiteral("12345"), {}, QStringLiteral("Debe escanear un código de barras GTIN válido"),
       QStringLiteral("Error de Validación")},
      {gtin14, {},
       QStringLiteral("No se pudo extraer un código UPC (12 dígitos) o EAN (13 dígitos) a partir del código GTIN."),
       {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado.toStdString());
    mensajes.limpiar();
    // The server keeps the requests of the earlier cases, so each case compares against its own
    // starting count.
    const int antes = static_cast<int>(servidor.peticiones().size());
    frmBusquedaBarcodeInternet f;
    f.setCodigo(c.tecleado);
    f.bBuscar_Click();
    // The box ends up with the trimmed text even when the code is then refused.
    EXPECT_EQ(f.cajaCodigo()->text(), c.tecleado.trimmed());
    if (c.enviado.isEmpty()) {
      EXPECT_EQ(servidor.peticiones().size(), antes);
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, c.mensaje);
      if (!c.titulo.isEmpty()) {
        EXPECT_EQ(mensajes.ultima().titulo, c.titulo);
      }
      EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, vb::Exclamation);
    } else {
      EXPECT_EQ(servidor.peticiones().size(), antes + 1);
      EXPECT_EQ(UltimaConsulta(), c.enviado);
      EXPECT_TRUE(mensajes.preguntas().empty());
    }
  }
}

TEST_F(VentanaBusquedaBarcode, ListaYEntradaSeleccionada) {
  // The picture has to be on the server before an entry is selected, because selecting is what
  // fetches it.
  ServirImagen();
  // The reply is built from constData(), a pointer into this array, so the array has to stay alive
  // through that call. It is also the address expected back from the window further down.
  const QByteArray imagen = Direccion("img/1.png").toUtf8();
  // Row order is identifier, provider, EAN, UPC, description, brand, picture address and page
  // address. The second entry has no identifier and is dropped, and the fourth repeats key 10. The
  // total therefore says 3 while the list holds 2, and the first entry with the key, Marca A, is
  // the one kept.
  Contestar(Respuesta({{"10", "PRV", "7591234567890", "", "Café molido", "Marca A", imagen.constData(),
                        "http://www.ejemplo.com/cafe"},
                       {nullptr, "PRV", "1", "", "Sin identificador", "", nullptr, nullptr},
                       {"11", "", "", "036000291452", "Harina", "Marca B", nullptr, nullptr},
                       {"10", "PRV", "7590000000001", "", "Café repetido", "Marca C", nullptr, nullptr}}));
  frmBusquedaBarcodeInternet f;
  // isVisible() on a child is false until its window is shown, so the visibility checks below
  // depend on this.
  f.show();
  f.setCodigo(QStringLiteral("036000291452"));
  f.bBuscar_Click();
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(f.areaResultados()->isVisible());
  EXPECT_EQ(f.totalResultados()->text(), QStringLiteral("Elementos encontrados (3):"));
  // The repeated key is listed once.
  ASSERT_EQ(f.lista()->topLevelItemCount(), 2);
  EXPECT_EQ(f.lista()->topLevelItem(0)->text(0), QStringLiteral("Café molido"));
  EXPECT_EQ(f.lista()->topLevelItem(0)->text(1), QStringLiteral("Marca A"));
  EXPECT_EQ(f.lista()->topLevelItem(1)->text(0), QStringLiteral("Harina"));
  // Nothing is selected after a look-up: the instructions show.
  EXPECT_TRUE(f.instrucciones()->isVisible());
  EXPECT_FALSE(f.areaSeleccionado()->isVisible());
  EXPECT_TRUE(f.DescripcionSeleccionada().isEmpty());

  // The index counts rows of the list, not entries of the reply: row 1 is Harina, which came
  // third.
  f.SeleccionarEntrada(1);
  EXPECT_FALSE(f.instrucciones()->isVisible());
  EXPECT_TRUE(f.areaSeleccionado()->isVisible());
  EXPECT_EQ(f.DescripcionSeleccionada(), QStringLiteral("Harina"));
  EXPECT_EQ(f.CodigoSeleccionado(), QStringLiteral("036000291452"));  // the UPC when the EAN is empty
  EXPECT_FALSE(f.botonSitioWeb()->isEnabled());
  EXPECT_TRUE(f.RutaImagenSeleccionada().isEmpty());
  EXPECT_FALSE(f.imagen()->isVisible());

  // Going back from an entry without page or picture shows that both are set again for each
  // selection, not left over from the previous one.
  f.SeleccionarEntrada(0);
  EXPECT_EQ(f.DescripcionSeleccionada(), QStringLiteral("Café molido"));
  EXPECT_EQ(f.MarcaSeleccionada(), QStringLiteral("Marca A"));
  EXPECT_EQ(f.CodigoSeleccionado(), QStringLiteral("7591234567890"));
  EXPECT_TRUE(f.botonSitioWeb()->isEnabled());
  EXPECT_EQ(f.RutaImagenSeleccionada(), QString::fromUtf8(imagen));
  EXPECT_TRUE(f.imagen()->isVisible());
  // No event loop runs between the selection and this check, so the picture must be loaded by the
  // time SeleccionarEntrada returns.
  ASSERT_FALSE(f.imagen()->pixmap().isNull());
  f.botonSitioWeb()->click();
  EXPECT_EQ(paginasAbiertas, QStringList{QStringLiteral("http://www.ejemplo.com/cafe")});

  f.botonSeleccionar()->click();
  EXPECT_TRUE(f.SeAcepto());
  // Accepting only hides the window. The object stays alive, which is what lets the same instance
  // search again below.
  EXPECT_FALSE(f.isVisible());

  // A new look-up starts from a cleared state.
  f.bBuscar_Click();
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_TRUE(f.DescripcionSeleccionada().isEmpty());
}

TEST_F(VentanaBusquedaBarcode, PaginaQueNoEsWebNoSeAbre) {
  Contestar(Respuesta({{"1", "P", "7591234567890", "", "X", "", "file:///etc/passwd", "file:///bin/sh"}}));
  frmBusquedaBarcodeInternet f;
  f.setCodigo(QStringLiteral("036000291452"));
  f.bBuscar_Click();
  // Counted after the search, which is itself a request, so that only a picture download could
  // change it.
  const int antes = static_cast<int>(servidor.peticiones().size());
  f.SeleccionarEntrada(0);
  EXPECT_TRUE(f.imagen()->pixmap().isNull());
  EXPECT_EQ(servidor.peticiones().size(), antes);
  // click() does nothing on a disabled button, so this holds whether the window disables the
  // button or declines the address when it is pressed.
  f.botonSitioWeb()->click();
  EXPECT_TRUE(paginasAbiertas.isEmpty());
}

TEST_F(VentanaBusquedaBarcode, SinResultadosYSinSeleccion) {
  // The only entry has no identifier, so a reply that is not empty still counts as zero results.
  Contestar(Respuesta({{nullptr, "P", "1", "", "Sin identificador", "", nullptr, nullptr}}));
  frmBusquedaBarcodeInternet f;
  f.show();
  f.setCodigo(QStringLiteral("036000291452"));
  f.bBuscar_Click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se encontraron resultados coincidentes"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Buscar código de barras en Internet"));
  EXPECT_FALSE(f.areaResultados()->isVisible());
  EXPECT_EQ(f.totalResultados()->text(), QStringLiteral("Elementos encontrados (0):"));

  mensajes.limpiar();
  // With nothing selected, the button warns and leaves the window open and unaccepted; cancelling
  // below is what closes it.
  f.botonSeleccionar()->click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Favor seleccione un elemento de la lista"));
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.SeAcepto());

  f.botonCancelar()->click();
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_FALSE(f.isVisible());
}

TEST_F(VentanaBusquedaBarcode, RespuestaQueNoSeLeeNoDiceNada) {
  // The elements are never closed, so the XML cannot be parsed. Unlike an empty result, this ends
  // without a message.
  Contestar("<R><Items><Item>");
  frmBusquedaBarcodeInternet f;
  f.setCodigo(QStringLiteral("036000291452"));
  f.bBuscar_Click();
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(f.lista()->topLevelItemCount(), 0);
}

TEST_F(VentanaBusquedaBarcode, LaCajaSoloTomaDigitos) {
  frmBusquedaBarcodeInternet f;
  // Keys are typed one by one, so this exercises the filter on input; setCodigo and its trimming
  // are not involved.
  QTest::keyClicks(f.cajaCodigo(), QStringLiteral("75a9-1 2.3"));
  EXPECT_EQ(f.cajaCodigo()->text(), QStringLiteral("759123"));
}

TEST_F(VentanaBusquedaBarcode, SoloElCodigoDelLlamador) {
  frmBusquedaBarcodeInternet f;
  f.setSoloUnicoCodigo(true);
  EXPECT_FALSE(f.cajaCodigo()->isEnabled());
  EXPECT_FALSE(f.botonBuscar()->isEnabled());
  f.setSoloUnicoCodigo(false);
  EXPECT_TRUE(f.cajaCodigo()->isEnabled());
  EXPECT_TRUE(f.botonBuscar()->isEnabled());
}

// Closed while on screen, an entry selected and the code box being edited:
// what its base does as the window goes (hiding it moves the focus, the list
// empties) reaches none of the window's handlers.
TEST_F(VentanaBusquedaBarcode, SeCierraEnPantallaConLaCajaEnfocada) {
  Contestar(Respuesta({{"1", "P", "7591234567890", "", "Café", "Marca", nullptr, nullptr}}));
  // Held by pointer so the window can be destroyed in the middle of the test, with the messages
  // still there to check afterwards.
  auto f = std::make_unique<frmBusquedaBarcodeInternet>();
  f->show();
  f->activateWindow();
  // Focus moves only inside an active window, and the default button checked below depends on
  // focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  f->setCodigo(QStringLiteral("036000291452"));
  f->bBuscar_Click();
  ASSERT_EQ(f->lista()->topLevelItemCount(), 1);
  f->lista()->setFocus();
  // Selects through the list itself, not through SeleccionarEntrada, so the window's own selection
  // handler has to fill in the description.
  f->lista()->setCurrentItem(f->lista()->topLevelItem(0));
  EXPECT_EQ(f->DescripcionSeleccionada(), QStringLiteral("Café"));
  EXPECT_FALSE(f->botonBuscar()->isDefault());
  f->cajaCodigo()->setFocus();
  EXPECT_TRUE(f->botonBuscar()->isDefault()) << "in the code box, Enter searches";
  f.reset();
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(VentanaBusquedaBarcode, ElServicioDevuelveLoElegido) {
  Contestar(Respuesta({{"1", "P", "7591234567890", "", "Café", "Marca", nullptr, nullptr}}));
  ProductosInternetVentana servicio;
  ServiciosProductosInternet::Peticion p;
  p.codigo = QStringLiteral("036000291452");
  p.buscarAlAbrir = true;
  p.soloUnicoCodigo = true;
  // The window is modal: once it shows, the user picks the entry and
  // accepts. The search runs before it shows, in an event loop of its own.
  QTimer usuario;
  usuario.setInterval(10);
  // The timer repeats because early ticks can fall in the search's own event loop, before the
  // window is visible; those find nothing and the next one tries again.
  QObject::connect(&usuario, &QTimer::timeout, [&usuario] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<frmBusquedaBarcodeInternet*>(w); f && f->isVisible()) {
        // Stopped before anything is clicked, so no later tick can act on the window a second
        // time.
        usuario.stop();
        EXPECT_FALSE(f->cajaCodigo()->isEnabled());
        f->SeleccionarEntrada(0);
        f->botonSeleccionar()->click();
      }
  });
  // It must be running before BuscarProducto, which blocks until the window closes; with no timer,
  // nothing would close it.
  usuario.start();
  ServiciosProductosInternet::Resultado r;
  ASSERT_TRUE(servicio.BuscarProducto(p, r));
  EXPECT_EQ(r.descripcion, QStringLiteral("Café"));
  EXPECT_EQ(r.marca, QStringLiteral("Marca"));
  EXPECT_EQ(r.barcode, QStringLiteral("7591234567890"));
  // The entry has no picture, so the address comes back empty.
  EXPECT_TRUE(r.urlImagen.isEmpty());
}

}  // namespace
